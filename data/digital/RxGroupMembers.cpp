/*
 * Edits the slots of an RX group list by storing one contact, dropping several or deleting some
 * and closing the gap. Callers pass contact numbers, while slots hold the number less one.
 * RxGroupSlot and IsRxGroupMemberFree do not check the group, so their callers must; the functions
 * that edit do. Deletion rebuilds the shown slots from ShownRxGroupMember, so a slot that shows
 * nothing moves up as an empty one.
 */
#include "data/digital/RxGroupMembers.h"

#include "data/digital/ContactQueries.h"
#include "data/fields/signalling/DigitalFields.h"

#include <algorithm>

namespace {

bool IsGroup(int group) {
    return group >= 1 && group <= kRxGroupListCount;
}

bool IsShownSlot(int slot) {
    return slot >= 0 && slot < kRxGroupShownSlots;
}

void WriteSlot(RadioDataImage* image, int group, int slot, std::uint32_t value) {
    SetRxGroupListMember(image, group - 1, slot, value);
}

} // namespace

std::uint32_t RxGroupSlot(const RadioDataImage* image, int group, int slot) {
    return ReadStoredField(kField_RxGroupListMember, image->bytes, static_cast<std::uint32_t>(group - 1),
                           static_cast<std::uint32_t>(slot));
}

int ShownRxGroupMember(const RadioDataImage* image, int group, int slot) {
    if (!IsGroup(group) || slot < 0 || slot >= kRxGroupSlots)
        return 0;
    // An empty slot gives 65536, which is no valid contact number, so it shows as 0.
    const auto number = static_cast<int>(RxGroupSlot(image, group, slot)) + 1;
    return IsValidGroupContact(image, number) ? number : 0;
}

bool IsRxGroupMemberFree(const RadioDataImage* image, int group, std::uint32_t value, int excludedSlot) {
    // Many slots may be empty at once, so this value is exempt from the duplicate search.
    if (value == kRxGroupEmptySlot)
        return true;
    for (int slot = 0; slot < kRxGroupSlots; ++slot) {
        if (slot != excludedSlot && RxGroupSlot(image, group, slot) == value)
            return false;
    }
    return true;
}

bool StoreRxGroupMember(RadioDataImage* image, int group, int slot, long long number, bool duplicateTest) {
    if (!IsGroup(group) || slot < 0 || slot >= kRxGroupSlots)
        return false;
    // Contact 5 is stored as 4, while 0 and 33 both empty the slot. The range is tested before the
    // cast narrows the number.
    const std::uint32_t value = number < 1 || number > kRxGroupHighestMember
                                    ? kRxGroupEmptySlot
                                    : static_cast<std::uint32_t>(number - 1);
    // No slot is excluded, so storing a member again in the slot it already holds also returns
    // false.
    if (duplicateTest && !IsRxGroupMemberFree(image, group, value))
        return false;
    WriteSlot(image, group, slot, value);
    return true;
}

void DropRxGroupMembers(RadioDataImage* image, int group, int slot, const std::vector<int>& numbers) {
    if (!IsGroup(group))
        return;
    for (const int number : numbers) {
        if (!IsShownSlot(slot))
            return;
        if (!IsValidGroupContact(image, number))
            WriteSlot(image, group, slot, kRxGroupEmptySlot);
        else if (IsRxGroupMemberFree(image, group, static_cast<std::uint32_t>(number - 1)))
            WriteSlot(image, group, slot, static_cast<std::uint32_t>(number - 1));
        // Moves on even when nothing was written: dropping 3 and 5 on slot 6 of a group that holds
        // 3 leaves slot 6 and puts 5 in slot 7.
        ++slot;
    }
}

void DeleteRxGroupMembers(RadioDataImage* image, int group, const std::vector<int>& shownSlots) {
    if (!IsGroup(group))
        return;
    std::vector<int> order(shownSlots);
    std::sort(order.begin(), order.end());
    // Going from the highest slot down keeps the remaining slot numbers right: deleting 1 before 3
    // would move the member of slot 3 to slot 2. The slots should be distinct, as a repeated one
    // also removes the member that moved up.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!IsShownSlot(*it))
            continue;
        // The duplicate test is off because the member being moved still stands in the next slot
        // and would be refused.
        for (int slot = *it; slot < kRxGroupShownSlots - 1; ++slot)
            StoreRxGroupMember(image, group, slot, ShownRxGroupMember(image, group, slot + 1), false);
        WriteSlot(image, group, kRxGroupShownSlots - 1, kRxGroupEmptySlot);
    }
}
