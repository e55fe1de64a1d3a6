/*
 * Checks splitting text at a separator and fitting text to a column width, mostly at the edges:
 * empty parts, empty input and widths of zero or less.
 */
#include "share/text/TextHelpers.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    // The old entry shows that SplitString replaces what the vector held; if it appended, the
    // results would begin with it.
    std::vector<std::string> parts{"left over"};
    SplitString(text, separator, parts);
    return parts;
}

using Parts = std::vector<std::string>;

TEST(SplitStringTest, KeepsInnerEmptyPartsAndDropsAnEmptyLastPart) {
    EXPECT_EQ(Split("A:", ":"), Parts({"A"}));
    EXPECT_EQ(Split(":1", ":"), Parts({"", "1"}));
    EXPECT_EQ(Split("A::B", ":"), Parts({"A", "", "B"}));
    EXPECT_EQ(Split("ABC", ":"), Parts({"ABC"}));
    EXPECT_EQ(Split("", ":"), Parts());
    EXPECT_EQ(Split(":", ":"), Parts({""}));
    EXPECT_EQ(Split("a, b,,c", ","), Parts({"a", " b", "", "c"}));
    EXPECT_EQ(Split("a=>b=>", "=>"), Parts({"a", "b"}));
    EXPECT_EQ(Split("a:b", ""), Parts({"a:b"}));
}

TEST(EllipsizeTextTest, FitsTextToTheWidth) {
    // A cut keeps width - 1 characters and adds three dots, so width 8 gives 7 + 3 = 10
    // characters, more than the width.
    EXPECT_EQ(EllipsizeText("ABCDEFGHIJ", 8), "ABCDEFG...");
    EXPECT_EQ(EllipsizeText("ABC", 8), "ABC     ");
    EXPECT_EQ(EllipsizeText("ABCDEFGH", 8), "ABCDEFGH");
    // Trailing blanks do not make a text too long.
    EXPECT_EQ(EllipsizeText("ABCDEFGH   ", 8), "ABCDEFGH");
    EXPECT_EQ(EllipsizeText("ABC", 0), "");
    EXPECT_EQ(EllipsizeText("ABC", -3), "");
    EXPECT_EQ(EllipsizeText("ABC", 1), "...");
}

} // namespace
