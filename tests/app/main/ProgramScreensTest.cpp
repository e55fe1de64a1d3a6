// Every settings screen the program registers, opened as the program opens
// it: F1 on its controls asks for the page of the control, else of the
// screen, never the help's first page; every text of a template has an id
// a language can name.
#include "share/language/LanguageTable.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/help/DialogHelpPage.h"
#include "ui/help/HelpTopicMap.h"
#include "ui/help/HelpTopicProvider.h"
#include "ui/help/HelpTopicRegistry.h"
#include "ui/help/HelpTopicTable.h"
#include "ui/related/RelatedItemRegistry.h"

#include "ProgramScreensFixture.h"

#include <QWidget>

#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

class ProgramScreensTest : public ProgramScreensFixture {};

// The settings a user can put the focus on (not the dialog's own buttons),
// in window order, on the page in view.
void CollectFocusable(CWnd* parent, std::vector<CWnd*>& out) {
    for (CWnd* child = parent->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        const int id = child->GetDlgCtrlID();
        const QWidget* widget = child->GetWidget();
        const bool ownButton = id == IDOK || id == IDCANCEL || id == 1096 || id == kHelpButtonId;
        // A grid's F1 asks for its column's page, which the grid screens' own tests check.
        const bool grid = IsWindowClass(CVSFlexGrid::kClassName, child->GetSafeHwnd());
        if (widget && id > 0 && !ownButton && !grid && widget->isVisible() && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::ClickFocus))
            out.push_back(child);
        CollectFocusable(child, out);
    }
}

bool IsHelpPageName(const std::string& page) {
    return page.rfind("Hestara/", 0) == 0 && page.size() > 12 &&
           page.compare(page.size() - 4, 4, ".htm") == 0 && page.find('\\') == std::string::npos;
}

// The pages the screens' folders register, beside the program's own: screens,
// controls, grid columns and layouts of screens in every folder.
TEST_F(ProgramScreensTest, TheScreensHelpPagesAreInTheMapOnceEach) {
    BuildHelpTopicMap();
    const struct {
        int key;
        const char* path;
    } cases[] = {
        {146001013, "Hestara\\Channel\\Scan\\SCANRESUMETIME2.htm"}, // column 14 of screen 600's grid
        {6000000, "Hestara\\Channel\\SCANSETTINGPARAMETERS.htm"},
        {734061013, "Hestara\\Signal\\5T\\Sys\\decodecode1to16.htm"},
        {6112121, "Hestara\\Common\\Misc\\KPRLINK.htm"},
        {13582128, "Hestara\\Common\\Key\\PortableLCD\\ASTR_PORTABLELCDPRESS_HOLD).htm"}, // layout 1
        {23580000, "Hestara/Common/Key/PORTABLEFULLDOT.htm"},                             // layout 2
        {6292121, "Hestara\\Signal\\SDL\\Common_Expert\\CALLIDNO.htm"},                   // listed twice
        {6292135, "Hestara\\Signal\\SDL\\Common_Expert\\CALLTYPE.htm"},
        {6430000, "Hestara\\Main\\Ch\\SDL1200ANI.htm"}, // opened from a popup, not a menu
        {2400000, "Hestara\\Radio\\CHBaseLineAlignment\\TXPower\\TX_Power_Alignment_HS730.htm"},
        {3100000, "Hestara\\Radio\\CHBaseLineAlignment\\TXPower\\TX_Power_Alignment_HS730.htm"},
        {1340000, "Hestara\\Main\\Ch\\CH_CHANNEL.htm"}, // the program's own
    };
    ASSERT_EQ(std::size(cases), 12u);
    for (const auto& c : cases)
        EXPECT_EQ(GetHelpTopicPath(c.key), c.path) << c.key;

    std::set<int> keys;
    std::size_t rows = 0;
    for (const auto table : {std::span<const HelpTopicRow>(HelpTopicTable()),
                             std::span<const HelpTopicRow>(RegisteredHelpTopics())}) {
        for (const HelpTopicRow& row : table)
            keys.insert(row.key);
        rows += table.size();
    }
    EXPECT_EQ(rows, 94u);
    EXPECT_EQ(HelpTopicCount(), 84);
    EXPECT_EQ(keys.size(), 84u) << "some keys are listed twice";
}

