/*
 * Applies what an update handler decides to one menu item, addressed by position, and runs the
 * pass in DoUpdate that looks for that handler. Without a menu, Enable still sets
 * m_bEnableChanged.
 */
#include "platform/win/framework/CCmdUI.h"

#include "platform/win/framework/CCmdTarget.h"
#include "platform/win/menus/CMenu.h"

void CCmdUI::Enable(BOOL on) {
    m_bEnableChanged = TRUE;
    if (m_pMenu)
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
}

void CCmdUI::SetCheck(int check) {
    if (m_pMenu)
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
}

void CCmdUI::SetText(const std::string& text) {
    if (!m_pMenu)
        return;
    // The item keeps its state; only its text changes.
    UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
    if (state == MENU_ITEM_MISSING)
        return;
    // Only these bits carry over, and MF_STRING is added afresh, so the item ends up as a text
    // item.
    state &= MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBARBREAK | MF_MENUBREAK | MF_DEFAULT;
    m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, text);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
    if (!target)
        return FALSE;
    m_bEnableChanged = FALSE;
    BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this);
    // A handler may call Enable and still report the message unhandled; its decision then stands
    // and no query is sent.
    if (!handled && disableIfNoHandler && !m_bEnableChanged)
        Enable(target->OnCmdMsg(m_nID, CN_COMMAND_QUERY, nullptr));
    return handled;
}
