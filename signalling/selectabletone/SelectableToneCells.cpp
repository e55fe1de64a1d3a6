/*
 * Converts selectable tone entries between the flash-area fields of the radio image and the text
 * of the grid's cells, and filters what is typed into them. The column picks the table and the
 * side; tones are read through ReadSide, and edited text goes through ParseTone and WriteSide,
 * with MirrorToEncode passing a decode change on to the encode side. Formatting and parsing have
 * to agree, because StoreSelectableToneCell compares the new text with the formatted one to decide
 * whether to write.
 */
#include "signalling/selectabletone/SelectableToneCells.h"

#include "channels/options/ChannelRadioOptionTables.h"
#include "channels/popups/SubAudioCodeList.h"
#include "data/fields/settings/FlashAreaFields.h"
#include "platform/sys/core/CodePage.h"
#include "platform/sys/core/TextUtil.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::uint32_t kTypeNone = 0;
constexpr std::uint32_t kTypeCtcss = 1;
constexpr std::uint32_t kTypeDcs = 2;
constexpr std::uint32_t kTypeDcsInverted = 3;
constexpr std::uint32_t kFirstCtcssTone = 670;
constexpr std::uint32_t kFirstDcsCode = 023;
constexpr std::uint32_t kErasedCode = 0xFFFF;
// Enough digits to pass every range; more only hold the value there.
constexpr std::uint32_t kParseCeiling = 1000000;
constexpr std::size_t kPrefixLength = 2;
constexpr std::size_t kDcsTextLimit = 6;
constexpr short kBackspace = 8;
constexpr short kTab = 9;
constexpr short kEnter = 13;
constexpr short kEscape = 27;

using TagReader = std::string (*)(const RadioDataImage*, int);
using TagWriter = int (*)(RadioDataImage*, int, const std::string&);

// The fields of one table's entries, through the flash-area accessors.
struct TableFields {
    RowFieldGetter getEncodeType, getDecodeType, getBFlag, getEncodeCode, getDecodeCode;
    RowFieldSetter setEncodeType, setDecodeType, setBFlag, setEncodeCode, setDecodeCode;
    TagReader getTag;
    TagWriter setTag;
};

// Index 0 serves columns 1 to 3 and index 1 columns 4 to 6, as SelectableToneTableOf returns it.
// The initialisers go by position, so they must keep the member order of TableFields, with the
// encode type and code ahead of the decode ones.
const TableFields kTables[2] = {
    {GetFlashB82Byte3Bits6to7, GetFlashB82Byte3Bits2to3, GetFlashB82Byte3Bit0, GetFlashB82U16At4,
     GetFlashB82U16At6, SetFlashB82Byte3Bits6to7, SetFlashB82Byte3Bits2to3, SetFlashB82Byte3Bit0,
     SetFlashB82U16At4, SetFlashB82U16At6, ReadToneTag, WriteToneTag},
    {GetFlashB82Byte259Bits6to7, GetFlashB82Byte259Bits2to3, GetFlashB82Byte259Bit0, GetFlashB82U16At260,
     GetFlashB82U16At262, SetFlashB82Byte259Bits6to7, SetFlashB82Byte259Bits2to3, SetFlashB82Byte259Bit0,
     SetFlashB82U16At260, SetFlashB82U16At262, ReadToneTag2, WriteToneTag2},
};

// One side of an entry. The code is in tenths of a hertz for CTCSS, so 670 is 67.0, and the plain
// number for DCS, so octal 023 is 19. The B flag only matters on a decode side of type 3.
struct Tone {
    std::uint32_t type = kTypeNone;
    std::uint32_t code = 0;
    std::uint32_t bFlag = 0;
};

const TableFields& Fields(int column) {
    return kTables[SelectableToneTableOf(column)];
}

// An erased code word (no tone code comes near it) is a side nobody set:
// no tone.
Tone ReadSide(const RadioDataImage* image, int column, int entry) {
    const TableFields& f = Fields(column);
    const Tone tone =
        IsSelectableToneDecodeColumn(column)
            ? Tone{f.getDecodeType(image, entry), f.getDecodeCode(image, entry), f.getBFlag(image, entry)}
            : Tone{f.getEncodeType(image, entry), f.getEncodeCode(image, entry), 0};
    // The whole tone is replaced, not just the code, so the stored type of an erased side has no
    // effect.
    return tone.code == kErasedCode ? Tone{} : tone;
}

