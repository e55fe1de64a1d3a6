// The program's version text, as the About box and the programming-date
// stamp show it.
#include "share/program/ProgramVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramVersionTest, VersionTextsDropTheThirdNumberWhenItIsZero) {
    EXPECT_EQ(FormatFileVersion(5, 2, 0), "5.02");
    EXPECT_EQ(FormatFileVersion(1, 2, 3), "1.02.03");
    int major = 0, minor = 0, third = 0;
    ASSERT_EQ(GetProgramFileVersion(&major, &minor, &third), 1);
    EXPECT_EQ(GetProgramVersionText(), FormatFileVersion(major, minor, third));
}

} // namespace
