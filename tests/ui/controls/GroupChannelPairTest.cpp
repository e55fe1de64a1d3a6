// The group and channel combo pair on a small dialog: what the channel
// combo lists for a group, which groups the group combo offers, how a
// stored pair loads and reads back, and what each link mode offers,
// enables and reports.
#include "GroupChannelPairDlg.h"

#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/groups/ZoneQueries.h"
#include "data/image/RadioImageHolder.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/StringResources.h"
#include "ui/controls/ZoneComboLinks.h"
#include "ui/language/StringResourceLoader.h"

#include "support/GroupImage.h"
#include "support/TempDir.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Writes groups, channels and tags into a radio image in memory, opens a dialog with the two
// combos on it, and checks what they list, select, enable and report. Data flows from the image
// through the dialog to the combos, so a test changes the image before Open, or calls
// RefreshZoneCombo or Attach afterwards. Groups and positions count from 0 in the code, while the
// labels count from 1. Combo choices are made by row, which differs from the group's index once
// groups are left out. An expected message box needs its answer queued before the action that
// raises it.
struct Group {
    int kind;
    std::vector<int> members;
};

// Offset of the image byte that limits the groups offered: 3 offers groups 0 to 2, while 0, 40 and
// 0xFF offer all 32.
constexpr std::size_t kMaxGroupByte = 119206;
// The stored channel count. Even when it says 2000, channels from 512 up are not offered.
constexpr DirectField kMaxChannels = Word(5, 119208);

class GroupChannelPairTest : public WindowTest {
protected:
    void SetUp() override {
        // The program's script and the test's own are joined into one text before parsing, and
        // includes are looked up in the program's resource directory.
        ResourceLoader::Install(ResourceScript::Parse(
            TempDir::Read(HS_RESOURCES_DIR "/hs730.rc") + TempDir::Read(HS_UI_TEST_DIR "/pair.rc"), "pair.rc",
            ResourceScript::IncludeFrom(HS_RESOURCES_DIR)));
        InstallStringResourceLoader();
        // Gives the whole tag buffer a known content once per test. Tests that start over inside a
        // loop reset only the image.
        std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        ResetRadioImage(image);
    }
    // The dialog goes first, while the string loader and the window test base it was opened under
    // still stand. Clearing the loader keeps it from reaching into the next test.
    void TearDown() override {
        Close();
        SetStringResourceLoader({});
        WindowTest::TearDown();
    }

    // The groups in order, each in use with its kind; every member channel
    // in use and tagged "C<number>".
    void SetGroupList(const std::vector<Group>& groups) {
        std::vector<TestGroup> shapes;
        for (const Group& group : groups)
            shapes.push_back({group.kind, static_cast<int>(group.members.size())});
        // All member counts go in before any member, because the groups share one list and where a
        // group starts follows from the counts before it.
        SetGroups(image, shapes);
        for (std::size_t zone = 0; zone < groups.size(); ++zone) {
            SetGroupMembers(image, static_cast<int>(zone), groups[zone].members);
            for (int channel : groups[zone].members)
                UseChannel(channel, "C" + std::to_string(channel));
        }
    }
    // An allocation bit of 0 means in use and 1 means not in use, the opposite of what one might
    // expect.
    void UseChannel(int channel, const std::string& tag) {
        SetChAllocBit(image, channel, 0);
        WriteChannelTag(image, channel, tag);
    }
    // Groups 01-07: a usable group, one whose channels are not in use, one
    // with PRI-2 position 1 holding the PRI-1 channel 32, an LTR group, a
    // group marked not used, one whose PRI-2 position lies past its
    // members (where group 07's usable channel 31 is), and one with PRI-2
    // position 0.
    void SetLinkGroups() {
        SetGroupList({{0, {10, 11, 12}},
                      {0, {20, 21}},
                      {0, {30, 31, 32}},
                      {1, {40}},
                      {0, {50}},
                      {0, {60, 61}},
                      {0, {31, 70}}});
        // Group 02 keeps its two members, but neither is in use any more, so it is listed among
        // the groups and yet has no channel to offer.
        SetChAllocBit(image, 20, 1);
        SetChAllocBit(image, 21, 1);
        SetZoneAllocation(image, 4, 1);
        // Group 03, position 1, which is channel 31.
        SetGroupPri2Position(image, 2, 1);
        // Group 06 has positions 0 and 1 only. Position 2 falls on the next entry of the shared
        // list, group 07's channel 31, so a lookup that skipped the member count would wrongly
        // find a usable channel.
        SetGroupPri2Position(image, 5, 2);
        SetGroupPri2Position(image, 6, 0);
        // Makes position 2 of group 03, channel 32, the PRI-1 channel.
        SetStoredSelection(image, 2, 2);
    }

