// Menus built at run time: each kind lists its items for its conditions
// (with the screens the program registers in their places), the View menu
// its column menu, sub items and font sizes, the main menu is prepared once,
// and every menu speaks the display language.
#include "ui/LanguageFixture.h"

#include "data/image/RadioImageHolder.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/menus/MenuHandle.h"
#include "ui/menus/RuntimeMenus.h"
#include "ui/panes/HPainBaseDlg.h"

#include "ProgramScreensFixture.h"

#include <array>
#include <functional>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Offsets into the image's bytes, where Radio() writes the values that the menus depend on.
constexpr std::size_t kDisplayType = 119213;
constexpr std::size_t kCpuVersion = 119072;
constexpr std::size_t kDspVersion = 119088;
// Positions of submenus in the main menu as the resource loads it, counted from 0. The tests take
// these submenus by position because an entry that opens a submenu has no command id to search
// for.
constexpr int kCommonPosition = 3;
constexpr int kSignalingPosition = 5;
constexpr int kViewPosition = 2;

// A menu as lines: "text [id]", "-" for a separator, "text >" for a
// submenu followed by its items indented.
void Describe(CMenu* menu, Lines& lines, const std::string& indent = "") {
    for (UINT i = 0; i < menu->GetMenuItemCount(); ++i) {
        const UINT id = menu->GetMenuItemID(static_cast<int>(i));
        const std::string text = menu->GetMenuString(i, MF_BYPOSITION);
        // The submenu is asked for before the id is judged, since an entry that opens a submenu
        // has no command id of its own. Among the remaining entries, id 0 marks a separator.
        if (CMenu* submenu = menu->GetSubMenu(static_cast<int>(i))) {
            lines.push_back(indent + text + " >");
            // Each level adds two blanks, so an item directly inside a submenu reads "  &DTMF
            // Dialing [32845]". The expected lists below rely on exactly this indentation.
            Describe(submenu, lines, indent + "  ");
        } else if (id == 0) {
            lines.push_back(indent + "-");
        } else {
            lines.push_back(indent + text + " [" + std::to_string(id) + "]");
        }
    }
}

// Starts from an empty list on each call, so the result can be compared as a whole with an
// expected list or with an earlier description of the same menu.
Lines Describe(CMenu* menu) {
    Lines lines;
    Describe(menu, lines);
    return lines;
}

// A pane with two column items, of the kind given.
class ColumnPane : public HPainBaseDlg {
public:
    explicit ColumnPane(int kind) : HPainBaseDlg(637), m_kind(kind) {}
    int GetPaneKind() override { return m_kind; }
    // Stands in for a real pane's columns. The View menu's expected lists show these two items
    // behind the separator of Main Items, which tells them from the items the menu builder adds
    // itself.
    void AppendColumnMenu(CMenu* menu) override {
        menu->AppendMenu(MF_STRING, 33403, "&P2");
        menu->AppendMenu(MF_STRING, 33407, "&Frequency");
    }

private:
    // The kind matters to the translation test, where the same two column items are translated for
    // one kind of pane and stay English for another.
    int m_kind;
};

