#include "digital/CDmrCommonPage2Dlg_Restraction.h"

#include "platform/win/windows/CWnd.h"

namespace {

constexpr int kFirstTone = 2210;
constexpr int kLastTone = 2214;

} // namespace

void CDmrCommonPage2Dlg_Restraction::RestrictRule(int controlId) {
    if (CWnd* control = m_pDialog->GetDlgItem(controlId))
        control->EnableWindow(controlId >= kFirstTone && controlId <= kLastTone);
}
