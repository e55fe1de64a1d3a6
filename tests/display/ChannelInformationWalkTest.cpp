// The Channel Information window as a technician reaches it: channel 1
// switched on, then from its CH Info cell with Space, F2 to the next channel, its CH Status chosen
// with the keyboard, OK, and the document saved to show the change kept.
#include "display/support/DisplayTest.h"

#include "data/channels/AllocationBits.h"
#include "data/files/ScrambledDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"
#include "support/ScriptedMessageBox.h"

#include <cstring>

namespace {

// Dialog 142 (Channel Information): its size and the OK button, in dialog units.
const QSize kInfoTemplate(530, 370);
const QRect kInfoOk(405, 347, 50, 14);
constexpr int kRightToChInfo = 5;

class ChannelInformationWalk : public DisplayTest {};

TEST_F(ChannelInformationWalk, ChInfoCellOpensTheWindowWhoseOkKeepsTheEdit) {
    const XWindowId main = StartMain();
    KeyAndWait(main, "space", "channel 1 switched on");
    for (int i = 0; i < kRightToChInfo; ++i)
        Key("Right");
    WaitUntilIdle();
    Key("space");
    const XWindowId info = WaitForWindowTitled("Channel Information");
    WaitUntilActive(info);
    Shot("window-on-channel-1");

    KeyAndWait(info, "F2", "channel 2 shown");
    Shot("channel-2");
    Key("Tab"); // from List No. to CH Status
    WaitUntilIdle();
    KeyAndWait(info, "Down", "channel 2 used");
    Shot("channel-2-used");

    const QImage grid = Look(main);
    Click(ControlCentre(info, kInfoOk, kInfoTemplate));
    WaitUntilGone(info);
    WaitForChange(main, grid, "channel 2 in use in the grid");
    WaitUntilActive(main);
    Shot("committed");

    Key("ctrl+s");
    const XWindowId saveAs = WaitForWindow("Save");
    WaitUntilActive(saveAs);
    const std::string file = folder.File("info.h730");
    Type(file);
    Key("Return");
    WaitUntilGone(saveAs);
    WaitFor([&] { return Title(main).find("info.h730") != std::string::npos; }, "the saved file");

    ScriptedMessageBox messageBox;
    InitDataTypeTable();
    RadioImageHolder saved;
    std::memset(saved.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    ASSERT_EQ(ReadScrambledDataFile(file, saved.Image()), 1);
    EXPECT_EQ(GetChAllocBit(saved.Image(), 1), 0) << "channel 2 in use";
    EXPECT_EQ(GetChAllocBit(saved.Image(), 0), 0) << "channel 1 can never be out of use";
}

} // namespace
