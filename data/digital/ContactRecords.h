#pragma once
// The DMR contacts the contact list shows (numbers 1 to 32) and the rules
// by which its cells are read from and stored into the records. Every
// store changes only the field it names; a value the rule refuses leaves
// the record as it was.
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <string>

constexpr int kContactListRows = 32;
constexpr int kContactNameWidth = 8;
constexpr std::uint32_t kContactNoCallId = 0xFFFFFFFF;
constexpr std::uint32_t kContactAllCallId = 0xFFFFFF;
constexpr std::uint32_t kContactHighestCallId = 16776415;
constexpr int kContactTypeGroup = 0;
constexpr int kContactTypePrivate = 1;
constexpr int kContactTypeAllCall = 2;
constexpr int kContactNoType = 3;
// The tag number an unnamed contact of row r (1-32) gets: 1290 + r.
constexpr int kContactFirstTag = 1290;

// The raw fields of contact row r (1-based; record r - 1).
std::uint32_t ContactCallId(const RadioDataImage* image, int row);
int ContactTxIdType(const RadioDataImage* image, int row);
int ContactToneType(const RadioDataImage* image, int row);

// The row's tag number; an unnamed contact (3968 or above) first gets 1290 + row.
int EnsureContactTag(RadioDataImage* image, int row);
// The name of the row's tag, cut or padded with blanks to 8 characters
// (8 blanks without a tag).
std::string ContactNameText(const RadioDataImage* image, int row);

// The call ID cell: empty for 0 and 0xFFFFFFFF, 16777215 for an All Call
// contact whatever is stored.
std::string ContactCallIdText(const RadioDataImage* image, int row);

// The name as typed or pasted: filtered through the tag rule and cut to
// the 8 characters the field shows, then written into the row's tag (0xFF
// after it). A text the tag rule cannot code stores nothing.
void StoreContactName(RadioDataImage* image, int row, const std::string& text);
// Bits 0-1 of the flags become the type (3 above 2), the other bits stay;
// leaving All Call empties the call ID.
void StoreContactTxIdType(RadioDataImage* image, int row, int type);
// The text's leading decimal number (0 when there is none). An All Call
// contact takes only 16777215; otherwise an empty text empties the call ID
// and 1 to 16776415 is stored; anything else changes nothing.
void StoreContactCallId(RadioDataImage* image, int row, const std::string& text);
// Tone 0 ("-") to 10 ("J").
void StoreContactTone(RadioDataImage* image, int row, int tone);

// The flag bit 2 the radio keeps and the list clears when the user changed the row.
bool IsContactEditedFlagSet(const RadioDataImage* image, int row);
void ClearContactEditedFlag(RadioDataImage* image, int row);
