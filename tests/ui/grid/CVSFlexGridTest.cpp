// The grid wrapper over a grid control that comes with a dialog template:
// found by id, the operations by dispatch id, and the events reaching the
// dialog's handlers.
#include "ui/grid/CVSFlexGrid.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/WindowTest.h"
#include "ui/grid/GridEventHost.h"

#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

namespace {

// Dialog and event host in one, so the handlers can look up the grid with GetDlgItem while an
// event runs. They append to calls, which makes the order of its entries the order in which the
// events came.
class GridPane : public CDialog, public GridEventHost {
public:
    // The id names the dialog template: 300 holds the grid 1063, and 301 is used for the grids
    // 1014 and 1015. One handler map serves both, since an entry for a control the dialog lacks is
    // simply not reached.
    explicit GridPane(UINT id = 300) : CDialog(id) {
        ON_EVENT(1063, kGridEventStartEdit, &GridPane::OnStartEdit);
        ON_EVENT(1063, kGridEventAfterEdit, &GridPane::OnAfterEdit);
        ON_EVENT(1063, kGridEventEditorCreated, &GridPane::OnEditorCreated);
        // One handler serves three controls, so it takes the control id as an extra first
        // argument, before row and column.
        ON_EVENT_RANGE(1013, 1015, kGridEventAfterEdit, &GridPane::OnToneEdited);
    }
    std::vector<std::string> calls;
    HWND editorWindow = nullptr;

    // Runs before the editor exists, so the limit of 8 and the selection set here apply to the
    // editor about to open. The cancel flag is left alone, which lets the edit go on.
    void OnStartEdit(LONG row, LONG col, BOOL* cancel) {
        auto* grid = static_cast<CVSFlexGrid*>(GetDlgItem(1063));
        grid->SetComboList("");
        grid->SetProperty(116, GridVariant(8));
        grid->SetEditSelStart(0);
        grid->SetEditSelLength(8);
        calls.push_back("start " + std::to_string(row) + "," + std::to_string(col));
    }
    // Reads the cell and not the editor: the new text is already stored when this event comes,
    // while the editor window is still there. A finished edit therefore logs "after NEWTAG12
    // editor".
    void OnAfterEdit(LONG row, LONG col) {
        auto* grid = static_cast<CVSFlexGrid*>(GetDlgItem(1063));
        calls.push_back("after " + grid->GetTextMatrix(row, col) +
                        (grid->GetEditWindow() != nullptr ? " editor" : " none"));
    }
    void OnEditorCreated(LONG, LONG, HWND editor, BOOL isList) {
        editorWindow = editor;
        calls.push_back(std::string("created list=") + std::to_string(isList != 0));
    }
    void OnToneEdited(UINT id, LONG row, LONG col) {
        calls.push_back("tone " + std::to_string(id) + " " + std::to_string(row) + "," + std::to_string(col));
    }
};

class CVSFlexGridTest : public WindowTest {
protected:
    void SetUp() override {
        CVSFlexGrid::RegisterControlClass();
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/grid.rc"));
    }
    // Some tests never create the pane, hence the check. Its window has to go before the base
    // class tears down.
    void TearDown() override {
        if (pane.GetSafeHwnd() != nullptr)
            pane.DestroyWindow();
        WindowTest::TearDown();
    }
    // The dynamic_cast gives null when the template's control is not the wrapper class, so callers
    // assert on the result before using it.
    CVSFlexGrid* OpenGrid() {
        EXPECT_TRUE(pane.Create(300));
        pane.ShowWindow(SW_SHOW);
        return dynamic_cast<CVSFlexGrid*>(pane.GetDlgItem(1063));
    }
    GridPane pane;
};

TEST_F(CVSFlexGridTest, TemplateGridIsAWrapperWithTheCaptions) {
    CVSFlexGrid* grid = OpenGrid();
    ASSERT_NE(grid, nullptr);
    // All of the template's rows are fixed ones, so a test that needs data cells has to raise the
    // row count first.
    EXPECT_EQ(grid->GetRows(), 2);
    EXPECT_EQ(grid->GetCols(), 5);
    EXPECT_EQ(grid->GetFixedRows(), 2);
    EXPECT_EQ(grid->GetFixedCols(), 0);
    EXPECT_EQ(grid->GetTextMatrix(0, 0), "CH\nNo.");
    EXPECT_EQ(grid->GetTextMatrix(0, 2), "Frequency");
    EXPECT_EQ(grid->GetTextMatrix(1, 2), "TX");
    EXPECT_STREQ(grid->GetRuntimeClass()->className, "CVSFlexGrid");
    // The style bits: rows selected as a list, columns resizable.
    FlexGrid* control = grid->GetControl();
    EXPECT_EQ(control->GetSelectionMode(), FlexGrid::SelectionMode::ListBox);
    EXPECT_TRUE(control->AllowUserResizing());
    EXPECT_EQ(control->BackColorSel(), 0xFFFFE0u);
}

TEST_F(CVSFlexGridTest, NamedAndGenericOperationsReachTheControl) {
    CVSFlexGrid* grid = OpenGrid();
    // Property 31 is the redraw switch: off for the bulk changes, on again after the last of them.
    grid->SetProperty(31, GridVariant(0));
    grid->SetRows(2 + 1024);
    grid->SetTextMatrix(2 + 100, 3, "CH-100");
    // The arguments are the property, then first row and column, last row and column, and the
    // value. This colours rows 7 to 9 in columns 1 and 2, both ends included, so row 8 below reads
    // grey and row 10, just outside, reads white.
    grid->SetCell(6, GridVariant(2 + 5), GridVariant(1), GridVariant(2 + 7), GridVariant(2),
                  GridVariant::FromColor(0xAAAAAA));
    grid->SetProperty(172, {GridVariant(4)}, GridVariant(true));
    grid->SetProperty(120, {GridVariant(3)}, GridVariant(1560));
    grid->SetProperty(189, GridVariant(3));
    grid->SetProperty(31, GridVariant(1));
    EXPECT_EQ(grid->GetRows(), 1026);
    EXPECT_EQ(grid->GetTextMatrix(102, 3), "CH-100");
    EXPECT_EQ(grid->GetCell(6, GridVariant(8), GridVariant(2)).ToColor(), 0xAAAAAAu);
    EXPECT_EQ(grid->GetCell(6, GridVariant(10), GridVariant(2)).ToColor(), 0xFFFFFFu);
    EXPECT_TRUE(grid->GetProperty(172, {GridVariant(4)}).ToBool());
    EXPECT_EQ(grid->GetProperty(120, {GridVariant(3)}).ToLong(), 1560);
    EXPECT_EQ(grid->GetProperty(189).ToLong(), 3);
    grid->SetRow(500);
    grid->SetCol(2);
    grid->ShowCell(500, 2);
    EXPECT_EQ(grid->GetRow(), 500);
    EXPECT_TRUE(grid->GetProperty(139, {GridVariant(500)}).ToBool());
    // Row 500 is already selected through SetRow, so adding 501 makes two. GetSelectedRow counts
    // from zero, which puts 501 at index 1.
    grid->SetIsSelected(501, TRUE);
    EXPECT_EQ(grid->GetSelectedRows(), 2);
    EXPECT_EQ(grid->GetSelectedRow(1), 501);
    EXPECT_EQ(grid->GetEditWindow(), nullptr);
}

TEST_F(CVSFlexGridTest, EditEventsReachTheDialogWithTheEditorWindow) {
    CVSFlexGrid* grid = OpenGrid();
    grid->SetRows(4);
    grid->SetTextMatrix(2, 3, "OLDTAG");
    grid->SetRow(2);
    grid->SetCol(3);
    grid->EditCell();
    ASSERT_NE(grid->GetEditWindow(), nullptr);
    EXPECT_EQ(pane.editorWindow, grid->GetEditWindow());
    auto* editor = qobject_cast<QLineEdit*>(grid->GetControl()->EditWindow());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->maxLength(), 8);
    // Nine characters are typed against the limit of 8, so the final 3 is dropped. The old text is
    // gone because OnStartEdit had it selected.
    QTest::keyClicks(editor, "NEWTAG123");
    EXPECT_EQ(grid->GetEditText(), "NEWTAG12");
    QTest::keyClick(editor, Qt::Key_Return);
    // Start comes before the editor is created, and the after entry still sees an editor. Only
    // once the event has returned is the edit window null.
    EXPECT_EQ(pane.calls, (std::vector<std::string>{"start 2,3", "created list=0", "after NEWTAG12 editor"}));
    EXPECT_EQ(grid->GetEditWindow(), nullptr);
}

