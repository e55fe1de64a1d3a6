/*
 * Converts between the text of the 2-tone name and tone cells and what the image stores.
 * TwoToneToneText turns a code into text; FindTwoToneCode goes back by formatting codes the same
 * way and comparing strings, so no number is parsed and both directions agree on rounding.
 */
#include "signalling/TwoToneListCells.h"

#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "data/image/QVTagString.h"
#include "data/image/TagNames.h"
#include "data/image/TagText.h"
#include "share/tables/OptionItem.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::uint32_t kEmptyCode = 0xFFFF;
constexpr int kNoTone = 255;

} // namespace

std::string TwoToneTagCellText(const RadioDataImage* image, int tag) {
    std::uint8_t bytes[kTagNameSize];
    const int count = GetCustomTagText(image, tag, bytes);
    return PadText(count, bytes, kTwoToneNameLength);
}

std::string SetTwoToneTagName(RadioDataImage* image, int tag, const std::string& text) {
    const QVTagString name(text, kTwoToneNameLength);
    // The count is capped at the tag slot's size before the bytes are stored.
    const int count = std::min(static_cast<int>(name.radioBytes.size()), kTagNameSize);
    SetCustomTagText(image, tag, name.radioBytes.data(), count);
    return name.GetText();
}

std::string TwoToneToneText(const RadioDataImage* image, const OptionItem* tones, int code) {
    // The no-tone code lies outside the table's range, so it has to be tested before the range
    // check turns it into an empty text.
    if (code == kNoTone)
        return tones[0].label;
    if (code < 0 || code >= kTwoToneCodeCount)
        return {};
    const std::uint32_t entry = GetTwoToneCodeTableEntry(image, code);
    // One decimal with "." whatever the user's locale.
    char text[32];
    // Entries count tenths, so 3305 becomes "330.5". The function to_chars writes no terminating
    // zero, hence the string is cut at end.ptr.
    const auto end = std::to_chars(text, text + sizeof text, entry == kEmptyCode ? 0.0 : entry / 10.0,
                                   std::chars_format::fixed, 1);
    return std::string(text, end.ptr);
}

bool FindTwoToneCode(const RadioDataImage* image, const OptionItem* tones, int stored,
                     const std::string& text, int* code) {
    // A stored code out of range also formats as empty, so without this test an empty text would
    // match it below and count as found.
    if (text.empty())
        return false;
    if (text == TwoToneToneText(image, tones, stored)) {
        *code = stored;
        return true;
    }
    if (text == tones[0].label) {
        *code = kNoTone;
        return true;
    }
    // If codes 2 and 5 both hold 330.5, typing that text over another frequency gives 2, while a
    // cell that already stores 5 has returned above.
    for (int candidate = 0; candidate < kTwoToneCodeCount; ++candidate)
        if (text == TwoToneToneText(image, tones, candidate)) {
            *code = candidate;
            return true;
        }
    return false;
}
