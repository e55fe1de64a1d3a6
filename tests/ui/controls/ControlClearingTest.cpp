// Blanking a screen's controls and grid cells.
#include "ui/controls/ControlClearing.h"

#include "platform/win/controls/CButton.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/WindowTest.h"
#include "ui/grid/CVSFlexGrid.h"

namespace {

// Fills the controls of a live dialog, clears some of them and reads all of interest back, so that
// both the blanking and its limits are checked. SetUp registers the grid class and installs the
// script before it creates dialog 310, because the template holds a grid and comes from that
// script. The dialog is opened anew for each test, so no test sees the values another one left.
class ControlClearingTest : public WindowTest {
protected:
    void SetUp() override {
        CVSFlexGrid::RegisterControlClass();
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/clearing.rc"));
        ASSERT_TRUE(screen.Create(310));
    }
    void TearDown() override {
        screen.DestroyWindow();
        WindowTest::TearDown();
    }
    CComboBox* Combo() { return static_cast<CComboBox*>(screen.GetDlgItem(2101)); }
    CButton* Button(int id) { return static_cast<CButton*>(screen.GetDlgItem(id)); }

    CDialog screen{310};
};

TEST_F(ControlClearingTest, CombosEditsAndCheckBoxesAreBlanked) {
    screen.SetDlgItemText(2301, "150.00000");
    Combo()->AddString("Wide");
    Combo()->AddString("Narrow");
    Combo()->SetCurSel(1);
    for (int id : {2201, 2202, 2203})
        Button(id)->SetCheck(1);
    screen.SetDlgItemText(2002, "CH 12");

    // The radio button 2203 and the text 2002 are listed too, yet have to keep their state: the
    // kind of control decides, not the list alone.
    ClearDialogControls(&screen, {2301, 2101, 2201, 2202, 2203, 2002, 9999});
    EXPECT_EQ(screen.GetDlgItemText(2301), "");
    EXPECT_EQ(Combo()->GetCurSel(), -1);
    EXPECT_EQ(Combo()->GetCount(), 2) << "the list stays";
    EXPECT_EQ(Button(2201)->GetCheck(), 0);
    EXPECT_EQ(Button(2202)->GetCheck(), 0);
    EXPECT_EQ(Button(2203)->GetCheck(), 1) << "a radio button is no check box";
    EXPECT_EQ(screen.GetDlgItemText(2002), "CH 12");
}

TEST_F(ControlClearingTest, OnlyTheListedControlsChange) {
    screen.SetDlgItemText(2301, "TAG");
    Button(2201)->SetCheck(1);
    ClearDialogControls(&screen, {2202});
    EXPECT_EQ(screen.GetDlgItemText(2301), "TAG");
    EXPECT_EQ(Button(2201)->GetCheck(), 1);
}

TEST_F(ControlClearingTest, GridCellsAreEmptied) {
    auto* grid = static_cast<CVSFlexGrid*>(screen.GetDlgItem(1013));
    grid->SetRows(4);
    // Row 0 is left out because it holds the header. The text names its cell, "v21" for row 2 and
    // column 1, so a cell cleared by mistake shows up.
    for (long row = 1; row < 4; ++row)
        for (long col = 0; col < 2; ++col)
            grid->SetTextMatrix(row, col, "v" + std::to_string(row) + std::to_string(col));
    ClearGridCells(grid, {{1, 1}, {3, 0}});
    EXPECT_EQ(grid->GetTextMatrix(1, 1), "");
    EXPECT_EQ(grid->GetTextMatrix(3, 0), "");
    EXPECT_EQ(grid->GetTextMatrix(1, 0), "v10");
    EXPECT_EQ(grid->GetTextMatrix(2, 1), "v21");
    EXPECT_EQ(grid->GetTextMatrix(0, 1), "Tone");
}

} // namespace
