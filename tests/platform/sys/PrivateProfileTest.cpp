#include "platform/sys/files/PrivateProfile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

const char* const kSample = "; settings\r\n"
                            "[Initialize]\r\n"
                            "COM_PORT = 3\r\n"
                            "BaudRate=1A\r\n"
                            "Name=\"quoted value\"\r\n"
                            "Empty=\r\n"
                            "\r\n"
                            "[Other]\n"
                            "key=lf line\n";

struct ReadCase {
    const char* section;
    const char* key;
    const char* expected;
};

TEST(PrivateProfile, ReadsValuesWithWindowsRules) {
    TempDir dir;
    std::string file = dir.Write("a.ini", kSample);
    const ReadCase cases[] = {
        {"Initialize", "COM_PORT", "3"},       // blanks around '=' trimmed
        {"initialize", "com_port", "3"},       // section and key in any case
        {"INITIALIZE", "BAUDRATE", "1A"},      //
        {"Initialize", "Name", "quoted value"}, // one pair of quotes removed
        {"Initialize", "Empty", ""},           //
        {"Other", "key", "lf line"},           // LF line ends read too
        {"Initialize", "Missing", "dflt"},     // missing key gives the default
        {"Nowhere", "key", "dflt"},            // missing section gives the default
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "dflt", file), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(GetPrivateProfileString("Initialize", "COM_PORT", "dflt", dir.File("none.ini")), "dflt");
    EXPECT_EQ(GetPrivateProfileString("Initialize", "Name", "", file, 6), "quote"); // buffer of 6 keeps 5
}

TEST(PrivateProfile, IntUsesLeadingNumber) {
    TempDir dir;
    std::string file = dir.Write("a.ini", "[S]\r\nA=1A\r\nB=ab\r\nC=-42x\r\nD=\r\nE= 7 \r\n");
    EXPECT_EQ(GetPrivateProfileInt("S", "A", 9, file), 1);
    EXPECT_EQ(GetPrivateProfileInt("S", "B", 9, file), 0);
    EXPECT_EQ(GetPrivateProfileInt("S", "C", 9, file), -42);
    EXPECT_EQ(GetPrivateProfileInt("S", "D", 9, file), 9);
    EXPECT_EQ(GetPrivateProfileInt("S", "E", 9, file), 7);
    EXPECT_EQ(GetPrivateProfileInt("S", "Z", 9, file), 9);
}

TEST(PrivateProfile, WriteCreatesFileWithCrLf) {
    TempDir dir;
    std::string file = dir.File("new.ini");
    ASSERT_TRUE(WritePrivateProfileString("Initialize", "COM_PORT", "4", file));
    ASSERT_TRUE(WritePrivateProfileString("Initialize", "BAUDRATE", "230400", file));
    EXPECT_EQ(TempDir::Read(file), "[Initialize]\r\nCOM_PORT=4\r\nBAUDRATE=230400\r\n");
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "V", dir.File("no/such/folder.ini")));
}

TEST(PrivateProfile, WriteChangesOnlyItsLineAndKeepsFixedDataTail) {
    TempDir dir;
    const std::string tail = "[Fixed Data]\r\nCOMMON:0001\r\n0011223344556677\r\nFFFF\n";
    std::string file = dir.Write("m.f730", "; module\r\n[Info]\r\nModel = KPR-480\r\nCount=2\r\n\r\n" + tail);

    ASSERT_TRUE(WritePrivateProfileString("info", "count", "3", file));
    ASSERT_TRUE(WritePrivateProfileString("Info", "Added", "yes", file));
    EXPECT_EQ(TempDir::Read(file),
              "; module\r\n[Info]\r\nModel = KPR-480\r\nCount=3\r\nAdded=yes\r\n\r\n" + tail);

    ASSERT_TRUE(DeletePrivateProfileKey("Info", "Added", file));
    EXPECT_EQ(TempDir::Read(file), "; module\r\n[Info]\r\nModel = KPR-480\r\nCount=3\r\n\r\n" + tail);
}

TEST(PrivateProfile, NewSectionIsAppendedAfterUnterminatedLastLine) {
    TempDir dir;
    std::string file = dir.Write("a.ini", "[A]\nx=1");
    ASSERT_TRUE(WritePrivateProfileString("B", "y", "2", file));
    EXPECT_EQ(TempDir::Read(file), "[A]\nx=1\r\n[B]\r\ny=2\r\n");
    EXPECT_EQ(GetPrivateProfileString("A", "x", "", file), "1");
}

} // namespace
