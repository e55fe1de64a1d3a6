/*
 * Turns tag names into radio bytes and back through g_TagCharRule. Text is walked in characters of
 * one or two bytes, filtered and then coded, and a character the rule turns into 0 drops out. The
 * fixed-length constructor decodes its own bytes again, while FromText keeps the filtered text.
 */
#include "data/image/QVTagString.h"

#include "platform/sys/core/CodePage.h"
#include "share/text/MultiLangTagCharRule.h"

namespace {

// Walks a text character by character; a double-byte character counts as one.
template <typename Visit> void ForEachChar(const std::string& text, Visit visit) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto lead = static_cast<unsigned char>(text[i]);
        // A lead byte that ends the text has no partner and is visited alone. Where 0x81 is a lead
        // byte, 0x81 0x40 gives one visit with 0x8140.
        if (IsDBCSLeadByte(lead) && i + 1 < text.size()) {
            visit(static_cast<TagChar>(lead * 256 + static_cast<unsigned char>(text[++i])));
        } else {
            visit(static_cast<TagChar>(lead));
        }
    }
}

} // namespace

std::string QVTagString::FilterText(const std::string& text) {
    std::string out;
    ForEachChar(text, [&](TagChar c) {
        TagChar filtered = g_TagCharRule->Filter(c);
        // Only the low byte is kept, so each character leaves at most one byte.
        if (filtered != 0)
            out += static_cast<char>(filtered & 0xFF);
    });
    return out;
}

std::vector<std::uint8_t> QVTagString::Encode(const std::string& filtered) {
    std::vector<std::uint8_t> bytes;
    ForEachChar(filtered, [&](TagChar c) {
        TagChar code = g_TagCharRule->EncodeChar(c);
        if (code != 0)
            bytes.push_back(static_cast<std::uint8_t>(code & 0xFF));
    });
    return bytes;
}

QVTagString::QVTagString(const std::string& source, int fixedLength) {
    radioBytes = Encode(FilterText(source));
    length = fixedLength < 0 ? 0 : fixedLength;
    // With length 8, five coded bytes gain three 0x20 and ten lose their last two.
    radioBytes.resize(static_cast<std::size_t>(length), 0x20);
    text = g_TagCharRule->Decode(radioBytes.data(), length);
}

QVTagString QVTagString::FromText(const std::string& source) {
    QVTagString tag;
    tag.text = FilterText(source);
    tag.radioBytes = Encode(tag.text);
    tag.length = static_cast<int>(tag.radioBytes.size());
    return tag;
}

QVTagString QVTagString::FromRadioBytes(int count, const std::uint8_t* bytes) {
    QVTagString tag;
    tag.length = count < 0 ? 0 : count;
    tag.radioBytes.assign(bytes, bytes + tag.length);
    tag.text = g_TagCharRule->Decode(tag.radioBytes.data(), tag.length);
    return tag;
}

std::string PadTagText(const std::string& text) {
    std::string out = text;
    if (out.size() < 8)
        out.resize(8, ' ');
    return out;
}