void WriteSide(RadioDataImage* image, int column, int entry, const Tone& tone) {
    const TableFields& f = Fields(column);
    if (IsSelectableToneDecodeColumn(column)) {
        f.setDecodeType(image, entry, tone.type);
        f.setDecodeCode(image, entry, tone.code);
        f.setBFlag(image, entry, tone.bFlag);
        return;
    }
    f.setEncodeType(image, entry, tone.type);
    f.setEncodeCode(image, entry, tone.code);
}

// The encode side takes the decode side's tone; the B flag has no place
// there, so a "B" decode gives a normal DCS encode.
void MirrorToEncode(RadioDataImage* image, int decodeColumn, int entry, const Tone& decode) {
    // The encode column stands directly right of its decode column in both tables: 2 to 3 and 5 to
    // 6.
    WriteSide(image, decodeColumn + 1, entry, {decode.bFlag ? kTypeDcs : decode.type, decode.code, 0});
}

const OptionItem* TypeRows() {
    return SubAudioTypeOptions().data();
}

// The row of the type list whose label starts as the text does (its first
// two characters); -1 when none does.
int TypeRowOfText(const std::string& text) {
    const OptionItem* rows = TypeRows();
    // Lengths count in the comparison: a one-character text matches no label of two or more
    // characters.
    for (int i = 0; rows[i].key != kOptionEnd; ++i)
        if (rows[i].label.compare(0, kPrefixLength, text, 0, kPrefixLength) == 0)
            return i;
    return -1;
}

char LabelInitial(std::uint32_t type) {
    const std::string label = GetOptionLabel(TypeRows(), static_cast<int>(type));
    return label.empty() ? '\0' : label[0];
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

// The decimal number at the start of the text in tenths, the further
// decimals cut off; "," counts as the decimal point as "." does.
std::uint32_t ParseTenths(std::string_view text) {
    std::uint32_t whole = 0;
    std::size_t i = 0;
    // The cap is applied at each digit, so a long run of digits cannot overflow: the largest step
    // is 1000000 * 10 + 9.
    for (; i < text.size() && IsDigit(text[i]); ++i)
        whole = std::min(whole * 10 + static_cast<std::uint32_t>(text[i] - '0'), kParseCeiling);
    std::uint32_t tenth = 0;
    // "88.55" gives 88 * 10 + 5 = 885; a separator without a digit behind it adds no tenth.
    if (i + 1 < text.size() && (text[i] == '.' || text[i] == ',') && IsDigit(text[i + 1]))
        tenth = static_cast<std::uint32_t>(text[i + 1] - '0');
    return whole * 10 + tenth;
}

// "023N" gives 2 * 8 + 3 = 19, as the first character that is no octal digit ends the number.
std::uint32_t ParseOctal(std::string_view text) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < text.size() && IsOctalDigit(text[i]); ++i)
        value = std::min(value * 8 + static_cast<std::uint32_t>(text[i] - '0'), kParseCeiling);
    return value;
}

// Turns a cell's text back into a tone; a text with an unknown type prefix becomes no tone with
// code 0.
Tone ParseTone(const std::string& text, bool decode) {
    const int row = TypeRowOfText(text);
    Tone tone;
    tone.type = row < 0 ? kTypeNone : static_cast<std::uint32_t>(TypeRows()[row].key);
    const std::string_view rest =
        text.size() > kPrefixLength ? std::string_view(text).substr(kPrefixLength) : std::string_view();
    if (tone.type == kTypeCtcss) {
        // Without digits the parse gives 0, which the clamp raises to the lowest tone.
        tone.code = std::clamp(ParseTenths(rest), kLowestCtcssTone, kHighestCtcssTone);
    } else if (tone.type == kTypeDcs) {
        tone.code = std::min(ParseOctal(rest), kHighestDcsCode);
        const char last = text.back();
        if (last == 'B' && decode) {
            tone.type = kTypeDcsInverted;
            tone.bFlag = 1;
        } else if (last == 'I') {
            tone.type = kTypeDcsInverted;
        }
    }
    return tone;
}

std::uint32_t FirstCode(std::uint32_t type) {
    switch (type) {
    case kTypeCtcss:
        return kFirstCtcssTone;
    case kTypeDcs:
        return kFirstDcsCode;
    default:
        return 0;
    }
}

