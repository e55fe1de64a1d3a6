/*
 * Declares the rule whose radio codes equal its text codes: encoding and decoding hand the
 * character back unchanged, and a derived rule can override both and still use the inherited
 * Decode.
 */
#pragma once
// Tags of capital ASCII letters, digits and the symbols "_ <>+-*/%".
#include "share/text/MultiLangTagCharRule.h"

class DefaultTagCharRule : public MultiLangTagCharRule {
public:
    bool IsAllowed(TagChar c) const override;
    TagChar Filter(TagChar c) const override;
    TagChar EncodeChar(TagChar c) const override { return c; }
    std::string Decode(const std::uint8_t* bytes, int count) const override;
    TagChar DecodeChar(TagChar radioCode) const override { return radioCode; }

protected:
    static bool IsAsciiLetterOrDigit(TagChar c);
    static TagChar UpperCase(TagChar c);
};

extern const DefaultTagCharRule g_DefaultTagCharRule;
