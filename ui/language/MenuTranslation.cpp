/*
 * Translates menu texts in place, keeping ids, states and shortcut texts. TranslateMenuItems
 * builds a table from the menu's own texts, has it translated for the menu's key, and
 * ApplyMenuTexts writes the labels back. TranslateMenu does the same for submenus, all under the
 * same key.
 */
#include "ui/language/MenuTranslation.h"

#include "platform/win/menus/CMenu.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"

#include <string>

namespace {

// GetMenuItemID gives this value, -1 as a UINT, for an item that opens a submenu.
constexpr UINT kPopupItemId = 0xFFFFFFFF;
// A popup's state carries its item count in bits 8-15.
constexpr UINT kPopupStateFlags = 0xFF;

std::string BeforeTab(const std::string& text) {
    return text.substr(0, text.find('\t'));
}

const OptionItem* FindRowByBase(const OptionItem* table, const std::string& base) {
    for (int i = 0; table[i].key != kOptionEnd; ++i)
        if (table[i].baseText == base)
            return &table[i];
    return nullptr;
}

// Rewrites the item's text and nothing else.
void SetItemText(CMenu* menu, UINT position, const std::string& text) {
    const UINT id = menu->GetMenuItemID(static_cast<int>(position));
    UINT state = menu->GetMenuState(position, MF_BYPOSITION);
    if (id == kPopupItemId) {
        CMenu* submenu = menu->GetSubMenu(static_cast<int>(position));
        // ModifyMenu replaces the flags, so the old state is passed back. A submenu of 3 items
        // adds 0x300 to the state, which would be read as item flags if not masked off.
        menu->ModifyMenu(position, MF_BYPOSITION | MF_POPUP | (state & kPopupStateFlags),
                         reinterpret_cast<UINT_PTR>(submenu->GetSafeHmenu()), text);
    } else {
        menu->ModifyMenu(position, MF_BYPOSITION | MF_STRING | state, id, text);
    }
}

} // namespace

void TranslateMenu(CMenu* menu, int rid, bool recurse) {
    if (!menu || !menu->GetSafeHmenu())
        return;
    if (recurse) {
        const UINT count = menu->GetMenuItemCount();
        for (UINT i = 0; i < count; ++i)
            if (CMenu* submenu = menu->GetSubMenu(static_cast<int>(i)))
                TranslateMenu(submenu, rid, true);
    }
    TranslateMenuItems(menu, rid);
}

void TranslateMenuItems(CMenu* menu, int rid) {
    if (!menu || !menu->GetSafeHmenu())
        return;
    OptionTable table;
    const UINT count = menu->GetMenuItemCount();
    for (UINT i = 0; i < count; ++i)
        table.push_back(OptionItem{0, "", BeforeTab(menu->GetMenuString(i, MF_BYPOSITION))});
    table.push_back(OptionItem{kOptionEnd, "", ""});
    // Splits the key into its parts: 11341063 gives 1, 134 and 1063.
    TranslateOptionTable(MakeRid(rid / 10000000, (rid % 10000000) / 10000, rid % 10000), table.data());
    ApplyMenuTexts(menu, table.data());
}

void ApplyMenuTexts(CMenu* menu, const OptionItem* table) {
    if (!menu || !menu->GetSafeHmenu() || !table)
        return;
    const UINT count = menu->GetMenuItemCount();
    for (UINT i = 0; i < count; ++i) {
        const std::string text = menu->GetMenuString(i, MF_BYPOSITION);
        if (text.empty())
            continue;
        // Items are matched by the text they show now, so one already translated is found only if
        // its new text is also a base text in the table.
        const OptionItem* row = FindRowByBase(table, BeforeTab(text));
        // Id 0 marks a separator; submenu items have kPopupItemId and pass.
        if (!row || menu->GetMenuItemID(static_cast<int>(i)) == 0)
            continue;
        const std::size_t tab = text.find('\t');
        // The shortcut after the tab is kept: Open, tab, Ctrl+O changes only in the part before
        // the tab.
        SetItemText(menu, i, tab == std::string::npos ? row->label : row->label + text.substr(tab));
    }
}
