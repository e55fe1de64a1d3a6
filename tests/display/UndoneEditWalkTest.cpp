// At a real display, an edit of channel 30 in the channel grid undone with
// one box, and showing the data again raises no other (a group without
// channels says so only when it is chosen): Space on its CH No., which
// would take it out of the groups, on data whose file lacks the Channel
// List, and its RX typed on data whose file lacks the radio information
// the band is read from, which brings no "Out of Frequency Range!" of the
// blank band (a cell of a channel whose record the data lack is blank and
// takes no key at all). Once the box is answered the user is
// where they were: the group shown stays, the grids show the rows they
// showed with the same cell current, so that the next Space on channel
// 30's CH No. is refused the same way, and the keyboard is on the field
// the leave took it to. A click that left the typed RX cell acts once and
// whole after the box: the Group No. arrow steps the group once, Group
// Scan is ticked once, and a row of the group list made anew under the box
// becomes current. Tab or Shift+Tab that left a typed RX cell leaves the
// keyboard where it leaves it from a TAG whose change is kept, and from a
// row the data do not hold: no list takes the keys typed after the box.
#include "display/support/DisplayTest.h"
#include "display/support/ScreenImage.h"

#include "data/channels/ChannelDATA.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/files/ScrambledDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeList.h"
#include "data/types/DataTypeRegistry.h"
#include "support/DataFileImage.h"
#include "support/GroupImage.h"

#include <functional>
#include <initializer_list>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t kRadioInformation = 5;
constexpr std::uint16_t kChannelList = 27;
// The records of CH 1-32.
constexpr std::uint16_t kChannels1To32 = 33;
constexpr int kChannelsInUse = 40;
constexpr const char* kListNotKept = "what was set for them was not kept: CH No. of CH 30\n";
// A refusal, whichever words name what was not kept.
constexpr const char* kNotKept = "what was set for them was not kept: ";
constexpr const char* kNoChannels = "Set CH Count in Group Allocation window.";
// The middle row with the channel grid: the grid's rows below its two
// header rows and the group list beside it, from the main window's top left.
const QRect kMiddleRow(0, 224, 1270, 540);
// The group information pane's Group TAG, Group No. list, the upper arrow
// of its spin and Group Scan.
const QPoint kGroupTag(1160, 96);
const QRect kGroupNo(1107, 63, 48, 19);
const QPoint kGroupNoUp(1162, 67);
const QRect kGroupScan(1107, 154, 16, 16);
// The channel grid's CH No. cell of its first row shown; the group list's
// List cell of row 1.
const QPoint kFirstChNoCell(25, 234);
const QPoint kGroupListRow1(1008, 210);
constexpr int kListRowHeight = 17;
// Channel 30's RX cell from the grid's first cell: down and right.
constexpr int kChannel30 = 29;
constexpr int kRightToRx = 6;
constexpr int kRightToTag = 4;

