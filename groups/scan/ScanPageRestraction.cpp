/*
 * Decides whether a scan page control applies and sets its window to match; only the PRI-1 Scan
 * box can be refused.
 */
#include "groups/scan/ScanPageRestraction.h"

#include "platform/win/windows/CWnd.h"
#include "settings/misc/MiscDisplayRules.h"
#include "ui/restriction/RestrictionEngine.h"

int ScanPageRestraction::VisibleRule(int controlId) {
    const bool shown = controlId != m_pri1ScanId || HasPri1Display(m_pImage);
    CWnd* control = m_pDialog->GetDlgItem(controlId);
    // Without a window the answer is still given.
    if (!control)
        return shown ? 1 : 0;
    if (shown) {
        control->EnableWindow(TRUE);
        control->ShowWindow(SW_SHOW);
        return 1;
    }
    ClearAndDisableControl(control);
    control->ShowWindow(SW_HIDE);
    return 0;
}
