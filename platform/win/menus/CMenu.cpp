/*
 * Builds, searches and edits trees of menu items and runs them as popups. A CMenu that made or
 * attached a menu holds a share of it in m_keep; one made by FromHandle is owned by the menu and
 * holds only the bare handle. Methods that look up an item go through FindMenuItem, so they treat
 * positions and command ids alike. The pointer it returns leads into a menu's item vector and must
 * not be used after that vector changes.
 */
#include "platform/win/menus/CMenu.h"

#include "platform/win/menus/MenuHandle.h"
#include "platform/win/menus/MenuView.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/windows/CWnd.h"

namespace {

// One responder serves the whole process; while it is empty, TrackPopupMenu shows the Qt menu
// instead.
PopupMenuResponder& Responder() {
    static PopupMenuResponder responder;
    return responder;
}

// Copies the resource's rows depth first; an MF_POPUP row gets a menu of its own even when it has
// no children.
void AddItems(HMENU menu, const std::vector<MenuItemTemplate>& items) {
    for (const MenuItemTemplate& t : items) {
        HMENU__::Item item;
        item.flags = t.flags;
        item.id = t.id;
        item.text = t.text;
        if (t.flags & MF_POPUP) {
            item.popup = std::make_shared<HMENU__>();
            AddItems(item.popup.get(), t.children);
        }
        menu->items.push_back(std::move(item));
    }
}

// Fails only when MF_POPUP comes with a handle that is no live menu; the callers then leave their
// menu unchanged.
bool MakeItem(UINT flags, UINT_PTR idOrPopup, const std::string& text, HMENU__::Item& item) {
    // MF_BYPOSITION says how to find a place, not what the item is, so it is not stored.
    item.flags = flags & ~MF_BYPOSITION;
    item.text = (flags & MF_SEPARATOR) ? std::string() : text;
    if (flags & MF_POPUP) {
        auto popup = reinterpret_cast<HMENU>(idOrPopup);
        if (!IsMenu(popup))
            return false;
        // The item shares the popup with its other holders, so later changes made through any of
        // them show here too.
        item.popup = popup->shared_from_this();
        item.id = 0;
    } else {
        item.id = static_cast<UINT>(idOrPopup);
    }
    return true;
}

UINT StateOf(const HMENU__::Item& item) {
    UINT state = item.flags & (MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_SEPARATOR | MF_POPUP | MF_MENUBREAK |
                               MF_MENUBARBREAK | MF_DEFAULT | MF_HELP);
    // The count goes into bits 8 to 15, so it stops at 255 to stay within them: 3 items add 0x300.
    if (item.popup)
        state |= static_cast<UINT>(std::min<std::size_t>(item.popup->items.size(), 0xFF)) << 8;
    return state;
}

} // namespace

// An id search goes depth first, so a match inside a submenu wins over one in a later item of the
// outer menu. Submenu entries and separators never match by id. container and index are written
// only when an item is found.
HMENU__::Item* FindMenuItem(HMENU menu, UINT item, UINT flags, HMENU* container, std::size_t* index) {
    if (!IsMenu(menu))
        return nullptr;
    if (flags & MF_BYPOSITION) {
        // The int callers cast their position to UINT, so -1 becomes 0xFFFFFFFF and is turned away
        // here too.
        if (item >= menu->items.size())
            return nullptr;
        if (container)
            *container = menu;
        if (index)
            *index = item;
        return &menu->items[item];
    }
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        HMENU__::Item& candidate = menu->items[i];
        if (candidate.popup) {
            if (HMENU__::Item* found = FindMenuItem(candidate.popup.get(), item, flags, container, index))
                return found;
        } else if (candidate.id == item && !(candidate.flags & MF_SEPARATOR)) {
            if (container)
                *container = menu;
            if (index)
                *index = i;
            return &candidate;
        }
    }
    return nullptr;
}

CMenu::~CMenu() {
    m_keep.reset();
}

CMenu* CMenu::FromHandle(HMENU menu) {
    if (!IsMenu(menu))
        return nullptr;
    if (!menu->wrapper) {
        // Made on first use and owned by the menu, so later calls return the same object and
        // callers must not delete it. Its m_keep stays empty: a share held there would make the
        // menu keep itself alive for ever.
        menu->wrapper = std::make_unique<CMenu>();
        menu->wrapper->m_hMenu = menu;
    }
    return menu->wrapper.get();
}

BOOL CMenu::CreateMenu() {
    if (m_hMenu)
        return FALSE;
    m_keep = std::make_shared<HMENU__>();
    m_hMenu = m_keep.get();
    return TRUE;
}

BOOL CMenu::CreatePopupMenu() {
    return CreateMenu();
}

BOOL CMenu::LoadMenu(UINT id) {
    const MenuTemplate* found = ResourceLoader::Current().FindMenu(id);
    // Both tests come before CreateMenu, which therefore cannot refuse, and a failed load leaves
    // this object as it was.
    if (m_hMenu || !found)
        return FALSE;
    CreateMenu();
    AddItems(m_hMenu, found->items);
    return TRUE;
}

BOOL CMenu::DestroyMenu() {
    if (!IsMenu(m_hMenu))
        return FALSE;
    HMENU menu = m_hMenu;
    // The members are emptied into locals first because this object may be gone after the release
    // below. The local share, if there is one, holds the menu until the return.
    std::shared_ptr<HMENU__> keep = std::move(m_keep);
    m_hMenu = nullptr;
    menu->items.clear();
    ReleaseDetachedMenu(menu); // may end the menu, and with it this object when it is the menu's own CMenu
    return TRUE;
}

