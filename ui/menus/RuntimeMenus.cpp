/*
 * Fills, empties and translates menus from static row tables just before they are shown.
 * BuildMenuByKind looks the kind up in kRowKinds and, on a match, empties the menu, appends the
 * rows whose tests pass and translates the result; the View menu, the main bar and the
 * translate-only kinds have their own branches. Rows can stand for registered screens, which
 * AppendScreens fetches by slot. Translation comes last because the rows carry English texts,
 * which the language file uses to find the items.
 */
#include "ui/menus/RuntimeMenus.h"

#include "data/radio/FirmwareVersions.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/menus/MenuHandle.h"
#include "resources/ResourceIds.h"
#include "ui/language/MenuTranslation.h"
#include "ui/panes/HPainBaseDlg.h"
#include "ui/screens/ScreenRegistry.h"

#include <iterator>
#include <span>

namespace {

using Shown = bool (*)(const MenuConditions&);

// One row of a menu the builder fills: an item, a separator (no text), a
// submenu (its rows given) or the items of the screens registered for a
// slot; shown when its test passes (none: always).
struct MenuRow {
    // Null for separators and also for screen slots, so the slot has to be tested first.
    const char* text;
    UINT id;
    Shown shown = nullptr;
    // Only a view of another row array, which must live as long as this row; the tables here are
    // all static.
    std::span<const MenuRow> submenu = {};
    MenuSlot slot = MenuSlot::None;
};

constexpr MenuRow kSeparator{nullptr, 0};
constexpr MenuRow Screens(MenuSlot slot) {
    return {nullptr, 0, nullptr, {}, slot};
}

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
// Without an image the answer is false, and the firmware check is not called.
bool Telvex(const MenuConditions& c) {
    return c.image && IsFirmwareFeatureSupported(c.image);
}
bool Digital(const MenuConditions& c) {
    return c.digital;
}
// The condition is negative, so the default MenuConditions shows the item.
bool Insert(const MenuConditions& c) {
    return !c.noInsert;
}
bool RowCopy(const MenuConditions& c) {
    return c.rowCopy;
}
// The exact opposite of RowCopy, so that paired rows with the same command id never appear
// together.
bool CellCopy(const MenuConditions& c) {
    return !c.rowCopy;
}

// The separator has the same gridRow test that the rows below it include in theirs. Without
// gridRow the menu therefore ends after Paste, with no separator left hanging.
const MenuRow kEditRows[] = {
    {"&Copy\tCtrl+C", ID_EDIT_COPY},
    {"&Paste\tCtrl+V", ID_EDIT_PASTE},
    {nullptr, 0, GridRow},
    {"CH Cop&y\tCtrl+Y", ID_EDIT_CH_COPY, ChannelCommands},
    {"CH Cut(&x)\tCtrl+X", ID_EDIT_CH_CUT, ChannelCommands},
    {"CH Pas&te\tCtrl+T", ID_EDIT_CH_PASTE, ChannelCommands},
    {"CH &Insert\tCtrl+I", ID_EDIT_CH_INSERT, ChannelCommands},
    {"CH Ne&w\tCtrl+W", ID_EDIT_CH_NEW, ChannelCommands},
    {"&Set to PRI-1 CH", ID_EDIT_SET_TO_PRI_1_CH, SetPri1},
    {"Ca&ncel the PRI-1 CH", ID_EDIT_CANCEL_THE_PRI_1_CH, CancelPri1},
};

const MenuRow kCommonRows[] = {Screens(MenuSlot::Common)};

const MenuRow kDtmfRows[] = {Screens(MenuSlot::Dtmf)};
const MenuRow kTwoToneRows[] = {Screens(MenuSlot::TwoTone)};
const MenuRow kFiveToneRows[] = {Screens(MenuSlot::FiveTone)};
const MenuRow kSdl1200Rows[] = {Screens(MenuSlot::Sdl1200)};
const MenuRow kTelvexRows[] = {Screens(MenuSlot::Telvex)};
const MenuRow kSignalingRows[] = {
    {"&DTMF", 0, nullptr, kDtmfRows},       {"&2-Tone", 0, nullptr, kTwoToneRows},
    {"&5-Tone", 0, nullptr, kFiveToneRows}, {"&SDL1200", 0, nullptr, kSdl1200Rows},
    {"&Telvex", 0, Telvex, kTelvexRows},
};

const MenuRow kDigitalRows[] = {Screens(MenuSlot::Digital)};

const MenuRow kRadioRows[] = {
    {"&Upload", ID_RADIO_UPLOAD},
    {"&Download", ID_RADIO_DOWNLOAD},
    {"&Select Download", ID_RADIO_SELECT_DOWNLOAD},
    kSeparator,
    {"&Alignment", ID_RADIO_ALIGNMENT},
    kSeparator,
    {"Radio Data &Recovery", ID_RADIO_DATA_RECOVERY},
};

const MenuRow kChannelRows[] = {Screens(MenuSlot::Channel)};

const MenuRow kGroupListRows[] = {
    {"&Insert", ID_ZONE_LIST_INSERT, Insert},
    {"&Delete", ID_ZONE_LIST_DELETE},
};

// Two texts for each of two commands: rowCopy picks the "Row" wording, otherwise the plain one is
// used. The menu always ends up with two items.
const MenuRow kGridDialogEditRows[] = {
    {"Row Cop&y\tCtrl+Y", ID_EDIT_COPY, RowCopy},
    {"&Copy\tCtrl+C", ID_EDIT_COPY, CellCopy},
    {"Row Pas&te\tCtrl+V", ID_EDIT_PASTE, RowCopy},
    {"&Paste\tCtrl+V", ID_EDIT_PASTE, CellCopy},
};

const MenuRow kHelpRows[] = {
    {"&Help Topics", ID_HELP_TOPICS},
    kSeparator,
    {"&Get Started", ID_HELP_GET_STARTED},
    {"&About HS730...", ID_APP_ABOUT},
};

const MenuRow kGroupAllocationRows[] = {
    {"&Copy\tCtrl+C", ID_EDIT_COPY},
    {"&Paste\tCtrl+V", ID_EDIT_PASTE},
    {"C&lear CH Count", ID_ZONE_CLEAR_CH_COUNT},
};

// The View menu's own rows: its column menu, its "Sub Items" and what
// follows the fifth item.
const MenuRow kColumnHeadRows[] = {
    {"&Visible", ID_MAIN_ITEM_VISIBLE},
    {"&Digital", ID_MAIN_ITEM_DIGITAL, Digital},
    {"&Analog", ID_MAIN_ITEM_ANALOG},
    kSeparator,
};
const MenuRow kSubItemRows[] = {
    {"&Help Topic", ID_VIEW_HELP_TOPIC},
    {"&Related Item", ID_VIEW_RELATED_ITEM},
};
const MenuRow kFontSizeRows[] = {
    {"85%", ID_VIEW_FONT_SIZE_85},
    {"100%", ID_VIEW_FONT_SIZE_100},
    {"125%", ID_VIEW_FONT_SIZE_125},
    {"150%", ID_VIEW_FONT_SIZE_150},
};
const MenuRow kViewTailRows[] = {
    kSeparator,
    {"&Font Size", 0, nullptr, kFontSizeRows},
    {"&Auto Grid Width", ID_VIEW_AUTO_GRID_WIDTH},
    kSeparator,
    Screens(MenuSlot::View),
};
// Counted from 0, so this is the fifth item, right after the column menu at position 3.
constexpr int kSubItemsPosition = 4;
// Keeps positions 0 to 4, which include both submenus that BuildViewMenu refills in place. A
// smaller number would remove them from the menu.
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
// A kind listed here never reaches the switch in BuildMenuByKind. Each kind is paired with the
// language key for its whole menu, submenus included.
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
constexpr UINT kFileConvertCommand = ID_FILE_CONVERT;

// Items follow the order in which ScreensInMenu returns them; a screen without a test of its own
// is always listed.
void AppendScreens(CMenu* menu, MenuSlot slot, const MenuConditions& conditions) {
    for (const ScreenDescriptor* screen : ScreensInMenu(slot))
        if (!screen->menu.shown || screen->menu.shown(conditions))
            menu->AppendMenu(MF_STRING, screen->command, screen->menu.text);
}

// Adds to the end and removes nothing, so a menu that is to be rebuilt must be emptied first.
// Submenu rows are handled by recursion under the same conditions. For example, kSignalingRows
// without an image gives four submenus, since the Telvex row fails its test and is skipped with
// everything below it.
void AppendRows(CMenu* menu, std::span<const MenuRow> rows, const MenuConditions& conditions) {
    for (const MenuRow& row : rows) {
        if (row.shown && !row.shown(conditions))
            continue;
        // Has to come before the text test: a slot row has no text either and would turn into a
        // separator.
        if (row.slot != MenuSlot::None) {
            AppendScreens(menu, row.slot, conditions);
        } else if (!row.text) {
            menu->AppendMenu(MF_SEPARATOR);
        } else if (row.submenu.empty()) {
            menu->AppendMenu(MF_STRING, row.id, row.text);
        } else {
            // The menu owns the new submenu from now on.
            CMenu submenu;
            submenu.CreatePopupMenu();
            // A submenu whose rows all fail their tests is still added, only empty.
            AppendRows(&submenu, row.submenu, conditions);
            menu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(submenu.GetSafeHmenu()), row.text);
        }
    }
}

