/*
 * Reaches a call's name through the custom tag number kept in its record: reading only works out a
 * fallback tag, while writing stores that number before the text goes into the tag.
 */
#include "data/fields/signalling/Sdl1200CallFields.h"

#include "data/image/TagNames.h"
#include "data/image/TagText.h"

#include <algorithm>

namespace {

bool IsCall(int n) {
    return n >= 0 && n < kSdl1200CallCount;
}

} // namespace

// n must already be in range here; SetSdl1200CallName checks it first. The erased record of call 5
// gets tag 1163 + 5 = 1168.
int EnsureSdl1200CallNameTag(RadioDataImage* image, int n) {
    std::uint32_t tag = GetSdl1200CallTagNumber(image, n);
    if (tag >= static_cast<std::uint32_t>(kCustomTagCount)) {
        tag = static_cast<std::uint32_t>(kSdl1200CallFirstNameTag + n);
        SetSdl1200CallTagNumber(image, n, tag);
    }
    return static_cast<int>(tag);
}

// A call without a name tag reads its own slot's text; the slot is stored
// with the first name written.
std::string GetSdl1200CallName(RadioDataImage* image, int n) {
    if (!IsCall(n))
        return std::string();
    const std::uint32_t stored = GetSdl1200CallTagNumber(image, n);
    const int tag = stored >= static_cast<std::uint32_t>(kCustomTagCount) ? kSdl1200CallFirstNameTag + n
                                                                          : static_cast<int>(stored);
    std::uint8_t bytes[kTagNameSize] = {};
    const int count = GetCustomTagText(image, tag, bytes);
    return PadText(count, bytes, kSdl1200CallNameLength);
}

void SetSdl1200CallName(RadioDataImage* image, int n, const std::string& text) {
    if (!IsCall(n))
        return;
    // Returning before EnsureSdl1200CallNameTag leaves the record without a tag number; a call
    // that has one goes on, so a blank name replaces its old text.
    if (GetSdl1200CallTagNumber(image, n) >= static_cast<std::uint32_t>(kCustomTagCount) &&
        IsBlankTagText(text))
        return;
    std::uint8_t bytes[kTagNameSize] = {};
    EncodeTagText(text, bytes);
    const int count = static_cast<int>(std::min<std::size_t>(text.size(), kTagNameSize));
    SetCustomTagText(image, EnsureSdl1200CallNameTag(image, n), bytes, count);
}
