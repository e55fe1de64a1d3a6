/*
 * Applies the restriction rules of one dialog page directly to its windows, working from a control
 * ID. RestrictRule turns off input and leaves visibility as it is, while VisibleRule sets
 * visibility and enabled state together. The display type is read from the radio image just for
 * the IDs in kDisplayOnly.
 */
#include "signalling/sdl1200/CSDL1200SysPage1Dlg_Restraction.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "platform/win/windows/CWnd.h"
#include "resources/ResourceIds.h"

#include <algorithm>

namespace {

constexpr int kLeftAlone[] = {IDC_SDL1200_SYS_PAGE1_RELEASE_ANI_DISP,
                              IDC_SDL1200_SYS_PAGE1_CTCSS_DCS_COMPLEMENT};
// Call Alert, Sel Call, Radio Check and Stun/Revive menus, the remote
// monitors, the call stack and Display Decode ID.
constexpr int kDisplayOnly[] = {
    IDC_SDL1200_SYS_PAGE1_CALL_ALERT_MENU,    IDC_SDL1200_SYS_PAGE1_SEL_CALL_MENU,
    IDC_SDL1200_SYS_PAGE1_RADIO_CHECK_MENU,   IDC_SDL1200_SYS_PAGE1_REMOTE_MONITOR,
    IDC_SDL1200_SYS_PAGE1_EMG_REMOTE_MONITOR, IDC_SDL1200_SYS_PAGE1_CALL_STACK,
    IDC_SDL1200_SYS_PAGE1_CALL_STACK_ICON,    IDC_SDL1200_SYS_PAGE1_DISPLAY_DECODE_ID,
    IDC_SDL1200_SYS_PAGE1_STUN_REVIVE_MENU};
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
        // A control shown here is enabled even if RestrictRule disabled it before, so the later of
        // the two calls decides.
        control->EnableWindow(shown);
    }
    // The answer does not depend on the window: for display type 3 an ID in kDisplayOnly gives 0
    // even when the dialog holds no such control.
    return shown ? 1 : 0;
}
