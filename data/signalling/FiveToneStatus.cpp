#include "data/signalling/FiveToneStatus.h"

#include "data/fields/DirectField.h"
#include "data/image/TagNames.h"
#include "data/image/TagText.h"

namespace {

constexpr DirectField kStatusTag = Word(187, 196876).Rows(2, kFiveToneStatusCount);

// The text cut or padded with blanks to the name's length in characters
// (a UTF-8 character is one tag character however many bytes it takes).
std::string FitName(const std::string& name) {
    std::string fitted;
    int characters = 0;
    for (const char c : name) {
        const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (starts && characters == kFiveToneStatusNameLength)
            break;
        characters += starts ? 1 : 0;
        fitted += c;
    }
    return fitted + std::string(static_cast<std::size_t>(kFiveToneStatusNameLength - characters), ' ');
}

} // namespace

int TakeFiveToneStatusTag(RadioDataImage* image, int status) {
    const auto tag =
        static_cast<int>(ReadStoredField(kStatusTag, image->bytes, static_cast<std::uint32_t>(status)));
    if (tag < kCustomTagCount)
        return tag;
    const int own = kFiveToneStatusFirstTag + status;
    WriteStoredField(kStatusTag, image->bytes, static_cast<std::uint32_t>(own),
                     static_cast<std::uint32_t>(status));
    return own;
}

// A status without a tag number reads its own tag, without storing the
// number: that waits for the first name written.
std::string GetFiveToneStatusName(RadioDataImage* image, int status) {
    const auto stored =
        static_cast<int>(ReadStoredField(kStatusTag, image->bytes, static_cast<std::uint32_t>(status)));
    const int tag = stored < kCustomTagCount ? stored : kFiveToneStatusFirstTag + status;
    std::uint8_t bytes[kTagNameSize] = {};
    const int count = GetCustomTagText(image, tag, bytes);
    return PadText(count, bytes, kFiveToneStatusNameLength);
}

void SetFiveToneStatusName(RadioDataImage* image, int status, const std::string& name) {
    const auto stored =
        static_cast<int>(ReadStoredField(kStatusTag, image->bytes, static_cast<std::uint32_t>(status)));
    if (stored >= kCustomTagCount && IsBlankTagText(name))
        return;
    std::uint8_t bytes[kTagTextBytes] = {};
    EncodeTagText(FitName(name), bytes);
    SetCustomTagText(image, TakeFiveToneStatusTag(image, status), bytes, kFiveToneStatusNameLength);
}
