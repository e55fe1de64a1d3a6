#include "ui/menus/RuntimeMenus.h"

#include "data/radio/FirmwareVersions.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/menus/MenuHandle.h"
#include "ui/language/MenuTranslation.h"
#include "ui/panes/HPainBaseDlg.h"

#include <iterator>
#include <span>

namespace {

using Shown = bool (*)(const MenuConditions&);

// One row of a menu the builder fills: an item, a separator (no text) or a
// submenu (its rows given); shown when its test passes (none: always).
struct MenuRow {
    const char* text;
    UINT id;
    Shown shown = nullptr;
    std::span<const MenuRow> submenu = {};
};

constexpr MenuRow kSeparator{nullptr, 0};

bool GridRow(const MenuConditions& c) {
    return c.gridRow;
}
bool ChannelCommands(const MenuConditions& c) {
    return c.gridRow && c.channelCommands;
}
bool SetPri1(const MenuConditions& c) {
    return c.gridRow && c.setPri1;
}
bool CancelPri1(const MenuConditions& c) {
    return c.gridRow && c.cancelPri1;
}
bool DirectCh(const MenuConditions& c) {
    return c.image && !IsLcdTypeZero(c.image);
}
bool DtmfPage(const MenuConditions& c) {
    return c.image && !IsLcdTypeGroupA(c.image);
}
bool Telvex(const MenuConditions& c) {
    return c.image && IsFirmwareFeatureSupported(c.image);
}
bool Digital(const MenuConditions& c) {
    return c.digital;
}
bool FiveToneStatus(const MenuConditions& c) {
    return c.fiveToneStatus;
}
bool Sdl1200System(const MenuConditions& c) {
    return c.sdl1200System;
}
bool Insert(const MenuConditions& c) {
    return !c.noInsert;
}
bool RowCopy(const MenuConditions& c) {
    return c.rowCopy;
}
bool CellCopy(const MenuConditions& c) {
    return !c.rowCopy;
}

const MenuRow kEditRows[] = {
    {"&Copy\tCtrl+C", 57634},
    {"&Paste\tCtrl+V", 57637},
    {nullptr, 0, GridRow},
    {"CH Cop&y\tCtrl+Y", 32891, ChannelCommands},
    {"CH Cut(&x)\tCtrl+X", 32894, ChannelCommands},
    {"CH Pas&te\tCtrl+T", 32892, ChannelCommands},
    {"CH &Insert\tCtrl+I", 32895, ChannelCommands},
    {"CH Ne&w\tCtrl+W", 32896, ChannelCommands},
    {"&Set to PRI-1 CH", 32932, SetPri1},
    {"Ca&ncel the PRI-1 CH", 32933, CancelPri1},
};

const MenuRow kCommonRows[] = {
    {"&Hardware", 32832},
    {"&Power Saving", 32834},
    {"&Front Panel", 32835},
    {"&Key Function", 32836},
    {"&Emergency", 32837},
    {"Pass&word", 32838},
    {"Di&rect CH", 32839, DirectCh},
    {"M&iscellaneous", 32841},
    {"&Marketing", 32843},
};

const MenuRow kDtmfRows[] = {
    {"&DTMF Dialing", 32845},
    {"DTMF &ANI", 32846},
    {"DTMF &Page", 32847, DtmfPage},
};
const MenuRow kTwoToneRows[] = {
    {"2-Tone &Setting", 32848},
    {"2-Tone S&ystem", 32849},
};
const MenuRow kFiveToneRows[] = {
    {"5-Tone &Common", 32850},
    {"5-Tone &Table", 32851},
    {"5-Tone S&ystem", 32852},
    {"5-Tone &Status", 32853, FiveToneStatus},
};
const MenuRow kSdl1200Rows[] = {
    {"SDL1200 &Common", 32888},
    {"SDL1200 &System", 32889, Sdl1200System},
    {"SDL1200 Ca&ll", 32890},
};
const MenuRow kTelvexRows[] = {
    {"Telvex &ANI", 32961},
};
const MenuRow kSignalingRows[] = {
    {"&DTMF", 0, nullptr, kDtmfRows},       {"&2-Tone", 0, nullptr, kTwoToneRows},
    {"&5-Tone", 0, nullptr, kFiveToneRows}, {"&SDL1200", 0, nullptr, kSdl1200Rows},
    {"&Telvex", 0, Telvex, kTelvexRows},
};

const MenuRow kDigitalRows[] = {
    {"&Digital Common", 32938},
    {"&Contact List/RX Group List", 32939},
    {"&Text Message", 32945},
};

const MenuRow kRadioRows[] = {
    {"&Upload", 32855},    {"&Download", 32856}, {"&Select Download", 32927},     kSeparator,
    {"&Alignment", 32859}, kSeparator,           {"Radio Data &Recovery", 32860},
};

// Group Allocation stands between the two others, as in the resource menu:
// the group information pane sends the user there.
const MenuRow kChannelRows[] = {
    {"&Scan Setting", 32863},
    {"&Group Allocation", 32864},
    {"S&earch Setting", 32868},
};

const MenuRow kGroupListRows[] = {
    {"&Insert", 32873, Insert},
    {"&Delete", 32872},
};

const MenuRow kGridDialogEditRows[] = {
    {"Row Cop&y\tCtrl+Y", 57634, RowCopy},
    {"&Copy\tCtrl+C", 57634, CellCopy},
    {"Row Pas&te\tCtrl+V", 57637, RowCopy},
    {"&Paste\tCtrl+V", 57637, CellCopy},
};

const MenuRow kHelpRows[] = {
    {"&Help Topics", 32865},
    kSeparator,
    {"&Get Started", 32866},
    {"&About HS730...", 57664},
};

const MenuRow kGroupAllocationRows[] = {
    {"&Copy\tCtrl+C", 57634},
    {"&Paste\tCtrl+V", 57637},
    {"C&lear CH Count", 32874},
};

// The View menu's own rows: its column menu, its "Sub Items" and what
// follows the fifth item.
const MenuRow kColumnHeadRows[] = {
    {"&Visible", 33400},
    {"&Digital", 33401, Digital},
    {"&Analog", 33402},
    kSeparator,
};
const MenuRow kSubItemRows[] = {
    {"&Help Topic", 32776},
    {"&Related Item", 32777},
};
const MenuRow kFontSizeRows[] = {
    {"85%", 32951},
    {"100%", 32952},
    {"125%", 32953},
    {"150%", 32954},
};
const MenuRow kViewTailRows[] = {
    kSeparator,
    {"&Font Size", 0, nullptr, kFontSizeRows},
    {"&Auto Grid Width", 32955},
    kSeparator,
    {"S&etup Type", 32925},
};
constexpr int kSubItemsPosition = 4;
constexpr UINT kViewItemsKept = 5;

// The kinds that empty their menu and fill it from their rows. The
// Signaling menu first empties its submenus, so that whoever still holds one
// no longer shows its old items.
struct RowKind {
    int kind;
    int key;
    std::span<const MenuRow> rows;
    bool emptySubmenus = false;
};
const RowKind kRowKinds[] = {
    {kMenuCommon, kMenuKeyCommon, kCommonRows},
    {kMenuSignaling, kMenuKeySignaling, kSignalingRows, true},
    {kMenuEdit, kMenuKeyEdit, kEditRows},
    {kMenuDigital, kMenuKeyDigital, kDigitalRows},
    {kMenuRadio, kMenuKeyRadio, kRadioRows},
    {kMenuChannel, kMenuKeyChannel, kChannelRows},
    {kMenuGroupList, kMenuKeyGroupList, kGroupListRows},
    {kMenuGridDialogEdit, kMenuKeyGridDialog, kGridDialogEditRows},
    {kMenuHelp, kMenuKeyHelp, kHelpRows},
    {kMenuGroupAllocation, kMenuKeyGroupAllocation, kGroupAllocationRows},
};

// The main menu bar's menus by position, each under its own key.
constexpr int kBarMenuKeys[] = {kMenuKeyFile,   kMenuKeyEdit,    kMenuKeyView,
                                kMenuKeyCommon, kMenuKeyDigital, kMenuKeySignaling,
                                kMenuKeyRadio,  kMenuKeyChannel, kMenuKeyHelp};
constexpr UINT kFileConvertCommand = 32893;

void AppendRows(CMenu* menu, std::span<const MenuRow> rows, const MenuConditions& conditions) {
    for (const MenuRow& row : rows) {
        if (row.shown && !row.shown(conditions))
            continue;
        if (!row.text) {
            menu->AppendMenu(MF_SEPARATOR);
        } else if (row.submenu.empty()) {
            menu->AppendMenu(MF_STRING, row.id, row.text);
        } else {
            // The menu owns the new submenu from now on.
            CMenu submenu;
            submenu.CreatePopupMenu();
            AppendRows(&submenu, row.submenu, conditions);
            menu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(submenu.GetSafeHmenu()), row.text);
        }
    }
}

