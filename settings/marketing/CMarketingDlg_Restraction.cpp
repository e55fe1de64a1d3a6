#include "settings/marketing/CMarketingDlg_Restraction.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "platform/win/windows/CWnd.h"

namespace {

constexpr int kMarketingLabel = 2013;
constexpr int kMarketingEdit = 2320;
constexpr int kEnhancementLabel = 2015;
constexpr int kEnhancementEdit = 2322;

void Show(CWnd* dialog, int controlId, bool shown) {
    if (CWnd* control = dialog->GetDlgItem(controlId))
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

} // namespace

void CMarketingDlg_Restraction::RestrictRule(int controlId) {
    if (CWnd* control = m_pDialog->GetDlgItem(controlId))
        control->EnableWindow(FALSE);
}

int CMarketingDlg_Restraction::VisibleRule(int controlId) {
    if (controlId == kMarketingLabel || controlId == kMarketingEdit) {
        const bool shown = GetPcProgBandLimitFree(m_pImage) == 0;
        Show(m_pDialog, controlId, shown);
        return shown ? 1 : 0;
    }
    if (controlId == kEnhancementLabel || controlId == kEnhancementEdit) {
        Show(m_pDialog, controlId, false);
        return 0;
    }
    return 1;
}