// The program registers the related-item rows of every screen folder at
// start: each setting selects the list it selected when all rows stood in one
// table, lists shared with the main window's panes included.
TEST_F(ProgramScreensTest, EveryFolderRegistersTheRelatedItemsOfItsSettings) {
    EXPECT_EQ(RelatedItemTypeRows().size(), 405u);
    const struct {
        int rid;
        int list;
    } cases[] = {
        {RelatedItemKey(354, 2110), 39},     // settings/
        {RelatedItemKey(653, 1013, 2), 114}, // settings/emergency/
        {RelatedItemKey(403, 2109), 240},    // signalling/
        {RelatedItemKey(408, 2217), 243},    // signalling/fivetone/
        {RelatedItemKey(647, 2201), 257},    // digital/
        {RelatedItemKey(643, 0), 13},        // groups/, the list of the channel information's SDL1200 ANI
        {RelatedItemKey(143, 2109), 13},     // the program's own
        {RelatedItemKey(134, 1063, 1), 1},   // the program's own
    };
    ASSERT_EQ(std::size(cases), 8u);
    for (const auto& c : cases)
        EXPECT_EQ(RelatedListOf(c.rid), c.list) << c.rid;
}

TEST_F(ProgramScreensTest, F1OnTwoControlsOfEverySettingsScreenAsksForTheControlsOrTheScreensPage) {
    BuildHelpTopicMap();
    std::vector<std::pair<int, std::string>> asked;
    HelpTopicProvider provider(
        [&](int rid, const std::string& page, CWnd*) { asked.emplace_back(rid, page); });
    SetHelpProvider(&provider);
    ForEachSettingsScreen([&](UINT, CDialog& screen) {
        std::vector<CWnd*> controls;
        CollectFocusable(&screen, controls);
        if (controls.empty())
            return; // nothing to focus on this radio (every setting disabled)
        for (CWnd* control : {controls.front(), controls.back()}) {
            asked.clear();
            screen.GotoDlgCtrl(control);
            UserInput::ProcessEvents();
            UserInput::Key(Qt::Key_F1);
            ASSERT_EQ(asked.size(), 1u) << "F1 on control " << control->GetDlgCtrlID();
            const auto& [rid, page] = asked.front();
            const int screenId = (rid % 10000000) / 10000;
            const int controlId = rid % 10000;
            EXPECT_NE(rid, 0);
            EXPECT_TRUE(controlId == 0 || controlId == control->GetDlgCtrlID()) << rid;
            EXPECT_TRUE(IsHelpPageName(page)) << page;
            // The control's own page where the map has one, else the screen's.
            const std::string expected =
                HasHelpTopic(rid) ? HelpPageName(GetHelpTopicPath(rid)) : DialogHelpPage(screenId);
            EXPECT_EQ(page, expected) << rid;
        }
    });
}

// A text the language file cannot name by its control's id stays English:
// every text a screen shows from its template has an id of its own.
TEST_F(ProgramScreensTest, EveryTextOfEveryTemplateHasAnIdTheLanguageCanName) {
    const auto& dialogs = ResourceLoader::Current().Dialogs();
    ASSERT_GT(dialogs.size(), 90u);
    std::vector<std::string> nameless;
    for (const auto& [id, dialog] : dialogs) {
        if (IsUntranslatedScreen(MakeRid(0, static_cast<int>(id), 0)))
            continue;
        for (const DialogItemTemplate& item : dialog.items)
            if (item.id <= 0 && !item.text.empty())
                nameless.push_back(std::to_string(id) + ": \"" + item.text + "\"");
    }
    EXPECT_EQ(nameless, std::vector<std::string>{});
}

} // namespace
