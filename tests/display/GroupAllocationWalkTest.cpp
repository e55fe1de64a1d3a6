// Channel > Group Allocation from the real menu on a new document's radio
// whose group 02 was given 5 positions (its display, of type 0, keeps the CH
// Count row hidden, so the count comes with the file): two channels go into
// group 02 by keyboard. Cancel leaves the document as it was (leaving asks
// nothing); the main window's keys do nothing to the document behind the
// screen; OK puts the members into the document, the group list shows them
// at group 02, and the saved file holds them. Group 01 put in another order
// goes to the simulated radio with Download and comes back with Upload.
#include "display/support/DisplayTest.h"

#include "data/channels/AllocationBits.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/files/ScrambledDataFile.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneQueries.h"
#include "data/image/RadioImageHolder.h"
#include "support/DataFileImage.h"

#include <cstring>

namespace {

constexpr int kFileMenu = 0;
constexpr int kChannelMenu = 7;
constexpr int kNewItem = 0; // File: New, Open, Save, ...
// Dialog 603 (File > New): its size and OK, in dialog units.
const QSize kNewDialogSize(196, 62);
const QRect kNewDialogOk(142, 7, 47, 14);
constexpr const char* kNewDocumentTitle = "<none> - HS730 for KPR-480";
// The group list as the main grid of an 800-pixel main window: the centre
// of position 1's List cell from the window's top left.
const QPoint kFirstListCell(52, 192);
constexpr int kGroupAllocationItem = 1; // Channel: Scan Setting, Group Allocation, Search Setting
// List No., TAG, SC and P2 of a group; the gap column between groups has no
// width and the arrow keys step over it.
constexpr int kGroupColumns = 4;

class GroupAllocationWalk : public DisplayTest {
protected:
    // The new document's radio with group 01 holding channels 1-100, group
    // 02 a conventional group of five empty positions (still Not Used) and
    // channels 1-10 in use.
    std::string PrepareFile() {
        RadioImageHolder holder;
        EXPECT_TRUE(ReadDataFileImage(ProgramFile("default_kpr480ua.h730"), holder));
        RadioDataImage* image = holder.Image();
        SetZoneMemberCount(image, 0, 100);
        SetZoneMemberCount(image, 1, 5);
        SetZoneStatus(image, 1, 0);
        for (std::uint32_t p = 100; p < 105; ++p)
            WriteStoredField(kField_ChListEntry, image->bytes, 0xFFFF, p);
        for (int c = 0; c < 10; ++c)
            SetChAllocBit(image, c, 0);
        const std::string file = ProgramFile("allocation.h730");
        EXPECT_EQ(WriteScrambledDataFile(file, image, 0), 1);
        return file;
    }
    // Enter opens the cell's editor, the text goes in, Enter stores it.
    void TypeIntoCell(XWindowId dialog, const std::string& text, const std::string& what) {
        KeyAndWait(dialog, "Return", "the editor of " + what);
        Type(text);
        KeyAndWait(dialog, "Return", what);
        WaitUntilIdle();
    }
    // A click on the information strip, then Alt+V and the item's mnemonic:
    // "Change &Display Mode" makes the group list the main grid.
    void ChangeDisplayMode(XWindowId main) {
        ClickBesideInformationStrip(main);
        KeyAndWait(main, "alt+v", "the View menu");
        KeyAndWait(main, "d", "the group list as the main grid");
        WaitUntilIdle();
    }
    void PressOk(XWindowId dialog) {
        Key("Tab"); // Help
        Key("Tab"); // OK
        Key("space");
        WaitUntilGone(dialog);
    }
    XWindowId OpenGroupAllocation(XWindowId main) {
        const XWindowId channel = Menus().OpenByMouse(main, kChannelMenu);
        Menus().ClickItem(channel, kGroupAllocationItem);
        const XWindowId dialog = WaitForWindowTitled("Group Allocation");
        WaitUntilActive(dialog);
        WaitUntilIdle();
        return dialog;
    }
    // From the first shown cell (group 01's TAG; Allocation, Status and CH
    // Count are hidden) down to position 1, then right to group 02's List
    // No.: channels 3 and 4 into positions 1 and 2.
    void FillGroup02(XWindowId dialog) {
        KeyAndWait(dialog, "ctrl+Home", "group 01's TAG current");
        for (int i = 0; i < 4; ++i)
            KeyAndWait(dialog, "Down", "one row down");
        for (int i = 0; i < kGroupColumns; ++i)
            KeyAndWait(dialog, "Right", "one column right");
        Shot("group-02-position-1");
        TypeIntoCell(dialog, "3", "channel 3 at position 1");
        KeyAndWait(dialog, "Down", "group 02's second position");
        TypeIntoCell(dialog, "4", "channel 4 at position 2");
        Shot("two-members");
    }
};

TEST_F(GroupAllocationWalk, CancelLeavesTheDocumentAsItWas) {
    const XWindowId main = StartMain({PrepareFile()});
    const XWindowId dialog = OpenGroupAllocation(main);
    Shot("opened");
    FillGroup02(dialog);
    Key("Escape");
    WaitUntilGone(dialog);
    WaitUntilActive(main);
    Key("alt+f");
    Key("x");
    EXPECT_TRUE(Hs730Ends()) << "no question to save: Cancel left the document unchanged";
}

TEST_F(GroupAllocationWalk, OkPutsGroup02sMembersIntoTheDocumentAndTheGroupList) {
    const std::string file = PrepareFile();
    const XWindowId main = StartMain({file});
    const XWindowId dialog = OpenGroupAllocation(main);
    FillGroup02(dialog);
    // The main window's keys stay in the screen: Save and Insert CH would
    // act on the document behind it.
    const std::string unsaved = ReadFile(file);
    Key("ctrl+s");
    Key("ctrl+i");
    WaitUntilIdle();
    EXPECT_EQ(ReadFile(file), unsaved) << "Ctrl+S in the screen saved the document behind it";
    EXPECT_TRUE(X().IsShown(dialog)) << "no other window took the keys";
    PressOk(dialog);
    WaitUntilActive(main);
    WaitUntilIdle();
    // Every pane starts again at group 01; F2 in the group list steps on.
    ChangeDisplayMode(main);
    Click(Area(main).topLeft() + kFirstListCell);
    WaitUntilIdle();
    Shot("group-01-in-the-group-list");
    KeyAndWait(main, "F2", "group 02 in the group list");
    WaitUntilIdle();
    Shot("group-02-in-the-group-list");

    const std::string before = ReadFile(file);
    Key("ctrl+s");
    WaitFor([&] { return ReadFile(file) != before; }, "the saved file");
    WaitUntilIdle();
    RadioImageHolder saved;
    ASSERT_TRUE(ReadDataFileImage(file, saved));
    const RadioDataImage* image = saved.Image();
    EXPECT_EQ(GetZoneChannelCount(0, image), 100);
    EXPECT_EQ(GetZoneChannelCount(1, image), 5);
    EXPECT_EQ(GetZoneAllocation(image, 1), 0u) << "group 02 is Used";
    EXPECT_EQ(GetZoneListEntry(image, 1, 0), 2u);
    EXPECT_EQ(GetZoneListEntry(image, 1, 1), 3u);
    EXPECT_EQ(GetZoneListEntry(image, 1, 2), 0xFFFFu);
    Key("alt+f");
    Key("x");
    EXPECT_TRUE(Hs730Ends());
}

// The radio holds a new document's data. Channels 1-4 switched on, group
// 01's first positions become channels 1, 4, 3, 2 and are downloaded; File >
// New shows the default order again, and Upload brings the radio's back.
TEST_F(GroupAllocationWalk, Group01sOrderGoesToTheRadioAndComesBackWithUpload) {
    const std::string radioMemory = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(radioMemory);
    Key("Down");
    for (int i = 0; i < 2; ++i)
        Key("shift+Down");
    KeyAndWait(main, "space", "channels 2-4 switched on");

    const XWindowId dialog = OpenGroupAllocation(main);
    // From group 01's TAG down to its position 2 (position 1 keeps channel 1).
    KeyAndWait(dialog, "ctrl+Home", "group 01's TAG current");
    for (int i = 0; i < 5; ++i)
        KeyAndWait(dialog, "Down", "one row down");
    TypeIntoCell(dialog, "4", "channel 4 at position 2");
    KeyAndWait(dialog, "Down", "position 3");
    TypeIntoCell(dialog, "3", "channel 3 at position 3");
    KeyAndWait(dialog, "Down", "position 4");
    TypeIntoCell(dialog, "2", "channel 2 at position 4");
    Shot("group-01-reordered");
    PressOk(dialog);
    WaitUntilActive(main);
    Shot("group-list-reordered");
    DownloadToRadio(main);
    Shot("after-download");

    // What the Download wrote is not saved: New asks, No leaves it.
    const XWindowId file = Menus().OpenByMouse(main, kFileMenu);
    Menus().ClickItem(file, kNewItem);
    const XWindowId newDialog = WaitForWindowTitled("New");
    WaitUntilActive(newDialog);
    Click(ControlCentre(newDialog, kNewDialogOk, kNewDialogSize));
    const XWindowId unsaved = WaitForWindowTitled("HS730");
    WaitUntilActive(unsaved);
    Key("alt+n");
    WaitUntilGone(unsaved);
    WaitUntilGone(newDialog);
    WaitFor([&] { return Title(main) == kNewDocumentTitle; }, "a new document");
    WaitUntilActive(main);
    Shot("new-document");
    UploadFromRadio(main);
    Shot("uploaded-group-list");

    Key("ctrl+s");
    const std::string uploaded = SaveInDialog(main, "uploaded.h730");
    StopRadioSim();
    const std::string log = RadioSimLog();
    for (const char* write :
         {"DataSpecialWrite id=27 ", "DataSpecialWrite id=30 ", "DataSpecialWrite id=102 "})
        EXPECT_NE(log.find(write), std::string::npos) << write;

    RadioImageHolder saved;
    ASSERT_TRUE(ReadDataFileImage(uploaded, saved));
    const std::string memory = ReadFile(radioMemory);
    ASSERT_GE(memory.size(), RadioDataImage::kSize);
    RadioImageHolder radio;
    std::memcpy(radio.Image()->bytes, memory.data(), RadioDataImage::kSize);
    // The radio and the uploaded document alike; the write emptied the
    // positions of channels not in use.
    for (const RadioDataImage* image : {saved.Image(), radio.Image()}) {
        const std::vector<std::uint32_t> members = {0, 3, 2, 1, 0xFFFF};
        for (int p = 0; p < static_cast<int>(members.size()); ++p)
            EXPECT_EQ(GetZoneListEntry(image, 0, p), members[static_cast<std::size_t>(p)])
                << (image == radio.Image() ? "radio" : "document") << ", position " << p + 1;
    }
}

} // namespace
