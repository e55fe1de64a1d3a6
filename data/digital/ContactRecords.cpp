/*
 * Translates between the cells of a contact row and the fields of its record. The readers,
 * EnsureContactTag and ClearContactEditedFlag use the row unchecked, so it must be valid; the
 * Store functions ignore rows outside 1-32. A name is not kept in the record, which holds only the
 * number of a tag whose text is the name. The type governs the call ID, so when both change the
 * type must be stored first: leaving All Call wipes the ID, and the ID limits depend on the type.
 */
#include "data/digital/ContactRecords.h"

#include "data/fields/settings/RecordAreaFields.h"
#include "data/image/QVTagString.h"
#include "data/image/TagNames.h"
#include "data/image/TagText.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::uint32_t Record(int row) {
    // Row 0 would wrap to 0xFFFFFFFF, which is why the stores test the row before they come here.
    return static_cast<std::uint32_t>(row - 1);
}

bool IsListRow(int row) {
    return row >= 1 && row <= kContactListRows;
}

// The leading decimal number of a text, as the C library reads it; 0 when
// the text starts with none.
long long LeadingNumber(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

} // namespace

std::uint32_t ContactCallId(const RadioDataImage* image, int row) {
    return ReadStoredField(kField_ContactCallId, image->bytes, Record(row));
}

int ContactTxIdType(const RadioDataImage* image, int row) {
    return static_cast<int>(ReadStoredField(kField_ContactTxIdType, image->bytes, Record(row)));
}

int ContactToneType(const RadioDataImage* image, int row) {
    return static_cast<int>(ReadStoredField(kField_ContactToneType, image->bytes, Record(row)));
}

int EnsureContactTag(RadioDataImage* image, int row) {
    auto tag = static_cast<int>(ReadStoredField(kField_ContactTagIndex, image->bytes, Record(row)));
    // Each row has its own number: row 1 gets 1291 and row 32 gets 1322, so rows named this way do
    // not share a tag.
    if (tag >= kCustomTagCount) {
        tag = kContactFirstTag + row;
        SetContactTagIndex(image, row - 1, static_cast<std::uint32_t>(tag));
    }
    return tag;
}

std::string ContactNameText(const RadioDataImage* image, int row) {
    const auto tag = static_cast<int>(ReadStoredField(kField_ContactTagIndex, image->bytes, Record(row)));
    std::uint8_t bytes[kTagNameSize] = {};
    // With no tag the count is 0 and no tag text is read, so the padding alone makes the eight
    // blanks.
    const int count = tag < kCustomTagCount ? GetCustomTagText(image, tag, bytes) : 0;
    return PadText(count, bytes, kContactNameWidth);
}

std::string ContactCallIdText(const RadioDataImage* image, int row) {
    if (ContactTxIdType(image, row) == kContactTypeAllCall)
        return std::to_string(kContactAllCallId);
    const std::uint32_t id = ContactCallId(image, row);
    return id == 0 || id == kContactNoCallId ? std::string() : std::to_string(id);
}

// A blank name gives a row without a tag none.
void StoreContactName(RadioDataImage* image, int row, const std::string& text) {
    if (!IsListRow(row))
        return;
    const auto stored = static_cast<int>(ReadStoredField(kField_ContactTagIndex, image->bytes, Record(row)));
    // Has to precede EnsureContactTag, which writes a tag number at once. A row that already has a
    // tag goes on, so a blank text can replace its name.
    if (stored >= kCustomTagCount && IsBlankTagText(text))
        return;
    const int tag = EnsureContactTag(image, row);
    // The field shows 8 characters: a longer paste is cut here rather than
    // stored whole (9-32) or wiped (over 32).
    const QVTagString coded = QVTagString::FromText(text);
    // The limit applies to the coded bytes, not to the characters of the text passed in.
    const auto count = std::min<std::size_t>(coded.radioBytes.size(), kContactNameWidth);
    SetCustomTagText(image, tag, coded.radioBytes.data(), static_cast<int>(count));
}

void StoreContactTxIdType(RadioDataImage* image, int row, int type) {
    if (!IsListRow(row) || type < 0)
        return;
    // Taken before the write, since the test below needs the type being left.
    const int old = ContactTxIdType(image, row);
    SetContactTxIdType(image, row - 1,
                       static_cast<std::uint32_t>(type > kContactTypeAllCall ? kContactNoType : type));
    // Choosing All Call again keeps the ID. A type of 7 is stored as 3 and also counts as leaving
    // All Call.
    if (old == kContactTypeAllCall && type != kContactTypeAllCall)
        SetContactCallId(image, row - 1, kContactNoCallId);
}

void StoreContactCallId(RadioDataImage* image, int row, const std::string& text) {
    if (!IsListRow(row))
        return;
    // "12ab" counts as 12. A number too long for the type is clamped to its limit and then fails
    // the range tests.
    const long long value = LeadingNumber(text);
    if (ContactTxIdType(image, row) == kContactTypeAllCall) {
        if (value == kContactAllCallId)
            SetContactCallId(image, row - 1, kContactAllCallId);
        return;
    }
    // An empty text also reads as 0, so it is told apart here: it empties the ID, while a typed
    // "0" changes nothing.
    if (text.empty())
        SetContactCallId(image, row - 1, kContactNoCallId);
    else if (value >= 1 && value <= kContactHighestCallId)
        SetContactCallId(image, row - 1, static_cast<std::uint32_t>(value));
}

void StoreContactTone(RadioDataImage* image, int row, int tone) {
    // A negative tone is stopped before the cast, which would turn -1 into 0xFFFFFFFF.
    if (IsListRow(row) && tone >= 0)
        SetContactToneType(image, row - 1, static_cast<std::uint32_t>(tone));
}

bool IsContactEditedFlagSet(const RadioDataImage* image, int row) {
    return ReadStoredField(kField_ContactEditedFlag, image->bytes, Record(row)) != 0;
}

void ClearContactEditedFlag(RadioDataImage* image, int row) {
    SetContactEditedFlag(image, row - 1, 0);
}
