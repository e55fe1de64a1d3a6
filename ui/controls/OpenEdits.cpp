#include "ui/controls/OpenEdits.h"

#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/WindowRegistry.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/grid/CVSFlexGrid.h"

#include <cstdint>

namespace {

bool TextChangedByUser(HWND edit) {
    return SendMessage(edit, EM_GETMODIFY) != 0;
}

CWnd* FocusedEditIn(CWnd* window) {
    CWnd* focus = CWnd::GetFocus();
    return focus != nullptr && window->IsChild(focus) && IsEditControl(focus) ? focus : nullptr;
}

// The focused edit of the window hears that the focus leaves it, as Tab
// makes it heard, while the focus stays. A text its screen took counts as
// shown then; one it refused or kept stays the user's change.
bool LeaveFocusedEdit(CWnd* window) {
    CWnd* focus = FocusedEditIn(window);
    if (focus == nullptr)
        return true;
    HWND edit = focus->GetSafeHwnd();
    if (!TextChangedByUser(edit))
        return true;
    const std::uint64_t serial = WindowRegistry::SerialOf(edit);
    SendMessage(edit, WM_KILLFOCUS);
    // The screen may have made its pane anew, the edit with it.
    return !WindowRegistry::IsLive(edit, serial) || !TextChangedByUser(edit);
}

} // namespace

bool EndOpenEdits(CWnd* window) {
    return window == nullptr || (CVSFlexGrid::EndOpenCellEdits(window) && LeaveFocusedEdit(window));
}

bool HasOpenEdits(CWnd* window) {
    if (window == nullptr)
        return false;
    CWnd* focus = FocusedEditIn(window);
    return CVSFlexGrid::HasChangedCellEdits(window) ||
           (focus != nullptr && TextChangedByUser(focus->GetSafeHwnd()));
}