BOOL CMenu::Attach(HMENU menu) {
    if (m_hMenu || !IsMenu(menu))
        return FALSE;
    // Attaching takes a share, so the menu lives on here even when its other holders let go.
    m_keep = menu->shared_from_this();
    m_hMenu = menu;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    m_keep.reset();
    return menu;
}

UINT CMenu::GetMenuItemCount() const {
    return IsMenu(m_hMenu) ? static_cast<UINT>(m_hMenu->items.size()) : MENU_ITEM_MISSING;
}

UINT CMenu::GetMenuItemID(int position) const {
    // A position that does not exist also answers 0.
    HMENU__::Item* item = FindMenuItem(m_hMenu, static_cast<UINT>(position), MF_BYPOSITION);
    if (!item)
        return 0;
    return item->popup ? 0xFFFFFFFF : item->id;
}

std::string CMenu::GetMenuString(UINT item, UINT flags) const {
    HMENU__::Item* found = FindMenuItem(m_hMenu, item, flags);
    return found ? found->text : std::string();
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
    HMENU__::Item* found = FindMenuItem(m_hMenu, item, flags);
    return found ? StateOf(*found) : MENU_ITEM_MISSING;
}

CMenu* CMenu::GetSubMenu(int position) const {
    HMENU__::Item* item = FindMenuItem(m_hMenu, static_cast<UINT>(position), MF_BYPOSITION);
    return item && item->popup ? FromHandle(item->popup.get()) : nullptr;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, const std::string& text) {
    HMENU__::Item item;
    if (!IsMenu(m_hMenu) || !MakeItem(flags, idOrPopup, text, item))
        return FALSE;
    m_hMenu->items.push_back(std::move(item));
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, const std::string& text) {
    HMENU__::Item item;
    if (!IsMenu(m_hMenu) || !MakeItem(flags, idOrPopup, text, item))
        return FALSE;
    HMENU container = m_hMenu;
    std::size_t index = m_hMenu->items.size();
    // By position, a place at or past the end skips the search and keeps the defaults above, so
    // the item is appended: position 9 in a menu of 3 items inserts at index 3. By command id, the
    // item goes before the match, in whichever submenu that is, and an unknown id fails.
    if (!(flags & MF_BYPOSITION) || position < m_hMenu->items.size()) {
        if (!FindMenuItem(m_hMenu, position, flags, &container, &index)) {
            if (!(flags & MF_BYPOSITION))
                return FALSE;
        }
    }
    container->items.insert(container->items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup, const std::string& text) {
    HMENU__::Item* found = FindMenuItem(m_hMenu, position, flags);
    HMENU__::Item item;
    // The new item replaces the old one whole: a check mark or submenu not given again in the
    // arguments is lost.
    if (!found || !MakeItem(flags, idOrPopup, text, item))
        return FALSE;
    *found = std::move(item);
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT position, UINT flags) {
    HMENU container = nullptr;
    std::size_t index = 0;
    HMENU__::Item* found = FindMenuItem(m_hMenu, position, flags, &container, &index);
    if (!found)
        return FALSE;
    // This must come before the erase, which drops the item's share and could end the submenu. A
    // command item has a null popup, which is ignored.
    KeepDetachedMenu(found->popup);
    container->items.erase(container->items.begin() + static_cast<std::ptrdiff_t>(index));
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags) {
    HMENU container = nullptr;
    std::size_t index = 0;
    HMENU__::Item* found = FindMenuItem(m_hMenu, position, flags, &container, &index);
    if (!found)
        return FALSE;
    // Erasing only drops this item's share, so the submenu is emptied as well for others who still
    // hold it. It is done first because found is no longer valid after the erase.
    if (found->popup)
        found->popup->items.clear();
    container->items.erase(container->items.begin() + static_cast<std::ptrdiff_t>(index));
    return TRUE;
}

UINT CMenu::CheckMenuItem(UINT item, UINT check) {
    // check carries both the way to look up the item and its new state.
    HMENU__::Item* found = FindMenuItem(m_hMenu, item, check);
    if (!found)
        return MENU_ITEM_MISSING;
    UINT old = found->flags & MF_CHECKED;
    found->flags = (found->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return old;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
    HMENU__::Item* found = FindMenuItem(m_hMenu, item, enable);
    if (!found)
        return MENU_ITEM_MISSING;
    UINT old = found->flags & (MF_GRAYED | MF_DISABLED);
    // Both bits are replaced together, so passing neither of them enables the item.
    found->flags = (found->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return old;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT) {
    if (!IsMenu(m_hMenu))
        return FALSE;
    HWND ownerHwnd = owner ? owner->m_hWnd : nullptr;
    if (ownerHwnd && !(flags & TPM_NONOTIFY)) {
        MessageDispatch::Send(ownerHwnd, WM_INITMENU, reinterpret_cast<WPARAM>(m_hMenu), 0);
        MessageDispatch::Send(ownerHwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_hMenu), 0);
    }
    PopupMenuRequest request;
    request.menu = m_hMenu;
    request.point.x = x;
    request.point.y = y;
    request.owner = ownerHwnd;
    request.flags = flags;
    UINT chosen = Responder() ? Responder()(request) : MenuView::Exec(request);
    // With TPM_RETURNCMD the choice is only returned, and no WM_COMMAND is posted.
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    if (chosen && ownerHwnd && !(flags & TPM_NONOTIFY))
        MessageDispatch::Post(ownerHwnd, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    // TRUE says that the popup ran, not that something was chosen.
    return TRUE;
}

void SetPopupMenuResponder(PopupMenuResponder responder) {
    Responder() = std::move(responder);
}