TEST_F(CVSFlexGridTest, RangeHandlersGetTheControlIdAndReadOnlyGridsOpenNoEditorByKeys) {
    GridPane tones(301);
    ASSERT_TRUE(tones.Create(301));
    tones.ShowWindow(SW_SHOW);
    auto* second = static_cast<CVSFlexGrid*>(tones.GetDlgItem(1014));
    second->SetRows(3);
    second->SetRow(1);
    second->SetCol(0);
    second->EditCell();
    second->SetEditText("600.0");
    // Method 211 with false ends the edit and keeps its text, which raises the after-edit event
    // just as the Return key does.
    second->InvokeMethod(211, {GridVariant(false)});
    EXPECT_EQ(tones.calls, (std::vector<std::string>{"tone 1014 1,0"}));
    EXPECT_EQ(second->GetTextMatrix(1, 0), "600.0");

    auto* third = static_cast<CVSFlexGrid*>(tones.GetDlgItem(1015));
    third->SetRows(3);
    third->SetRow(1);
    // Control 1015 gets the key itself and not an EditCell call, because the keyboard path is the
    // one that must refuse to open an editor.
    QTest::keyClick(third->GetControl(), Qt::Key_F2);
    EXPECT_EQ(third->GetEditWindow(), nullptr);
    // This dialog is local to the test, so TearDown, which knows only pane, would not destroy it.
    tones.DestroyWindow();
}

TEST_F(CVSFlexGridTest, WrapperWithoutItsWindowChangesNothing) {
    // No window is ever created for this wrapper. Getters must answer with zero, empty text or
    // null, and setters must return without effect.
    CVSFlexGrid loose;
    EXPECT_EQ(loose.GetRows(), 0);
    loose.SetTextMatrix(0, 0, "x");
    EXPECT_EQ(loose.GetTextMatrix(0, 0), "");
    EXPECT_EQ(loose.GetEditWindow(), nullptr);
}

} // namespace
