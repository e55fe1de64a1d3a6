// The Edit and View menu handlers every grid screen shares, on a dialog
// whose grid 1013 sits beside a second grid that can take the focus.
#include "ui/grid/GridScreenCommands.h"

#include "platform/grid/FlexGrid.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/messages/Clipboard.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/ScriptedPopupMenus.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/LanguageTable.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/help/ContextHelp.h"
#include "ui/menus/RuntimeMenus.h"

namespace {

// Runs the shared menu handlers against dialog 301, built from a resource script, with the grid's
// size, text and column width known beforehand. A test puts the focus and the current cell where
// it needs them, calls a handler with the dialog and reads back the effect: menu strings, a column
// width, the clipboard, the combo list, a recorded popup or a help topic. The focus is the main
// input, because several handlers act on the grid only while it holds the focus, so it is set
// before the call.
class GridScreenCommandsTest : public WindowTest {
protected:
    void SetUp() override {
        // The control class and the script have to be in place before Create, which builds the
        // grids from them; the casts below rely on that class.
        CVSFlexGrid::RegisterControlClass();
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/grid.rc"));
        ASSERT_TRUE(dialog.Create(301));
        dialog.ShowWindow(SW_SHOW);
        grid = static_cast<CVSFlexGrid*>(dialog.GetDlgItem(1013));
        other = static_cast<CVSFlexGrid*>(dialog.GetDlgItem(1014));
        grid->SetRows(4);
        grid->SetCols(3);
        grid->SetTextMatrix(2, 2, "a text much wider than the column");
        // 300 is far too narrow for the text in column 2, so fitting the column has to widen it
        // visibly.
        grid->GetControl()->SetColWidth(2, 300);
    }
    void TearDown() override {
        dialog.DestroyWindow();
        WindowTest::TearDown();
    }
    // Joins the item strings by position, each closed by a semicolon: two items A and B give
    // "A;B;", an empty menu gives an empty string. Going by position also covers entries that open
    // a popup.
    std::string EditItems(CMenu* menu) {
        std::string items;
        for (UINT i = 0; i < menu->GetMenuItemCount(); ++i)
            items += menu->GetMenuString(i, MF_BYPOSITION) + ";";
        return items;
    }

    CDialog dialog;
    CVSFlexGrid* grid = nullptr;
    CVSFlexGrid* other = nullptr;
};

// The row items need both conditions, the focus and column 0; the second and third cases each take
// one of them away.
TEST_F(GridScreenCommandsTest, EditMenuIsARowMenuOnlyWithTheFocusOnTheFirstColumn) {
    struct Case {
        const char* name;
        bool focusGrid;
        long column;
        std::string items;
    } cases[] = {
        {"grid, first column", true, 0, "Row Cop&y\tCtrl+Y;Row Pas&te\tCtrl+V;"},
        {"grid, third column", true, 2, "&Copy\tCtrl+C;&Paste\tCtrl+V;"},
        {"other control, first column", false, 0, "&Copy\tCtrl+C;&Paste\tCtrl+V;"},
    };
    for (const Case& c : cases) {
        UserInput::Focus(c.focusGrid ? grid : other);
        // The column is set on the grid even when the other control has the focus, so the third
        // case differs from the first in the focus alone.
        grid->SetCol(c.column);
        CMenu popup;
        popup.CreatePopupMenu();
        UpdateEditMenu(&popup, &dialog);
        EXPECT_EQ(EditItems(&popup), c.items) << c.name;
    }
}

TEST_F(GridScreenCommandsTest, MenuBarGetsItsFirstPopupRebuilt) {
    CMenu bar;
    bar.CreateMenu();
    CMenu edit;
    edit.CreatePopupMenu();
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(edit.m_hMenu), "&Edit");
    dialog.SetMenu(&bar);
    UserInput::Focus(grid);
    grid->SetCol(1);
    UpdateEditMenu(&bar, &dialog);
    EXPECT_EQ(EditItems(bar.GetSubMenu(0)), "&Copy\tCtrl+C;&Paste\tCtrl+V;");
    // The bar still has its single entry, so the new items went into the popup and not into the
    // bar itself.
    EXPECT_EQ(EditItems(&bar), "&Edit;");
    // The bar is a local of this test while the dialog lives until TearDown, so the dialog lets go
    // of it first.
    dialog.SetMenu(nullptr);
}