// Each test works on a freshly loaded main menu, an empty popup and its own radio image. Kinds
// that have a menu in the resource are built into that submenu of mainMenu, the others into popup.
// Nothing is translated until a test calls UseLanguage.
class RuntimeMenusTest : public LanguageFixture {
protected:
    RuntimeMenusTest() : LanguageFixture(ProgramScript()) {}
    void SetUp() override {
        LanguageFixture::SetUp();
        // Has to come before the first build, because the menus list items of registered screens
        // too.
        RegisterProgramScreensOnce();
        ASSERT_TRUE(mainMenu.LoadMenu(128));
        popup.CreatePopupMenu();
    }
    // The radio: its display type and whether its firmware has Telvex.
    const RadioDataImage* Radio(std::uint8_t displayType, bool telvex) {
        // There is one image per fixture, and each call overwrites it. A pointer from an earlier
        // call therefore shows the values of the latest one, so the call belongs right before the
        // build that reads them.
        RadioDataImage* image = radio.Image();
        image->bytes[kDisplayType] = displayType;
        // Only the second CPU version byte differs: 01 05 is the firmware with Telvex, 01 04 the
        // one without. The DSP version stays 01 06 in both, so it cannot be what makes the Telvex
        // submenu come and go.
        const std::array<std::uint8_t, 2> cpu =
            telvex ? std::array<std::uint8_t, 2>{0x01, 0x05} : std::array<std::uint8_t, 2>{0x01, 0x04};
        image->bytes[kCpuVersion] = cpu[0];
        image->bytes[kCpuVersion + 1] = cpu[1];
        image->bytes[kDspVersion] = 0x01;
        image->bytes[kDspVersion + 1] = 0x06;
        return image;
    }
    // A language file of menu entries: key, English base, translation.
    void UseLanguage(const std::vector<std::array<std::string, 3>>& entries) {
        // Every entry becomes its own element, so a key may be given more than once with different
        // bases, as 66030 is for "&Tool Bar" and "85%". The entry is then chosen by key and
        // English text together.
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Language xml:lang=\"de\">\n<Menus>\n";
        for (const auto& [key, base, text] : entries)
            xml +=
                "<RID_" + key + "><base>" + base + "</base><string>" + text + "</string></RID_" + key + ">\n";
        xml += "</Menus>\n</Language>\n";
        ASSERT_TRUE(LoadDisplayLanguage(dir.Write("menus.xml", xml)));
    }

    RadioImageHolder radio;
    CMenu mainMenu;
    CMenu popup;
};

// Commands shared by several kinds: the Edit menu, the grid dialog's Edit menu and the group
// allocation menu all begin with them or consist of them.
const Lines kCopyPaste = {"&Copy\tCtrl+C [57634]", "&Paste\tCtrl+V [57637]"};
const Lines kChCommands = {"CH Cop&y\tCtrl+Y [32891]", "CH Cut(&x)\tCtrl+X [32894]",
                           "CH Pas&te\tCtrl+T [32892]", "CH &Insert\tCtrl+I [32895]",
                           "CH Ne&w\tCtrl+W [32896]"};

