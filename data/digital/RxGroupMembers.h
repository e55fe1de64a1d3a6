#pragma once
// The members of the RX group lists as the RX group list edits them:
// groups 1-16, slots 0-7 of each (of 16), a member being a contact number
// 1-32 stored as its record index, 0xFFFF an empty slot. A contact may
// stand once in a group; the duplicate test looks at all 16 slots.
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <vector>

constexpr int kRxGroupShownGroups = 16;
constexpr int kRxGroupShownSlots = 8;
constexpr int kRxGroupSlots = 16;
constexpr int kRxGroupHighestMember = 32;
constexpr std::uint32_t kRxGroupEmptySlot = 0xFFFF;

// The raw slot value of group g (1-32).
std::uint32_t RxGroupSlot(const RadioDataImage* image, int group, int slot);
// The contact the slot shows: its number when the slot names a valid
// group contact, else 0 (an empty row).
int ShownRxGroupMember(const RadioDataImage* image, int group, int slot);
// No slot of the group but the excluded one holds the value; 0xFFFF is always free.
bool IsRxGroupMemberFree(const RadioDataImage* image, int group, std::uint32_t value, int excludedSlot = -1);
// Contact number n into the slot: 1-32 as n - 1, anything else empties the
// slot; with the duplicate test a member the group already holds is not
// stored. False when nothing was written.
bool StoreRxGroupMember(RadioDataImage* image, int group, int slot, long long number, bool duplicateTest);
// Contacts dropped on the slot, one slot each while slots are left among the
// shown ones: a valid group contact the group lacks is stored, one it holds
// keeps the slot as it was, any other number empties the slot.
void DropRxGroupMembers(RadioDataImage* image, int group, int slot, const std::vector<int>& numbers);
// Removes the member of each slot (last first): the shown members below
// move up one slot and the last shown slot becomes empty; slots 8-15 stay.
void DeleteRxGroupMembers(RadioDataImage* image, int group, const std::vector<int>& shownSlots);
