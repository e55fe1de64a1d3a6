#include "ui/controls/OpenEdits.h"

#include "platform/grid/FlexGrid.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/WindowRegistry.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/grid/CVSFlexGrid.h"

#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

struct EditWindow {
    HWND hwnd;
    std::uint64_t serial;
};

bool TextChangedByUser(HWND edit) {
    return SendMessage(edit, EM_GETMODIFY) != 0;
}

// A grid's cell editor is an edit as well; the grid ends it.
bool IsCellEditor(const QWidget* widget, const QWidget* root) {
    for (const QWidget* up = widget->parentWidget(); up != nullptr && up != root; up = up->parentWidget())
        if (qobject_cast<const FlexGrid*>(up) != nullptr)
            return true;
    return false;
}

// The edits inside the window, in no window of their own, whose text the
// user changed; the focused one first.
std::vector<EditWindow> ChangedEdits(CWnd* window) {
    QWidget* root = window->GetWidget();
    std::vector<EditWindow> edits;
    if (root == nullptr)
        return edits;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        HWND hwnd = WindowRegistry::FromWidget(widget);
        if (hwnd == nullptr || widget->window() != root->window() || IsCellEditor(widget, root) ||
            !IsWindowClass("Edit", hwnd) || !TextChangedByUser(hwnd))
            continue;
        edits.push_back({hwnd, WindowRegistry::SerialOf(hwnd)});
    }
    CWnd* focus = CWnd::GetFocus();
    const HWND focused = focus != nullptr ? focus->GetSafeHwnd() : nullptr;
    std::stable_partition(edits.begin(), edits.end(),
                          [focused](const EditWindow& edit) { return edit.hwnd == focused; });
    return edits;
}

// The edit hears that the focus leaves it, as Tab makes it heard, while the
// focus stays where it is. A text its screen took counts as shown then;
// one it refused or kept stays the user's change.
bool Leave(const EditWindow& edit) {
    SendMessage(edit.hwnd, WM_KILLFOCUS);
    // The screen may have made its pane anew, the edit with it.
    return !WindowRegistry::IsLive(edit.hwnd, edit.serial) || !TextChangedByUser(edit.hwnd);
}

bool LeaveChangedEdits(CWnd* window) {
    for (const EditWindow& edit : ChangedEdits(window))
        if (WindowRegistry::IsLive(edit.hwnd, edit.serial) && TextChangedByUser(edit.hwnd) && !Leave(edit))
            return false;
    return true;
}

} // namespace

bool EndOpenEdits(CWnd* window) {
    return window == nullptr || (CVSFlexGrid::EndOpenCellEdits(window) && LeaveChangedEdits(window));
}