// Returns the key to insert, lower case raised to upper, or 0 to drop it.
short FilterTagKey(short key) {
    static constexpr std::string_view kSigns = "_ <>+-*/%";
    const char c = static_cast<char>(key);
    if (key < 0 || key >= 128)
        return 0;
    if (c >= 'a' && c <= 'z')
        return static_cast<short>(c - 'a' + 'A');
    if (IsDigit(c) || (c >= 'A' && c <= 'Z') || (c != '\0' && kSigns.find(c) != std::string_view::npos))
        return key;
    return 0;
}

short FilterToneKey(int column, short key, const std::string& editText, int caret, int selected,
                    std::string* prefix) {
    if (key >= 'a' && key <= 'z')
        key = static_cast<short>(key - 'a' + 'A');
    if (key < 0 || key >= 128)
        return 0;
    const char c = static_cast<char>(key);
    // Within the prefix no key is inserted as typed. The initial of a type's label hands back the
    // whole label instead, which the dialog puts in place of the edit text with the caret behind
    // it.
    if (caret < static_cast<int>(kPrefixLength)) {
        for (const std::uint32_t type : {kTypeCtcss, kTypeDcs})
            if (c == LabelInitial(type))
                *prefix = GetOptionLabel(TypeRows(), static_cast<int>(type));
        return 0;
    }
    if (!editText.empty() && editText[0] == LabelInitial(kTypeDcs)) {
        const std::string_view allowed = IsSelectableToneDecodeColumn(column)
                                             ? std::string_view("01234567NIB")
                                             : std::string_view("01234567NI");
        // Selected characters are about to be replaced by the key, so they do not count toward the
        // limit: a two-character prefix, three digits and a letter.
        const std::size_t unselected =
            editText.size() - std::min(editText.size(), static_cast<std::size_t>(std::max(selected, 0)));
        if (unselected >= kDcsTextLimit)
            return 0;
        if (allowed.find(c) == std::string_view::npos)
            return 0;
        // Positions 2 to 4 take the octal digits and later ones the polarity letter: at caret 3 a
        // 7 passes and an N is dropped.
        return (caret <= 4) == IsOctalDigit(c) ? key : 0;
    }
    // The first position behind the prefix and position 6, the tenth in a tone such as 100.0, take
    // no separator.
    if (caret == 2 || caret == 6)
        return IsDigit(c) ? key : 0;
    return IsDigit(c) || c == '.' || c == ',' ? key : 0;
}

} // namespace

bool IsSelectableToneTagColumn(int column) {
    return column == 1 || column == 4;
}

bool IsSelectableToneDecodeColumn(int column) {
    return column == 2 || column == 5;
}

bool IsSelectableToneEncodeColumn(int column) {
    return column == 3 || column == 6;
}

bool IsSelectableToneColumn(int column) {
    return IsSelectableToneDecodeColumn(column) || IsSelectableToneEncodeColumn(column);
}

int SelectableToneTableOf(int column) {
    return column >= 4 ? 1 : 0;
}

std::string FormatSelectableToneCell(const RadioDataImage* image, int column, int entry) {
    if (IsSelectableToneTagColumn(column))
        return Fields(column).getTag(image, entry);
    if (!IsSelectableToneColumn(column))
        return {};
    const Tone tone = ReadSide(image, column, entry);
    // Both DCS types show the DCS label; the letter at the end tells them apart, and ParseTone
    // reads it back.
    const std::string prefix =
        GetOptionLabel(TypeRows(), static_cast<int>(tone.type == kTypeDcsInverted ? kTypeDcs : tone.type));
    switch (tone.type) {
    case kTypeCtcss:
        return prefix + FormatString("%.1f", tone.code / 10.0);
    case kTypeDcs:
        return prefix + FormatString("%03o%s", tone.code, "N");
    case kTypeDcsInverted:
        return prefix + FormatString("%03o%s", tone.code,
                                     IsSelectableToneDecodeColumn(column) && tone.bFlag ? "B" : "I");
    default:
        return prefix;
    }
}

// One unacceptable character empties the whole text rather than being skipped: "ab-1" becomes
// "AB-1", but "A#1" becomes an empty text. Double-byte characters are kept as pairs, and a lead
// byte at the very end is unacceptable too.
std::string FilterSelectableToneTag(const std::string& text) {
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 128 && FilterTagKey(static_cast<short>(c)) != 0) {
            kept += static_cast<char>(FilterTagKey(static_cast<short>(c)));
        } else if (c >= 128 && IsDBCSLeadByte(c) && i + 1 < text.size()) {
            kept += text.substr(i, 2);
            ++i;
        } else {
            return {};
        }
    }
    return kept;
}

