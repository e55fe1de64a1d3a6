#pragma once
// A menu or popup menu: loaded from a MENU resource or built by code, its
// items found by position (MF_BYPOSITION) or command id (MF_BYCOMMAND, which
// also searches the submenus), shown as a popup at a point. Before a popup
// shows, its owner gets WM_INITMENU and WM_INITMENUPOPUP (and may change it);
// the chosen command arrives as WM_COMMAND. Tests answer popups with a responder.
#include "platform/win/graphics/CRect.h"
#include "platform/win/menus/WinMenus.h"

#include <functional>
#include <memory>
#include <string>

class CWnd;

class CMenu {
public:
    CMenu() = default;
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    HMENU GetSafeHmenu() const { return m_hMenu; }
    // The permanent CMenu of a menu handle (null for none).
    static CMenu* FromHandle(HMENU menu);

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // Builds the menu of a MENU resource of the installed script.
    BOOL LoadMenu(UINT id);
    // Empties the menu and lets it go.
    BOOL DestroyMenu();
    BOOL Attach(HMENU menu);
    HMENU Detach();

    UINT GetMenuItemCount() const;
    // The command id at a position: -1 (0xFFFFFFFF) for a submenu, 0 for a separator.
    UINT GetMenuItemID(int position) const;
    std::string GetMenuString(UINT item, UINT flags) const;
    // The item's flags (a submenu's item count in the high byte), or MENU_ITEM_MISSING.
    UINT GetMenuState(UINT item, UINT flags) const;
    CMenu* GetSubMenu(int position) const;

    // idOrPopup is a command id, or with MF_POPUP a menu handle.
    BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, const std::string& text = "");
    BOOL InsertMenu(UINT item, UINT flags, UINT_PTR idOrPopup = 0, const std::string& text = "");
    BOOL ModifyMenu(UINT item, UINT flags, UINT_PTR idOrPopup = 0, const std::string& text = "");
    // Takes the item out; a submenu lives on for whoever holds it.
    BOOL RemoveMenu(UINT item, UINT flags);
    // Takes the item out and empties its submenu.
    BOOL DeleteMenu(UINT item, UINT flags);
    // Return the previous state (MF_CHECKED / MF_GRAYED bits), or MENU_ITEM_MISSING.
    UINT CheckMenuItem(UINT item, UINT check);
    UINT EnableMenuItem(UINT item, UINT enable);

    // Shows the popup at the screen point; the choice goes to the owner as a
    // posted WM_COMMAND, or with TPM_RETURNCMD is returned (0: nothing chosen).
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT ignored = nullptr);

private:
    std::shared_ptr<HMENU__> m_keep; // keeps a menu this object made or attached alive
};

// What a popup-menu responder is shown: the menu, the point and the owner.
struct PopupMenuRequest {
    HMENU menu = nullptr;
    POINT point;
    HWND owner = nullptr;
    UINT flags = 0;
};
// Chooses from a popup menu: returns the command id, 0 for none. Tests
// install one; nullptr restores the Qt popup menu.
using PopupMenuResponder = std::function<UINT(const PopupMenuRequest&)>;
void SetPopupMenuResponder(PopupMenuResponder responder);

BOOL IsMenu(HMENU menu);
