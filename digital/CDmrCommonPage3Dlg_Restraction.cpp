/*
 * Enables the basic privacy key control when the privacy type given at construction is 1 and
 * disables it for other types; other controls are left as they are.
 */
#include "digital/CDmrCommonPage3Dlg_Restraction.h"

#include "platform/win/windows/CWnd.h"
#include "resources/ResourceIds.h"

namespace {

constexpr int kBasicPrivacyKey = IDC_DMR_COMMON_PAGE3_BASIC_PRIVACY_KEY;
constexpr int kBasicPrivacy = 1;

} // namespace

void CDmrCommonPage3Dlg_Restraction::RestrictRule(int controlId) {
    CWnd* control = m_pDialog->GetDlgItem(controlId);
    if (control && controlId == kBasicPrivacyKey)
        control->EnableWindow(m_privacyType == kBasicPrivacy);
}
