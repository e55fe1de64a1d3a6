/*
 * Sets the enabled and shown state of the page's controls from the radio data; a control the
 * dialog lacks is skipped.
 */
#include "settings/misc/CMiscPage1Dlg_Restraction.h"

#include "data/fields/settings/CommonFields.h"
#include "platform/win/windows/CWnd.h"
#include "resources/ResourceIds.h"
#include "settings/misc/CMiscPage1Dlg.h"
#include "settings/misc/MiscDisplayRules.h"

void CMiscPage1Dlg_Restraction::RestrictRule(int controlId) {
    CWnd* control = m_pDialog->GetDlgItem(controlId);
    if (!control)
        return;
    if (controlId == CMiscPage1Dlg::kClone)
        control->EnableWindow(CloneCanBeChosen(m_pImage));
    else if (controlId == IDC_MISC_PAGE1_BUSY_ALERT)
        control->EnableWindow(TRUE);
}

// Enables whatever it shows, so the clone lock lasts only if RestrictRule runs later. The result
// follows the rule even when the dialog lacks the control.
int CMiscPage1Dlg_Restraction::VisibleRule(int controlId) {
    bool shown = true;
    if (controlId == CMiscPage1Dlg::kPri1Channel || controlId == CMiscPage1Dlg::kPri1Label)
        shown = HasPri1Display(m_pImage) && GetMobileByte0Bit7(m_pImage) != 0;
    if (CWnd* control = m_pDialog->GetDlgItem(controlId)) {
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        control->EnableWindow(shown);
    }
    return shown ? 1 : 0;
}