class UndoneEditWalk : public DisplayTest {
protected:
    // Channels 1-40 in use but the one given (-1: none), the groups'
    // members as given (the others have none), the file without the type
    // given.
    std::string FileLacking(std::initializer_list<std::uint16_t> lacking,
                            const std::vector<std::vector<int>>& groups, int notInUse = -1) {
        RadioImageHolder document;
        EXPECT_TRUE(ReadDataFileImage(ProgramFile("default_kpr480ua.h730"), document));
        RadioDataImage* image = document.Image();
        for (int channel = 0; channel < kChannelsInUse; ++channel)
            ChannelDATA(image, channel, nullptr).SetInUse(channel != notInUse ? 1 : 0);
        for (int group = 0; group < static_cast<int>(groups.size()); ++group) {
            const std::vector<int>& members = groups[static_cast<std::size_t>(group)];
            SetZoneAllocation(image, group, 0);
            SetZoneStatus(image, group, 0);
            SetGroupMemberCount(image, group, static_cast<std::uint32_t>(members.size()));
            SetGroupMembers(image, group, members);
        }
        for (std::uint16_t id : lacking)
            image->selected.Remove(id);
        const std::string file = folder.File("lacking.h730");
        EXPECT_EQ(WriteScrambledDataFile(file, image, 0), 1);
        return file;
    }
    static std::vector<int> Channels(int first, int last) {
        std::vector<int> channels;
        for (int channel = first; channel <= last; ++channel)
            channels.push_back(channel - 1);
        return channels;
    }
    QPoint At(XWindowId main, QPoint point) const { return Area(main).topLeft() + point; }
    QImage LookAt(XWindowId main, QRect part) const {
        return ScreenImage::Grab(X(), part.translated(Area(main).topLeft()));
    }
    // The next box, which says text, answered with Enter.
    void AnswerBox(const char* text, const std::string& step) {
        const XWindowId box = WaitForWindowTitled("HS730");
        WaitUntilActive(box);
        EXPECT_NE(MessageText(box, "HS730").find(text), std::string::npos);
        Shot(step);
        Key("Return");
        WaitUntilGone(box);
    }
    // The box of the refusal, the first to come, answered, and the main
    // window active again.
    void AnswerTheRefusal(XWindowId main, const std::string& step, const char* notKept = kListNotKept) {
        AnswerBox(notKept, step);
        WaitUntilActive(main);
        WaitUntilIdle();
        Shot(step + "-answered");
    }
    void AnswerNoChannels(XWindowId main) {
        AnswerBox(kNoChannels, "no-channels");
        WaitUntilActive(main);
        WaitUntilIdle();
    }
    // The channel grid's cell of the channel, right of its CH No. by the
    // columns given, made current: a click on the CH No. of the first row
    // shown, Ctrl+Home to channel 1's, then keys.
    void GoToChannel(XWindowId main, int channel, int right) {
        Click(At(main, kFirstChNoCell));
        Key("ctrl+Home");
        WaitUntilIdle();
        for (int i = 1; i < channel; ++i)
            Key("Down");
        for (int i = 0; i < right; ++i)
            Key("Right");
        WaitUntilIdle();
        Shot("channel-" + std::to_string(channel));
    }
    void GoToChannel30(XWindowId main, int right) { GoToChannel(main, kChannel30 + 1, right); }
    // Group 01 holds channels 1-40; the file lacks the radio information.
    XWindowId StartWithOneGroup() {
        return StartMain({FileLacking({kRadioInformation}, {Channels(1, kChannelsInUse)})});
    }
    // Text typed into channel 30's RX cell, its editor still open.
    void TypeIntoChannel30sRx(XWindowId main, const std::string& text) {
        GoToChannel30(main, kRightToRx);
        TypeAndWait(main, text, "\"" + text + "\" typed");
    }
    // The bytes of a block that differ between the data of two files.
    static long BytesChanged(const std::string& before, const std::string& after, std::uint16_t id) {
        RadioImageHolder a;
        RadioImageHolder b;
        EXPECT_TRUE(ReadDataFileImage(before, a));
        EXPECT_TRUE(ReadDataFileImage(after, b));
        const std::uint8_t* first = GetDataAddr(id, a.Image());
        const std::uint8_t* second = GetDataAddr(id, b.Image());
        return std::inner_product(first, first + g_DataTypeList.Find(id)->size, second, 0L, std::plus<>(),
                                  std::not_equal_to<>());
    }
    // The text of the field that has the keyboard, as End and Shift+Home select it.
    std::string TextWhereTheKeyboardIs() {
        Key("End");
        WaitUntilIdle();
        return TextSelectedBy([&] { Key("shift+Home"); });
    }
};

// Group 01 holds channels 1-20, group 02 channels 21-40; F2 in the
// channel grid shows group 02.
TEST_F(UndoneEditWalk, TheGroupAndTheGridsStayAsTheyWereAndSpaceActsOnChannel30Again) {
    const XWindowId main = StartMain({FileLacking({kChannelList}, {Channels(1, 20), Channels(21, 40)})});
    const QImage group01 = LookAt(main, kGroupNo);
    KeyAndWait(main, "F2", "group 02");
    GoToChannel30(main, 0);
    const QImage group02 = LookAt(main, kGroupNo);
    const QImage rows = LookAt(main, kMiddleRow);
    EXPECT_FALSE(group02 == group01);
    Key("space");
    AnswerTheRefusal(main, "in-use-refused");
    EXPECT_TRUE(LookAt(main, kGroupNo) == group02) << "group 02 shown";
    EXPECT_TRUE(LookAt(main, kMiddleRow) == rows) << "the grids show the rows and the cells they showed";
    Key("space");
    AnswerTheRefusal(main, "in-use-refused-again");
}

// No group holds a channel: opening the file says so for group 01, and the
// box of each refusal comes alone. Channel 30, not in use, would get its
// own entry of the Channel List.
TEST_F(UndoneEditWalk, ShowingAGroupWithoutChannelsAgainRaisesNoBox) {
    StartHs730({FileLacking({kChannelList}, {{}}, kChannel30)});
    const XWindowId main = WaitForWindow(kMainTitle);
    AnswerNoChannels(main);
    GoToChannel30(main, 0);
    for (const char* step : {"in-use-refused", "in-use-refused-again"}) {
        Key("space");
        AnswerTheRefusal(main, step, kNotKept);
        EXPECT_EQ(X().ActiveWindow().value_or(0), main) << "no box after the refusal's";
    }
}

TEST_F(UndoneEditWalk, AfterTheBoxTheKeyboardIsInTheFieldClicked) {
    const XWindowId main = StartWithOneGroup();
    TypeIntoChannel30sRx(main, "450");
    Click(At(main, kGroupTag));
    AnswerTheRefusal(main, "rx-refused", kNotKept);
    Type("7");
    WaitUntilIdle();
    // The tag is shown in its full width, blanks after its letters.
    std::string tag = TextWhereTheKeyboardIs();
    tag.erase(tag.find_last_not_of(' ') + 1);
    EXPECT_EQ(tag, "7") << "the Group TAG clicked has the keyboard";
}

