#include "DataFileFixture.h"

#include "data/files/FixedDataFile.h"
#include "data/files/PlainDataFile.h"
#include "platform/sys/core/DebugOutput.h"
#include "platform/sys/core/TextUtil.h"

namespace {

// count items "0x%02X" counting up from first, joined by ",".
std::string Items(int count, int first = 0x10) {
    std::string line;
    for (int i = 0; i < count; ++i)
        line += FormatString(i ? ",0x%02X" : "0x%02X", (first + i) & 0xFF);
    return line;
}

// A 16-byte block: the given leading bytes, the rest 0xFF.
std::vector<int> Block16(std::vector<int> head) {
    head.resize(16, 0xFF);
    return head;
}
std::vector<int> Count16(int first, int count = 16) {
    std::vector<int> head;
    for (int i = 0; i < count; ++i)
        head.push_back(first + i);
    return Block16(head);
}

// Type 8 (FROM_SETMODE, 16 bytes at image 119312) is the block under test;
// type 15 (FROM_PORTABLE) closes the text so that every case takes a block.
constexpr std::size_t kSetMode = 119312;
const std::string kAnchor = "\nFROM_PORTABLE:000F\n" + Items(16);

class ParseDataBlocksTest : public DataFileTest {
protected:
    // The parser as the programs use it: with the check, through the reader
    // of plain data files; without it, as the blocks of a fixed-data file.
    int Parse(const std::string& text, int check = 1) {
        if (check == 0)
            return ReadPlainFixedDataFile(dir.Write("case.f482", std::string(kFixedDataMarker) + "\n" + text),
                                          image.Image(), &rejected);
        return ReadPlainDataFile(dir.Write("case.k482", text), image.Image(), &rejected);
    }
    std::vector<int> SetModeBytes() const {
        return {image.Image()->bytes + kSetMode, image.Image()->bytes + kSetMode + 16};
    }
    // The image's flags as a document's that holds only this type.
    void OnlySelected(std::uint16_t id) { image.Image()->held = image.Image()->selected = DataTypeSet{id}; }
    bool Selected(std::uint16_t id) const { return image.Image()->selected.Has(id); }
    bool Held(std::uint16_t id) const { return image.Image()->Holds(id); }
    RejectedIdList rejected{99};
};

TEST_F(ParseDataBlocksTest, BlocksLinesAndItemsFollowTheFormat) {
    const struct {
        const char* name;
        std::string text;
        std::vector<int> expected;
        RejectedIdList rejected;
        bool selected;
    } cases[] = {
        // A block given short or long is not kept: it stays blank and the
        // image does not hold it. One byte off either way is as wrong as
        // many.
        {"10 bytes for a 16-byte type", "FROM_SETMODE:0008\n" + Items(10), Block16({}), {8}, false},
        {"20 bytes for a 16-byte type",
         "FROM_SETMODE:0008\n" + Items(10) + "\n" + Items(10, 0x1A),
         Block16({}),
         {8},
         false},
        {"15 bytes for a 16-byte type", "FROM_SETMODE:0008\n" + Items(15), Block16({}), {8}, false},
        {"17 bytes for a 16-byte type", "FROM_SETMODE:0008\n" + Items(17), Block16({}), {8}, false},
        // An id given twice, once damaged, is not kept whichever came last.
        {"a whole block after a short one",
         "X:8\n" + Items(10) + "\nX:8\n" + Items(16, 0x30),
         Block16({}),
         {8},
         false},
        {"a short block after a whole one",
         "X:8\n" + Items(16) + "\nX:8\n" + Items(10, 0x30),
         Block16({}),
         {8},
         false},
        {"the key does not matter", "FOO:0008\n" + Items(16), Count16(0x10), {}, true},
        {"a colon and an id is a header", ":0008\n" + Items(16), Count16(0x10), {}, true},
        // A line that is no header leaves the data after it in no block: the
        // file did not read whole, and its first 16-byte type stands for it.
        {"a key and a colon is no header", "FROM_SETMODE:\n" + Items(16), Block16({}), {0}, false},
        {"no digits after the colon is no header", "A::8\n" + Items(16), Block16({}), {0}, false},
        {"a comma may follow the id", "FROM_SETMODE:0008,x\n" + Items(16), Count16(0x10), {}, true},
        {"a blank may not", "FROM_SETMODE:0008 \n" + Items(16), Block16({}), {0}, false},
        {"0x1FF, 0x12 and a blank, 12, signs and blanks",
         "X:8\n0x1FF,0x12 ,12, -0x1,+2,,x,0x,0xG1\n" + Items(12),
         Block16({0xFF, 0x12, 0xFF, 0x02, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A,
                  0x1B}),
         {},
         true},
        {"comments stand anywhere", "// X:8\nX:8\n// 0x55,0x55\n" + Items(16), Count16(0x10), {}, true},
        // Data before the first header is a block that lost its header: the
        // file did not read whole.
        {"data outside a block is not stored but noted",
         "0x01,0x02\nX:8\n" + Items(16),
         Count16(0x10),
         {0},
         true},
        {"empty lines carry no byte",
         "X:8\n\n" + Items(8) + "\n\n" + Items(8, 0x18),
         Count16(0x10),
         {},
         true},
        {"a later block overwrites",
         "X:8\n" + Items(16) + "\nX:8\n" + Items(16, 0x30),
         Count16(0x30),
         {},
         true},
        {"id 90 is skipped without a note",
         "X:8\n" + Items(16) + "\nX:005A\n" + Items(16),
         Count16(0x10),
         {},
         true},
        {"id 300 is noted as unknown",
         "X:012C\n" + Items(16) + "\nX:8\n" + Items(16),
         Count16(0x10),
         {300},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Parse(c.text + kAnchor), 1);
        EXPECT_EQ(SetModeBytes(), c.expected);
        EXPECT_EQ(rejected, c.rejected);
        EXPECT_EQ(Selected(8), c.selected);
        EXPECT_EQ(Held(8), c.selected);
        EXPECT_FALSE(Selected(90));
    }
}

TEST_F(ParseDataBlocksTest, MismatchesAndUnknownIdsReachTheDebuggerOnly) {
    std::string debug;
    SetDebugOutputSink([&](std::string_view text) { debug += text; });
    ASSERT_EQ(Parse("X:012C\n" + Items(16) + "\nX:8\n" + Items(10) + kAnchor), 1);
    SetDebugOutputSink({});
    EXPECT_NE(debug.find("ID:012C"), std::string::npos);
    EXPECT_NE(debug.find("ID:0008 待Size:0010 転写Size:000A"), std::string::npos);
    EXPECT_TRUE(messageBox.requests.empty());
}

// The image holds what the file carried, and only that, whatever it held
// before, and comes from the file.
TEST_F(ParseDataBlocksTest, ResetsTheImageAndItsFlagsToTheFilesBlocks) {
    std::memset(image.Image()->bytes + kSetMode, 0x00, 16);
    image.Image()->origin = ImageOrigin::Upload;
    ASSERT_TRUE(Held(8) && Selected(16));
    ASSERT_EQ(Parse(kAnchor), 1);
    EXPECT_EQ(SetModeBytes(), Block16({}));
    EXPECT_EQ(image.Image()->held, DataTypeSet{15});
    EXPECT_EQ(image.Image()->selected, DataTypeSet{15});
    EXPECT_EQ(image.Image()->origin, ImageOrigin::File);
}

TEST_F(ParseDataBlocksTest, ProductCheck) {
    auto block = [](const char* key, int id, std::vector<int> bytes, std::size_t size) {
        bytes.resize(size, 0);
        std::string text = FormatString("%s:%04X\n", key, id);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            text += FormatString(i % 16 ? ",0x%02X" : (i ? "\n0x%02X" : "0x%02X"), bytes[i]);
        return text + "\n";
    };
    const std::string armOk = block("FROM_FIRM_ARM", 1, {1, 2, 3, 0, ':'}, 16);
    const std::string armBad = block("FROM_FIRM_ARM", 1, {1, 2, 3, 0, '.'}, 16);
    auto product = [&](int first, int model) {
        return block("FROM_PRD_INFO", 3, {first, 0, model & 0xFF, model >> 8}, 64);
    };
    const struct {
        const char* name;
        std::string text;
        int result;
    } cases[] = {
        {"no firmware or product block", "", 1},
        {"':' at byte 4 and first byte 1 with the model code", armOk + product(1, ProductModelCode), 1},
        {"first byte 2 fails with the right model", armOk + product(2, ProductModelCode), 0},
        {"first byte 3 fails", product(3, ProductModelCode), 0},
        {"another model fails", product(1, 0x0615), 0},
        {"the model's bytes are least significant first", product(1, 0x8204), 0},
        {"no ':' at byte 4 fails", armBad + product(1, ProductModelCode), 0},
        {"no ':' fails even without product information", armBad, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OnlySelected(20);
        messageBox.requests.clear();
        EXPECT_EQ(Parse(c.text + kAnchor), c.result);
        if (c.result == 1) {
            EXPECT_TRUE(messageBox.requests.empty());
            continue;
        }
        ASSERT_EQ(messageBox.requests.size(), 1u);
        EXPECT_EQ(messageBox.requests[0].text, "Product Type Error !");
        EXPECT_EQ(messageBox.requests[0].style, MB_OK | MB_ICONERROR);
        // The image holds what was parsed, flags included; a reader gives
        // the document a scratch image for that.
        EXPECT_FALSE(Selected(20));
        EXPECT_TRUE(Selected(15));
    }
}

TEST_F(ParseDataBlocksTest, ADataFileWithoutBlocksIsRefusedQuietly) {
    OnlySelected(20);
    for (const std::string& text :
         std::vector<std::string>{"", "0x01,0x02", "FROM_SETMODE:\n0x01", "X:005A\n" + Items(16)}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Parse(text), 0);
        EXPECT_TRUE(image.Image()->held.Empty());
        EXPECT_TRUE(image.Image()->selected.Empty());
    }
    EXPECT_TRUE(messageBox.requests.empty());
}

// A data file's parse alone, which File > Open's read and the check of a
// file handed over to the running copy share, tells what the file is: the
// reader takes exactly what it calls taken. Alone it shows nothing, since it
// runs beside the thread that opens files, and changes only the image it is
// given: its bytes and flags, or nothing for a file it could not read.
TEST_F(ParseDataBlocksTest, TheParseAloneTellsWhatTheFileIsAndTouchesNothingElse) {
    const struct {
        const char* name;
        std::string text; // none: no such file
        DataFileVerdict verdict;
        bool whole;
    } cases[] = {
        {"blocks whole", kAnchor, DataFileVerdict::Taken, true},
        {"a block cut short", "X:8\n" + Items(10) + kAnchor, DataFileVerdict::Taken, false},
        {"another product", "FROM_PRD_INFO:0003\n" + Items(64, 2) + kAnchor, DataFileVerdict::OtherProduct,
         false},
        {"no block", "0x01,0x02", DataFileVerdict::NoBlock, false},
        {"no file", "", DataFileVerdict::Unreadable, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.text.empty() ? dir.File("missing.k482") : dir.Write("case.k482", c.text);
        OnlySelected(20);
        messageBox.requests.clear();
        const DataFileParse parse = ParsePlainDataFile(path, image.Image());
        EXPECT_EQ(parse.verdict, c.verdict);
        EXPECT_EQ(parse.Whole(), c.whole);
        EXPECT_TRUE(messageBox.requests.empty());
        EXPECT_EQ(Selected(20), c.verdict == DataFileVerdict::Unreadable);
        EXPECT_EQ(ReadPlainDataFile(path, image.Image()), parse.Taken() ? 1 : 0);
    }
}

TEST_F(ParseDataBlocksTest, FixedDataBlocksTouchNoFlagAndSkipTheChecks) {
    OnlySelected(20);
    EXPECT_EQ(Parse("FROM_FIRM_ARM:0001\n" + Items(16) + "\nX:8\n" + Items(16), 0), 1);
    EXPECT_EQ(SetModeBytes(), Count16(0x10));
    EXPECT_EQ(image.Image()->held, DataTypeSet{20});
    EXPECT_EQ(image.Image()->selected, DataTypeSet{20});
    EXPECT_EQ(Parse("", 0), 1);
    EXPECT_TRUE(messageBox.requests.empty());
}

// What a fixed-data reader stored, for a caller that must know which bytes
// are the file's: a short block its given bytes, a long one its size, and
// neither an unknown nor a disabled type (90).
TEST_F(ParseDataBlocksTest, FixedDataBlocksListWhatTheyStored) {
    const std::string path =
        dir.Write("case.f482", std::string(kFixedDataMarker) + "\nX:8\n" + Items(10) + "\nX:F\n" + Items(20) +
                                   "\nX:1234\n" + Items(4) + "\nX:5A\n" + Items(16) + "\nX:8\n" + Items(16));
    StoredBlockList stored{{99, 99}};
    EXPECT_EQ(ReadFixedDataImage(FixedDataFileBlockLines(path), FixedDataForm::Plain, image.Image(), nullptr,
                                 &stored),
              1);
    EXPECT_EQ(stored, (StoredBlockList{{8, 10}, {15, 16}, {8, 16}}));
}

TEST(ParseDataBlockHeaderTest, OnlyTheIdPartCounts) {
    const struct {
        const char* line;
        bool header;
        std::uint16_t id;
    } cases[] = {
        {"FROM_FIRM_ARM:0001", true, 1},
        {"FOO:0001", true, 1},
        {":0001", true, 1},
        {"A:", false, 0},
        {"A:1:2", true, 1},
        {"A:0x1F", true, 0x1F},
        {"A: 12", true, 0x12},
        {"A:12 ", false, 0},
        {"A:12,", true, 0x12},
        {"A:zz", false, 0},
        {"0x01,0x02", false, 0},
        {"A:12345", true, 0x2345},
    };
    for (const auto& c : cases) {
        std::uint16_t id = 0;
        EXPECT_EQ(ParseDataBlockHeader(c.line, id), c.header) << c.line;
        if (c.header) {
            EXPECT_EQ(id, c.id) << c.line;
        }
    }
}

} // namespace