    // Replaces a dialog that is still open, so a loop may call it for each case. A failed ASSERT
    // in here leaves only this helper, not the calling test.
    void Open(GroupChannelChoice stored = {}) {
        Close();
        dialog = std::make_unique<CGroupChannelPairDlg>(image, stored);
        ASSERT_TRUE(dialog->Create(CGroupChannelPairDlg::kTemplateId));
        dialog->ShowWindow(SW_SHOW);
        UserInput::ProcessEvents();
    }
    void Close() {
        // The window is destroyed before its object, and only if there is one: the dialog may be
        // unset, or its creation may have failed.
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
        dialog.reset();
    }
    ZoneListCombo& Groups() { return dialog->groupCombo; }
    ChListCombo& Channels() { return dialog->channelCombo; }

    static std::vector<std::string> Items(CComboBox& combo) {
        std::vector<std::string> items;
        for (int i = 0; i < combo.GetCount(); ++i)
            items.push_back(combo.GetLBText(i));
        return items;
    }
    // The keys of the rows the combo offers.
    static std::vector<int> Keys(DynamicItemChangeComboBox& combo) {
        std::vector<int> keys;
        // The rows end at the kOptionEnd key, not at a count; a combo without a row table gives an
        // empty list.
        for (const OptionItem* row = combo.GetWorkingRows(); row && row->key != kOptionEnd; ++row)
            keys.push_back(row->key);
        return keys;
    }
    static bool Enabled(CWnd& control) { return control.IsWindowEnabled() != FALSE; }
    std::vector<std::string> MessageTexts() {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& request : messageBoxes.Records())
            texts.push_back(request.text);
        return texts;
    }

    // Declared before image and dialog because both depend on it: image points into the holder,
    // and the dialog, declared last, is destroyed first.
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
    std::unique_ptr<CGroupChannelPairDlg> dialog;
};

