// The row model's marks landing in the channel grid's cell state, and the
// row model reading the texts the grid shows.
#include "channels/pane/ChannelGridCellMarks.h"
#include "channels/rows/ChannelGridCells.h"
#include "channels/rows/ChannelRowSet.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioImageHolder.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/WindowTest.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridCellState.h"

namespace {

constexpr int kRows = 3;

// Joins a real grid, the shared cell state and a row model without the channel pane, so that
// asking the model for a text can be seen to set the cell's flags.
class ChannelGridCellMarksTest : public WindowTest {
protected:
    void SetUp() override {
        // The control class and the dialog script must be in place before the pane is created,
        // because its grid comes from the script.
        CVSFlexGrid::RegisterControlClass();
        ResourceLoader::Install(ResourceScript::Load(HS_CHANNELS_PANE_TEST_DIR "/grid.rc"));
        // Stops here if the pane cannot be created, since the lines below use its grid.
        ASSERT_TRUE(pane.Create(300));
        grid = static_cast<CVSFlexGrid*>(pane.GetDlgItem(1063));
        grid->SetCols(kChannelGridColumns);
        grid->SetRows(kChannelGridFixedRows + kRows);
        // The cell state is shared by the whole program, so each test attaches it to its own grid.
        g_ChannelGridCellState.Attach(grid);
        SetRadioInfoMaxCh(image, kRows);
        set = BuildChannelRows(kRows, image, &pane, 0);
        SetColumnTablesFromDescs(*set, ChannelColumnTable());
        set->marks = &marks;
        // This list outlives a test, so it is emptied before and after. Cells noted by one test
        // would otherwise appear in the next.
        UnknownValueCells().clear();
    }
    void TearDown() override {
        UnknownValueCells().clear();
        pane.DestroyWindow();
        WindowTest::TearDown();
    }
    void MakeAnalog(int row) {
        WriteStoredField(kField_ChannelDigAna, image->bytes, 1, static_cast<std::uint32_t>(row));
        WriteStoredField(kField_ChannelDigAnaBit1, image->bytes, 1, static_cast<std::uint32_t>(row));
    }

    CDialog pane{300};
    CVSFlexGrid* grid = nullptr;
    RadioImageHolder holder;
    // Taken from the holder, so the holder must stay declared above it.
    RadioDataImage* image = holder.Image();
    // The row set keeps a pointer to the marks. Members are destroyed in reverse order, so being
    // declared first lets the marks outlive the set.
    ChannelGridCellMarks marks;
    std::unique_ptr<ChannelRowSet> set;
};

TEST_F(ChannelGridCellMarksTest, UsableAndLockedCellsBecomeTheStatesFlags) {
    MakeAnalog(1);
    // The text itself is not used. Asking for it is what makes the row model set the marks.
    GetChannelCellText(8, *set, 0); // colour code: digital channel
    GetChannelCellText(8, *set, 1); // analogue channel
    EXPECT_TRUE(g_ChannelGridCellState.IsEnabled(0, 8));
    EXPECT_FALSE(g_ChannelGridCellState.IsGreyed(0, 8));
    EXPECT_FALSE(g_ChannelGridCellState.IsEnabled(1, 8));
    EXPECT_TRUE(g_ChannelGridCellState.IsGreyed(1, 8));
    EXPECT_TRUE(g_ChannelGridCellState.IsColumnLocked(8));

    GetChannelCellText(39, *set, 0); // ENCR code without privacy: not editable, text grey
    // Being locked and being greyed are separate flags: this cell takes no input but keeps its
    // normal background.
    EXPECT_FALSE(g_ChannelGridCellState.IsEnabled(0, 39));
    EXPECT_FALSE(g_ChannelGridCellState.IsGreyed(0, 39));

    SetRadioInfoProductType(image, 0);
    // Asks for row 2 alone, yet the whole column must be switched off. The loop samples every
    // hundredth row of the state.
    GetChannelCellText(28, *set, 2);
    for (int row = 0; row < g_ChannelGridCellState.Rows(); row += 100)
        EXPECT_FALSE(g_ChannelGridCellState.IsEnabled(row, 28)) << "every row of the state: " << row;
}

TEST_F(ChannelGridCellMarksTest, RowModelCountsTheGridsHeaderRows) {
    // These two values together give the cell no known text, so the row model notes it.
    WriteStoredField(kField_ChannelTimingLeader, image->bytes, 0, 2);
    WriteStoredField(kField_ChannelDirectMode, image->bytes, 0, 2);
    GetChannelCellText(11, *set, 2);
    // The noted row is a grid row, with the header rows added to data row 2.
    EXPECT_EQ(UnknownValueCells(), (std::vector<GridCellRef>{{kChannelGridFixedRows + 2, 11}}));
}

TEST_F(ChannelGridCellMarksTest, HiddenAllowInterruptionColumnFreesVox) {
    WriteStoredField(kField_ChannelAllowInterruption, image->bytes, 0, 0);
    GetChannelCellText(36, *set, 0);
    EXPECT_FALSE(g_ChannelGridCellState.IsEnabled(0, 36)) << "digital, interruption not allowed";
    // Hides column 37. The stored value stays 0, so it is the hidden column that frees VOX.
    grid->SetProperty(172, {GridVariant(37L)}, GridVariant(true));
    // The flags change when the text is asked for, so the cell has to be read again after the
    // column is hidden.
    GetChannelCellText(36, *set, 0);
    EXPECT_TRUE(g_ChannelGridCellState.IsEnabled(0, 36));
}

} // namespace
