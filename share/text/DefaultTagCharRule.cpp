/*
 * Tests, filters and decodes tag characters for the plain ASCII set, and holds the pointer through
 * which the rule in force is reached; it starts at this default rule.
 */
#include "share/text/DefaultTagCharRule.h"

#include <cstring>

const DefaultTagCharRule g_DefaultTagCharRule;
const MultiLangTagCharRule* g_TagCharRule = &g_DefaultTagCharRule;

bool DefaultTagCharRule::IsAsciiLetterOrDigit(TagChar c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

TagChar DefaultTagCharRule::UpperCase(TagChar c) {
    return (c >= 'a' && c <= 'z') ? static_cast<TagChar>(c - 'a' + 'A') : c;
}

bool DefaultTagCharRule::IsAllowed(TagChar c) const {
    if (c >= 128)
        return false;
    // strchr also finds the 0 that ends its string, so without the c != 0 test a 0 character would
    // count as allowed.
    return IsAsciiLetterOrDigit(c) || (c != 0 && std::strchr("_ <>+-*/%", static_cast<int>(c)) != nullptr);
}

TagChar DefaultTagCharRule::Filter(TagChar c) const {
    return IsAllowed(c) ? UpperCase(c) : TagChar(' ');
}

std::string DefaultTagCharRule::Decode(const std::uint8_t* bytes, int count) const {
    std::string text;
    for (int i = 0; i < count && bytes[i] != 0; ++i)
        text += static_cast<char>(DecodeChar(bytes[i]) & 0xFF);
    return text;
}
