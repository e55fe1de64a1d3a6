/*
 * Turns the five key bytes of an entry into hexadecimal text and back, and handles the name tag
 * number kept in the same entry. Each public function tests the key number before it touches the
 * image, as that number selects the entry. Reading returns a normal form rather than the typed
 * text: "00ab" comes back as "AB". The setter checks all ten digits before its first write, so a
 * refused text leaves the entry whole.
 */
#include "data/digital/PrivacyKeyText.h"

#include "data/fields/DirectField.h"
#include "platform/sys/core/TextUtil.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// Key n, byte k (0-4 the key, 5 the marker, 6-7 the name's tag number).
constexpr DirectField kPrivacyKeyByte = Byte(101, 242624).Rows(8, kPrivacyKeyCount).Inner(1, 8);
// Lies over bytes 6-7 of the same entry (242624 + 6), so a tag write leaves the key and its marker
// alone.
constexpr DirectField kPrivacyKeyNameTag = Word(101, 242630).Rows(8, kPrivacyKeyCount);
constexpr std::uint32_t kEntryBytes = 8;
constexpr std::uint32_t kErased = 0xFF;
constexpr std::uint32_t kKeyBytes = 5;
constexpr std::uint32_t kMarkerByte = 5;
constexpr std::uint32_t kMarker = 0xFF;
constexpr std::size_t kKeyDigits = 2 * kKeyBytes;

bool IsKeyNumber(int n) {
    return n >= 0 && n < kPrivacyKeyCount;
}

bool AllHexDigits(const std::string& digits) {
    // The cast matters because isxdigit is undefined for a negative char other than EOF.
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

} // namespace

std::string GetDmrCommonPrivacyKeyText(const RadioDataImage* image, int n) {
    std::string text;
    if (!IsKeyNumber(n))
        return text;
    for (std::uint32_t k = 0; k < kKeyBytes; ++k) {
        const std::uint32_t value =
            ReadStoredField(kPrivacyKeyByte, image->bytes, static_cast<std::uint32_t>(n), k);
        // After the first digit each byte needs two, zeros included: 00 0A 05 00 01 gives
        // "A050001".
        if (!text.empty())
            text += FormatString("%02X", value);
        else if (value != 0)
            text += FormatString("%X", value);
    }
    return text;
}

int SetDmrCommonPrivacyKeyText(RadioDataImage* image, int n, const std::string& text) {
    if (!IsKeyNumber(n))
        return 0;
    std::string digits = text;
    // "1F" becomes "000000001F", so short keys fill the last bytes. An empty text becomes ten
    // zeros and is stored as a zero key.
    if (digits.size() < kKeyDigits)
        digits.insert(0, kKeyDigits - digits.size(), '0');
    digits.resize(kKeyDigits);
    if (!AllHexDigits(digits))
        return 0;
    const auto row = static_cast<std::uint32_t>(n);
    for (std::uint32_t k = 0; k < kKeyBytes; ++k) {
        const std::string pair = digits.substr(2 * k, 2);
        WriteStoredField(kPrivacyKeyByte, image->bytes, std::strtoul(pair.c_str(), nullptr, 16), row, k);
    }
    WriteStoredField(kPrivacyKeyByte, image->bytes, kMarker, row, kMarkerByte);
    return 1;
}

int GetDmrCommonPrivacyKeyNameTag(const RadioDataImage* image, int n) {
    if (!IsKeyNumber(n))
        return 0;
    return static_cast<int>(ReadStoredField(kPrivacyKeyNameTag, image->bytes, static_cast<std::uint32_t>(n)));
}

void SetDmrCommonPrivacyKeyNameTag(RadioDataImage* image, int n, int tag) {
    if (IsKeyNumber(n))
        WriteStoredField(kPrivacyKeyNameTag, image->bytes, static_cast<std::uint32_t>(tag),
                         static_cast<std::uint32_t>(n));
}

bool IsDmrCommonPrivacyKeyErased(const RadioDataImage* image, int n) {
    if (!IsKeyNumber(n))
        return false;
    // The name tag bytes count too: an entry whose tag is not 0xFFFF is not erased, even if its
    // key bytes are all 0xFF.
    for (std::uint32_t k = 0; k < kEntryBytes; ++k)
        if (ReadStoredField(kPrivacyKeyByte, image->bytes, static_cast<std::uint32_t>(n), k) != kErased)
            return false;
    return true;
}
