/*
 * Decides control by control what the LED page shows: the Privacy/Encryption label and its colour
 * combo are shown and enabled, and any other control asked about is hidden and disabled.
 */
#include "settings/frontpanel/CFrontPanelPage2Dlg_Restraction.h"

#include "platform/win/windows/CWnd.h"
#include "settings/frontpanel/CFrontPanelPage2Dlg.h"
#include "share/language/Translation.h"

int CFrontPanelPage2Dlg_Restraction::VisibleRule(int controlId) {
    if (controlId == CFrontPanelPage2Dlg::kPrivacyLabel)
        if (CWnd* label = m_pDialog->GetDlgItem(controlId))
            label->SetWindowText(GetCommonWordText("Privacy/Encryption"));
    const bool shown =
        controlId == CFrontPanelPage2Dlg::kPrivacyLabel || controlId == CFrontPanelPage2Dlg::kPrivacyColor;
    // A control absent from the dialog is skipped, yet the verdict is still returned.
    if (CWnd* control = m_pDialog->GetDlgItem(controlId)) {
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        control->EnableWindow(shown);
    }
    return shown ? 1 : 0;
}
