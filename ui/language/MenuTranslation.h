#pragma once
// The display language on menus. A menu is translated under its menu key;
// the language file tells its items apart by their English texts (the part
// before the tab that holds the accelerator).
#include "share/tables/OptionItem.h"

class CMenu;

// Translates the menu's items, and first those of its submenus (all levels)
// when recurse is set.
void TranslateMenu(CMenu* menu, int rid, bool recurse);
void TranslateMenuItems(CMenu* menu, int rid);
// Gives every item whose text (before its tab) is the base of a row that
// row's label, keeping the accelerator after the tab. Items with command id
// 0 keep their text; ids, states and submenus always stay.
void ApplyMenuTexts(CMenu* menu, const OptionItem* table);
