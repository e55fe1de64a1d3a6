#pragma once
// What an HMENU points to: the items of one menu or popup menu. Menus are
// shared: a submenu stays alive while a menu or a CMenu holds it, so a
// submenu removed from its menu (RemoveMenu) can be put back later.
#include "platform/win/messages/WinTypes.h"

#include <memory>
#include <string>
#include <vector>

class CMenu;

struct HMENU__ : std::enable_shared_from_this<HMENU__> {
    struct Item {
        UINT flags = 0; // MF_POPUP, MF_SEPARATOR, MF_CHECKED, MF_GRAYED, MF_DISABLED, ...
        UINT id = 0;
        std::string text;
        std::shared_ptr<HMENU__> popup;
    };
    HMENU__();
    ~HMENU__();
    std::vector<Item> items;
    std::unique_ptr<CMenu> wrapper; // the CMenu that FromHandle and GetSubMenu hand out
};

// Finds an item by position or by command id (searching submenus); null
// when missing. container and index tell where it was found.
HMENU__::Item* FindMenuItem(HMENU menu, UINT item, UINT flags, HMENU* container = nullptr,
                            std::size_t* index = nullptr);
BOOL IsMenu(HMENU menu);
// A submenu taken out of its menu stays valid, as a menu handle does until
// it is destroyed; DestroyMenu lets it go.
void KeepDetachedMenu(std::shared_ptr<HMENU__> menu);
void ReleaseDetachedMenu(HMENU menu);
