// The RX group members as the RX group list stores, drops and deletes them.
#include "data/digital/RxGroupMembers.h"

#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kGroups = 214912;
constexpr std::size_t kContacts = 125408;
constexpr std::uint16_t kEmpty = 0xFFFF;

class RxGroupMembersTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(image->bytes + kGroups, 0xFF, 32 * 32);
        for (int n = 1; n <= 128; ++n)
            SetContact(n, 0, 100 + static_cast<std::uint32_t>(n));
    }
    void SetContact(int n, std::uint8_t type, std::uint32_t id) {
        std::uint8_t* record = image->bytes + kContacts + 8 * static_cast<std::size_t>(n - 1);
        std::memcpy(record, &id, 4);
        record[4] = type;
    }
    std::uint16_t Slot(int group, int k) const {
        const std::uint8_t* slot = image->bytes + kGroups + 32 * static_cast<std::size_t>(group - 1) + 2 * k;
        return static_cast<std::uint16_t>(slot[0] | slot[1] << 8);
    }
    void SetSlot(int group, int k, std::uint16_t value) {
        std::uint8_t* slot = image->bytes + kGroups + 32 * static_cast<std::size_t>(group - 1) + 2 * k;
        slot[0] = static_cast<std::uint8_t>(value);
        slot[1] = static_cast<std::uint8_t>(value >> 8);
    }
    std::vector<std::uint16_t> Slots(int group) const {
        std::vector<std::uint16_t> slots;
        for (int k = 0; k < 16; ++k)
            slots.push_back(Slot(group, k));
        return slots;
    }

    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
};

TEST_F(RxGroupMembersTest, StoringAMemberTakesNumbersOneToThirtyTwoOnceEach) {
    const struct {
        long long number;
        bool duplicateTest;
        bool stored;
        std::uint16_t slot;
    } cases[] = {
        {5, true, true, 4},       // a new member
        {7, true, false, 2},      // already in slot 9: refused, the old member stays
        {7, false, true, 6},      // without the test a second copy is written
        {0, true, true, kEmpty},  // empty text
        {33, true, true, kEmpty}, // beyond the list's contacts
        {-4, true, true, kEmpty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        SetSlot(3, 2, 2);
        SetSlot(3, 9, 6);
        EXPECT_EQ(StoreRxGroupMember(image, 3, 2, c.number, c.duplicateTest), c.stored);
        EXPECT_EQ(Slot(3, 2), c.slot);
    }
    // Emptying a slot is never a duplicate.
    SetSlot(3, 0, kEmpty);
    EXPECT_TRUE(StoreRxGroupMember(image, 3, 1, 0, true));
}

TEST_F(RxGroupMembersTest, ShownMembersAreValidGroupContactsOnly) {
    SetContact(4, 1, 100); // private
    SetContact(6, 0, 0);   // no call ID
    SetSlot(2, 0, 2);      // contact 3
    SetSlot(2, 1, 3);      // contact 4
    SetSlot(2, 2, 5);      // contact 6
    SetSlot(2, 3, 99);     // contact 100: shown although past 32
    SetSlot(2, 4, 200);
    const int expected[] = {3, 0, 0, 100, 0, 0};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(ShownRxGroupMember(image, 2, k), expected[k]) << k;
}

TEST_F(RxGroupMembersTest, DroppedContactsFillSlotsFromTheDropRowUntilTheEighth) {
    SetContact(9, 1, 100); // private: empties its slot
    SetSlot(4, 3, 2);      // contact 3 already in the group
    SetSlot(4, 7, 40);
    DropRxGroupMembers(image, 4, 6, {2, 3, 4});
    EXPECT_EQ(Slot(4, 6), 1);  // contact 2
    EXPECT_EQ(Slot(4, 7), 40); // the duplicate 3 keeps the slot as it was
    EXPECT_EQ(Slot(4, 8), kEmpty);
    EXPECT_FALSE(IsRxGroupMemberFree(image, 4, 1));

    DropRxGroupMembers(image, 4, 0, {9, 5});
    EXPECT_EQ(Slot(4, 0), kEmpty);
    EXPECT_EQ(Slot(4, 1), 4);
}

TEST_F(RxGroupMembersTest, DeletingMovesTheShownMembersUpAndLeavesTheHiddenSlots) {
    for (int k = 0; k < 16; ++k)
        SetSlot(5, k, static_cast<std::uint16_t>(k));
    DeleteRxGroupMembers(image, 5, {2});
    EXPECT_EQ(Slots(5),
              (std::vector<std::uint16_t>{0, 1, 3, 4, 5, 6, 7, kEmpty, 8, 9, 10, 11, 12, 13, 14, 15}));

    // Two rows at once: each goes, the rows between them move once.
    for (int k = 0; k < 8; ++k)
        SetSlot(6, k, static_cast<std::uint16_t>(k));
    DeleteRxGroupMembers(image, 6, {1, 5});
    const std::vector<std::uint16_t> values = Slots(6);
    EXPECT_EQ(std::vector<std::uint16_t>(values.begin(), values.begin() + 8),
              (std::vector<std::uint16_t>{0, 2, 3, 4, 6, 7, kEmpty, kEmpty}));
}

} // namespace