// Removes the items from position first on; submenus are detached.
void RemoveFrom(CMenu* menu, UINT first) {
    // Works from the end so that removals do not shift the positions still to be visited. With 8
    // items and first 5, positions 7, 6 and 5 go. A count of MENU_ITEM_MISSING ends the loop
    // before anything is removed.
    for (UINT count = menu->GetMenuItemCount(); count != MENU_ITEM_MISSING && count > first; --count) {
        CMenu* submenu = menu->GetSubMenu(static_cast<int>(count - 1));
        // Read before the removal, since afterwards the item can no longer be reached by its
        // position.
        HMENU detached = submenu ? submenu->GetSafeHmenu() : nullptr;
        menu->RemoveMenu(count - 1, MF_BYPOSITION);
        // Not kept for a later InsertMenu: a holder keeps it, else it goes.
        if (detached)
            ReleaseDetachedMenu(detached);
    }
}

// A null pane counts as kPaneKindOther and gives false.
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
        // The column menu has its own key, so a plain recursive translation of the whole View menu
        // would look its items up under the wrong one.
        if (i != kViewColumnMenuPosition)
            TranslateMenu(submenu, kMenuKeyView, true);
        else if (translateColumns)
            TranslateMenu(submenu, kMenuKeyColumns, true);
    }
    // Covers the View menu's own items, including the caption of the column menu, which is
    // translated even when its contents are not.
    TranslateMenuItems(view, kMenuKeyView);
}

