#include "signalling/fivetone/C5ToneCommonPage1Dlg_Restraction.h"

#include "platform/win/windows/CWnd.h"

#include <algorithm>

namespace {

constexpr int kTp40Group[] = {2012, 2016, 2112, 2116, 3203};

} // namespace

int C5ToneCommonPage1Dlg_Restraction::VisibleRule(int controlId) {
    const bool shown =
        std::find(std::begin(kTp40Group), std::end(kTp40Group), controlId) == std::end(kTp40Group);
    if (CWnd* control = m_pDialog->GetDlgItem(controlId)) {
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        control->EnableWindow(shown);
    }
    return shown ? 1 : 0;
}
