// The group information pane: which groups it offers, how the current
// group is stepped, what it edits in place, how the restriction table
// treats its controls, and what it reports.
#include "ZoneInfoFixture.h"

#include "data/fields/settings/FlashAreaFields.h"
#include "data/groups/ZoneChannelList.h"
#include "platform/win/testing/Screenshot.h"
#include "share/language/LanguageTable.h"
#include "ui/help/ContextHelp.h"

#include <functional>

namespace {

using ZoneInfoPaneTest = ZoneInfoFixture;

// Byte holding the number of groups. The tests write it straight into the image, so the pane shows
// a change only when it is made again or refreshed.
constexpr std::size_t kGroupCount = 119206;
// Flags byte of group 01's record; records lie 16 bytes apart, so group 02's is at 122064. Bit
// 0x04 is CH Announce and bit 0x02 Group Scan, both stored inverted: a set bit means off.
constexpr std::size_t kFirstGroupFlags = 122048;
constexpr const char* kNoChannelsText = "Set CH Count in Group Allocation window.";

// The combo's expected labels: two digits with a leading zero below ten, so a count of 3 gives
// "01", "02", "03".
std::vector<std::string> GroupLabels(int count) {
    std::vector<std::string> labels;
    for (int n = 1; n <= count; ++n)
        labels.push_back((n < 10 ? "0" : "") + std::to_string(n));
    return labels;
}

TEST_F(ZoneInfoPaneTest, TheGroupCountGivesTheGroupsOffered) {
    // A count of 0 or above 32 falls back to the full 32 groups; 1 and 3 are taken as stored.
    const std::pair<std::uint8_t, int> cases[] = {{0, 32}, {33, 32}, {0xFF, 32}, {3, 3}, {1, 1}};
    for (const auto& [stored, offered] : cases) {
        SCOPED_TRACE(stored);
        Byte(kGroupCount) = stored;
        // Open makes a new window from the same pane object, so the one left by the previous case
        // has to go first.
        pane.DestroyWindow();
        Open();
        EXPECT_EQ(Items(pane.GroupCombo()), GroupLabels(offered));
        EXPECT_EQ(Shown(), "01");
        EXPECT_EQ(pane.GetSelectedZone(), 0);
    }
}

TEST_F(ZoneInfoPaneTest, StepsWrapRoundAndTellTheMainWindowWhoStepped) {
    Open();
    // Each step starts from the group the one before it left. With three groups, previous from 01
    // wraps to 03 and next from 03 wraps to 01. SelectZone and TakePostedValue count from 0, so
    // SelectZone(2) shows "03".
    const std::vector<std::pair<std::function<void()>, std::string>> steps = {
        {[this] { pane.SelectPreviousZone(1); }, "03"}, {[this] { pane.SelectNextZone(0); }, "01"},
        {[this] { pane.SelectNextZone(1); }, "02"},     {[this] { pane.SelectZone(2); }, "03"},
        {[this] { pane.TakePostedValue(0); }, "01"},
    };
    for (const auto& [step, shown] : steps) {
        step();
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(pane.CurrentGroup(), pane.GetSelectedZone());
    }
    // The flags are the arguments of the three next and previous calls, in order. Choosing a group
    // directly, by SelectZone or TakePostedValue, reports none.
    EXPECT_EQ(host.flags, (std::vector<int>{1, 0, 1}));

    // A group the radio lacks: nothing chosen, nothing applied.
    host.log.clear();
    // Index 5 would be group 06, beyond the three in the image.
    pane.SelectZone(5);
    EXPECT_EQ(pane.GetSelectedZone(), -1);
    EXPECT_TRUE(host.log.empty());
    pane.SelectNextZone(0);
    EXPECT_EQ(Shown(), "01") << "from no group, the next is the first";

    // One group: both steps keep it.
    Byte(kGroupCount) = 1;
    // The count byte was changed behind the pane's back, so the pane has to read the image again
    // before it is stepped.
    pane.RefreshFromImage();
    pane.SelectNextZone(0);
    EXPECT_EQ(Shown(), "01");
    pane.SelectPreviousZone(0);
    EXPECT_EQ(Shown(), "01");
}

TEST_F(ZoneInfoPaneTest, TheUpDownArrowsWrapAndApplyOnlyWhenTheyEnd) {
    Open();
    CWnd* spin = Control(kZoneSpin);
    // Up goes to the lower number: from 01 it wraps to 03, and down from 03 wraps to 01.
    UserInput::ClickSpin(spin, true);
    EXPECT_EQ(Shown(), "03") << "above the first group";
    UserInput::ClickSpin(spin, false);
    EXPECT_EQ(Shown(), "01") << "below the last group";
    UserInput::ClickSpin(spin, false);
    EXPECT_EQ(Shown(), "02");

    // A step only chooses; the end of the scroll applies the group.
    host.log.clear();
    // The message a spin sends its parent: the scroll code in the low word, the position in the
    // high word and the spin's window in lParam. The combo moves to 03 while CurrentGroup stays at
    // index 1, which is group 02.
    pane.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 3), reinterpret_cast<LPARAM>(spin->m_hWnd));
    EXPECT_EQ(Shown(), "03");
    EXPECT_EQ(pane.CurrentGroup(), 1);
    EXPECT_TRUE(host.log.empty());
    pane.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 3), reinterpret_cast<LPARAM>(spin->m_hWnd));
    EXPECT_EQ(pane.CurrentGroup(), 2);
    EXPECT_EQ(host.log.front(), "kind 0");

    // The arrow keys in the group combo step it as well.
    UserInput::Focus(&pane.GroupCombo());
    // Down means the next group, so 03 wraps to 01. Unlike a spin position, the key applies the
    // group at once.
    UserInput::Key(Qt::Key_Down);
    EXPECT_EQ(Shown(), "01");
    EXPECT_EQ(pane.CurrentGroup(), 0);
}

