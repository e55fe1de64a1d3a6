/*
 * Applies the Power Saving screen's two rules straight to the dialog's child windows, found by
 * control id; an id without a window is passed over.
 */
#include "settings/CPowerSavingDlg_Restraction.h"

#include "platform/win/windows/CWnd.h"
#include "settings/CPowerSavingDlg.h"

#include <algorithm>

namespace {

// The labels and combos of Dimmer Level and LCD Contrast.
constexpr int kNeverShown[] = {2007, 2014, CPowerSavingDlg::kDimmerLevel, 2114};

} // namespace

void CPowerSavingDlg_Restraction::RestrictRule(int controlId) {
    if (controlId == CPowerSavingDlg::kTagEdit)
        return;
    if (CWnd* control = m_pDialog->GetDlgItem(controlId))
        control->EnableWindow(FALSE);
}

int CPowerSavingDlg_Restraction::VisibleRule(int controlId) {
    const bool shown =
        std::find(std::begin(kNeverShown), std::end(kNeverShown), controlId) == std::end(kNeverShown);
    if (CWnd* control = m_pDialog->GetDlgItem(controlId)) {
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        // This also enables a control that the dialog's own rules had greyed out, so those rules
        // must run afterwards to hold.
        control->EnableWindow(shown);
    }
    return shown ? 1 : 0;
}