TEST_F(UndoneEditWalk, AClickOnAGroupListRowMakesItCurrentAfterTheBox) {
    const XWindowId main = StartWithOneGroup();
    TypeIntoChannel30sRx(main, "450");
    Click(At(main, kGroupListRow1 + QPoint(0, 4 * kListRowHeight)));
    AnswerTheRefusal(main, "rx-refused", kNotKept);
    EXPECT_EQ(TextCopiedBy([&] { Key("ctrl+c"); }), "5") << "row 5's channel";
}

TEST_F(UndoneEditWalk, AClickOnTheGroupNoArrowStepsTheGroupOnceAfterTheBox) {
    const XWindowId main = StartWithOneGroup();
    const QImage group01 = LookAt(main, kGroupNo);
    TypeIntoChannel30sRx(main, "450");
    Click(At(main, kGroupNoUp));
    // Group 32, which holds no channel, chosen by the arrow's release as
    // the refusal is answered: the data lack the channel count, so no box
    // says the group holds none.
    AnswerTheRefusal(main, "rx-refused", kNotKept);
    Shot("group-32");
    EXPECT_FALSE(LookAt(main, kGroupNo) == group01) << "the arrow stepped the group";
    Click(At(main, kGroupListRow1));
    KeyAndWait(main, "F2", "the next group");
    Shot("next-group");
    EXPECT_TRUE(LookAt(main, kGroupNo) == group01) << "group 01 one step on";
}

TEST_F(UndoneEditWalk, AClickOnGroupScanTicksItOnceAfterTheBox) {
    const XWindowId main = StartWithOneGroup();
    TypeIntoChannel30sRx(main, "450");
    Click(At(main, kGroupScan.center()));
    AnswerTheRefusal(main, "rx-refused", kNotKept);
    Menus().OpenByKey('f');
    Key("a"); // Save &As...
    const std::string file = SaveInDialog(main, "saved.h730");
    RadioImageHolder saved;
    ASSERT_TRUE(ReadDataFileImage(file, saved));
    EXPECT_EQ(ReadStoredField(kField_ZoneGroupScan, saved.Image()->bytes, 0), 0u)
        << "ticked once by the click";
    const QImage ticked = LookAt(main, kGroupScan);
    Key("space");
    WaitFor([&] { return !(LookAt(main, kGroupScan) == ticked); }, "Space turning the box clicked");
}

// Tab and Shift+Tab out of the channel grid leave the keyboard at the same
// control whether the cell's change is kept, refused with a box, or the
// row is one the data do not hold (CH 30: no editor opens, the typing goes
// nowhere): Tab at Group No., Shift+Tab at a control before the grid that
// is no list. "7" Return typed after each change no group's list.
TEST_F(UndoneEditWalk, AfterTheBoxTheKeyboardIsWhereTabTakesItAndNoListTakesTheKeys) {
    constexpr int kChannel35 = 35;
    const std::string file = FileLacking({kRadioInformation, kChannels1To32}, {Channels(1, kChannelsInUse)});
    const XWindowId main = StartMain({file});
    const QImage groupNo = LookAt(main, kGroupNo);
    GoToChannel(main, kChannel35, kRightToTag);
    TypeAndWait(main, "A", "\"A\" typed");
    Key("Tab");
    WaitUntilIdle();
    Shot("tag-kept-tab");
    const QImage groupNoWithKeyboard = LookAt(main, kGroupNo);
    ASSERT_FALSE(groupNoWithKeyboard == groupNo) << "Tab out of a kept TAG: Group No. has the keyboard";
    // The keys after a leave, and a list Return opened closed again.
    const auto typeSeven = [&](const std::string& step) {
        Type("7");
        Key("Return");
        Key("Escape");
        WaitUntilIdle();
        Shot(step + "-7-return");
    };
    typeSeven("tag-kept-tab");

    for (const char* key : {"Tab", "shift+Tab"}) {
        const std::string step = key;
        SCOPED_TRACE(step);
        GoToChannel(main, kChannel35, kRightToRx);
        TypeAndWait(main, "450", "\"450\" typed");
        Key(key);
        AnswerTheRefusal(main, step + "-rx-refused", kNotKept);
        EXPECT_EQ(LookAt(main, kGroupNo) == groupNoWithKeyboard, step == "Tab")
            << "Group No. with the keyboard";
        typeSeven(step + "-rx-refused");

        GoToChannel30(main, kRightToRx);
        Type("450");
        Key(key);
        WaitUntilIdle();
        Shot(step + "-blank-row");
        EXPECT_EQ(LookAt(main, kGroupNo) == groupNoWithKeyboard, step == "Tab")
            << "Group No. with the keyboard";
        typeSeven(step + "-blank-row");
    }
    Menus().OpenByKey('f');
    Key("a"); // Save &As...
    EXPECT_EQ(BytesChanged(file, SaveInDialog(main, "saved.h730"), kChannelList), 0)
        << "bytes of the groups' channel lists";
}

} // namespace
