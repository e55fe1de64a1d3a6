/*
 * Pins the contents of the fixed tables and the rules their lookups share. The option tables end
 * in a row with the key kOptionEnd, and the lookups walk from the first row to that one, so a bare
 * row pointer is enough to search them. The later tests add the program version and the link
 * options.
 */
#include "share/tables/StaticTables.h"

#include <gtest/gtest.h>

TEST(StaticTables, CommonWordsRunFrom70000To70067) {
    const OptionItem* words = CommonWordTable().data();
    // The keys run without a gap: 70067 - 70000 + 1 = 68 rows. The two keys just outside that
    // range give an empty label.
    EXPECT_EQ(OptionRowCount(words), 68);
    EXPECT_EQ(GetOptionLabel(words, 70000), "OK");
    EXPECT_EQ(GetOptionLabel(words, 70038), "5Tone_ACC");
    EXPECT_EQ(GetOptionLabel(words, 70062), "&Yes");
    EXPECT_EQ(GetOptionLabel(words, 70067), "ENH");
    EXPECT_EQ(GetOptionLabel(words, 70068), "");
    EXPECT_EQ(GetOptionLabel(words, 69999), "");
}

TEST(StaticTables, CodePageFallbackRow) {
    EXPECT_EQ(FindCodePageFont(1251).font, "Courier New");
    EXPECT_EQ(FindCodePageFont(1257).font, "Simplified Arabic Fixed");
    EXPECT_EQ(FindCodePageFont(936).charset, "GB2312");
    // 437 has no row of its own, so the search ends at the fallback font instead of failing.
    const CodePageFont& other = FindCodePageFont(437);
    EXPECT_EQ(other.charset, "Windows-1252");
    EXPECT_EQ(other.font, "Courier New");
}

TEST(StaticTables, SmallTables) {
    EXPECT_EQ(GetOptionLabel(WindowTitleTable().data(), 0), "HS730 for KPR-480");
    EXPECT_EQ(GetOptionLabel(TransferCaptionTable().data(), 9), "ADJ-Data Return To Default");
    EXPECT_EQ(GetOptionLabel(TransferCaptionTable().data(), 5), ""); // no row 5
    EXPECT_EQ(GetOptionLabel(LevelFormatTable().data(), 2), "%.2f");
    EXPECT_EQ(OptionRowCount(LevelWorkTable().data()), 6);
    EXPECT_EQ(GetOptionLabel(VisibleItemTable().data(), 33436), "CH Infomation");
    EXPECT_EQ(SetupTypeKeyTable().back().controlId, -1);
    EXPECT_EQ(DefaultDataFileTable().at(2).fileName, "default_kpr480ud.h730");
    EXPECT_EQ(FloatingPaneNames()[3], "Help");
    EXPECT_EQ(PrintTexts().notImplementedHtml,
              "<P style=\"font-size:10pt; color:red; \"> !!Not Implemented!! </P>");
}

TEST(OptionItem, LookupsFollowTheTerminatorRule) {
    // The empty label in row 1 does not end the table: "C" behind it is still found. Only
    // kOptionEnd ends it, and its label is what GetOptionLabel gives for an unknown key such as 7.
    const OptionTable table = {{0, "A", ""}, {1, "", ""}, {2, "C", ""}, {kOptionEnd, "Off", ""}};
    EXPECT_EQ(GetOptionLabel(table.data(), 7), "Off");
    EXPECT_EQ(GetOptionLabelOrEmpty(table.data(), 7), "");
    EXPECT_EQ(FindOptionKeyByLabel(table.data(), "C"), 2);
    EXPECT_EQ(FindOptionKeyByLabel(table.data(), "c"), -1);
    EXPECT_EQ(FindOptionRowByKey(table.data(), 2), 2);
    EXPECT_EQ(FindOptionRowByLabel(nullptr, "A"), -1);
}

#include "share/program/ProgramVersion.h"

TEST(ProgramVersion, ComesFromTheBuild) {
    int major = -1, minor = -1, third = -1;
    EXPECT_EQ(GetProgramFileVersion(&major, &minor, &third), 1);
    EXPECT_GE(major, 1);
    EXPECT_GE(minor, 0);
    EXPECT_GE(third, 0);
    // One null output pointer is enough for the call to report 0 instead of 1.
    EXPECT_EQ(GetProgramFileVersion(nullptr, &minor, &third), 0);
}

#include "share/tables/LinkOptionTables.h"

TEST(LinkOptionTables, BaudRowsAreAContract) {
    const OptionTable& baud = BaudRateOptions();
    // Rows are addressed by index, so inserting or reordering rates can make these constants name
    // another rate.
    EXPECT_EQ(baud[kBaudRowPcl5].key, 115200);
    EXPECT_EQ(baud[1].key, 230400);
    EXPECT_EQ(baud[kBaudRowDefault].key, 460800);
    EXPECT_EQ(baud[3].key, kOptionEnd);
    EXPECT_EQ(FindOptionRowByKey(baud.data(), 9600), -1);
    EXPECT_EQ(GetOptionLabel(ProductCodeLetterOptions().data(), 3), "L");
    EXPECT_EQ(GetOptionLabel(ModulationWaveformOptions().data(), 1), "Square");
}
