// The group kind combo of the group information pane: the kinds a radio
// offers, the stored kind shown, a chosen kind stored, and a group without
// channels shown again without its warning.
#include "ZoneInfoFixture.h"

#include "data/fields/settings/FlashAreaFields.h"
#include "data/groups/ZoneQueries.h"
#include "groups/MainPaneOptionTables.h"

namespace {

using GroupStatusComboTest = ZoneInfoFixture;

constexpr std::size_t kHeaderCode = 519;
constexpr std::size_t kSixteenMembersFlag = 4768; // bits 4-5

void SetLtrRfMembers(RadioDataImage* image, int zone, int count) {
    for (int slot = 0; slot < 32; ++slot)
        SetLtrRfZoneMember(image, zone, slot, slot < count ? static_cast<std::uint32_t>(100 + slot) : 0xFFFF);
}

std::vector<std::uint32_t> LtrRfMembers(const RadioDataImage* image, int zone) {
    std::vector<std::uint32_t> members;
    for (int slot = 0; slot < 32; ++slot)
        members.push_back(GetLtrRfZoneMember(image, zone, slot));
    return members;
}

TEST_F(GroupStatusComboTest, TheKindsOfferedAndTheStoredKindShown) {
    const std::vector<std::string> withTrunk{"Conventional", "LTR", "ZQ-Trunk", "Digital Search"};
    const std::vector<std::string> withoutTrunk{"Conventional", "LTR", "Digital Search"};
    struct Case {
        std::uint8_t headerCode;
        std::uint8_t storedKind;
        std::vector<std::string> items;
        std::string shown;
    };
    const Case cases[] = {
        {131, 4, withTrunk, "ZQ-Trunk"},
        {132, 6, withTrunk, "Digital Search"},
        {130, 4, withoutTrunk, ""},
        {0, 0, withoutTrunk, "Conventional"},
        {0xFF, 6, withoutTrunk, "Digital Search"},
        {131, 1, withTrunk, "LTR"},
        {0, 1, withoutTrunk, "LTR"},
        {131, 2, withTrunk, ""}, // Passport and CB are never offered here
        {131, 3, withTrunk, ""},
        {131, 5, withTrunk, ""},
        {131, 7, withTrunk, ""},
        {131, 0xFF, withTrunk, ""},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.headerCode) + " / " + std::to_string(c.storedKind));
        Byte(kHeaderCode) = c.headerCode;
        SetZoneStatus(image, 1, c.storedKind);
        pane.SelectZone(1);
        EXPECT_EQ(Items(pane.KindCombo()), c.items);
        EXPECT_EQ(pane.KindCombo().GetWindowText(), c.shown);
        EXPECT_EQ(pane.KindCombo().GetLastKind(), GetZoneKind(1, image));
        // Only the kinds the main window switches on change its panes.
        EXPECT_EQ(host.log.back(), "kind " + std::to_string(GetZoneKind(1, image)));
    }
}

TEST_F(GroupStatusComboTest, AChosenKindIsStoredAndTheLtrRfMembersPackedOnlyWhenTheyMust) {
    Byte(kHeaderCode) = 131;
    SetLtrRfMembers(image, 0, 20);
    Open();
    GroupStatusCombo& kind = pane.KindCombo();
    const std::vector<std::uint32_t> twenty = LtrRfMembers(image, 0);

    kind.SelectKey(6);
    host.log.clear();
    EXPECT_EQ(kind.OnSelChange(), 1);
    EXPECT_EQ(GetZoneKind(0, image), 6);
    EXPECT_EQ(host.log.front(), "kind 6");
    EXPECT_EQ(LtrRfMembers(image, 0), twenty) << "neither kind 4 nor the sixteen-member flag";

    // An LTR group: the main window shows the LTR panes.
    kind.SelectKey(1);
    host.log.clear();
    kind.OnSelChange();
    EXPECT_EQ(GetZoneKind(0, image), 1);
    EXPECT_EQ(host.log.front(), "kind 1");
    EXPECT_EQ(LtrRfMembers(image, 0), twenty);

    kind.SelectKey(4);
    kind.OnSelChange();
    EXPECT_EQ(GetZoneKind(0, image), 4);
    const std::vector<std::uint32_t> packed = LtrRfMembers(image, 0);
    EXPECT_EQ(std::count(packed.begin(), packed.end(), 0xFFFFu), 16);
    EXPECT_EQ(packed[15], 115u);

    // The kind last stored again writes nothing.
    SetZoneStatus(image, 0, 0);
    host.log.clear();
    kind.OnSelChange();
    EXPECT_EQ(GetZoneKind(0, image), 0);
    EXPECT_TRUE(host.log.empty());

    // The sixteen-member flag packs whatever the kind.
    SetLtrRfMembers(image, 0, 20);
    Byte(kSixteenMembersFlag) = 0x10;
    kind.SelectKey(0);
    kind.OnSelChange();
    EXPECT_EQ(GetZoneKind(0, image), 0);
    EXPECT_EQ(LtrRfMembers(image, 0), packed);
}

// The panes showing the data again (an edit of them undone) show the group
// without choosing it: no warning of its missing channels, the kind applied
// all the same. Chosen afterwards, the group warns again.
TEST_F(GroupStatusComboTest, AGroupWithoutChannelsShownAgainWarnsOfNothing) {
    Open();
    SetGroupMemberCount(image, 1, 0);
    {
        const GroupStatusCombo::ShowingAgain again;
        pane.SelectZone(1);
    }
    EXPECT_TRUE(messageBoxes.Records().empty());
    EXPECT_EQ(host.log.back(), "kind 0");
    messageBoxes.Answer(IDOK);
    pane.SelectZone(1);
    ASSERT_EQ(messageBoxes.Records().size(), 1u);
    EXPECT_EQ(messageBoxes.Last().text, "Set CH Count in Group Allocation window.");
}

} // namespace
