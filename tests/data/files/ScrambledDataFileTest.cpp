#include "DataFileFixture.h"

#include "data/files/DataFileSeal.h"
#include "data/files/DataFileText.h"
#include "data/files/PlainDataFile.h"
#include "data/files/ScrambledDataFile.h"
#include "platform/sys/core/TextUtil.h"
#include "support/TableRows.h"

#include <algorithm>
#include <functional>

namespace {

using ScrambledDataFileTest = DataFileTest;

// The line of a block's header in a scrambled file.
std::size_t HeaderLine(const std::vector<std::string>& lines, std::uint16_t id) {
    const std::string wanted = FormatString(":%04X", id);
    std::string plain;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(':', 0) != 0 && UnscrambleLine(lines[i], plain) && plain.ends_with(wanted))
            return i;
    ADD_FAILURE() << "no header of " << id;
    return 0;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

RejectedIdList Sorted(RejectedIdList ids) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// The enabled types from the id on.
RejectedIdList AllFrom(std::uint32_t first) {
    RejectedIdList ids;
    for (const DataTypeRow& row : g_DataTypeList)
        if (row.record.enabled != 0 && row.record.id >= first && row.record.id < 256)
            ids.push_back(row.record.id);
    return ids;
}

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
    image.Image()->selected = DataTypeSet{22}; // FROM_ACC_PORT, 96 bytes: six data lines
    const std::string path = dir.File("acc.H730");
    ASSERT_EQ(WriteScrambledDataFile(path, image.Image(), 0), 1);
    const std::vector<std::string> lines = SplitTextLines(TempDir::Read(path));
    ASSERT_EQ(lines.size(), 10u);
    // The seal: the file's blocks (id 22 is bit 6 of the third byte), then
    // after the block's data the CRC-32 of its 96 bytes of 0xFF.
    EXPECT_EQ(lines[0], "//blocks:0000400000000000000000000000000000000000000000000000000000000000");
    std::string plain;
    ASSERT_TRUE(UnscrambleLine(lines[1], plain));
    EXPECT_EQ(plain, "FROM_ACC_PORT:0016");
    for (int i = 2; i <= 7; ++i)
        EXPECT_EQ(lines[static_cast<std::size_t>(i)].size(), 1u + 32 + 8);
    EXPECT_EQ(lines[8],
              "//sum:" + FormatString("%08X", DataFileSeal::BlockSum(GetDataAddr(22, image.Image()), 96)));
    EXPECT_EQ(lines[9], "");
    EXPECT_NE(TempDir::Read(path).find("\r\n\r\n"), std::string::npos);
}

TEST_F(ScrambledDataFileTest, TheForceFlagWritesEveryEnabledType) {
    image.Image()->selected = DataTypeSet{8};
    MakeGenuine(image.Image());
    const std::string selected = dir.File("selected.H730");
    const std::string forced = dir.File("forced.H730");
    ASSERT_EQ(WriteScrambledDataFile(selected, image.Image(), 0), 1);
    ASSERT_EQ(WriteScrambledDataFile(forced, image.Image(), 1), 1);

    RadioImageHolder back;
    ASSERT_EQ(ReadScrambledDataFile(selected, back.Image()), 1);
    EXPECT_EQ(back.Image()->selected, DataTypeSet{8});
    ASSERT_EQ(ReadScrambledDataFile(forced, back.Image()), 1);
    ASSERT_EQ(g_DataTypeList.size(), kRadioDataTypeRows);
    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        EXPECT_EQ(back.Image()->selected.Has(id), row.record.enabled != 0) << id;
    }
}

TEST_F(ScrambledDataFileTest, OneChangedDigitDropsOnlyItsLine) {
    image.Image()->selected = DataTypeSet{22, 25};
    for (int i = 0; i < 96; ++i)
        GetDataAddr(22, image.Image())[i] = static_cast<std::uint8_t>(i);
    GetDataAddr(25, image.Image())[0] = 0x25;
    const std::string path = dir.File("damaged.H730");
    ASSERT_EQ(WriteScrambledDataFile(path, image.Image(), 0), 1);

    std::vector<std::string> lines = SplitTextLines(TempDir::Read(path));
    std::string& third = lines[HeaderLine(lines, 22) + 3]; // bytes 32-47
    third[2] = third[2] == '5' ? '6' : '5';
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    dir.Write("damaged.H730", text);

    RadioImageHolder back;
    RejectedIdList rejected;
    ASSERT_EQ(ReadScrambledDataFile(path, back.Image(), &rejected), 1);
    EXPECT_EQ(rejected, RejectedIdList{22});
    // The lines after the dropped one would move up and the block end
    // short: it is not kept, but left blank. The lines after it are read.
    const std::uint8_t* block = GetDataAddr(22, back.Image());
    EXPECT_TRUE(std::all_of(block, block + 96, [](std::uint8_t b) { return b == 0xFF; }));
    EXPECT_FALSE(back.Image()->Holds(22));
    EXPECT_EQ(GetDataAddr(25, back.Image())[0], 0x25);
    EXPECT_TRUE(back.Image()->Holds(25));
}