std::string FitSelectableToneTag(const std::string& filtered) {
    std::string fitted = filtered;
    fitted.resize(kSelectableToneTagLength, ' ');
    return fitted;
}

// With mirror set, a changed decode cell sets the encode side too; an unchanged text returns
// before either side is touched.
void StoreSelectableToneCell(RadioDataImage* image, int column, int entry, const std::string& text,
                             bool mirror) {
    // The text the cell shows already: the entry's bytes stay as they are,
    // erased ones included.
    if (text == FormatSelectableToneCell(image, column, entry))
        return;
    if (IsSelectableToneTagColumn(column))
        Fields(column).setTag(image, entry, FilterSelectableToneTag(text));
    if (!IsSelectableToneColumn(column))
        return;
    const Tone tone = ParseTone(text, IsSelectableToneDecodeColumn(column));
    WriteSide(image, column, entry, tone);
    if (mirror && IsSelectableToneDecodeColumn(column))
        MirrorToEncode(image, column, entry, tone);
}

void StoreAllSelectableToneCells(RadioDataImage* image) {
    for (int entry = 0; entry < kSelectableToneEntries; ++entry)
        for (int column = 1; column < kSelectableToneColumns; ++column)
            StoreSelectableToneCell(image, column, entry, FormatSelectableToneCell(image, column, entry),
                                    false);
}

// Takes the type row after the one the text names, or no tone after the last row and for an
// unknown text. The code starts over at the type's first one: 67.0 for CTCSS, 023 for DCS.
void StepSelectableToneType(RadioDataImage* image, int column, int entry, const std::string& text) {
    if (!IsSelectableToneColumn(column))
        return;
    const int row = TypeRowOfText(text);
    const OptionItem& next = TypeRows()[row + 1];
    const auto type = static_cast<std::uint32_t>(row < 0 || next.key == kOptionEnd ? kTypeNone : next.key);
    const Tone tone{type, FirstCode(type), 0};
    WriteSide(image, column, entry, tone);
    if (IsSelectableToneDecodeColumn(column))
        MirrorToEncode(image, column, entry, tone);
}

// Decode cells cycle N, I, B and back to N; encode cells switch between N and I. The code is kept.
// Other types are written back as ReadSide gave them, so an erased side ends up stored as type 0
// with code 0.
void StepSelectableTonePolarity(RadioDataImage* image, int column, int entry) {
    if (!IsSelectableToneColumn(column))
        return;
    Tone tone = ReadSide(image, column, entry);
    if (tone.type == kTypeDcs) {
        tone.type = kTypeDcsInverted;
        tone.bFlag = 0;
    } else if (tone.type == kTypeDcsInverted) {
        const bool toB = IsSelectableToneDecodeColumn(column) && !tone.bFlag;
        tone.type = toB ? kTypeDcsInverted : kTypeDcs;
        tone.bFlag = toB ? 1 : 0;
    }
    WriteSide(image, column, entry, tone);
}

std::uint32_t SelectableToneType(const RadioDataImage* image, int column, int entry) {
    return IsSelectableToneColumn(column) ? ReadSide(image, column, entry).type : kTypeNone;
}

std::uint32_t SelectableToneCode(const RadioDataImage* image, int column, int entry) {
    return IsSelectableToneColumn(column) ? ReadSide(image, column, entry).code : 0;
}

void SetSelectableTonePickedCode(RadioDataImage* image, int column, int entry, std::uint32_t code) {
    if (!IsSelectableToneColumn(column))
        return;
    const TableFields& f = Fields(column);
    if (IsSelectableToneDecodeColumn(column))
        f.setDecodeCode(image, entry, code);
    // Reached for decode cells as well, so a decode pick sets both codes.
    f.setEncodeCode(image, entry, code);
}

short FilterSelectableToneKey(int column, short key, const std::string& editText, int caret, int selected,
                              std::string* prefix) {
    // These keys are settled before the column filters, which would return 0 for Backspace, Enter
    // and Escape.
    switch (key) {
    case kBackspace:
    case kEnter:
    case kEscape:
        return key;
    case kTab:
        return 0;
    default:
        break;
    }
    if (IsSelectableToneTagColumn(column))
        return FilterTagKey(key);
    if (IsSelectableToneColumn(column))
        return FilterToneKey(column, key, editText, caret, selected, prefix);
    return key;
}