// Keeps the order of the parts. An empty part adds nothing, which the View menu test uses for a
// Main Items submenu without items.
Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(RuntimeMenusTest, EachKindListsWhatItsConditionsAllow) {
    // Split in two because "Di&rect CH" belongs between the halves: display type 2 shows it after
    // "Pass&word", display type 0 leaves it out.
    const Lines common = {"&Hardware [32832]",     "&Power Saving [32834]", "&Front Panel [32835]",
                          "&Key Function [32836]", "&Emergency [32837]",    "Pass&word [32838]"};
    const Lines commonTail = {"M&iscellaneous [32841]", "&Marketing [32843]"};
    const Lines signalingHead = {"&DTMF >", "  &DTMF Dialing [32845]", "  DTMF &ANI [32846]"};
    const Lines twoTone = {"&2-Tone >", "  2-Tone &Setting [32848]", "  2-Tone S&ystem [32849]"};
    const Lines fiveTone = {"&5-Tone >", "  5-Tone &Common [32850]", "  5-Tone &Table [32851]",
                            "  5-Tone S&ystem [32852]"};
    struct Case {
        const char* name;
        int kind;
        // A function rather than ready conditions, because the cases share one radio image. It
        // runs just before its own case is built; if the table called Radio() while being filled,
        // every case would see the values of the last call.
        std::function<void(MenuConditions&)> set;
        Lines expected;
    };
    const Case cases[] = {
        {"Common, display type 0", kMenuCommon, [&](MenuConditions& c) { c.image = Radio(0, false); },
         Join({common, commonTail})},
        {"Common, display type 2", kMenuCommon, [&](MenuConditions& c) { c.image = Radio(2, false); },
         Join({common, {"Di&rect CH [32839]"}, commonTail})},
        {"Signaling, display type 0, older firmware", kMenuSignaling,
         [&](MenuConditions& c) { c.image = Radio(0, false); },
         Join({signalingHead,
               twoTone,
               fiveTone,
               {"&SDL1200 >", "  SDL1200 &Common [32888]", "  SDL1200 Ca&ll [32890]"}})},
        {"Signaling, display type 2, Telvex firmware, every flag", kMenuSignaling,
         [&](MenuConditions& c) {
             // Everything that adds an item is on at once, so the expected list also fixes where
             // the extras stand: each at the end of its own submenu or, for SDL1200 System,
             // between Common and Call, with Telvex as the last submenu.
             c.image = Radio(2, true);
             c.fiveToneStatus = true;
             c.sdl1200System = true;
         },
         Join({signalingHead,
               {"  DTMF &Page [32847]"},
               twoTone,
               fiveTone,
               {"  5-Tone &Status [32853]"},
               {"&SDL1200 >", "  SDL1200 &Common [32888]", "  SDL1200 &System [32889]",
                "  SDL1200 Ca&ll [32890]", "&Telvex >", "  Telvex &ANI [32961]"}})},
        {"Edit without the grid-row flag", kMenuEdit,
         [](MenuConditions& c) {
             // The row flag is left off on purpose. Both flags set here would add items at the row
             // header, but without gridRow the menu stays at Copy and Paste, with no separator
             // either.
             c.channelCommands = true;
             c.setPri1 = true;
         },
         kCopyPaste},
        {"Edit at the row header", kMenuEdit, [](MenuConditions& c) { c.gridRow = true; },
         Join({kCopyPaste, {"-"}})},
        {"Edit at the row header with the CH commands", kMenuEdit,
         [](MenuConditions& c) { c.gridRow = c.channelCommands = true; },
         Join({kCopyPaste, {"-"}, kChCommands})},
        {"Edit for a channel that can become Pri-1", kMenuEdit,
         [](MenuConditions& c) { c.gridRow = c.channelCommands = c.setPri1 = true; },
         Join({kCopyPaste, {"-"}, kChCommands, {"&Set to PRI-1 CH [32932]"}})},
        {"Edit for the Pri-1 channel", kMenuEdit,
         [](MenuConditions& c) { c.gridRow = c.channelCommands = c.cancelPri1 = true; },
         Join({kCopyPaste, {"-"}, kChCommands, {"Ca&ncel the PRI-1 CH [32933]"}})},
        {"Digital",
         kMenuDigital,
         [](MenuConditions&) {},
         {"&Digital Common [32938]", "&Contact List/RX Group List [32939]", "&Text Message [32945]"}},
        {"Radio",
         kMenuRadio,
         [](MenuConditions&) {},
         {"&Upload [32855]", "&Download [32856]", "&Select Download [32927]", "-", "&Alignment [32859]", "-",
          "Radio Data &Recovery [32860]"}},
        {"Channel",
         kMenuChannel,
         [](MenuConditions&) {},
         {"&Scan Setting [32863]", "&Group Allocation [32864]", "S&earch Setting [32868]"}},
        {"Group list", kMenuGroupList, [](MenuConditions&) {}, {"&Insert [32873]", "&Delete [32872]"}},
        {"Group list of a group without Insert",
         kMenuGroupList,
         [](MenuConditions& c) { c.noInsert = true; },
         {"&Delete [32872]"}},
        {"Grid dialog Edit", kMenuGridDialogEdit, [](MenuConditions&) {}, kCopyPaste},
        {"Grid dialog Edit with whole rows",
         kMenuGridDialogEdit,
         [](MenuConditions& c) { c.rowCopy = true; },
         {"Row Cop&y\tCtrl+Y [57634]", "Row Pas&te\tCtrl+V [57637]"}},
        {"Help",
         kMenuHelp,
         [](MenuConditions&) {},
         {"&Help Topics [32865]", "-", "&Get Started [32866]", "&About HS730... [57664]"}},
        {"Group allocation", kMenuGroupAllocation, [](MenuConditions&) {},
         Join({kCopyPaste, {"C&lear CH Count [32874]"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New conditions for each case, so that no flag of an earlier case carries over.
        MenuConditions conditions;
        c.set(conditions);
        // Start from what was there: the resource's menu of the kind where it has one.
        CMenu* menu = c.kind == kMenuCommon      ? mainMenu.GetSubMenu(kCommonPosition)
                      : c.kind == kMenuSignaling ? mainMenu.GetSubMenu(kSignalingPosition)
                                                 : &popup;
        // The menu still holds what the resource or the previous case left in it, as popup and the
        // two submenus are reused throughout. A match therefore also proves that the build removes
        // the old items first.
        BuildMenuByKind(c.kind, menu, conditions);
        EXPECT_EQ(Describe(menu), c.expected);
        // The second build starts from a menu of the same kind. Items that were added without
        // clearing the first build's would show up twice here.
        BuildMenuByKind(c.kind, menu, conditions);
        EXPECT_EQ(Describe(menu), c.expected) << "built again";
    }
}

TEST_F(RuntimeMenusTest, TheKindsThatOnlyTranslateKeepTheirItems) {
    CMenu* file = mainMenu.GetSubMenu(0);
    const Lines before = Describe(file);
    // These kinds are passed the File menu, whatever they are meant for, since the point is that
    // they neither add nor remove items. The texts stay equal too because this test loads no
    // language.
    for (int kind : {kMenuNothing, kMenuFile, kMenuGridDialogBar}) {
        BuildMenuByKind(kind, file);
        EXPECT_EQ(Describe(file), before) << kind;
    }
}

TEST_F(RuntimeMenusTest, TheViewMenuShowsTheColumnsOfTheChannelPane) {
    ColumnPane pane(kPaneKindChannelGrid);
    ASSERT_TRUE(pane.Create(637, nullptr));
    CMenu* view = mainMenu.GetSubMenu(kViewPosition);
    // The head ends with the line of the Main Items submenu, so the columns of each case, already
    // indented, follow as its content. The tail begins with the next entry of the View menu
    // itself.
    const Lines head = {"&Tool Bar [59392]", "&Status Bar [59393]", "-", "&Main Items >"};
    const Lines tail = {"S&ub Items >",
                        "  &Help Topic [32776]",
                        "  &Related Item [32777]",
                        "-",
                        "&Font Size >",
                        "  85% [32951]",
                        "  100% [32952]",
                        "  125% [32953]",
                        "  150% [32954]",
                        "&Auto Grid Width [32955]",
                        "-",
                        "S&etup Type [32925]"};
    struct Case {
        const char* name;
        bool channelPaneMode;
        bool digital;
        HPainBaseDlg* pane;
        Lines columns;
    };
    // The cases separate the sources of the Main Items: Digital depends on the flag, P2 and
    // Frequency come from the pane, and Visible, Analog and the separator appear even with no
    // pane. Without channelPaneMode the submenu is empty, although the digital flag and the pane
    // are both given.
    const Case cases[] = {
        {"the channel pane",
         true,
         true,
         &pane,
         {"  &Visible [33400]", "  &Digital [33401]", "  &Analog [33402]", "  -", "  &P2 [33403]",
          "  &Frequency [33407]"}},
        {"without the digital flag",
         true,
         false,
         &pane,
         {"  &Visible [33400]", "  &Analog [33402]", "  -", "  &P2 [33403]", "  &Frequency [33407]"}},
        {"before the channel pane has a window",
         true,
         true,
         nullptr,
         {"  &Visible [33400]", "  &Digital [33401]", "  &Analog [33402]", "  -"}},
        {"a group list as the main pane", false, true, &pane, {}},
    };
    // A weak pointer, because it must watch the old submenu without keeping it alive. It starts
    // out empty and so counts as expired in the first round.
    std::weak_ptr<HMENU__> previousFontSize;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuConditions conditions;
        conditions.channelPaneMode = c.channelPaneMode;
        conditions.digital = c.digital;
        conditions.channelPane = c.pane;
        BuildMenuByKind(kMenuView, view, conditions);
        EXPECT_EQ(Describe(view), Join({head, c.columns, tail}));
        // A new Font Size submenu each time; the View menu owned the old one, which went with its item.
        EXPECT_TRUE(previousFontSize.expired());
        // Position 6 is Font Size: Tool Bar, Status Bar, separator, Main Items, Sub Items and
        // separator take 0 to 5. Items inside submenus do not count, so the columns of a case do
        // not shift it.
        previousFontSize = view->GetSubMenu(6)->GetSafeHmenu()->weak_from_this();
    }
    pane.DestroyWindow();
}

TEST_F(RuntimeMenusTest, EmptyingDetachesSubmenusAndAHolderKeepsThemWhole) {
    CMenu* common = mainMenu.GetSubMenu(kCommonPosition);
    CMenu ltr;
    // As loaded, the last entry of Common is the LTR submenu. Attaching a second holder before the
    // build keeps it within reach once the menu no longer lists it.
    ltr.Attach(common->GetSubMenu(static_cast<int>(common->GetMenuItemCount()) - 1)->GetSafeHmenu());
    BuildMenuByKind(kMenuCommon, common, {});
    EXPECT_EQ(ltr.GetMenuItemCount(), 2u) << "the LTR submenu taken out of Common keeps its items";
    // With the LTR submenu gone, the last item is Marketing, the end of the list built for this
    // kind.
    EXPECT_EQ(common->GetMenuString(common->GetMenuItemCount() - 1, MF_BYPOSITION), "&Marketing");

    // The Signaling menu empties its submenus before it takes them out.
    CMenu* signaling = mainMenu.GetSubMenu(kSignalingPosition);
    CMenu dtmf;
    // Taken before the build for the same reason as above, but the outcome differs: this submenu
    // loses its items, while the one from Common kept both of its own.
    dtmf.Attach(signaling->GetSubMenu(0)->GetSafeHmenu());
    BuildMenuByKind(kMenuSignaling, signaling, {});
    EXPECT_EQ(dtmf.GetMenuItemCount(), 0u);
    // The old submenu is still held here, so a different handle at position 0 means that the build
    // put a new DTMF submenu in its place instead of refilling the old one.
    EXPECT_NE(signaling->GetSubMenu(0)->GetSafeHmenu(), dtmf.GetSafeHmenu());
}

TEST_F(RuntimeMenusTest, PreparingTheMainMenuRemovesFileConvertAndTranslatesEachMenuUnderItsKey) {
    // One entry for each key in use, and two for 66030, whose menu has a nested Font Size submenu:
    // "85%" shows that nested items are translated under the key of the menu around them.
    UseLanguage({{"66000", "&Digital", "&Digitalfunk"},
                 {"66010", "&Configure", "&Einrichten"},
                 {"66030", "&Tool Bar", "&Werkzeugleiste"},
                 {"66030", "85%", "85 %"},
                 {"66080", "&Visible", "&Sichtbar"},
                 {"66110", "&DMR Common", "&DMR allgemein"},
                 {"66050", "DTMF &ANI", "DTMF-&ANI"},
                 {"66060", "&Maintenance", "&Wartung"},
                 {"66070", "&Group Allocation", "&Gruppenzuordnung"},
                 {"66120", "&Help Topics", "&Hilfethemen"}});
    BuildMenuByKind(kMenuPrepareMain, &mainMenu);
    EXPECT_EQ(mainMenu.GetMenuState(32893, MF_BYCOMMAND), MENU_ITEM_MISSING) << "File Convert";
    // Digital is an entry of the menu bar that opens a submenu, so it is read by position. Its
    // text comes from 66000, the key of the bar itself, while the items inside it use 66110.
    EXPECT_EQ(mainMenu.GetMenuString(4, MF_BYPOSITION), "&Digitalfunk");
    // Pairs of a command and the text expected for it. Together with the bar's entry above they
    // cover all the entries loaded. Searching by command also reaches into submenus, so the main
    // menu can be asked for each of them directly.
    for (const auto& [command, text] : std::vector<std::pair<UINT, std::string>>{{32775, "&Einrichten"},
                                                                                 {59392, "&Werkzeugleiste"},
                                                                                 {32951, "85 %"},
                                                                                 {33400, "&Sichtbar"},
                                                                                 {32938, "&DMR allgemein"},
                                                                                 {32846, "DTMF-&ANI"},
                                                                                 {32937, "&Wartung"},
                                                                                 {32864, "&Gruppenzuordnung"},
                                                                                 {32865, "&Hilfethemen"}})
        EXPECT_EQ(mainMenu.GetMenuString(command, MF_BYCOMMAND), text) << command;
}

TEST_F(RuntimeMenusTest, BuiltMenusAreTranslatedAndKeepTheirAcceleratorTexts) {
    // The base "CH Cop&y" is given without its shortcut, although the menu item reads "CH
    // Cop&y\tCtrl+Y". The lookup uses the part before the tab, and the shortcut has to reappear
    // behind the translation.
    UseLanguage({{"66040", "&Hardware", "Ha&rdware-Einstellungen"},
                 {"66020", "CH Cop&y", "Kanal &kopieren"},
                 {"66080", "&Frequency", "&Frequenz"},
                 {"66030", "&Auto Grid Width", "&Spaltenbreite anpassen"}});
    CMenu* common = mainMenu.GetSubMenu(kCommonPosition);
    BuildMenuByKind(kMenuCommon, common, {});
    // The second build meets items that are already translated. It still has to clear them and to
    // start again from the English texts, or the lookup by base would find nothing.
    BuildMenuByKind(kMenuCommon, common, {});
    EXPECT_EQ(common->GetMenuString(0, MF_BYPOSITION), "Ha&rdware-Einstellungen");
    // Six items ahead of Direct CH and two behind it. Direct CH itself is missing because these
    // conditions carry no radio image.
    EXPECT_EQ(common->GetMenuItemCount(), 8u) << "built twice, listed once";

    MenuConditions conditions;
    conditions.gridRow = conditions.channelCommands = true;
    BuildMenuByKind(kMenuEdit, &popup, conditions);
    // The tab and "Ctrl+Y" are unchanged behind the German text.
    EXPECT_EQ(popup.GetMenuString(32891, MF_BYCOMMAND), "Kanal &kopieren\tCtrl+Y");

    // The column menu under its own key, unless an LTR pane fills it.
    CMenu* view = mainMenu.GetSubMenu(kViewPosition);
    for (const int kind : {kPaneKindChannelGrid, kPaneKindLtrRfChannelGrid}) {
        ColumnPane pane(kind);
        ASSERT_TRUE(pane.Create(637, nullptr));
        conditions.channelPaneMode = true;
        // Points to a pane that lives for one round of the loop. It must be set anew before each
        // build and not be used after the loop.
        conditions.channelPane = &pane;
        BuildMenuByKind(kMenuView, view, conditions);
        // Both rounds use the same item and the same language entry, so the kind of the pane alone
        // decides whether "&Frequency" is translated.
        EXPECT_EQ(view->GetMenuString(33407, MF_BYCOMMAND),
                  kind == kPaneKindChannelGrid ? "&Frequenz" : "&Frequency");
        // Checked for both panes: the exception for LTR covers the column items, while the rest of
        // the View menu is translated as usual.
        EXPECT_EQ(view->GetMenuString(32955, MF_BYCOMMAND), "&Spaltenbreite anpassen");
        pane.DestroyWindow();
    }
}

} // namespace
