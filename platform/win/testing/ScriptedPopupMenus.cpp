/*
 * While the object lives, its responder turns each popup request into a record of the items shown
 * and returns the next queued command.
 */
#include "platform/win/testing/ScriptedPopupMenus.h"

#include <gtest/gtest.h>

ScriptedPopupMenus::ScriptedPopupMenus() {
    SetPopupMenuResponder([this](const PopupMenuRequest& request) { return Respond(request); });
}

ScriptedPopupMenus::~ScriptedPopupMenus() {
    SetPopupMenuResponder(nullptr);
    if (!m_answers.empty())
        ADD_FAILURE() << m_answers.size() << " scripted popup-menu choice(s) were never used";
}

void ScriptedPopupMenus::Choose(UINT command) {
    m_answers.push_back(command);
}

UINT ScriptedPopupMenus::Respond(const PopupMenuRequest& request) {
    Shown shown;
    CMenu* menu = CMenu::FromHandle(request.menu);
    // When the handle gives no menu the item list stays empty, but the popup is still recorded and
    // answered.
    for (UINT i = 0; menu && i < menu->GetMenuItemCount(); ++i)
        shown.items.push_back((menu->GetMenuState(i, MF_BYPOSITION) & MF_SEPARATOR)
                                  ? "-"
                                  : menu->GetMenuString(i, MF_BYPOSITION));
    shown.point = request.point;
    shown.owner = request.owner;
    // Recorded before the queue is checked, so an unexpected popup is in Records too.
    m_records.push_back(shown);
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected popup menu with " << shown.items.size() << " items";
        return 0;
    }
    UINT answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}