TEST_F(ZoneInfoPaneTest, TheTagAndTheSwitchesAreStoredAsTheyChange) {
    Byte(kFirstGroupFlags) |= 0x06; // CH Announce and Group Scan off
    Open();
    EXPECT_FALSE(Checked(kChAnnounceCheck));
    EXPECT_FALSE(Checked(kGroupScanCheck));
    // Taken before the edits, this copy later receives by hand just the changes expected, so
    // comparing the whole image also catches a stray write elsewhere.
    RadioImageHolder expected(holder);

    // Ten characters typed, eight kept: a tag holds eight. The focus stays in the edit, so the
    // text is stored while it is typed.
    UserInput::Type(&pane.TagEdit(), "abcdefghij");
    EXPECT_EQ(CWnd::GetFocus(), &pane.TagEdit());
    EXPECT_EQ(GetZoneTagText(image, 0), "ABCDEFGH");
    EXPECT_EQ(pane.TagEdit().GetWindowText(), "ABCDEFGH");
    UserInput::Click(Control(kChAnnounceCheck));
    // Checking CH Announce clears 0x04 alone, and 0x02 remains for Group Scan until its own click.
    EXPECT_EQ(Byte(kFirstGroupFlags) & 0x06, 0x02);
    UserInput::Click(Control(kGroupScanCheck));
    EXPECT_EQ(Byte(kFirstGroupFlags) & 0x06, 0x00);

    SetZoneTagText(0, expected.Image(), "ABCDEFGH");
    expected.Image()->bytes[kFirstGroupFlags] &= ~0x06;
    EXPECT_TRUE(Unchanged(expected)) << "something besides the tag and the two bits changed";

    // Unchecked again: stored inverted.
    UserInput::Click(Control(kChAnnounceCheck));
    EXPECT_EQ(Byte(kFirstGroupFlags) & 0x06, 0x04);
}

