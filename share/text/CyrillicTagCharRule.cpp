/*
 * Converts tag characters between one-byte Cyrillic text and the radio's codes through two lookup
 * tables that the constructor fills. Capital and small letter share one radio code, which maps
 * back to the capital, so decoding loses case. Zero in a table means no mapping; EncodeChar and
 * DecodeChar then return the character unchanged.
 */
#include "share/text/CyrillicTagCharRule.h"

#include <cstring>

const CyrillicTagCharRule g_CyrillicTagCharRule;

namespace {
constexpr std::uint8_t kCapitalA = 0xC0, kCapitalYe = 0xC5, kCapitalZhe = 0xC6, kCapitalYa = 0xDF;
constexpr std::uint8_t kCapitalYo = 0xA8, kSmallYo = 0xB8, kCaseDistance = 0x20;
constexpr std::uint8_t kRadioA = 0x80, kRadioYo = 0x86, kRadioZhe = 0x87;
} // namespace

CyrillicTagCharRule::CyrillicTagCharRule() {
    for (int c = kCapitalA; c <= kCapitalYe; ++c) {
        std::uint8_t code = static_cast<std::uint8_t>(kRadioA + (c - kCapitalA));
        CyrillicTextToRadio[c] = CyrillicTextToRadio[c + kCaseDistance] = code;
        CyrillicRadioToText[code] = static_cast<std::uint8_t>(c);
    }
    // In the radio's order Yo stands between Ye (0x85) and Zhe (0x87), but in the text code it
    // lies outside the alphabet's run, hence two loops around it.
    CyrillicTextToRadio[kCapitalYo] = CyrillicTextToRadio[kSmallYo] = kRadioYo;
    CyrillicRadioToText[kRadioYo] = kCapitalYo;
    for (int c = kCapitalZhe; c <= kCapitalYa; ++c) {
        std::uint8_t code = static_cast<std::uint8_t>(kRadioZhe + (c - kCapitalZhe));
        CyrillicTextToRadio[c] = CyrillicTextToRadio[c + kCaseDistance] = code;
        CyrillicRadioToText[code] = static_cast<std::uint8_t>(c);
    }
}

bool CyrillicTagCharRule::IsAllowed(TagChar c) const {
    if (c > 255)
        return false;
    if (c >= 128)
        return CyrillicTextToRadio[c] != 0;
    // Without the zero test strchr would match the string's own terminator and allow character 0.
    return IsAsciiLetterOrDigit(c) || (c != 0 && std::strchr("[]_ %<>*+-/", static_cast<int>(c)) != nullptr);
}

// The tag shows capitals only, so small Cyrillic letters become their
// capitals here as well, whatever code page the system runs in.
TagChar CyrillicTagCharRule::Filter(TagChar c) const {
    if (!IsAllowed(c))
        return ' ';
    if (c >= 128) {
        // Going through the radio code finds the capital: 0xE6 gives 0x87, which gives 0xC6.
        std::uint8_t capital = CyrillicRadioToText[CyrillicTextToRadio[c]];
        return capital;
    }
    return UpperCase(c);
}

TagChar CyrillicTagCharRule::EncodeChar(TagChar c) const {
    return (c <= 255 && CyrillicTextToRadio[c] != 0) ? CyrillicTextToRadio[c] : c;
}

TagChar CyrillicTagCharRule::DecodeChar(TagChar radioCode) const {
    return (radioCode <= 255 && CyrillicRadioToText[radioCode] != 0) ? CyrillicRadioToText[radioCode]
                                                                     : radioCode;
}
