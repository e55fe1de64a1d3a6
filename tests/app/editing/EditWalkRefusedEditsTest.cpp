// The edit walk on data that lack blocks: the main window on data whose
// file lacks Channel Data 1 - 32 and the Channel List, channels 1 and 2 in
// use. The channel grid shows their rows blank, and the group list the
// members of the list the data lack: the walk finds no cell of theirs to
// put a value into, whatever way it leaves the other fields, and the
// blocks stay as the file left them.
#include "editing/EditWalk.h"

#include "data/channels/ChannelDATA.h"
#include "data/files/ScrambledDataFile.h"
#include "data/types/DataTypeList.h"
#include "data/types/DataTypeRegistry.h"
#include "looking/DocumentWalkFixture.h"

#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t kChannelData1To32 = 33;
constexpr std::uint16_t kChannelList = 27;

class EditWalkRefusedEditsTest : public DocumentWalkFixture,
                                 public ::testing::WithParamInterface<EditWalk::Leave> {
protected:
    void SetUp() override {
        DocumentWalkFixture::SetUp();
        messageBoxes.DeclineOthers();
    }
    std::string FileLackingBlocks() {
        RadioImageHolder document;
        EXPECT_EQ(ReadScrambledDataFile(dir.File("default_kpr480ua.h730"), document.Image()), 1);
        for (int channel : {0, 1})
            ChannelDATA(document.Image(), channel, nullptr).SetInUse(1);
        for (std::uint16_t id : {kChannelData1To32, kChannelList})
            document.Image()->selected.Remove(id);
        const std::string file = dir.File("lacking.h730");
        EXPECT_EQ(WriteScrambledDataFile(file, document.Image(), 0), 1);
        return file;
    }
    std::vector<std::uint8_t> Block(std::uint16_t id) {
        const std::uint8_t* block = GetDataAddr(id, Doc()->GetWorkingImage());
        return {block, block + g_DataTypeList.Find(id)->size};
    }
};

TEST_P(EditWalkRefusedEditsTest, FindsNoCellInTheRowsTheDataLackAndLeavesTheirBlocks) {
    ASSERT_TRUE(Start({FileLackingBlocks()}));
    std::map<std::uint16_t, std::vector<std::uint8_t>> blank;
    for (std::uint16_t id : {kChannelData1To32, kChannelList}) {
        ASSERT_FALSE(Doc()->GetWorkingImage()->Holds(id));
        blank[id] = Block(id);
    }
    EditWalk walk(modal, messageBoxes, GetParam(), EditWalk::Value::New);
    walk.PassOver({{IDD_ZONE_INFO, IDC_ZONE_INFO_GROUP_NO}, {IDD_ZONE_INFO, IDC_ZONE_INFO_GROUP_NO_SPIN}});
    for (bool reached = true; reached;) {
        reached = walk.Work(frame->GetWidget(), nullptr);
        g_MainView->UpdateAllPanes();
        UserInput::ProcessEvents();
    }

    std::map<int, int> cells;
    for (const auto& [place, field] : walk.Fields())
        ++cells[field.control];
    EXPECT_EQ(cells[IDC_CHANNEL_GRID], 0) << "the cells of channels 1 and 2 the walk reached";
    EXPECT_EQ(cells[IDC_ZONE_LIST_GRID], 0) << "the members of the list the walk reached";
    EXPECT_GT(walk.Fields().size(), 0u) << "the walk put values into the other fields";
    for (const auto& [id, bytes] : blank)
        EXPECT_EQ(Block(id), bytes) << "type " << id;
}

INSTANTIATE_TEST_SUITE_P(Ways, EditWalkRefusedEditsTest,
                         ::testing::Values(EditWalk::Leave::Tab, EditWalk::Leave::Click,
                                           EditWalk::Leave::Enter, EditWalk::Leave::Popup),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

} // namespace