// Removes the items from position first on; submenus are detached.
void RemoveFrom(CMenu* menu, UINT first) {
    for (UINT count = menu->GetMenuItemCount(); count != MENU_ITEM_MISSING && count > first; --count) {
        CMenu* submenu = menu->GetSubMenu(static_cast<int>(count - 1));
        HMENU detached = submenu ? submenu->GetSafeHmenu() : nullptr;
        menu->RemoveMenu(count - 1, MF_BYPOSITION);
        // Not kept for a later InsertMenu: a holder keeps it, else it goes.
        if (detached)
            ReleaseDetachedMenu(detached);
    }
}

bool IsLtrPane(HPainBaseDlg* pane) {
    const int kind = pane ? pane->GetPaneKind() : kPaneKindOther;
    return kind == kPaneKindLtrRfChannelGrid || kind == kPaneKindLtrGroupChannelGrid ||
           kind == kPaneKindLtrSystemInfo;
}

// The View menu under its key; its column menu under the column key, unless
// an LTR pane, whose column texts are its own, fills it.
void TranslateViewMenu(CMenu* view, bool translateColumns) {
    const UINT count = view->GetMenuItemCount();
    for (UINT i = 0; i < count; ++i) {
        CMenu* submenu = view->GetSubMenu(static_cast<int>(i));
        if (!submenu)
            continue;
        if (i != kViewColumnMenuPosition)
            TranslateMenu(submenu, kMenuKeyView, true);
        else if (translateColumns)
            TranslateMenu(submenu, kMenuKeyColumns, true);
    }
    TranslateMenuItems(view, kMenuKeyView);
}

