// Common > Direct CH at a real display, menu to radio: Direct CH 2 set to
// the third group's fifth channel, OK; a plain Download does not send the
// direct channels, Radio > Select Download with only Direct CH ticked does.
#include "display/support/DisplayTest.h"

#include "data/channels/AllocationBits.h"
#include "data/fields/settings/CommonFields.h"
#include "data/files/ScrambledDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/RadioVariant.h"
#include "support/DataFileImage.h"
#include "support/GroupImage.h"

namespace {

// Dialog 363 and dialog 658: their sizes and controls, in dialog units.
const QSize kDirectCh(262, 120);
const QRect kGroup2(62, 37, 80, 13);
const QRect kChannel2(148, 37, 107, 13);
const QRect kDirectChOk(151, 99, 50, 14);
const QSize kSelectDownload(372, 262);
const QRect kClearAll(7, 241, 70, 14);
// The check box's box and first letters: a click beside its text does not tick it.
const QRect kDirectChItem(27, 128, 20, 10);
const QRect kDownloadButton(151, 241, 60, 14);
const QRect kSelectDownloadCancel(305, 241, 60, 14);

// Direct CH 2's record: the group byte, then the position word after a spare byte.
constexpr std::size_t kDirectCh2 = 120276;

// The groups of the document: 01 with channels 0-3, 02 with 4-9, 03 with 10-14.
const std::vector<std::vector<int>> kMembers = {{0, 1, 2, 3}, {4, 5, 6, 7, 8, 9}, {10, 11, 12, 13, 14}};

class DirectChWalk : public DisplayTest {
protected:
    // The default data file, made a radio with a display (the menu offers
    // Direct CH only then) with three groups in use; the group count stays
    // the radio's, as Select Download of the direct channels requires.
    std::string MakeDocument() {
        RadioImageHolder document;
        EXPECT_TRUE(ReadDataFileImage(ProgramFile("default_kpr480ua.h730"), document));
        RadioDataImage* image = document.Image();
        image->bytes[kVariantDisplayTypeOffset] = 2;
        image->bytes[kVariantKeypadOffset] = 1;
        for (std::size_t zone = 0; zone < kMembers.size(); ++zone) {
            const auto row = static_cast<std::uint32_t>(zone);
            SetZoneAllocation(image, static_cast<int>(zone), 0);
            SetZoneStatus(image, static_cast<int>(zone), 0);
            SetGroupMemberCount(image, static_cast<int>(zone),
                                static_cast<std::uint32_t>(kMembers[zone].size()));
            WriteStoredField(kTestGroupTagNumber, image->bytes, row, row);
        }
        for (std::size_t zone = 0; zone < kMembers.size(); ++zone) {
            SetGroupMembers(image, static_cast<int>(zone), kMembers[zone]);
            for (int channel : kMembers[zone])
                SetChAllocBit(image, channel, 0);
        }
        // Direct CH 1 is group 01's second channel; the others are off.
        for (int row = 0; row < 4; ++row) {
            SetDirectChGroup(image, row, row == 0 ? 0 : 255);
            SetDirectChChannel(image, row, row == 0 ? 1 : 0xFFFF);
        }
        const std::string file = folder.File("direct.h730");
        EXPECT_EQ(WriteScrambledDataFile(file, image, 0), 1);
        return file;
    }
    void ClickIn(XWindowId dialog, const QRect& control, QSize size) {
        Click(ControlCentre(dialog, control, size));
        WaitUntilIdle();
    }
    // Opens the combo's list and takes its last row.
    void ChooseLast(XWindowId dialog, const QRect& combo) {
        ClickIn(dialog, combo, kDirectCh);
        const QImage before = Look(dialog);
        Key("End");
        Key("Return");
        WaitForChange(dialog, before, "the last row chosen");
        WaitUntilIdle();
    }
};

// How often the radio was sent its direct channels (data type 19) so far.
int DirectChannelWrites(const std::string& log) {
    int writes = 0;
    for (std::size_t at = log.find(" id=19 "); at != std::string::npos; at = log.find(" id=19 ", at + 1))
        ++writes;
    return writes;
}

TEST_F(DirectChWalk, DirectCh2ReachesTheRadioOnlyThroughSelectDownload) {
    const std::string saved = folder.File("radio.bin");
    WritePorts(1, StartRadioSim(
                      {"--in-clone-mode", "--image", ProgramFile("default_kpr480ua.h730"), "--save", saved}));
    const XWindowId main = StartMain({MakeDocument()});

    Menus().OpenByKey('c');
    Key("r");
    const XWindowId dialog = WaitForWindowTitled("Direct CH");
    WaitUntilActive(dialog);
    Shot("direct-ch");
    ChooseLast(dialog, kGroup2);   // group 03
    ChooseLast(dialog, kChannel2); // its fifth channel
    Shot("direct-ch-2-set");
    // A closing window answers no more: wait for it to go, not for it to idle.
    Click(ControlCentre(dialog, kDirectChOk, kDirectCh));
    WaitUntilGone(dialog);
    DownloadToRadio(main);
    EXPECT_EQ(DirectChannelWrites(RadioSimLog()), 0) << RadioSimLog();

    Menus().OpenByKey('r');
    Key("s");
    const XWindowId select = WaitForWindowTitled("Select Download");
    WaitUntilActive(select);
    ClickIn(select, kClearAll, kSelectDownload);
    ClickIn(select, kDirectChItem, kSelectDownload);
    Shot("only-direct-ch-ticked");
    ClickIn(select, kDownloadButton, kSelectDownload);
    ConfirmWrite(select);
    EXPECT_GE(DirectChannelWrites(RadioSimLog()), 1) << RadioSimLog();
    Click(ControlCentre(select, kSelectDownloadCancel, kSelectDownload));
    WaitUntilGone(select);

    StopRadioSim();
    const std::string memory = ReadFile(saved);
    ASSERT_GE(memory.size(), RadioDataImage::kSize);
    EXPECT_EQ(static_cast<std::uint8_t>(memory[kDirectCh2]), 2);
    EXPECT_EQ(static_cast<std::uint8_t>(memory[kDirectCh2 + 2]), 4);
    EXPECT_EQ(static_cast<std::uint8_t>(memory[kDirectCh2 + 3]), 0);
}

} // namespace
