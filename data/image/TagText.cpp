/*
 * Converts between radio tag bytes and screen text through QVTagString, with the lengths limited
 * on both sides.
 */
#include "data/image/TagText.h"

#include "data/image/QVTagString.h"

#include <algorithm>
#include <cstring>

std::string PadText(int count, const std::uint8_t* bytes, int width) {
    width = std::max(width, 0);
    // With width 16, a count of 40 decodes 16 bytes; a negative count decodes none, and bytes is
    // then not read.
    int used = std::clamp(count, 0, width);
    std::string text = used > 0 ? QVTagString::FromRadioBytes(used, bytes).GetText() : std::string();
    text.resize(static_cast<std::size_t>(width), ' ');
    return text;
}

bool EncodeTagText(const std::string& text, std::uint8_t* output) {
    if (text.size() > static_cast<std::size_t>(kTagTextBytes)) {
        std::memset(output, 0xFF, kTagTextBytes);
        return false;
    }
    QVTagString tag(text, static_cast<int>(text.size()));
    std::copy(tag.radioBytes.begin(), tag.radioBytes.end(), output);
    return true;
}

bool IsBlankTagText(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}
