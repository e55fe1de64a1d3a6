/*
 * Enables a control handed to it when its id lies in the run of receive tone ids, and disables it
 * otherwise; a missing control is skipped.
 */
#include "digital/CDmrCommonPage2Dlg_Restraction.h"

#include "platform/win/windows/CWnd.h"
#include "resources/ResourceIds.h"

namespace {

// The ids between these two must stay consecutive, since the rule compares with the two ends
// alone.
constexpr int kFirstTone = IDC_DMR_COMMON_PAGE2_PRIVATE_CALL_RECEIVE_TONE;
constexpr int kLastTone = IDC_DMR_COMMON_PAGE2_TEXT_MESSAGE_RECEIVE_TONE;

} // namespace

void CDmrCommonPage2Dlg_Restraction::RestrictRule(int controlId) {
    if (CWnd* control = m_pDialog->GetDlgItem(controlId))
        control->EnableWindow(controlId >= kFirstTone && controlId <= kLastTone);
}
