/*
 * Records which menus are alive and holds on to submenus taken out of their parents. The
 * constructor and destructor keep the record in step with the objects, so IsMenu can test a handle
 * by its address without following it.
 */
#include "platform/win/menus/MenuHandle.h"

#include "platform/win/menus/CMenu.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace {

std::unordered_set<const HMENU__*>& LiveMenus() {
    static std::unordered_set<const HMENU__*> menus;
    return menus;
}

std::vector<std::shared_ptr<HMENU__>>& Detached() {
    static std::vector<std::shared_ptr<HMENU__>> menus;
    return menus;
}

} // namespace

HMENU__::HMENU__() {
    LiveMenus().insert(this);
}

HMENU__::~HMENU__() {
    LiveMenus().erase(this);
}

BOOL IsMenu(HMENU menu) {
    return menu && LiveMenus().count(menu) ? TRUE : FALSE;
}

void KeepDetachedMenu(std::shared_ptr<HMENU__> menu) {
    // Each menu is listed once, however often it is removed.
    if (menu && std::find(Detached().begin(), Detached().end(), menu) == Detached().end())
        Detached().push_back(std::move(menu));
}

void ReleaseDetachedMenu(HMENU menu) {
    auto& detached = Detached();
    detached.erase(
        std::remove_if(detached.begin(), detached.end(), [menu](const auto& m) { return m.get() == menu; }),
        detached.end());
}
