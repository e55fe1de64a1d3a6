/*
 * Converts between the stored fields of a call and the texts of a grid row, and holds the ID rules
 * for each call type. LoadCallRow builds a whole row, and StoreCallRow sends its stored columns
 * one by one through StoreCallCell. The ID functions pass their type key through
 * EffectiveCallType, so a type without an option follows the individual rules. Ack and system
 * flags are stored inverted, and both directions must keep that.
 */
#include "signalling/sdl1200/Sdl1200CallCodec.h"

#include "data/fields/signalling/Sdl1200CallFields.h"
#include "platform/sys/core/TextUtil.h"
#include "signalling/sdl1200/Sdl1200CallOptionTables.h"

#include <cctype>
#include <optional>

namespace sdl1200call {

namespace {

constexpr int kIdDigits = 4;
constexpr int kGroupIdDigits = 3;
constexpr std::uint32_t kIdMax = 0xFFFF;
constexpr std::uint32_t kIndividualFirst = 0x0001;
constexpr std::uint32_t kIndividualLast = 0xDFFF;
constexpr std::uint32_t kGroupFirst = 0xE001;
constexpr std::uint32_t kGroupLast = 0xEFFF;
constexpr std::uint32_t kAllCallId = 0xFFFF;
// Stored values the lists never hold: a type of 3, a ring tone above 15.
constexpr int kNoKey = 255;
// The two limits are tested differently: a type must be below this one, while a ring tone may
// equal the next.
constexpr std::uint32_t kTypeMax = 3;
constexpr std::uint32_t kRingToneLookupMax = 15;

std::optional<std::uint32_t> ParseHex(const std::string& text) {
    // Eight hex digits just fill 32 bits, so the sum below cannot overflow.
    if (text.empty() || text.size() > 8)
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string OptionCellText(const OptionItem* table, int key) {
    return GetOptionLabelOrEmpty(table, key);
}

} // namespace

int CallTypeOfLabel(const std::string& label) {
    return FindOptionKeyByLabel(Sdl1200CallTypeOptions().data(), label);
}

int EffectiveCallType(int typeKey) {
    return FindOptionRowByKey(Sdl1200CallTypeOptions().data(), typeKey) < 0 ? kIndividual : typeKey;
}

std::string FormatCallId(int typeKey, const std::string& text) {
    const int type = EffectiveCallType(typeKey);
    if (type == kAllCall)
        return "FFFF";
    // Padding in front and then keeping the last four characters handles short and long input
    // alike: "1a" becomes "001A". For a group the first digit is then replaced, so "123" becomes
    // "E123".
    std::string id = "0000" + Upper(text);
    id = id.substr(id.size() - kIdDigits);
    if (type == kGroup)
        id[0] = 'E';
    return id;
}

bool CallIdFits(int typeKey, const std::string& idText) {
    const std::optional<std::uint32_t> value = ParseHex(idText);
    if (!value)
        return false;
    // The ranges leave gaps: E000 and F000 fit no type, and 0000 is not a valid individual ID.
    switch (EffectiveCallType(typeKey)) {
    case kGroup:
        return *value >= kGroupFirst && *value <= kGroupLast;
    case kAllCall:
        return *value == kAllCallId;
    default:
        return *value >= kIndividualFirst && *value <= kIndividualLast;
    }
}

std::string CallIdEditText(int typeKey, const std::string& idText) {
    if (EffectiveCallType(typeKey) != kGroup || idText.size() <= kGroupIdDigits)
        return idText;
    // Undoes the group prefix of FormatCallId for editing: "E123" gives "123". Text of three
    // characters or fewer has no prefix to remove.
    return idText.substr(idText.size() - kGroupIdDigits);
}

int CallIdEditLength(int typeKey) {
    return EffectiveCallType(typeKey) == kGroup ? kGroupIdDigits : kIdDigits;
}

int FilterCallIdKey(int key) {
    // The range is tested first because isxdigit is undefined for values outside unsigned char. A
    // result of 0 means the key is refused.
    if (key < 0 || key > 0x7F || !std::isxdigit(key))
        return 0;
    return std::toupper(key);
}

std::string CheckCellText(bool set) {
    return set ? kCheckSetText : kCheckClearText;
}

bool IsCheckCellSet(const std::string& text) {
    // Anything but the clear text counts as set, an empty string included.
    return text != kCheckClearText;
}

CallRow LoadCallRow(RadioDataImage* image, int n) {
    CallRow row;
    row.text[kNumberColumn] = std::to_string(n + 1);
    row.vacant = GetSdl1200CallVacant(image, n) != 0;
    row.text[kTagColumn] = GetSdl1200CallName(image, n);
    const std::uint32_t type = GetSdl1200CallType(image, n);
    // An unknown type gives an empty type cell, and FormatCallId then shows the ID as an
    // individual one.
    const int typeKey = type >= kTypeMax ? kNoKey : static_cast<int>(type);
    row.text[kTypeColumn] = OptionCellText(Sdl1200CallTypeOptions().data(), typeKey);
    row.text[kIdColumn] = FormatCallId(typeKey, FormatString("%x", GetSdl1200CallId(image, n)));
    row.text[kAckColumn] = CheckCellText(GetSdl1200CallAckOff(image, n) == 0);
    const std::uint32_t tone = GetSdl1200CallRingTone(image, n);
    row.text[kRingToneColumn] = OptionCellText(Sdl1200RingToneOptions().data(),
                                               tone > kRingToneLookupMax ? kNoKey : static_cast<int>(tone));
    const std::uint32_t mask = GetSdl1200CallSystemMask(image, n);
    // A set bit shows as a clear check: with mask 4 the third system is off and the others are on.
    for (int j = 0; j < kSystems; ++j)
        row.text[kFirstSystemColumn + j] = CheckCellText((mask >> j & 1U) == 0);
    return row;
}

void StoreCallCell(RadioDataImage* image, int n, int column, const std::string& text) {
    if (column == kIdColumn) {
        // Text that is not hex leaves the stored ID alone, while a number over FFFF, such as
        // "10000", is stored as 0.
        if (const std::optional<std::uint32_t> id = ParseHex(text))
            SetSdl1200CallId(image, n, *id > kIdMax ? 0 : *id);
    } else if (column == kTagColumn) {
        SetSdl1200CallName(image, n, text);
    } else if (column == kTypeColumn) {
        // A label without an option leaves the stored type unchanged.
        if (const int type = CallTypeOfLabel(text); type >= 0)
            SetSdl1200CallType(image, n, static_cast<std::uint32_t>(type));
    } else if (column == kAckColumn) {
        SetSdl1200CallAckOff(image, n, IsCheckCellSet(text) ? 0 : 1);
    } else if (column == kRingToneColumn) {
        if (const int tone = FindOptionKeyByLabel(Sdl1200RingToneOptions().data(), text); tone >= 0)
            SetSdl1200CallRingTone(image, n, static_cast<std::uint32_t>(tone));
    } else if (column >= kFirstSystemColumn && column < kColumns) {
        // A set bit leaves the system out of the call.
        const std::uint32_t bit = 1U << (column - kFirstSystemColumn);
        const std::uint32_t mask = GetSdl1200CallSystemMask(image, n);
        // Changes one bit and keeps the rest: with mask 5, checking the third system gives 1, and
        // clearing the second gives 7.
        SetSdl1200CallSystemMask(image, n, IsCheckCellSet(text) ? mask & ~bit : mask | bit);
    }
}

void StoreCallRow(RadioDataImage* image, int n, const CallRow& row) {
    // Goes by kStoredColumns alone; the vacant flag that LoadCallRow reads is not written here.
    for (const int column : kStoredColumns)
        StoreCallCell(image, n, column, row.text[static_cast<std::size_t>(column)]);
}

} // namespace sdl1200call