TEST_F(GridScreenCommandsTest, AutoGridWidthFitsOnlyTheFocusedGrid) {
    UserInput::Focus(other);
    OnViewAutoGridWidth(&dialog);
    EXPECT_EQ(grid->GetControl()->ColWidth(2), 300) << "focus elsewhere: nothing changes";
    UserInput::Focus(grid);
    OnViewAutoGridWidth(&dialog);
    // Only a lower bound is checked, since the exact width depends on how the font measures.
    EXPECT_GT(grid->GetControl()->ColWidth(2), 1000);
}

TEST_F(GridScreenCommandsTest, EditorSelectionGoesToTheClipboardWhenThereIsOne) {
    // A marker text: finding it afterwards shows that the copy left the clipboard alone.
    PutClipboardText("kept");
    grid->SetRow(2);
    grid->SetCol(2);
    CopyGridSelectionToClipboard(&dialog);
    EXPECT_EQ(GetClipboardText(), "kept") << "no editor open";
    grid->EditCell();
    ASSERT_NE(grid->GetEditWindow(), nullptr);
    // Counted from 0, characters 2 to 5 of "a text much wider..." are "text".
    grid->SetEditSelStart(2);
    grid->SetEditSelLength(4);
    CopyGridSelectionToClipboard(&dialog);
    EXPECT_EQ(GetClipboardText(), "text");
    PutClipboardText("kept");
    grid->SetEditSelLength(0);
    CopyGridSelectionToClipboard(&dialog);
    EXPECT_EQ(GetClipboardText(), "kept") << "nothing selected";
}

TEST_F(GridScreenCommandsTest, OptionLabelsBecomeTheEditorsList) {
    const OptionTable table = MakeOptionTable({{0, "Once"}, {1, ""}, {2, "10 times"}});
    // Labels are joined with a bar and the option values are left out. The empty label keeps its
    // place, so "10 times" stays the third entry.
    EXPECT_TRUE(SetGridColumnComboList(table.data(), grid));
    EXPECT_EQ(grid->GetControl()->ComboList(), "Once||10 times");
}

TEST_F(GridScreenCommandsTest, ContextMenuOpensOnlyForAClickOnTheGrid) {
    ScriptedPopupMenus popups;
    UserInput::Focus(other);
    OnGridContextMenu(&dialog, other, CPoint(10, 10));
    EXPECT_TRUE(popups.Records().empty());
    // The choice is scripted only now, because the first call must not open a menu at all.
    popups.Choose(0);
    OnGridContextMenu(&dialog, grid, CPoint(10, 10));
    ASSERT_EQ(popups.Records().size(), 1u);
    EXPECT_EQ(popups.Records()[0].items, (std::vector<std::string>{"&Copy\tCtrl+C", "&Paste\tCtrl+V"}));
    EXPECT_EQ(CWnd::GetFocus(), grid) << "the grid has the focus for the command";
}

// Records the topic asked for; knows only the topics it was given.
class TopicRecorder : public HelpProvider {
public:
    bool HasHelpTopic(int rid) const override { return rid == known; }
    void ShowHelpContext(int rid, CWnd*) override { shown = rid; }
    int known = 0;
    int shown = 0;
};

TEST_F(GridScreenCommandsTest, HelpIsTheCurrentColumnsTopicElseTheScreens) {
    TopicRecorder help;
    SetHelpProvider(&help);
    const int screen = MakeRid(0, 301, 0);
    const struct {
        const char* name;
        bool focusGrid;
        int known;
        int shown;
    } cases[] = {
        {"column topic", true, MakeRid(2, 301, 1013), MakeRid(2, 301, 1013)},
        {"no column topic", true, 0, screen},
        {"other control", false, MakeRid(0, 301, 1014), MakeRid(0, 301, 1014)},
    };
    for (const auto& c : cases) {
        UserInput::Focus(c.focusGrid ? grid : other);
        grid->SetCol(2);
        help.known = c.known;
        ShowGridScreenHelp(&dialog, 301);
        // The topic shown is not reset between cases, but neighbouring cases expect different ones
        // (23011013, 3010000, 3011014), so a value left over cannot pass.
        EXPECT_EQ(help.shown, c.shown) << c.name;
    }
    // The recorder is a local object, so it is taken out before it goes.
    SetHelpProvider(nullptr);
}

} // namespace