TEST_F(ZoneInfoPaneTest, TheRestrictionTableTreatsTheSwitchesByTheRadioAndTheGroup) {
    // One state of the radio or group and what it does to the two switches. The setUp step changes
    // the image before the pane is made.
    struct Case {
        const char* name;
        std::function<void()> setUp;
        bool chAnnounceEnabled;
        bool groupScanShown;
        bool groupScanEnabled;
    };
    // Group Scan is hidden when there is only one group, but merely disabled for kinds 4 and 6. CH
    // Announce depends on the common word's bit 8 and not on the kind.
    const Case cases[] = {
        {"a conventional group", [] {}, true, true, true},
        {"the common word's bit 8 set", [this] { SetCommonWordBit8(image, 1); }, false, true, true},
        {"one group", [this] { Byte(kGroupCount) = 1; }, true, false, false},
        {"a ZQ-Trunk group", [this] { Byte(519) = 131, SetZoneStatus(image, 0, 4); }, true, true, false},
        {"a Digital Search group", [this] { SetZoneStatus(image, 0, 6); }, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from three conventional groups, or the single group of the third
        // case would carry over into the next ones.
        ResetGroups();
        c.setUp();
        if (pane.GetSafeHwnd())
            pane.DestroyWindow();
        Open();
        EXPECT_EQ(Control(kChAnnounceCheck)->IsWindowEnabled() != FALSE, c.chAnnounceEnabled);
        // The label and its check box must be shown or hidden together.
        for (int id : {kGroupScanLabel, kGroupScanCheck})
            EXPECT_EQ(Control(id)->IsWindowVisible() != FALSE, c.groupScanShown) << id;
        EXPECT_EQ(Control(kGroupScanCheck)->IsWindowEnabled() != FALSE, c.groupScanEnabled);
        EXPECT_TRUE(Control(kZoneTagEdit)->IsWindowEnabled());
        for (int id : {kZoneStatusLabel, kZoneKindCombo})
            EXPECT_TRUE(Control(id)->IsWindowVisible() && Control(id)->IsWindowEnabled())
                << "the group's kind is chosen here";
    }
}

TEST_F(ZoneInfoPaneTest, ShowingGroupsLeavesTheImageAsItIs) {
    // A ZQ-Trunk group with twenty LTR RF members: a full list stays full.
    Byte(519) = 131;
    SetZoneStatus(image, 1, 4);
    for (int slot = 0; slot < 20; ++slot)
        SetLtrRfZoneMember(image, 1, slot, static_cast<std::uint32_t>(200 + slot));
    // Copied before Open, so that making and filling the pane is covered as well as the
    // selections.
    const RadioImageHolder before(holder);
    Open();
    pane.SelectZone(1);
    EXPECT_EQ(pane.KindCombo().GetWindowText(), "ZQ-Trunk");
    pane.RefreshFromImage();
    pane.SelectNextZone(0);
    pane.SelectZone(1);
    pane.SelectPreviousZone(0);
    EXPECT_TRUE(Unchanged(before));
    EXPECT_TRUE(messageBoxes.Records().empty());
}

TEST_F(ZoneInfoPaneTest, AGroupWithoutMembersWarnsOnEverySelection) {
    // Three ways for a group to count as having no channels: a member word of 0, one above the
    // limit of 1024, here 1025, or a radio whose stored channel maximum is 0.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"member word 0", [this] { SetGroupMemberCount(image, 1, 0); }},
        {"member word above 1024", [this] { SetGroupMemberCount(image, 1, 1025); }},
        {"a radio of no channels", [this] { WriteStoredField(kField_RadioInfoMaxCh, image->bytes, 0); }},
    };
    for (const auto& [name, setUp] : cases) {
        SCOPED_TRACE(name);
        // Both the groups and the channel maximum are put back, since each case spoils one of
        // them.
        SetGroups(image, {{0, 4}, {0, 4}, {0, 4}});
        WriteStoredField(kField_RadioInfoMaxCh, image->bytes, 1024);
        if (pane.GetSafeHwnd())
            pane.DestroyWindow();
        Open();
        // The image is spoilt only after Open, so that the warnings counted below come from the
        // selections and not from filling the pane.
        setUp();
        const std::size_t shown = messageBoxes.Records().size();
        // The second pass selects the group already shown, which must warn again: two selections,
        // two boxes.
        for (int time = 0; time < 2; ++time) {
            messageBoxes.Answer(IDOK);
            pane.SelectZone(1);
        }
        const std::vector<MessageBoxRequest> boxes = messageBoxes.Records();
        ASSERT_EQ(boxes.size(), shown + 2);
        EXPECT_EQ(boxes.back().text, kNoChannelsText);
        EXPECT_EQ(boxes.back().caption, "HS730");
        EXPECT_EQ(boxes.back().style, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
        EXPECT_EQ(Shown(), "02") << "loading goes on after the warning";
    }
}

// Records the topics opened and claims a topic for one rid only, so a test decides whether a
// control has its own help.
class RecordingHelp : public HelpProvider {
public:
    bool HasHelpTopic(int rid) const override { return rid == topic; }
    void ShowHelpContext(int rid, CWnd*) override { shown.push_back(rid); }
    int topic = 0;
    std::vector<int> shown;
};

TEST_F(ZoneInfoPaneTest, FocusIsReportedAndF1OpensTheControlsTopicOrThePanes) {
    RecordingHelp help;
    SetHelpProvider(&help);
    Open();
    pane.SelectZone(2);
    // Selecting group 03 logged calls of its own; only those caused by the focus are wanted.
    host.log.clear();
    UserInput::Focus(&pane.TagEdit());
    EXPECT_EQ(host.log, (std::vector<std::string>{"list 2", "help 6372301"}));
    UserInput::Key(Qt::Key_F1);
    // Until now the edit had no topic, so F1 fell back to the pane's own, control number 0. With a
    // topic set, the same key opens the control's.
    help.topic = MakeRid(0, 637, 2301);
    UserInput::Key(Qt::Key_F1);
    EXPECT_EQ(help.shown, (std::vector<int>{MakeRid(0, 637, 0), MakeRid(0, 637, 2301)}));
    // The provider is a local object, so the pointer to it must be withdrawn before the test
    // returns.
    SetHelpProvider(nullptr);
}

TEST_F(ZoneInfoPaneTest, Screenshot) {
    // Groups of kinds 0, 1, 6 and 0; the second, index 1, is the one pictured.
    SetGroups(image, {{0, 4}, {1, 4}, {6, 4}, {0, 4}});
    SetZoneTagText(1, image, "EAST");
    Byte(kFirstGroupFlags + 16) &= ~0x04; // CH Announce on in group 02
    Open();
    pane.SelectZone(1);
    UserInput::ProcessEvents();
    const std::string shot = ::testing::TempDir() + "hs730_group_information_pane.png";
    ASSERT_TRUE(Screenshot::Save(&frame, shot));
    // The stored tag comes back padded with spaces to its eight characters.
    EXPECT_EQ(pane.TagEdit().GetWindowText(), "EAST    ");
    EXPECT_TRUE(Checked(kChAnnounceCheck));
}

} // namespace
