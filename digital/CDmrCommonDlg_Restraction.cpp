/*
 * Shows and enables the asked control and returns 1, or 0 when it is missing.
 */
#include "digital/CDmrCommonDlg_Restraction.h"

#include "platform/win/windows/CWnd.h"

int CDmrCommonDlg_Restraction::VisibleRule(int controlId) {
    CWnd* control = m_pDialog->GetDlgItem(controlId);
    if (!control)
        return 0;
    control->EnableWindow(TRUE);
    control->ShowWindow(SW_SHOW);
    return 1;
}