TEST_F(ScrambledDataFileTest, CommentsAreSkippedAndDamagedHeadersDropTheirBlock) {
    image.Image()->selected = DataTypeSet{8, 15};
    GetDataAddr(8, image.Image())[0] = 0x08;
    GetDataAddr(15, image.Image())[0] = 0x15;
    const std::string path = dir.File("blocks.H730");
    ASSERT_EQ(WriteScrambledDataFile(path, image.Image(), 0), 1);
    std::vector<std::string> lines = SplitTextLines(TempDir::Read(path));
    const std::size_t header = HeaderLine(lines, 8);
    lines[header] = "X" + lines[header].substr(1);
    lines.insert(lines.begin() + 2, "// comment");
    dir.Write("blocks.H730", Joined(lines));

    RadioImageHolder back;
    RejectedIdList rejected;
    ASSERT_EQ(ReadScrambledDataFile(path, back.Image(), &rejected), 1);
    EXPECT_EQ(GetDataAddr(8, back.Image())[0], 0xFF);
    EXPECT_EQ(GetDataAddr(15, back.Image())[0], 0x15);
    EXPECT_EQ(back.Image()->selected, DataTypeSet{15});
    EXPECT_EQ(rejected, RejectedIdList{8}); // the seal names the block that never opened
}

// A file that did not read whole names every block it lost, whatever the
// damage: each case changes the lines of a sealed file of every type.
TEST_F(ScrambledDataFileTest, ASealedFileNamesTheBlocksItDidNotGiveWhole) {
    FillRandomBlocks(image, 21);
    const std::string path = dir.File("full.H730");
    ASSERT_EQ(WriteScrambledDataFile(path, image.Image(), 0), 1);
    const std::vector<std::string> whole = SplitTextLines(TempDir::Read(path));
    // FROM_ACC_PORT (22) has six data lines, all different.
    const std::size_t acc = HeaderLine(whole, 22);
    const std::size_t cutAfter = HeaderLine(whole, 101); // blocks 0-100 stay whole
    using Edit = std::function<void(std::vector<std::string>&)>;
    struct Case {
        const char* damage;
        Edit edit;
        RejectedIdList named;
    };
    const Case cases[] = {
        {"nothing", [](auto&) {}, {}},
        {"first header", [](auto& l) { l[1] = "X" + l[1].substr(1); }, {0}},
        {"cut at a block", [&](auto& l) { l.resize(cutAfter); }, AllFrom(101)},
        {"cut in a block", [&](auto& l) { l.resize(acc + 4); }, AllFrom(22)},
        {"line doubled", [&](auto& l) { l[acc + 3] = l[acc + 2]; }, {22}},
        {"lines swapped", [&](auto& l) { std::swap(l[acc + 2], l[acc + 3]); }, {22}},
        {"line lost", [&](auto& l) { l.erase(l.begin() + static_cast<std::ptrdiff_t>(acc) + 2); }, {22}},
        {"line damaged", [&](auto& l) { l[acc + 1][5] = l[acc + 1][5] == '0' ? '1' : '0'; }, {22}},
        {"header of 22", [&](auto& l) { l[acc] = "X" + l[acc].substr(1); }, {22}},
    };
    ASSERT_EQ(std::size(cases), 9u);
    for (const Case& c : cases) {
        std::vector<std::string> lines = whole;
        c.edit(lines);
        dir.Write("damaged.H730", Joined(lines));
        RadioImageHolder back;
        RejectedIdList rejected;
        ASSERT_EQ(ReadScrambledDataFile(dir.File("damaged.H730"), back.Image(), &rejected), 1) << c.damage;
        EXPECT_EQ(Sorted(rejected), c.named) << c.damage;
    }
}

// Files written before the seal: a first block whose header no longer reads
// is named by the data it left behind, the block of that size whose id lies
// before the first header read.
TEST_F(ScrambledDataFileTest, AnUnsealedFileNamesAFirstBlockThatLostItsHeader) {
    image.Image()->selected = DataTypeSet{3, 4, 8}; // 64, 32 and 16 bytes; the default files start so
    MakeGenuine(image.Image());
    const std::string path = dir.File("old.H730");
    ASSERT_EQ(WriteScrambledDataFile(path, image.Image(), 0), 1);
    std::vector<std::string> lines;
    for (const std::string& line : SplitTextLines(TempDir::Read(path)))
        if (!IsCommentLine(line))
            lines.push_back(line);
    RadioImageHolder back;
    RejectedIdList rejected;
    dir.Write("old.H730", Joined(lines));
    ASSERT_EQ(ReadScrambledDataFile(path, back.Image(), &rejected), 1);
    EXPECT_TRUE(rejected.empty());

    lines[0] = "X" + lines[0].substr(1);
    dir.Write("old.H730", Joined(lines));
    ASSERT_EQ(ReadScrambledDataFile(path, back.Image(), &rejected), 1);
    EXPECT_EQ(rejected, RejectedIdList{3});
}

TEST_F(ScrambledDataFileTest, PlainTextIsNoScrambledFile) {
    FillRandomBlocks(image, 9);
    const std::string path = dir.File("plain.H730");
    ASSERT_EQ(WritePlainDataFile(path, image.Image()), 1);
    image.Image()->held = image.Image()->selected = DataTypeSet{8};
    RadioImageHolder back;
    EXPECT_EQ(ReadScrambledDataFile(path, back.Image()), 0);
    // The flags that the next save of the open document uses stay: a read
    // changes only the image it reads into.
    EXPECT_EQ(image.Image()->held, DataTypeSet{8});
    EXPECT_EQ(image.Image()->selected, DataTypeSet{8});
    EXPECT_EQ(ReadScrambledDataFile(dir.File("missing.H730"), back.Image()), 0);
    EXPECT_TRUE(messageBox.requests.empty());
}

} // namespace
