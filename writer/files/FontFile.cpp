/*
 * Turns a font file into font data: the raw bytes are read up to a limit, each is looked up as a
 * code word, and pairs of 4-bit values are joined. Everything is decoded into a local buffer
 * first, so a bad byte leaves the caller's array untouched.
 */
#include "writer/files/FontFile.h"

#include "platform/sys/files/RegularFile.h"
#include "platform/sys/files/WinPath.h"

#include <algorithm>

namespace zu7 {

namespace {

constexpr auto kCodeWords = FontCodeWords();

// The 4-bit value of a code word, or -1.
int DecodeWord(std::uint8_t word) {
    const auto* found = std::find(kCodeWords.begin(), kCodeWords.end(), word);
    return found == kCodeWords.end() ? -1 : static_cast<int>(found - kCodeWords.begin());
}

} // namespace

bool ReadFontRaw(const std::string& path, std::vector<std::uint8_t>& raw) {
    std::string bytes;
    if (!ReadRegularFilePrefix(ToNativePath(path), kFontRawLimit, bytes, kFontFileMaxBytes).Ok())
        return false;
    raw.assign(bytes.begin(), bytes.end());
    return true;
}

bool DecodeFontNibbles(std::vector<std::uint8_t>& destination, const std::vector<std::uint8_t>& raw) {
    // Rounded up so that an odd last code word has a place, and zeroed because the halves are ORed
    // in: raw 0x0F, 0x16 are the values 1 and 2 and give 0x12.
    destination.assign((raw.size() + 1) / 2, 0);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const int value = DecodeWord(raw[i]);
        if (value < 0)
            return false;
        destination[i / 2] |= static_cast<std::uint8_t>(i % 2 == 0 ? value << 4 : value);
    }
    return true;
}

bool LoadFontFile(const std::string& path, std::vector<std::uint8_t>& font, std::size_t* bytesRead) {
    std::vector<std::uint8_t> raw;
    if (!ReadFontRaw(path, raw))
        return false;
    if (bytesRead != nullptr)
        *bytesRead = raw.size();
    std::vector<std::uint8_t> decoded;
    if (!DecodeFontNibbles(decoded, raw))
        return false;
    // Halving rounds down here, so five code words append two bytes although three were decoded.
    font.insert(font.end(), decoded.begin(), decoded.begin() + static_cast<std::ptrdiff_t>(raw.size() / 2));
    return true;
}

} // namespace zu7
