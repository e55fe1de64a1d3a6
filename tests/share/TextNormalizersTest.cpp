/*
 * Checks three clean-ups of text: DTMF digits, blanks that would vanish in print, and line breaks.
 */
#include "share/text/TextNormalizers.h"

#include <gtest/gtest.h>

namespace {

TEST(TextNormalizers, DtmfTextKeepsTheDialableCharactersOnly) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"12ab#", "12AB#"}, {"0123456789ABCD*#", "0123456789ABCD*#"},
                 {"cd", "CD"},       {"12e", ""},
                 {"1 2", ""},        {"", ""}};
    // One character outside the set empties the whole result, as "12e" shows; lower-case a to d
    // are raised first.
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeDtmfText(c.in), c.out) << c.in;
}

TEST(TextNormalizers, BlanksBecomeDashesWhereAPrintWouldLoseThem) {
    EXPECT_EQ(ReplaceBlanksWithDashes(" a b "), "-a-b-");
    EXPECT_EQ(DashBlankText("   "), "---");
    EXPECT_EQ(DashBlankText(" A "), " A ");
    EXPECT_EQ(DashBlankText(""), "");
}

TEST(TextNormalizers, LineBreaksBecomeLineFeeds) {
    EXPECT_EQ(NormalizeLineBreaks("a\r\nb\rc\nd"), "a\nb\nc\nd");
    // The first \r stands alone and the second pairs with \n, so three characters become two line
    // feeds.
    EXPECT_EQ(NormalizeLineBreaks("a\r\r\nb"), "a\n\nb");
    EXPECT_EQ(NormalizeLineBreaks("\r"), "\n");
}

} // namespace
