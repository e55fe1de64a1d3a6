/*
 * Checks how the two character rules accept, fold and code characters, and how QVTagString turns
 * text into the bytes of a tag and back. The rule tests call the rule objects directly, while the
 * string tests depend on the rule g_TagCharRule points at. A test that needs another rule installs
 * it through ScopedRule, which puts the default back. The system code page is shared state too,
 * and the double-byte test sets it back by hand.
 */
#include "data/image/QVTagString.h"
#include "share/text/CyrillicTagCharRule.h"
#include "share/text/DefaultTagCharRule.h"

#include "platform/sys/core/CodePage.h"

#include <gtest/gtest.h>

namespace {

struct RuleCase {
    TagChar in;
    bool allowed;
    TagChar filtered;
};

TEST(TagCharRule, DefaultRule) {
    const RuleCase cases[] = {
        {'a', true, 'A'},  {'7', true, '7'},   {'_', true, '_'},     {'%', true, '%'}, {' ', true, ' '},
        {'[', false, ' '}, {0xE9, false, ' '}, {0x82A0, false, ' '}, // accented letter, double-byte character
    };
    for (const RuleCase& c : cases) {
        EXPECT_EQ(g_DefaultTagCharRule.IsAllowed(c.in), c.allowed) << c.in;
        EXPECT_EQ(g_DefaultTagCharRule.Filter(c.in), c.filtered) << c.in;
    }
}

TEST(TagCharRule, CyrillicRule) {
    const CyrillicTagCharRule& rule = g_CyrillicTagCharRule;
    EXPECT_TRUE(rule.IsAllowed('['));
    EXPECT_TRUE(rule.IsAllowed(']'));
    EXPECT_TRUE(rule.IsAllowed(0xE6)); // ж
    // Small and capital letter share one code, so 0xE6 is stored as 0x87 and reads back as the
    // capital 0xC6, not as 0xE6.
    EXPECT_EQ(rule.EncodeChar(0xE6), 0x87);
    EXPECT_EQ(rule.DecodeChar(0x87), 0xC6); // Ж
    EXPECT_EQ(rule.EncodeChar(0xA8), 0x86); // Ё
    EXPECT_EQ(rule.EncodeChar(0xB8), 0x86); // ё
    EXPECT_EQ(rule.DecodeChar(0x86), 0xA8);
    EXPECT_FALSE(rule.IsAllowed(0xB9));
    EXPECT_EQ(rule.DecodeChar(0x41), 0x41);
    EXPECT_EQ(rule.DecodeChar(0xC0), 0xC0);
    EXPECT_EQ(rule.Filter(0xE6), 0xC6); // small letters show as capitals
}

TEST(TagCharRule, CyrillicMapsExactlyThe66Letters) {
    const CyrillicTagCharRule& rule = g_CyrillicTagCharRule;
    int letters = 0;
    for (int c = 128; c < 256; ++c) {
        if (!rule.IsAllowed(static_cast<TagChar>(c)))
            continue;
        ++letters;
        TagChar code = rule.EncodeChar(static_cast<TagChar>(c));
        EXPECT_GE(code, 0x80);
        EXPECT_LE(code, 0xA0);
        // Codes are compared, not characters, because a small letter does not survive the trip:
        // 0xE6 gives 0x87, which decodes to 0xC6, and that must give 0x87 again.
        EXPECT_EQ(rule.EncodeChar(rule.DecodeChar(code)), code); // the capital comes back
    }
    // 33 capitals and 33 small letters, sharing the 33 codes from 0x80 to 0xA0.
    EXPECT_EQ(letters, 66);
    for (int b = 0x80; b <= 0xA0; ++b)
        EXPECT_NE(rule.DecodeChar(static_cast<TagChar>(b)), b) << b;
}

TEST(TagCharRule, DecodeStopsAtZero) {
    const std::uint8_t bytes[] = {0x41, 0x00, 0x42};
    EXPECT_EQ(g_DefaultTagCharRule.Decode(bytes, 3), "A");
    EXPECT_EQ(g_CyrillicTagCharRule.Decode(bytes, 3), "A");
}

// A rule that drops one character completely, to show what a zero does.
class DroppingRule : public DefaultTagCharRule {
public:
    TagChar Filter(TagChar c) const override { return c == '#' ? 0 : DefaultTagCharRule::Filter(c); }
};

class ScopedRule {
public:
    // Only the pointer is kept, so the rule must outlive its use. The destructor sets the default
    // rule, not the one before, so these scopes do not nest.
    explicit ScopedRule(const MultiLangTagCharRule* rule) { g_TagCharRule = rule; }
    ~ScopedRule() { g_TagCharRule = &g_DefaultTagCharRule; }
};

TEST(QVTagString, CodesPadsAndCuts) {
    QVTagString ab("ab", 8);
    EXPECT_EQ(std::string(ab.radioBytes.begin(), ab.radioBytes.end()), "AB      ");
    EXPECT_EQ(ab.GetText(), "AB      ");
    EXPECT_EQ(ab.length, 8);

    EXPECT_EQ(QVTagString("abcdefghij", 8).GetText(), "ABCDEFGH");
    QVTagString natural = QVTagString::FromText("abcdefghij");
    EXPECT_EQ(natural.length, 10);
    EXPECT_EQ(natural.GetText(), "ABCDEFGHIJ");

    const std::uint8_t blanks[8] = {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
    EXPECT_EQ(QVTagString::FromRadioBytes(8, blanks).GetText(), "        ");
    EXPECT_EQ(PadTagText("abc"), "abc     ");
    EXPECT_EQ(PadTagText("123456789"), "123456789");
}

TEST(QVTagString, FilteredOutCharacterShortensAndRuleSwitches) {
    DroppingRule dropping;
    {
        ScopedRule use(&dropping);
        EXPECT_EQ(QVTagString::FromText("a#b").length, 2);
    }
    ScopedRule cyr(&g_CyrillicTagCharRule);
    // The hex escape ends at the bracket; a letter a directly after it would be read as another
    // hex digit.
    QVTagString tag("\xE6[a]", 4); // жa in brackets
    EXPECT_EQ(tag.radioBytes, (std::vector<std::uint8_t>{0x87, '[', 'A', ']'}));
    EXPECT_EQ(tag.GetText(), "\xC6[A]");
}

TEST(QVTagString, DoubleByteCharacterCountsAsOne) {
    // Under 932 the byte 0x83 leads a pair, so three bytes make two characters and the pair
    // becomes one blank.
    SetSystemCodePage(932);
    QVTagString tag = QVTagString::FromText("a\x83\x41"); // a and one katakana letter
    SetSystemCodePage(kDefaultCodePage);
    EXPECT_EQ(tag.GetText(), "A ");
    EXPECT_EQ(tag.length, 2);
}

} // namespace
