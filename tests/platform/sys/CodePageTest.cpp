#include "platform/sys/core/CodePage.h"

#include <gtest/gtest.h>

TEST(CodePage, Windows1252RoundTrip) {
    const std::string bytes = "Caf\xE9 \x80 \x96";
    const std::string utf8 = "Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x93";
    EXPECT_EQ(CodePageToUtf8(bytes), utf8);
    EXPECT_EQ(Utf8ToCodePage(utf8), bytes);
}

TEST(CodePage, NothingIsDroppedEitherWay) {
    EXPECT_EQ(CodePageToUtf8("a\x81z"), "a\xC2\x81z");        // unassigned byte kept as U+0081
    EXPECT_EQ(Utf8ToCodePage("a\xE6\x97\xA5z"), "a?z");       // a CJK character 1252 lacks
    EXPECT_EQ(Utf8ToCodePage("a\xFFz"), "a?z");               // broken UTF-8
    EXPECT_EQ(CodePageToUtf8("\x83\x53", 932), "\xE3\x82\xB4"); // double-byte code page
}