void BuildViewMenu(CMenu* view, const MenuConditions& conditions) {
    if (CMenu* columns = view->GetSubMenu(kViewColumnMenuPosition)) {
        EmptyMenu(columns);
        if (conditions.channelPaneMode) {
            AppendRows(columns, kColumnHeadRows, conditions);
            if (conditions.channelPane && conditions.channelPane->GetSafeHwnd())
                conditions.channelPane->AppendColumnMenu(columns);
        }
    }
    if (CMenu* subItems = view->GetSubMenu(kSubItemsPosition)) {
        EmptyMenu(subItems);
        AppendRows(subItems, kSubItemRows, conditions);
    }
    RemoveFrom(view, kViewItemsKept);
    AppendRows(view, kViewTailRows, conditions);
    TranslateViewMenu(view, !(conditions.channelPaneMode && IsLtrPane(conditions.channelPane)));
}

void PrepareMainMenu(CMenu* bar) {
    bar->RemoveMenu(kFileConvertCommand, MF_BYCOMMAND);
    for (int position = 0; position < static_cast<int>(std::size(kBarMenuKeys)); ++position) {
        CMenu* submenu = bar->GetSubMenu(position);
        if (!submenu)
            continue;
        if (position == kMainMenuViewPosition)
            TranslateViewMenu(submenu, true);
        else
            TranslateMenu(submenu, kBarMenuKeys[position], true);
    }
    TranslateMenuItems(bar, kMenuKeyBar);
}

void BuildRowKind(const RowKind& kind, CMenu* menu, const MenuConditions& conditions) {
    const UINT count = kind.emptySubmenus ? menu->GetMenuItemCount() : 0;
    for (UINT i = 0; i < count; ++i)
        if (CMenu* submenu = menu->GetSubMenu(static_cast<int>(i)))
            EmptyMenu(submenu);
    EmptyMenu(menu);
    AppendRows(menu, kind.rows, conditions);
    TranslateMenu(menu, kind.key, true);
}

} // namespace

void EmptyMenu(CMenu* menu) {
    if (menu && menu->GetSafeHmenu())
        RemoveFrom(menu, 0);
}

void BuildMenuByKind(int kind, CMenu* menu, const MenuConditions& conditions) {
    if (!menu || !IsMenu(menu->GetSafeHmenu()))
        return;
    for (const RowKind& rowKind : kRowKinds)
        if (rowKind.kind == kind) {
            BuildRowKind(rowKind, menu, conditions);
            return;
        }
    switch (kind) {
    case kMenuPrepareMain:
        PrepareMainMenu(menu);
        break;
    case kMenuView:
        BuildViewMenu(menu, conditions);
        break;
    case kMenuGridDialogBar:
        TranslateMenu(menu, kMenuKeyGridDialog, true);
        break;
    case kMenuFile:
        TranslateMenu(menu, kMenuKeyFile, true);
        break;
    default: // kind 11 and unknown kinds: nothing
        break;
    }
}
