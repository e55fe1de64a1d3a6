// Channel > Group Allocation from the real menu on a radio whose display
// shows the member counts: group 02 gets 5 positions and two channels by
// keyboard. Cancel leaves the document as it was (leaving asks nothing);
// OK puts the members into the document, the group list shows them at
// group 02, and the saved file holds them.
#include "display/support/DisplayTest.h"

#include "data/channels/AllocationBits.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/files/ScrambledDataFile.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneQueries.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"
#include "support/ScriptedMessageBox.h"

#include <cstring>

namespace {

constexpr int kChannelMenu = 7;
constexpr int kGroupAllocationItem = 1; // Channel: Scan Setting, Group Allocation, Search Setting
// List No., TAG, SC and P2 of a group; the gap column between groups has no
// width and the arrow keys step over it.
constexpr int kGroupColumns = 4;

class GroupAllocationWalk : public DisplayTest {
protected:
    // The new document's radio with a display of type 5 (counts shown),
    // group 01 holding channels 1-100 and channels 1-10 in use.
    std::string PrepareFile() {
        ScriptedMessageBox messageBox;
        InitDataTypeTable();
        RadioImageHolder holder;
        std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        EXPECT_EQ(ReadScrambledDataFile(ProgramFile("default_kpr480ua.h730"), holder.Image()), 1);
        RadioDataImage* image = holder.Image();
        WriteStoredField(kField_RadioInfoDisplayType, image->bytes, 5);
        SetZoneMemberCount(image, 0, 100);
        for (int c = 0; c < 10; ++c)
            SetChAllocBit(image, c, 0);
        const std::string file = ProgramFile("allocation.h730");
        EXPECT_EQ(WriteScrambledDataFile(file, image, 1), 1);
        return file;
    }
    void KeyIn(XWindowId window, const std::string& chord, const std::string& what) {
        const QImage before = Look(window);
        Key(chord);
        WaitForChange(window, before, what);
    }
    // Enter opens the cell's editor, the text goes in, Enter stores it.
    void TypeIntoCell(XWindowId dialog, const std::string& text, const std::string& what) {
        KeyIn(dialog, "Return", "the editor of " + what);
        Type(text);
        KeyIn(dialog, "Return", what);
        WaitUntilIdle();
    }
    XWindowId OpenGroupAllocation(XWindowId main) {
        const XWindowId channel = Menus().OpenByMouse(main, kChannelMenu);
        Menus().ClickItem(channel, kGroupAllocationItem);
        const XWindowId dialog = WaitForWindowTitled("Group Allocation");
        WaitUntilActive(dialog);
        WaitUntilIdle();
        return dialog;
    }
    // From the first group's Allocation cell, where the dialog opens: its
    // CH Count (Status is hidden), then group 02's; 5 positions, then
    // channels 3 and 4 in the first two.
    void FillGroup02(XWindowId dialog) {
        for (int i = 0; i < 3; ++i)
            KeyIn(dialog, "Down", "one group row down");
        for (int i = 0; i < kGroupColumns; ++i)
            Key("Right");
        WaitUntilIdle();
        TypeIntoCell(dialog, "5", "group 02's count of 5");
        Shot("count-5");
        KeyIn(dialog, "Down", "the header row");
        KeyIn(dialog, "Down", "group 02's first position");
        TypeIntoCell(dialog, "3", "channel 3 at position 1");
        KeyIn(dialog, "Down", "group 02's second position");
        TypeIntoCell(dialog, "4", "channel 4 at position 2");
        Shot("two-members");
    }
};

TEST_F(GroupAllocationWalk, Group02sMembersSetInTheDialogReachTheGroupList) {
    const std::string file = PrepareFile();

    // Cancel: the document stays as it was, so leaving asks nothing.
    StartHs730({file});
    XWindowId main = WaitForWindow(kMainTitle);
    WaitUntilActive(main);
    XWindowId dialog = OpenGroupAllocation(main);
    Shot("opened");
    FillGroup02(dialog);
    Key("Escape");
    WaitUntilGone(dialog);
    WaitUntilActive(main);
    Key("alt+f");
    Key("x");
    EXPECT_TRUE(Hs730Ends()) << "no question to save: Cancel left the document unchanged";

    StartHs730({file});
    main = WaitForWindow(kMainTitle);
    WaitUntilActive(main);
    dialog = OpenGroupAllocation(main);
    FillGroup02(dialog);
    Key("Tab"); // Help
    Key("Tab"); // OK
    Key("space");
    WaitUntilGone(dialog);
    WaitUntilActive(main);
    WaitUntilIdle();
    // Every pane starts again at group 01; F2 in the channel grid steps on.
    KeyIn(main, "F2", "group 02 in the panes");
    WaitUntilIdle();
    Shot("group-02-in-the-group-list");

    const std::string before = ReadFile(file);
    Key("ctrl+s");
    WaitFor([&] { return ReadFile(file) != before; }, "the saved file");
    WaitUntilIdle();
    ScriptedMessageBox messageBox;
    InitDataTypeTable();
    RadioImageHolder saved;
    std::memset(saved.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    ASSERT_EQ(ReadScrambledDataFile(file, saved.Image()), 1);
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

} // namespace