// Refills the menu in steps: the column menu and the sub items are emptied and filled where they
// stand, the tail is removed and appended again, and the texts are translated at the end. The
// first five items of the View menu itself are never removed, and a missing submenu is simply
// passed over.
void BuildViewMenu(CMenu* view, const MenuConditions& conditions) {
    if (CMenu* columns = view->GetSubMenu(kViewColumnMenuPosition)) {
        EmptyMenu(columns);
        // In any other mode the column menu stays empty.
        if (conditions.channelPaneMode) {
            AppendRows(columns, kColumnHeadRows, conditions);
            // Without a live pane window the menu holds just the head rows.
            if (conditions.channelPane && conditions.channelPane->GetSafeHwnd())
                conditions.channelPane->AppendColumnMenu(columns);
        }
    }
    if (CMenu* subItems = view->GetSubMenu(kSubItemsPosition)) {
        EmptyMenu(subItems);
        AppendRows(subItems, kSubItemRows, conditions);
    }
    // Without this the tail rows would be added once more at each rebuild.
    RemoveFrom(view, kViewItemsKept);
    AppendRows(view, kViewTailRows, conditions);
    // For an LTR pane the flag is false and the entire column menu keeps its texts, head rows
    // included.
    TranslateViewMenu(view, !(conditions.channelPaneMode && IsLtrPane(conditions.channelPane)));
}

void PrepareMainMenu(CMenu* bar) {
    // Found by command id, so the item's place in the menus does not matter.
    bar->RemoveMenu(kFileConvertCommand, MF_BYCOMMAND);
    for (int position = 0; position < static_cast<int>(std::size(kBarMenuKeys)); ++position) {
        CMenu* submenu = bar->GetSubMenu(position);
        if (!submenu)
            continue;
        // The View menu needs its two keys; the others use one key for all their levels. Positions
        // without a submenu are skipped.
        if (position == kMainMenuViewPosition)
            TranslateViewMenu(submenu, true);
        else
            TranslateMenu(submenu, kBarMenuKeys[position], true);
    }
    // The captions on the bar itself have a separate key.
    TranslateMenuItems(bar, kMenuKeyBar);
}

void BuildRowKind(const RowKind& kind, CMenu* menu, const MenuConditions& conditions) {
    // A count of 0 skips the loop for kinds that do not empty their submenus. Where they do, it
    // must happen before EmptyMenu(menu), which detaches the submenus and puts them out of
    // GetSubMenu's reach.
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
    // IsMenu also turns away a handle whose menu has already been destroyed.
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
        // The bar shares its key with the grid dialog's Edit menu in kRowKinds.
        TranslateMenu(menu, kMenuKeyGridDialog, true);
        break;
    case kMenuFile:
        TranslateMenu(menu, kMenuKeyFile, true);
        break;
    default: // kind 11 and unknown kinds: nothing
        break;
    }
}
