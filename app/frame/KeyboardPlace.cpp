/*
 * Remembers which window had the keyboard, both by handle and by its place among the panes, so
 * that focus can return later. The place is worked out in the constructor, while the control and
 * its parents still exist. GiveBack tries the handle first and turns to AtPlace only when that
 * window is gone.
 */
#include "app/frame/KeyboardPlace.h"

#include "app/frame/CHestaraView.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/panes/HPainBaseDlg.h"

namespace {

std::optional<PaneSlot> SlotOf(const HPainBaseDlg* pane) {
    for (PaneSlot slot : kPaneSlots)
        if (g_MainView != nullptr && g_MainView->GetPaneSlot(slot) == pane)
            return slot;
    return std::nullopt;
}

} // namespace

KeyboardPlace::KeyboardPlace(CWnd* control) : m_hWnd(control != nullptr ? control->GetSafeHwnd() : nullptr) {
    CWnd* inPane = control;
    for (CWnd* up = control; up != nullptr; inPane = up, up = up->GetParent()) {
        auto* pane = dynamic_cast<HPainBaseDlg*>(up);
        if (pane == nullptr)
            continue;
        m_slot = SlotOf(pane);
        m_paneClass = &typeid(*pane);
        // For a control nested deeper, this is the id of the pane's direct child that holds it, so
        // the holder gets the focus later.
        m_id = up == control ? 0 : inPane->GetDlgCtrlID();
        return;
    }
}

bool KeyboardPlace::GiveBack(Lists lists) const {
    if (IsWindow(m_hWnd)) {
        CWnd::FromHandle(m_hWnd)->SetFocus();
        return true;
    }
    CWnd* successor = AtPlace(lists);
    if (successor == nullptr || !successor->IsWindowVisible() || !successor->IsWindowEnabled())
        return false;
    successor->SetFocus();
    return true;
}

CWnd* KeyboardPlace::AtPlace(Lists lists) const {
    HPainBaseDlg* pane = m_slot && g_MainView != nullptr ? g_MainView->GetPaneSlot(*m_slot) : nullptr;
    // An id found in a pane of another class could belong to an unrelated control.
    if (pane == nullptr || typeid(*pane) != *m_paneClass)
        return nullptr;
    CWnd* control = m_id == 0 ? pane : pane->GetDlgItem(m_id);
    return lists == Lists::StartAgain && dynamic_cast<CVSFlexGrid*>(control) != nullptr ? nullptr : control;
}