TEST_F(GroupChannelPairTest, TheChannelComboListsTheUsableMembersOfAGroup) {
    struct Case {
        const char* name;
        // Runs after the common groups are written and before the dialog opens; left empty where
        // the common groups will do.
        std::function<void(RadioDataImage*)> change;
        int zone;
        std::vector<std::string> items;
        bool result;
    };
    const Case cases[] = {
        {"five members",
         {},
         0,
         {"CH001 :C10     ", "CH002 :C11     ", "CH003 :C12     ", "CH004 :C13     ", "CH005 :C14     "},
         true},
        {"kind 5 has no prefix", {}, 2, {"001 :C30     ", "002 :C31     "}, true},
        {"an LTR group offers nothing", {}, 3, {}, false},
        {"a member count above 1024 gives no rows",
         [](RadioDataImage* image) { SetGroupMemberCount(image, 1, 1030); },
         1,
         {},
         false},
        {"every member empty or not in use",
         [](RadioDataImage* image) {
             // 0xFFFF marks an empty entry. The other member, 21, is a real channel, taken out of
             // use by the next line.
             SetGroupMembers(image, 1, {0xFFFF, 21});
             SetChAllocBit(image, 21, 1);
         },
         1,
         {},
         false},
        {"a channel count of 2000 offers channels below 512 only",
         [this](RadioDataImage* image) {
             WriteStoredField(kMaxChannels, image->bytes, 2000);
             // The last channel offered and the first one past it, both in use and tagged, so only
             // the bound of 512 can keep the second out.
             SetGroupMembers(image, 1, {511, 512});
             UseChannel(511, "LAST");
             UseChannel(512, "PAST");
         },
         1,
         {"CH001 :LAST    "},
         true},
        {"an entry at list index 1024 is never read",
         [](RadioDataImage* image) {
             // The count must change before the member is written, because it moves the start of
             // group 02. Its two members then fall on entries 1023 and 1024; the list ends with
             // entry 1023, so only the first is read.
             SetGroupMemberCount(image, 0, 1023); // group 02 starts at entry 1023
             SetGroupMembers(image, 1, {21});
         },
         1,
         {"CH001 :C21     "},
         true},
        {"a group outside 0-31 shows nothing", {}, 32, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the changes of the case before, such as an oversized member count or channel
        // count.
        ResetRadioImage(image);
        SetGroupList({{0, {10, 11, 12, 13, 14}}, {0, {20, 21}}, {5, {30, 31}}, {1, {40}}});
        if (c.change)
            c.change(image);
        Open();
        EXPECT_EQ(Channels().SelectZone(c.zone, false), c.result);
        EXPECT_EQ(Items(Channels()), c.items);
        // The first row is selected when there are rows; an empty list reports CB_ERR.
        EXPECT_EQ(Channels().GetCurSel(), c.items.empty() ? CB_ERR : 0) << "a list always has a choice";
    }
}

TEST_F(GroupChannelPairTest, ChannelLabelsFollowTheGroupsKind) {
    SetGroupList({{0, {10}}, {1, {40}}, {2, {20}}, {5, {30}}});
    Open();
    // The first argument is the group's index, not its kind: index 3 is the group of kind 5, which
    // has no prefix. Positions are shown plus 1 with at least three digits, so 999 gives CH1000,
    // and tags are filled up to 8 characters.
    const std::pair<std::string, std::string> cases[] = {
        {Channels().FormatChannelName(0, 0), "CH001"},
        {Channels().FormatChannelName(0, 999), "CH1000"},
        {Channels().FormatChannelName(1, 9), "LTR010"},
        {Channels().FormatChannelItem(1, 0, 40), "LTR001 :"}, // an LTR group's items carry no tag
        {Channels().FormatChannelItem(2, 11, 20), "PPT012 :C20     "},
        {Channels().FormatChannelItem(3, 0, 30), "001 :C30     "},
    };
    for (const auto& [label, expected] : cases)
        EXPECT_EQ(label, expected);
}

TEST_F(GroupChannelPairTest, KeepLeavesTheRememberedChannelAsItWas) {
    SetGroupList({{0, {10, 11, 12, 13}}, {0, {20, 21}}});
    Open();
    Channels().SelectZone(0, false);
    UserInput::ChooseComboItem(&Channels(), 3);
    EXPECT_EQ(Channels().GetSelectedChannelKey(), 3);
    // Group 02 has only two members, so position 3 cannot be shown there and the combo falls back
    // to its first row. The remembered position is kept apart from the row shown.
    EXPECT_TRUE(Channels().SelectZone(1, true));
    EXPECT_EQ(Channels().GetSelectedChannelKey(), 3) << "kept through another group";
    EXPECT_EQ(Channels().GetWindowText(), "CH001 :C20     ");
    // Without keep, the remembered position follows the row now selected.
    Channels().SelectZone(1, false);
    EXPECT_EQ(Channels().GetSelectedChannelKey(), 0);
}

TEST_F(GroupChannelPairTest, TheGroupComboOffersTheGroupsInUse) {
    // Every group is in use with one member, so only the stored byte can shorten the list.
    std::vector<Group> all;
    for (int zone = 0; zone < kZoneCount; ++zone)
        all.push_back({0, {zone}});
    std::vector<int> keys32;
    for (int zone = 0; zone < kZoneCount; ++zone)
        keys32.push_back(zone);
    // Stored values outside 1 to 32 offer all the groups; values inside offer that many, so 3
    // gives keys 0, 1 and 2.
    const std::pair<std::uint8_t, std::vector<int>> cases[] = {
        {0, keys32}, {40, keys32}, {0xFF, keys32}, {3, {0, 1, 2}}, {1, {0}}};
    for (const auto& [stored, keys] : cases) {
        SCOPED_TRACE(static_cast<int>(stored));
        ResetRadioImage(image);
        SetGroupList(all);
        // Written after the groups, so that nothing their setup stores can replace it.
        image->bytes[kMaxGroupByte] = stored;
        Open();
        EXPECT_EQ(Keys(Groups()), keys);
        EXPECT_EQ(Groups().GetZoneCount(), static_cast<int>(keys.size()));
    }
}

TEST_F(GroupChannelPairTest, GroupRowsShowNumberAndTagAndLeaveHiddenGroupsOut) {
    SetLinkGroups();
    SetZoneTagText(0, image, "NORTH");
    SetZoneTagText(2, image, "WESTERNMOST"); // a group tag holds 8 characters
    Open();
    EXPECT_EQ(Items(Groups()), (std::vector<std::string>{"01 :NORTH   ", "02 :        ", "03 :WESTERNM",
                                                         "06 :        ", "07 :        "}))
        << "the LTR group 04 and group 05, marked not used, are left out";
    EXPECT_EQ(Groups().GetZoneShortLabel(2), "03");
    EXPECT_EQ(Groups().GetPresetZone(), 2) << "the first group holding the PRI-1 channel";

    // A group in use at the end row of the group-number table ends the list.
    const OptionTable threeNumbers = MakeOptionTable({{0, "A"}, {1, "B"}, {2, "C"}});
    // Groups 06 and 07, offered above, drop out here, because the table names three groups only.
    const OptionTable channelNames = MakeOptionTable({{0, "CH"}});
    Groups().Attach(threeNumbers, channelNames, image);
    EXPECT_EQ(Items(Groups()), (std::vector<std::string>{"A :NORTH   ", "B :        ", "C :WESTERNM"}));
}

TEST_F(GroupChannelPairTest, ChoosingAGroupRefillsTheChannelCombo) {
    SetLinkGroups();
    Open();
    // The argument is the row. Rows 0 to 4 are groups 01, 02, 03, 06 and 07, so row 2 is group 03,
    // whose index happens to be 2 as well.
    UserInput::ChooseComboItem(&Groups(), 2); // 03
    EXPECT_EQ(Items(Channels()),
              (std::vector<std::string>{"CH001 :C30     ", "CH002 :C31     ", "CH003 :C32     "}));
    EXPECT_EQ(Groups().GetLastZone(), 2);

    // Moves off the first row, so that the way back can be seen to restore the chosen channel and
    // not just the default.
    UserInput::ChooseComboItem(&Channels(), 1);

    // A group without a usable channel: the message, then the group and
    // channel chosen before come back and the pair stays usable.
    messageBoxes.Answer(IDOK);
    UserInput::ChooseComboItem(&Groups(), 1); // 02
    const MessageBoxRequest box = messageBoxes.Last();
    EXPECT_EQ(box.text, "No Active CH!");
    EXPECT_EQ(box.caption, "HS730");
    EXPECT_EQ(box.style, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(messageBoxes.Records().size(), 1u) << "the way back is silent";
    // A refused group does not become the last group; otherwise there would be nothing to go back
    // to.
    EXPECT_EQ(Groups().GetLastZone(), 2);
    EXPECT_EQ(Groups().GetWindowText(), "03 :        ");
    EXPECT_EQ(Channels().GetWindowText(), "CH002 :C31     ");
    EXPECT_EQ(Channels().GetSelectedChannelKey(), 1);
    EXPECT_TRUE(Enabled(Groups()));
    EXPECT_TRUE(Enabled(Channels()));

    // When the last group cannot be served either, both combos stay disabled.
    Groups().SetLastZone(1);
    // With the last group set to 02, the way back leads to the very group that has just failed, so
    // no usable pair is left.
    messageBoxes.Answer(IDOK);
    UserInput::ChooseComboItem(&Groups(), 1);
    EXPECT_EQ(messageBoxes.Last().text, "No Active CH!");
    EXPECT_FALSE(Enabled(Groups()));
    EXPECT_FALSE(Enabled(Channels()));
}

TEST_F(GroupChannelPairTest, AStoredPairLoadsAndReadsBackUnchanged) {
    SetLinkGroups();
    // A copy taken before any dialog opens, compared with the image at the end.
    const RadioImageHolder before = holder;
    struct Case {
        GroupChannelChoice stored;
        std::string group, channel;
        GroupChannelChoice readBack;
    };
    const Case cases[] = {
        {{0, 0}, "01 :        ", "CH001 :C10     ", {0, 0}},
        {{2, 2}, "03 :        ", "CH003 :C32     ", {2, 2}},
        {{6, 1}, "07 :        ", "CH002 :C70     ", {6, 1}},
        // A position the group does not hold selects nothing rather than another member.
        {{0, 7}, "01 :        ", "", {0, -1}},
    };
    // The third row loads position 1 of group 07, channel 70. The last asks for position 7 of a
    // group with three members: the group shows, the channel stays blank and reads back as -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.group * 100 + c.stored.position);
        CGroupChannelPairDlg pair(image, c.stored);
        // Registered before DoModal, which returns only once the dialog is closed; the click on OK
        // in here is what ends it.
        modal.Expect(CGroupChannelPairDlg::kTemplateId, [&](CDialog& d) {
            EXPECT_EQ(d.GetDlgItemText(CGroupChannelPairDlg::kGroupCombo), c.group);
            EXPECT_EQ(d.GetDlgItemText(CGroupChannelPairDlg::kChannelCombo), c.channel);
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        EXPECT_EQ(pair.DoModal(), IDOK);
        EXPECT_EQ(pair.choice, c.readBack);
    }
    EXPECT_EQ(CompareRadioImages(image, before.Image(), 1), 0) << "showing the pair writes nothing";
}

TEST_F(GroupChannelPairTest, EachLinkModeOffersAndEnablesAsItSays) {
    struct Case {
        const char* name;
        std::function<bool(ZoneListCombo*)> link;
        std::vector<int> groups;
        std::string shownGroup;
        bool groupEnabled, channelEnabled;
        std::vector<std::string> channels;
        std::string shownChannel;
    };
    const std::vector<std::string> group01 = {"CH001 :C10     ", "CH002 :C11     ", "CH003 :C12     "};
    const std::vector<std::string> group03 = {"CH001 :C30     ", "CH002 :C31     ", "CH003 :C32     "};
    // The expected groups follow from SetLinkGroups. Selectable drops group 02, whose channels are
    // not in use. Fixed finds channel 32 in group 03. ZoneOnly keeps groups 03 and 07, and leaves
    // out 06 because its position lies past its members.
    const Case cases[] = {
        {"Selectable: the groups with a usable channel",
         [](ZoneListCombo* c) { return LinkZoneComboSelectable(c, false); },
         {0, 2, 5, 6},
         "01 :        ",
         true,
         true,
         group01,
         "CH001 :C10     "},
        {"Fixed: the PRI-1 channel's group and row only",
         [](ZoneListCombo* c) { return LinkZoneComboFixed(c, false); },
         {2},
         "03 :        ",
         false,
         false,
         {"CH003 :C32     "},
         "CH003 :C32     "},
        {"ZoneOnly: the groups whose PRI-2 position is usable, that channel chosen",
         [](ZoneListCombo* c) { return LinkZoneComboZoneOnly(c, false); },
         {2, 6},
         "03 :        ",
         true,
         false,
         group03,
         "CH002 :C31     "},
        {"ChannelOnly: the first row, its label blank",
         [](ZoneListCombo* c) { return LinkZoneComboChannelOnly(c); },
         {0},
         "   ",
         false,
         true,
         group01,
         "CH001 :C10     "},
        {"Disabled: nothing",
         [](ZoneListCombo* c) { return LinkZoneComboDisabled(c, false); },
         {},
         "",
         false,
         false,
         {},
         ""},
    };
    SetLinkGroups();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case, so no link mode carries over from the one before.
        Open(); // messages on: none may show
        EXPECT_TRUE(c.link(&Groups()));
        EXPECT_EQ(Keys(Groups()), c.groups);
        EXPECT_EQ(Groups().GetWindowText(), c.shownGroup);
        EXPECT_EQ(Enabled(Groups()), c.groupEnabled);
        EXPECT_EQ(Enabled(Channels()), c.channelEnabled);
        EXPECT_EQ(Items(Channels()), c.channels);
        EXPECT_EQ(Channels().GetWindowText(), c.shownChannel);
    }
    // The records add up over the whole loop, so one check covers all five modes.
    EXPECT_TRUE(messageBoxes.Records().empty());

    // Selectable after Disabled offers every usable group again and selects the first.
    Open();
    // Disabled empties both combos, so the rows expected next have to be built anew.
    LinkZoneComboDisabled(&Groups(), false);
    EXPECT_TRUE(LinkZoneComboSelectable(&Groups(), false));
    EXPECT_EQ(Keys(Groups()), (std::vector<int>{0, 2, 5, 6}));
    EXPECT_EQ(Groups().GetWindowText(), "01 :        ");
    EXPECT_TRUE(Enabled(Groups()) && Enabled(Channels()));
    EXPECT_EQ(Items(Channels()), group01);

    // ZoneOnly: every group offered shows its own stored channel, still disabled.
    LinkZoneComboZoneOnly(&Groups(), false);
    // ZoneOnly offers groups 03 and 07, which makes row 1 group 07. Its PRI-2 position 0 is
    // channel 31.
    UserInput::ChooseComboItem(&Groups(), 1); // 07
    EXPECT_EQ(Channels().GetWindowText(), "CH001 :C31     ");
    EXPECT_FALSE(Enabled(Channels()));
}

TEST_F(GroupChannelPairTest, ALinkThatFindsNothingReportsOnlyWhileMessagesAreOn) {
    struct Case {
        const char* name;
        std::function<void(RadioDataImage*)> change;
        std::function<bool(ZoneListCombo*)> link;
        std::string message;
    };
    // Each change makes one mode fail in its own way. In the first case the channel itself is in
    // use, but its group 05 is marked not used. In the second, 255 and 0xFFFF store no selection.
    // In the third, position 2 is one past group 07's last member.
    const Case cases[] = {
        {"Fixed with the PRI-1 channel in no offered group",
         [](RadioDataImage* image) { SetStoredSelection(image, 4, 0); }, // channel 50, only in group 05
         [](ZoneListCombo* c) { return LinkZoneComboFixed(c, false); }, "No Priority CH!"},
        {"Fixed without a PRI-1 channel",
         [](RadioDataImage* image) { SetStoredSelection(image, 255, 0xFFFF); },
         [](ZoneListCombo* c) { return LinkZoneComboFixed(c, false); }, "No Priority CH!"},
        {"ZoneOnly without a usable PRI-2 position",
         [](RadioDataImage* image) {
             SetGroupPri2Position(image, 2, 0xFFFF);
             SetGroupPri2Position(image, 6, 2); // past its two members
         },
         [](ZoneListCombo* c) { return LinkZoneComboZoneOnly(c, false); }, "No Priority CH!"},
        {"Selectable without a channel in use",
         [](RadioDataImage* image) {
             // Channels 20 and 21 are already out of use. Channels 40 and 50 can stay in use, as
             // they belong to the LTR group and to the group marked not used, which are not
             // offered anyway.
             for (int channel : {10, 11, 12, 30, 31, 32, 60, 61, 70})
                 SetChAllocBit(image, channel, 1);
         },
         [](ZoneListCombo* c) { return LinkZoneComboSelectable(c, false); }, "No Active CH!"},
    };
    for (const Case& c : cases) {
        for (const bool messages : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (messages ? ", messages on" : ", messages off"));
            ResetRadioImage(image);
            SetLinkGroups();
            c.change(image);
            Open();
            Groups().SetShowMessages(messages);
            // Records add up over cases and dialogs, so the check below compares with the count
            // before the link.
            const std::size_t shown = messageBoxes.Records().size();
            // An answer is queued only where a box is due, so none is left waiting for a later
            // case.
            if (messages)
                messageBoxes.Answer(IDOK);
            // The link fails and clears both combos in either setting; the setting decides only
            // whether a box appears.
            EXPECT_FALSE(c.link(&Groups()));
            EXPECT_EQ(messageBoxes.Records().size(), shown + (messages ? 1 : 0));
            if (messages) {
                EXPECT_EQ(messageBoxes.Last().text, c.message);
            }
            EXPECT_TRUE(Keys(Groups()).empty());
            EXPECT_FALSE(Enabled(Groups()));
            EXPECT_FALSE(Enabled(Channels()));
        }
    }
}

TEST_F(GroupChannelPairTest, KeepHoldsTheLastGroupWhereTheModeStillOffersIt) {
    SetLinkGroups();
    Open();
    LinkZoneComboSelectable(&Groups(), false);
    // Selectable offers groups 01, 03, 06 and 07, so row 3 is group 07 and the last group becomes
    // 6.
    UserInput::ChooseComboItem(&Groups(), 3); // 07
    UserInput::ChooseComboItem(&Channels(), 1);
    EXPECT_EQ(Groups().GetLastZone(), 6);

    // ZoneOnly still offers 07: it stays, on its PRI-2 channel.
    EXPECT_TRUE(LinkZoneComboZoneOnly(&Groups(), true));
    EXPECT_EQ(Groups().GetWindowText(), "07 :        ");
    // Keep holds the group but not the member: channel 70 was chosen, yet ZoneOnly shows the
    // stored PRI-2 channel 31.
    EXPECT_EQ(Channels().GetWindowText(), "CH001 :C31     ");
    EXPECT_EQ(Groups().GetLastZone(), 6);

    // Back to Selectable: 07 and its member chosen last come back.
    LinkZoneComboSelectable(&Groups(), false);
    UserInput::ChooseComboItem(&Groups(), 3); // 07
    UserInput::ChooseComboItem(&Channels(), 1);
    // Linking again with keep brings back the second member too; without keep the first group
    // would be selected.
    EXPECT_TRUE(LinkZoneComboSelectable(&Groups(), true));
    EXPECT_EQ(Groups().GetWindowText(), "07 :        ");
    EXPECT_EQ(Channels().GetWindowText(), "CH002 :C70     ");

    // Fixed offers only 03: the group the mode accepted stays, silently,
    // rather than the last group no longer offered being refused.
    EXPECT_TRUE(LinkZoneComboFixed(&Groups(), true));
    EXPECT_EQ(Groups().GetWindowText(), "03 :        ");
    EXPECT_EQ(Channels().GetWindowText(), "CH003 :C32     ");
    // The last group moves from 6 to 2, so later calls with keep start from group 03.
    EXPECT_EQ(Groups().GetLastZone(), 2);
    EXPECT_TRUE(messageBoxes.Records().empty());
}

TEST_F(GroupChannelPairTest, ARefreshReadsTheImageAgainAndKeepsTheMode) {
    SetLinkGroups();
    Open();
    ASSERT_TRUE(LinkZoneComboFixed(&Groups(), false));
    SetStoredSelection(image, 6, 1); // the PRI-1 channel becomes 70, in group 07
    // Applies the current mode to the changed image: still Fixed, but now with group 07 and only
    // its second member, so the row is labelled CH002 although it is the only one.
    RefreshZoneCombo(&Groups());
    EXPECT_EQ(Keys(Groups()), std::vector<int>{6});
    EXPECT_EQ(Groups().GetWindowText(), "07 :        ");
    EXPECT_EQ(Items(Channels()), std::vector<std::string>{"CH002 :C70     "});
    EXPECT_EQ(Channels().GetWindowText(), "CH002 :C70     ");
    EXPECT_EQ(Groups().GetPresetZone(), 6);

    // ChannelOnly stays ChannelOnly; a refresh that fails says nothing.
    LinkZoneComboChannelOnly(&Groups());
    RefreshZoneCombo(&Groups());
    EXPECT_EQ(Groups().GetLinkMode(), kZoneLinkChannelOnly);
    EXPECT_EQ(Items(Groups()), std::vector<std::string>{"   "});
    // The PRI-1 channel is still 70 here, so Fixed succeeds first and the refresh below is what
    // fails.
    ASSERT_TRUE(LinkZoneComboFixed(&Groups(), false));
    SetStoredSelection(image, 255, 0xFFFF);
    RefreshZoneCombo(&Groups());
    // The failed refresh empties the group combo instead of leaving the old row, and shows no box
    // even though messages are on.
    EXPECT_TRUE(Keys(Groups()).empty());
    EXPECT_TRUE(Groups().GetShowMessages()) << "messages back on after the refresh";
    EXPECT_TRUE(messageBoxes.Records().empty());
}

TEST_F(GroupChannelPairTest, WithOneGroupChannelOnlyShowsABlankGroup) {
    SetGroupList({{0, {10, 11}}});
    Open();
    EXPECT_TRUE(LinkZoneComboChannelOnly(&Groups()));
    // The blank label is three blanks without a number, the same as when several groups exist.
    EXPECT_EQ(Items(Groups()), std::vector<std::string>{"   "});
    EXPECT_EQ(Items(Channels()), (std::vector<std::string>{"CH001 :C10     ", "CH002 :C11     "}));
}

TEST_F(GroupChannelPairTest, Screenshot) {
    SetGroupList({{0, {0, 1, 2, 3, 4}}, {0, {5, 6}}});
    const char* const tags[] = {"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO"};
    // SetGroupList has already tagged these channels C0 to C4; the names replace those tags, so
    // this must come after it.
    for (int channel = 0; channel < 5; ++channel)
        UseChannel(channel, tags[channel]);
    SetZoneTagText(0, image, "NORTH");
    // Position 2 of group 01 is channel 2, so CHARLIE is expected below, filled up with one blank
    // to 8 characters.
    Open({0, 2});
    EXPECT_EQ(Items(Channels()).size(), 5u);
    const std::string shot = ::testing::TempDir() + "group_channel_pair.png";
    ASSERT_TRUE(Screenshot::Save(dialog.get(), shot));
    // Reading the file back shows that it holds a picture, not merely that saving reported
    // success.
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());
    EXPECT_EQ(Channels().GetWindowText(), "CH003 :CHARLIE ");

    // The channel list as the user opens it (a window of its own).
    auto* list = static_cast<QComboBox*>(Channels().GetWidget());
    list->showPopup();
    // The list may not be visible yet when showPopup returns, and a picture taken too early could
    // miss it.
    ASSERT_TRUE(UserInput::WaitUntil([list] { return list->view()->isVisible(); }));
    const QString listShot = QString::fromStdString(::testing::TempDir() + "group_channel_pair_list.png");
    // The opened list lies in a top-level window of its own, which a picture of the dialog would
    // not contain, so that window is grabbed.
    EXPECT_TRUE(list->view()->window()->grab().save(listShot));
    list->hidePopup();
}

} // namespace
