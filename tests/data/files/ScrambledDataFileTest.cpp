#include "DataFileFixture.h"

#include "data/files/DataFileText.h"
#include "data/files/PlainDataFile.h"
#include "data/files/ScrambledDataFile.h"
#include "support/TableRows.h"

namespace {

using ScrambledDataFileTest = DataFileTest;

TEST_F(ScrambledDataFileTest, AFullImageComesBackAndEveryFileDiffers) {
    FillRandomBlocks(image, 815);
    const std::string first = dir.File("one.H730");
    const std::string second = dir.File("two.H730");
    ASSERT_EQ(WriteScrambledDataFile(first, image.Image(), 0), 1);
    ASSERT_EQ(WriteScrambledDataFile(second, image.Image(), 0), 1);
    EXPECT_NE(TempDir::Read(first), TempDir::Read(second));

    for (const std::string& path : {first, second}) {
        RadioImageHolder back;
        std::memset(back.Tags()->bytes, 0x00, TagDataBuffer::kSize);
        RejectedIdList rejected{1};
        ASSERT_EQ(ReadScrambledDataFile(path, back.Image(), &rejected), 1);
        EXPECT_TRUE(rejected.empty());
        EXPECT_TRUE(SameImages(image, back));
    }
}

TEST_F(ScrambledDataFileTest, FileLayout) {
    ClearDataTypeSelection();
    SetDataTypeSelected(22, 1); // FROM_ACC_PORT, 96 bytes: six data lines
    const std::string path = dir.File("acc.H730");
    ASSERT_EQ(WriteScrambledDataFile(path, image.Image(), 0), 1);
    const std::vector<std::string> lines = SplitTextLines(TempDir::Read(path));
    ASSERT_EQ(lines.size(), 8u);
    std::string plain;
    ASSERT_TRUE(UnscrambleLine(lines[0], plain));
    EXPECT_EQ(plain, "FROM_ACC_PORT:0016");
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(lines[static_cast<std::size_t>(i)].size(), 1u + 32 + 8);
    EXPECT_EQ(lines[7], "");
    EXPECT_NE(TempDir::Read(path).find("\r\n\r\n"), std::string::npos);
}

TEST_F(ScrambledDataFileTest, TheForceFlagWritesEveryEnabledType) {
    ClearDataTypeSelection();
    SetDataTypeSelected(8, 1);
    MakeGenuine(image.Image());
    const std::string selected = dir.File("selected.H730");
    const std::string forced = dir.File("forced.H730");
    ASSERT_EQ(WriteScrambledDataFile(selected, image.Image(), 0), 1);
    ASSERT_EQ(WriteScrambledDataFile(forced, image.Image(), 1), 1);

    RadioImageHolder back;
    ASSERT_EQ(ReadScrambledDataFile(selected, back.Image()), 1);
    EXPECT_EQ(g_DataTypeList.Find(8)->selected, 1u);
    EXPECT_EQ(g_DataTypeList.Find(14)->selected, 0u);
    ASSERT_EQ(ReadScrambledDataFile(forced, back.Image()), 1);
    ASSERT_EQ(g_DataTypeList.size(), kRadioDataTypeRows);
    for (const DataTypeRow& row : g_DataTypeList)
        EXPECT_EQ(row.record.selected, row.record.enabled) << row.record.id;
}

TEST_F(ScrambledDataFileTest, OneChangedDigitDropsOnlyItsLine) {
    ClearDataTypeSelection();
    SetDataTypeSelected(22, 1);
    for (int i = 0; i < 96; ++i)
        GetDataAddr(22, image.Image())[i] = static_cast<std::uint8_t>(i);
    const std::string path = dir.File("damaged.H730");
    ASSERT_EQ(WriteScrambledDataFile(path, image.Image(), 0), 1);

    std::vector<std::string> lines = SplitTextLines(TempDir::Read(path));
    std::string& third = lines[3]; // bytes 32-47
    third[2] = third[2] == '5' ? '6' : '5';
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    dir.Write("damaged.H730", text);

    RadioImageHolder back;
    RejectedIdList rejected;
    ASSERT_EQ(ReadScrambledDataFile(path, back.Image(), &rejected), 1);
    EXPECT_EQ(rejected, RejectedIdList{22});
    // The lines after the dropped one move up; the block ends short.
    const std::uint8_t* block = GetDataAddr(22, back.Image());
    EXPECT_EQ(block[31], 31);
    EXPECT_EQ(block[32], 48);
    EXPECT_EQ(block[79], 95);
    EXPECT_EQ(block[80], 0xFF);
}

TEST_F(ScrambledDataFileTest, CommentsAreSkippedAndDamagedHeadersDropTheirBlock) {
    ClearDataTypeSelection();
    SetDataTypeSelected(8, 1);
    SetDataTypeSelected(15, 1);
    GetDataAddr(8, image.Image())[0] = 0x08;
    GetDataAddr(15, image.Image())[0] = 0x15;
    const std::string path = dir.File("blocks.H730");
    ASSERT_EQ(WriteScrambledDataFile(path, image.Image(), 0), 1);
    std::vector<std::string> lines = SplitTextLines(TempDir::Read(path));
    lines[0] = "X" + lines[0].substr(1); // header of type 8 damaged
    std::string text = "// comment\r\n";
    for (const std::string& line : lines)
        text += line + "\r\n";
    dir.Write("blocks.H730", text);

    RadioImageHolder back;
    ASSERT_EQ(ReadScrambledDataFile(path, back.Image()), 1);
    EXPECT_EQ(GetDataAddr(8, back.Image())[0], 0xFF);
    EXPECT_EQ(GetDataAddr(15, back.Image())[0], 0x15);
    EXPECT_EQ(g_DataTypeList.Find(8)->selected, 0u);
}

TEST_F(ScrambledDataFileTest, PlainTextIsNoScrambledFile) {
    FillRandomBlocks(image, 9);
    const std::string path = dir.File("plain.H730");
    ASSERT_EQ(WritePlainDataFile(path, image.Image()), 1);
    ClearDataTypeSelection();
    SetDataTypeSelected(8, 1);
    RadioImageHolder back;
    EXPECT_EQ(ReadScrambledDataFile(path, back.Image()), 0);
    // The selection that the next save of the open document uses stays.
    EXPECT_EQ(g_DataTypeList.Find(8)->selected, 1u);
    EXPECT_EQ(g_DataTypeList.Find(9)->selected, 0u);
    EXPECT_EQ(ReadScrambledDataFile(dir.File("missing.H730"), back.Image()), 0);
    EXPECT_TRUE(messageBox.requests.empty());
}

} // namespace
