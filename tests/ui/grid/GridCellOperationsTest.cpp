// The grid cell operations the grid screens share: the clipboard into an
// open cell editor and an option table as a drop-down list.
#include "ui/grid/GridCellOperations.h"

#include "platform/grid/FlexGrid.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/messages/Clipboard.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/WindowTest.h"
#include "ui/grid/CVSFlexGrid.h"

namespace {

// The table is passed as a bare pointer without a length, so the end row is what stops the loop.
// An empty label must not be taken for that end.
TEST(JoinOptionTextsTest, LabelsBeforeTheEndRowJoinedByBars) {
    const OptionTable two = MakeOptionTable({{0, "A"}, {1, "B"}});
    EXPECT_EQ(JoinOptionTexts(two.data()), "A|B");
    const OptionTable none = MakeOptionTable({});
    EXPECT_EQ(JoinOptionTexts(none.data()), "");
    const OptionTable blank = MakeOptionTable({{0, "A"}, {1, ""}, {2, "C"}});
    EXPECT_EQ(JoinOptionTexts(blank.data()), "A||C") << "an empty label gives an empty item";
}

// Leaves cell (2,1) current with a known text and no editor open. The colour and check tests
// further down share this fixture too, not only the clipboard ones.
class PasteClipboardToGridTest : public WindowTest {
protected:
    void SetUp() override {
        CVSFlexGrid::RegisterControlClass();
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/helpers.rc"));
        ASSERT_TRUE(dialog.Create(400));
        dialog.ShowWindow(SW_SHOW);
        grid = static_cast<CVSFlexGrid*>(dialog.GetDlgItem(1063));
        grid->SetRows(5);
        grid->SetTextMatrix(2, 1, "before");
        grid->SetRow(2);
        grid->SetCol(1);
    }
    void TearDown() override {
        dialog.DestroyWindow();
        WindowTest::TearDown();
    }
    CDialog dialog;
    CVSFlexGrid* grid = nullptr;
};

TEST_F(PasteClipboardToGridTest, ReplacesTheEditorSelectionOnlyWhileAnEditorIsOpen) {
    // The clipboard is filled first, so the unchanged cell is due to the missing editor and not to
    // a lack of text.
    PutClipboardText("pasted");
    PasteClipboardToGrid(grid);
    EXPECT_EQ(grid->GetTextMatrix(2, 1), "before") << "no editor: the text goes nowhere";

    grid->EditCell();
    ASSERT_NE(grid->GetEditWindow(), nullptr);
    grid->SetEditSelStart(0);
    // Selects "bef" of "before". The paste replaces those three characters and leaves "ore",
    // giving "pastedore".
    grid->SetEditSelLength(3);
    PasteClipboardToGrid(grid);
    EXPECT_EQ(grid->GetEditText(), "pastedore");

    PutClipboardText("");
    grid->SetEditSelStart(0);
    // The six characters selected are the "pasted" of the step before, so only "ore" remains.
    grid->SetEditSelLength(6);
    PasteClipboardToGrid(grid);
    EXPECT_EQ(grid->GetEditText(), "ore") << "an empty clipboard empties the selection";
}

TEST_F(PasteClipboardToGridTest, BackColourIsTheCellsEditabilityAndCheckTextItsState) {
    const GridCellPainter painter{grid};
    // Mind the argument order: the colour setters take row, painter, column, while the queries
    // take painter, row, column. Both are plain integers, so a swap compiles.
    SetGridCellDisabledColor(2, painter, 1);
    SetGridCellDisabledColor(2, painter, 2);
    EXPECT_FALSE(IsGridCellEnabled(painter, 2, 1));
    SetGridCellEnabledColor(2, painter, 1);
    EXPECT_TRUE(IsGridCellEnabled(painter, 2, 1));
    EXPECT_FALSE(IsGridCellEnabled(painter, 2, 2)) << "only the one cell";
    // One step away from white, to show that the test for an enabled cell is an exact comparison
    // with white and not a check for the grey.
    grid->SetCell(6, GridVariant(2L), GridVariant(1L), GridVariant(2L), GridVariant(1L),
                  GridVariant::FromColor(0xFFFFFE));
    EXPECT_FALSE(IsGridCellEnabled(painter, 2, 1)) << "any colour but white reads as not enabled";

    // The dash text alone marks a cell as not set. No picture is involved here, so the state is
    // read from the text.
    grid->SetTextMatrix(3, 2, " - ");
    EXPECT_FALSE(IsGridCellSet(painter, 3, 2));
    grid->SetTextMatrix(3, 2, "");
    EXPECT_TRUE(IsGridCellSet(painter, 3, 2));
}

} // namespace

namespace {

TEST_F(PasteClipboardToGridTest, ACheckCellIsSetWithItsPictureAndClearedAsADash) {
    GridCellPainter painter{grid};
    painter.checkPicture = QPixmap(16, 16);
    // Here the column comes before the row, unlike the colour setters: this is column 1 of row 3.
    SetGridCellCheck(1, 3, painter, false);
    EXPECT_EQ(grid->GetTextMatrix(3, 1), " - ");
    EXPECT_TRUE(grid->GetCell(3, GridVariant(3), GridVariant(1)).ToPicture().isNull());
    EXPECT_FALSE(IsGridCellSet(painter, 3, 1));
    // Text and picture have to change together. Setting the check removes the dash and puts in the
    // picture; clearing it does the reverse, and the last call shows that a set cell can be
    // cleared again.
    SetGridCellCheck(1, 3, painter, true);
    EXPECT_EQ(grid->GetTextMatrix(3, 1), "");
    EXPECT_FALSE(grid->GetCell(3, GridVariant(3), GridVariant(1)).ToPicture().isNull());
    EXPECT_TRUE(IsGridCellSet(painter, 3, 1));
    SetGridCellCheck(1, 3, painter, false);
    EXPECT_FALSE(IsGridCellSet(painter, 3, 1));
}

TEST_F(PasteClipboardToGridTest, CellColoursReadAsColoursAndTheEditorTakesItsList) {
    GridCellPainter painter{grid};
    SetGridCellDisabledColor(2, painter, 1);
    EXPECT_EQ(GetGridCellBackColor(painter, 2, 1), 0xAAAAAAu);
    // Stores the colour as a plain number and not through FromColor, so the reader has to accept
    // both kinds of value.
    grid->SetCell(6, GridVariant(2), GridVariant(1), GridVariant(2), GridVariant(1), GridVariant(0xAAAAAA));
    EXPECT_EQ(GetGridCellBackColor(painter, 2, 1), 0xAAAAAAu) << "a colour the grid holds as a number";
    // Property 72 is the grid's combo list. Setting it again replaces the earlier list and adds
    // nothing to it.
    SetGridComboListText(painter, "A|B");
    EXPECT_EQ(grid->GetProperty(72).ToString(), "A|B");
    SetGridComboListText(painter, "");
    EXPECT_EQ(grid->GetProperty(72).ToString(), "");
}

} // namespace
