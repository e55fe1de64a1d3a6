#include "signalling/sdl1200/CSDL1200SysPage1Dlg_Restraction.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "platform/win/windows/CWnd.h"

#include <algorithm>

namespace {

constexpr int kLeftAlone[] = {2106, 2220};
// Call Alert, Sel Call, Radio Check and Stun/Revive menus, the remote
// monitors, the call stack and Display Decode ID.
constexpr int kDisplayOnly[] = {2202, 2203, 2204, 2206, 2207, 2208, 2209, 2211, 2217};
constexpr std::uint32_t kDisplayTypes[] = {2, 5, 6};

template <std::size_t N> bool Contains(const int (&ids)[N], int id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

} // namespace

void CSDL1200SysPage1Dlg_Restraction::RestrictRule(int controlId) {
    if (Contains(kLeftAlone, controlId))
        return;
    if (CWnd* control = m_pDialog->GetDlgItem(controlId))
        control->EnableWindow(FALSE);
}

int CSDL1200SysPage1Dlg_Restraction::VisibleRule(int controlId) {
    bool shown = true;
    if (Contains(kDisplayOnly, controlId)) {
        const std::uint32_t type = GetRadioInfoDisplayType(m_pImage);
        shown =
            std::find(std::begin(kDisplayTypes), std::end(kDisplayTypes), type) != std::end(kDisplayTypes);
    }
    if (CWnd* control = m_pDialog->GetDlgItem(controlId)) {
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        control->EnableWindow(shown);
    }
    return shown ? 1 : 0;
}
