/*
 * Disables controls on request and decides which rows of the Marketing dialog are visible, hiding
 * or showing the control itself as well as returning the answer.
 */
#include "settings/marketing/CMarketingDlg_Restraction.h"

#include "data/radio/RadioBand.h"
#include "platform/win/windows/CWnd.h"
#include "resources/ResourceIds.h"

namespace {

constexpr int kMarketingLabel = IDC_MARKETING_MARKETING_LABEL;
constexpr int kMarketingEdit = IDC_MARKETING_MARKETING;
constexpr int kEnhancementLabel = IDC_MARKETING_ENHANCEMENT_LABEL;
constexpr int kEnhancementEdit = IDC_MARKETING_ENHANCEMENT;

// A control the dialog does not have is passed over.
void Show(CWnd* dialog, int controlId, bool shown) {
    if (CWnd* control = dialog->GetDlgItem(controlId))
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

} // namespace

void CMarketingDlg_Restraction::RestrictRule(int controlId) {
    if (CWnd* control = m_pDialog->GetDlgItem(controlId))
        control->EnableWindow(FALSE);
}

// Label and edit come in separate calls; both run the same test, so a row never shows half.
int CMarketingDlg_Restraction::VisibleRule(int controlId) {
    if (controlId == kMarketingLabel || controlId == kMarketingEdit) {
        const bool shown = GetDestinationCode(m_pImage) == 0;
        Show(m_pDialog, controlId, shown);
        return shown ? 1 : 0;
    }
    if (controlId == kEnhancementLabel || controlId == kEnhancementEdit) {
        Show(m_pDialog, controlId, false);
        return 0;
    }
    return 1;
}
