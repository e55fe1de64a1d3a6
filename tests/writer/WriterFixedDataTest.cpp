// Fixed-data files read by the writer: its block rules, its header rule and
// the scrambled lines it shares with the programming application's files.
#include "writer/files/WriterFixedData.h"
#include "data/files/LineScrambler.h"
#include "platform/sys/core/DebugOutput.h"
#include "platform/sys/core/TextUtil.h"
#include "writer/files/WriterDataTypes.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using namespace zu7;

std::string Items(int count, const char* item = "0x11") {
    std::string line;
    for (int i = 0; i < count; ++i)
        line += std::string(item) + ",";
    return line;
}

class WriterFixedDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitDataTypeTable(0);
        SetDebugOutputSink([this](std::string_view text) { debug += text; });
    }
    void TearDown() override { SetDebugOutputSink({}); }

    CADJFileInfo image;
    RejectedIdList failed;
    std::string debug;
};

TEST_F(WriterFixedDataTest, BlocksOfTheWrongLengthUnknownIdsAndItems) {
    const std::vector<std::string> lines = {
        "[Fixed Data]",
        "// a comment",
        "FROM_DMR_CMN:0065",
        Items(768),
        "FROM_UNKNOWN:00D2",
        "0x22,0x22,",
        "FROM_VRNK_CAR_DET_LEV:005A", // listed, but disabled
        "0x33,",
        "FROM_COMMON:000E",
        "7,0G,0x05,,zz," + Items(29),
    };
    std::string file;
    for (const std::string& line : lines)
        file += line + "\r\n";
    TempDir dir;
    ASSERT_TRUE(ReadPlainFixedDataFile(image, dir.Write("m.f482", file), &failed));
    EXPECT_EQ(failed, (RejectedIdList{0x65, 0xD2, 0x5A, 0x0E}));
    const std::uint8_t* dmr = image.GetDataAddr(0x65);
    EXPECT_EQ(dmr[191], 0x11);
    EXPECT_EQ(image.GetDataAddr(0x66)[0], 0xFF); // the bytes past 192 went nowhere
    const std::uint8_t* common = image.GetDataAddr(0x0E);
    EXPECT_EQ(common[0], 0x07);
    EXPECT_EQ(common[1], 0x05); // "0G" and the empty field took no place
    EXPECT_EQ(common[30], 0x11);
    EXPECT_EQ(common[31], 0xFF); // one byte short: reported, the rest stays 0xFF
    EXPECT_NE(debug.find("ID:00D2"), std::string::npos);
    EXPECT_NE(debug.find("ID:0065 待Size:00C0 転写Size:0300"), std::string::npos);
}

TEST_F(WriterFixedDataTest, HeaderRule) {
    const struct {
        const char* line;
        bool header;
        std::uint16_t id;
    } cases[] = {
        {"FROM_COMMON:000E", true, 0x0E},
        {"X:0012 tail", true, 0x12},
        {"X:12:34", true, 0x12},
        {"X:0000", false, 0},
        {"X:", false, 0},
        {"0x12,0x34,", false, 0},
        {"X:123456", true, 0xFFFF},
    };
    for (const auto& c : cases) {
        std::uint16_t id = 0;
        EXPECT_EQ(ParseBlockHeader(c.line, id), c.header) << c.line;
        if (c.header) {
            EXPECT_EQ(id, c.id) << c.line;
        }
    }
}

TEST_F(WriterFixedDataTest, ScrambledFilesOfTheProgrammingApplicationAreRead) {
    // A block scrambled as the programming application writes its files, then
    // a line whose key is 0 and one whose sum is wrong: those two are dropped.
    LineScrambler scrambler(9);
    std::string file = "[OVERWRITE]\r\nEXECUTE=FORCED\r\n[Fixed Data]\r\n";
    std::string line;
    scrambler.ScrambleTextLine(line, "FROM_SETMODE:0008");
    file += line + "\r\n";
    const std::uint8_t bytes[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    scrambler.ScrambleDataLine(line, bytes, 16);
    file += line + "\r\n";
    file += ":00FEFF000002\r\n"; // key 0
    file += ":03FEFF000009\r\n"; // its bytes add up to 3
    TempDir dir;
    ASSERT_TRUE(ReadScrambledFixedDataFile(image, dir.Write("m.f730", file), &failed));
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(image.GetDataAddr(0x08)[0], 1);
    EXPECT_EQ(image.GetDataAddr(0x08)[15], 16);
    EXPECT_FALSE(ReadScrambledFixedDataFile(image, dir.File("missing.f730"), &failed));
}

TEST_F(WriterFixedDataTest, TheLineRuleOfOddAndEvenKeys) {
    // Header "AB" under the odd key 03 at position 0: each byte is 3 below its
    // plain value; the even key 02 raises them by 2.
    std::string out;
    EXPECT_TRUE(UnscrambleLine("033E3F000083", out));
    EXPECT_EQ(out, "AB");
    EXPECT_TRUE(UnscrambleLine(":0244000042", out));
    EXPECT_EQ(out, "0x42,");
    EXPECT_FALSE(UnscrambleLine("003E3F000083", out)); // key 0: not intact
}

TEST_F(WriterFixedDataTest, PlainFilesTakeOnlyTheLinesAfterTheMarker) {
    TempDir dir;
    const std::string path = dir.Write(
        "m.f482", "[ENTRY1]\nDTID=0x08\nFROM_SETMODE:0008\n0x99,\n[Fixed Data]\nFROM_SETMODE:0008\n" +
                      Items(16, "0x44") + "\n");
    ASSERT_TRUE(ReadPlainFixedDataFile(image, path, &failed));
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(image.GetDataAddr(0x08)[0], 0x44);
}

} // namespace
