// The Edit menu's commands over the channel grid and the group list (the
// channel commands, Assign to Current Group, the Pri-1 CH, and Copy and
// Paste of a row or a cell), on data that hold every block and on the same
// data lacking each block the command read or changed, the radio
// information and the destination: each command is refused whole and told,
// or changes the blocks the data hold as on the full data
// (DifferentialWalkFixture.h).
#include "SelectChannelRows.h"
#include "differential/DifferentialWalkFixture.h"

#include "groups/CZoneList.h"
#include "groups/ZoneListColumns.h"

#include <string>
#include <vector>

namespace {

// CH 1 of the document is in use; CH 2 and CH 41, in the next block of
// channel records, are not.
constexpr int kCh1 = 0;
constexpr int kCh2 = 1;
constexpr int kCh41 = 40;

class EditCommandsOnLackingDataTest : public DifferentialWalkFixture,
                                      public ::testing::WithParamInterface<DocumentCase> {
protected:
    // The group list's cell of the position and column, with the focus.
    void GoToGroupListCell(long position, int column) {
        auto* groups = dynamic_cast<CZoneList*>(frame->GetCell(kCellListRight)->GetPane());
        ASSERT_NE(groups, nullptr);
        CVSFlexGrid* grid = groups->Grid();
        UserInput::Focus(grid);
        grid->SetRow(position + grid->GetFixedRows());
        grid->SetCol(column);
        UserInput::ProcessEvents();
    }
    // The command on the channels, after the channels it takes from.
    // The channels are kept by the edit, which runs once per run.
    Edit ChannelCommand(const std::string& name, std::vector<int> from, UINT take, int to, UINT command) {
        return {name, [this, from, take, to, command] {
                    if (from.size() != 0) {
                        SelectChannelRows(Channels()->Grid(), from);
                        Command(take);
                    }
                    SelectChannelRows(Channels()->Grid(), {to});
                    Command(command);
                }};
    }
    Edit GroupListCommand(const std::string& name, long from, long to, int column) {
        return {name, [this, from, to, column] {
                    GoToGroupListCell(from, column);
                    Command(ID_EDIT_COPY);
                    GoToGroupListCell(to, column);
                    Command(ID_EDIT_PASTE);
                }};
    }
};

TEST_P(EditCommandsOnLackingDataTest, EachCommandIsRefusedAndToldOrTakenAsOnTheFullData) {
    StartWith(GetParam());
    ASSERT_NO_FATAL_FAILURE(TakeFullData());
    const Edit edits[] = {
        ChannelCommand("CH New on CH 2", {}, 0, kCh2, ID_EDIT_CH_NEW),
        ChannelCommand("CH Cut on CH 1", {}, 0, kCh1, ID_EDIT_CH_CUT),
        ChannelCommand("CH Copy of CH 1, CH Paste on CH 41", {kCh1}, ID_EDIT_CH_COPY, kCh41, ID_EDIT_CH_PASTE),
        ChannelCommand("CH Copy of CH 1, CH Paste on CH 2", {kCh1}, ID_EDIT_CH_COPY, kCh2, ID_EDIT_CH_PASTE),
        ChannelCommand("CH Copy of CH 41, CH Insert on CH 2", {kCh41}, ID_EDIT_CH_COPY, kCh2, ID_EDIT_CH_INSERT),
        ChannelCommand("CH Copy of CH 1, CH Insert on CH 1", {kCh1}, ID_EDIT_CH_COPY, kCh1, ID_EDIT_CH_INSERT),
        ChannelCommand("Assign to Current Group of CH 41", {}, 0, kCh41, ID_EDIT_ASSIGN_TO_CURRENT_GROUP),
        ChannelCommand("Set to Pri-1 CH on CH 1", {}, 0, kCh1, ID_EDIT_SET_TO_PRI_1_CH),
        ChannelCommand("Cancel the Pri-1 CH on CH 1", {}, 0, kCh1, ID_EDIT_CANCEL_THE_PRI_1_CH),
        ChannelCommand("Copy of CH 41's row, Paste on CH 1's row", {kCh41}, ID_EDIT_COPY, kCh1, ID_EDIT_PASTE),
        ChannelCommand("Copy of CH 1's row, Paste on CH 41's row", {kCh1}, ID_EDIT_COPY, kCh41, ID_EDIT_PASTE),
        ChannelCommand("Copy of CH 1's row, Paste on CH 2's row", {kCh1}, ID_EDIT_COPY, kCh2, ID_EDIT_PASTE),
        GroupListCommand("Copy of the group list's List cell of position 1, Paste into position 3", 0, 2,
                         kZoneListChannelColumn),
    };
    for (const Edit& edit : edits)
        Judge(edit);
    PrintSummary(GetParam().what);
    EXPECT_TRUE(findings.empty()) << "commands on data lacking a block:" << findings;
}

INSTANTIATE_TEST_SUITE_P(Documents, EditCommandsOnLackingDataTest,
                         ::testing::Values(DocumentCase{"NewWithChannel1", "default_kpr480ua.h730", true, 0},
                                           DocumentCase{"RandomVHF_Display3", "default_kpr480v.h730", false, 17}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
