/*
 * Offers a message to the accelerator table first and then takes a few plain key presses itself,
 * so an accelerator on the same key wins.
 */
#include "ui/panes/SubPaneKeys.h"

#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/menus/Accelerators.h"
#include "platform/win/windows/CWnd.h"
#include "ui/panes/ZoneInformationPane.h"

namespace {

constexpr UINT kMainAccelerators = 128;
// The group steps of these panes pass this group-list flag.
constexpr int kFromSubPane = 1;

} // namespace

bool SubPaneKeys::PreTranslate(CWnd* pane, MSG* msg) {
    // A failed load leaves the handle null: the next message tries again, and the keys below still
    // work.
    if (!m_accelerators)
        m_accelerators = LoadAccelerators(kMainAccelerators);
    if (m_accelerators && TranslateAccelerator(pane->GetSafeHwnd(), m_accelerators, msg))
        return true;
    if (msg->message != WM_KEYDOWN)
        return false;
    switch (msg->wParam) {
    case VK_RETURN:
    case VK_ESCAPE:
        return true;
    case VK_F2:
    case VK_F4:
        // Without a zone pane the key does nothing but still counts as taken.
        if (ZoneInformationPane* zones = GetZoneInformationPane())
            msg->wParam == VK_F2 ? zones->SelectNextZone(kFromSubPane)
                                 : zones->SelectPreviousZone(kFromSubPane);
        return true;
    default:
        return false;
    }
}
