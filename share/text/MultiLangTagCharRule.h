#pragma once
// The radio shows tag names in a small character set of its own. A rule
// decides which characters a tag may hold, how a typed character appears in
// the tag (capitals), and how text converts to and from the radio's bytes.
// Character codes are 16-bit: a single-byte character is its byte, a
// double-byte character of the code page is lead * 256 + trail.
#include <cstdint>
#include <string>

using TagChar = std::uint16_t;

class MultiLangTagCharRule {
public:
    virtual ~MultiLangTagCharRule() = default;
    virtual bool IsAllowed(TagChar c) const = 0;
    // The character as the tag shows it; a blank for one the rule refuses.
    virtual TagChar Filter(TagChar c) const = 0;
    // Asked by nothing in the program; both rules answer true.
    virtual bool IsMultiLanguage() const { return true; }
    // The radio code of a text character (the caller keeps the low byte).
    virtual TagChar EncodeChar(TagChar c) const = 0;
    // The text of count radio bytes; a 0 byte ends it.
    virtual std::string Decode(const std::uint8_t* bytes, int count) const = 0;
    // The text character of one radio byte.
    virtual TagChar DecodeChar(TagChar radioCode) const = 0;
};

// The rule in force; the display language switches it when it loads.
extern const MultiLangTagCharRule* g_TagCharRule;
