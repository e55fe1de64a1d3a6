#pragma once
// The Cyrillic variant of the radio adds the 33 Cyrillic capitals (radio codes
// 0x80-0xA0, in alphabet order with Ё at 0x86) to the default set, and allows
// "[" and "]". Text characters are bytes of code page 1251; small letters
// are stored as their capitals' codes.
#include "share/text/DefaultTagCharRule.h"

#include <array>

class CyrillicTagCharRule : public DefaultTagCharRule {
public:
    CyrillicTagCharRule();
    bool IsAllowed(TagChar c) const override;
    TagChar Filter(TagChar c) const override;
    TagChar EncodeChar(TagChar c) const override;
    TagChar DecodeChar(TagChar radioCode) const override;

    // 0 means "unchanged".
    std::array<std::uint8_t, 256> CyrillicTextToRadio{};
    std::array<std::uint8_t, 256> CyrillicRadioToText{};
};

extern const CyrillicTagCharRule g_CyrillicTagCharRule;
