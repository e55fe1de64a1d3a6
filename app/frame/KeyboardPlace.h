#pragma once
// Where the keyboard is in the main window: the control, and its place by
// pane slot, pane class and control id. A refresh or a command that makes
// the panes anew (a save, a print, a settings screen's OK) destroys the
// control; the control of the same id in the pane of the same class in the
// same slot then takes the keyboard, so that it stays in the field or on
// the box where the user was. A list made anew is no place to come back
// to: it starts again at its first cells, as the caller has it; unless
// the list shows again what it showed, at the same cell (an edit undone).
#include "platform/win/messages/WinTypes.h"

#include <optional>
#include <typeinfo>

class CWnd;
enum class PaneSlot;

class KeyboardPlace {
public:
    // The control's place; a control outside the panes has no place but itself.
    explicit KeyboardPlace(CWnd* control);

    // No control had the keyboard.
    bool IsNowhere() const { return m_hWnd == nullptr; }
    // What a list made anew is to the keyboard.
    enum class Lists { StartAgain, Kept };
    // The control takes the keyboard again, or where it is gone, the control
    // at its place that can take it (a list only when lists are kept);
    // false when there is none.
    bool GiveBack(Lists lists = Lists::StartAgain) const;

private:
    CWnd* AtPlace(Lists lists) const;

    HWND m_hWnd = nullptr;
    std::optional<PaneSlot> m_slot;
    const std::type_info* m_paneClass = nullptr;
    // The id of the pane's child window that holds the control; 0 for the pane itself.
    int m_id = 0;
};
