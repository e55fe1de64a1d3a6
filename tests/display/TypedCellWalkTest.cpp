// A TAG typed into the channel grid and left open there, then a function
// key, at the display: F2 steps the group with the TAG stored (a save then
// writes it), and F12 writes it into the simulated radio.
#include "display/support/DisplayTest.h"

#include "data/channels/ChannelDATA.h"
#include "data/image/RadioImageHolder.h"
#include "support/DataFileImage.h"

#include <cstring>

namespace {

// From CH No. to TAG over the columns a new document shows.
constexpr int kRightToTag = 4;

class TypedCellWalk : public DisplayTest {
protected:
    void GoRight(int cells) {
        for (int i = 0; i < cells; ++i)
            Key("Right");
    }
};

TEST_F(TypedCellWalk, F2AfterATypedTagStepsTheGroupWithTheTagStored) {
    const XWindowId main = StartMain();
    Key("Home");
    for (int i = 0; i < 3; ++i)
        Key("Down");
    KeyAndWait(main, "space", "channel 4 switched on");
    GoRight(kRightToTag);
    TypeAndWait(main, "ch4", "\"ch4\" in the TAG editor");
    Shot("typed");
    Key("F2");
    // Group 02 of a new document holds no channels, which HS730 says as it shows it.
    const XWindowId empty = WaitForWindowTitled("HS730");
    WaitUntilActive(empty);
    Shot("next-group");
    Key("Return");
    WaitUntilGone(empty);
    WaitUntilActive(main);
    KeyAndWait(main, "F4", "group 01 again");
    Shot("group-01-again");

    Key("ctrl+s");
    RadioImageHolder saved;
    ASSERT_TRUE(ReadDataFileImage(SaveInDialog(main, "ch4.h730"), saved));
    ChannelDATA channel4(saved.Image(), 3, nullptr);
    EXPECT_TRUE(channel4.IsInUse());
    EXPECT_EQ(channel4.GetTag(), "CH4     "); // the cell takes capitals, the record pads with blanks
}

TEST_F(TypedCellWalk, F12AfterATypedTagWritesItIntoTheRadio) {
    const std::string radio = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(radio);
    GoRight(kRightToTag);
    TypeAndWait(main, "yy", "\"yy\" in the TAG editor");
    Shot("typed");
    Key("F12");
    XWindowId writing = 0;
    const XWindowId result = AnswerWriteQuestion(&writing);
    Shot("written");
    EXPECT_NE(MessageText(result, "HS730").find("Download is Completed!"), std::string::npos);
    Key("Return");
    WaitUntilGone(result);
    WaitUntilGone(writing);
    WaitUntilActive(main);
    Shot("after-the-write");

    StopRadioSim();
    // The radio's memory as the simulator keeps it: the image, then the tag buffer.
    const std::string memory = ReadFile(radio);
    ASSERT_EQ(memory.size(), RadioDataImage::kSize + TagDataBuffer::kSize);
    RadioImageHolder written;
    std::memcpy(written.Image()->bytes, memory.data(), RadioDataImage::kSize);
    std::memcpy(written.Tags()->bytes, memory.data() + RadioDataImage::kSize, TagDataBuffer::kSize);
    EXPECT_EQ(ChannelDATA(written.Image(), 0, nullptr).GetTag(), "YY      ");
}

} // namespace
