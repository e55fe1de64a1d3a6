#pragma once
// The DMR contact list (128 records), the 32 RX group lists that name
// contacts, and the option tables the screens build from them.
#include "data/image/RadioDataImage.h"
#include "share/tables/OptionItem.h"

#include <cstdint>
#include <string>

constexpr int kContactCount = 128;
constexpr int kRxGroupListCount = 32;

// A contact record that holds a contact: number 0-127, TX ID type 0-2 and a
// call ID other than 0 and 0xFFFFFFFF.
bool IsContactInUse(const RadioDataImage* image, std::uint32_t contact);
// Contact number n (1-128) is a group contact with a call ID: the only
// kind an RX group list may hold.
bool IsValidGroupContact(const RadioDataImage* image, int number);
// The channel's contact is a group call (TX ID type 0); false without an image.
bool IsChannelContactGroupCall(int channel, const RadioDataImage* image);
// Every entry naming contact n (1-based; the lists hold n - 1) becomes empty.
void RemoveContactFromRxGroups(int contact, RadioDataImage* image);
// One of the first 15 entries of RX group list g is 32 or less: the list exists.
bool HasLowEntry(int list, const RadioDataImage* image);

// "%-3d:%s" of n + 1 and the contact's tag in 8 characters (blanks when the
// contact has no tag).
void FormatContactLabel(const RadioDataImage* image, std::string* text, int contact);
// destination = {0xFFFF, "Disable"}, then the source rows up to its end or
// limit rows, each labelled with FormatContactLabel of its key, then the end
// row. Returns the number of source rows copied.
int BuildOptionTableWithDisable(OptionTable* destination, const OptionItem* source, int limit,
                                const RadioDataImage* image);
// The source rows (at most 25), each labelled "%-3d:" with its number and
// the text message of its index padded to 32 characters, then the end row.
// Returns the number of rows copied.
int BuildTextMessageOptionTable(const OptionItem* source, const RadioDataImage* image,
                                OptionTable* destination);
