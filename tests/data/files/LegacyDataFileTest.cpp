/*
 * Reads text files of V928 blocks into one flat byte image and checks where each block lands. The
 * fixture fills the image with 0x5A before every test, so a byte that still holds 0x5A was left
 * alone by the reader. Results come back three ways: the return value (1 read, 0 failed), the list
 * of rejected ids and the list of loaded ids. The last test covers only the registered image
 * pointer.
 */
#include "data/files/LegacyDataFile.h"

#include "platform/sys/core/DebugOutput.h"
#include "platform/sys/core/TextUtil.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

// A full row of 16 values brings its own CR LF, so a size of 32 ends in a blank line. A size of 20
// leaves a second row of four that takes its line end from the return, and no blank line closes
// the block.
std::string Block(int id, int size, int value) {
    std::string text = FormatString("V928:%04X\r\n", id);
    for (int i = 0; i < size; ++i)
        text += FormatString(i % 16 == 0 ? "0x%02X" : ",0x%02X", value) + (i % 16 == 15 ? "\r\n" : "");
    return text + "\r\n";
}

class LegacyDataFileTest : public ::testing::Test {
protected:
    void SetUp() override { std::memset(legacy.bytes, 0x5A, LegacyDataImage::kSize); }
    LegacyDataImage legacy;
    TempDir dir;
};

TEST_F(LegacyDataFileTest, BlocksGoToTheirFixedPlaces) {
    const std::string path =
        dir.Write("template.dat", Block(2, 32, 0x22) + Block(4, 10240, 0x44) + Block(1, 16, 0x11));
    // Both lists start with a stale id, which shows that a read empties them before adding its
    // own.
    RejectedIdList rejected{7};
    LoadedIdList loaded{9};
    ASSERT_EQ(ReadLegacyDataFile(path, &legacy, &rejected, &loaded), 1);
    EXPECT_TRUE(rejected.empty());
    EXPECT_EQ(loaded, (LoadedIdList{2, 4, 1}));
    EXPECT_EQ(legacy.bytes[0], 0x11);
    EXPECT_EQ(legacy.bytes[15], 0x11);
    EXPECT_EQ(legacy.bytes[16], 0x22);
    EXPECT_EQ(legacy.bytes[47], 0x22);
    EXPECT_EQ(legacy.bytes[48], 0x5A); // id 3 not in the file: kept, not reset
    EXPECT_EQ(legacy.bytes[623], 0x5A);
    EXPECT_EQ(legacy.bytes[624], 0x44);
    EXPECT_EQ(legacy.bytes[LegacyDataImage::kSize - 1], 0x44);
}

TEST_F(LegacyDataFileTest, UnknownIdsAndShortBlocksAreNoted) {
    std::string debug;
    SetDebugOutputSink([&](std::string_view text) { debug += text; });
    const std::string path =
        dir.Write("odd.dat", Block(5, 16, 0x55) + Block(1, 8, 0x11) + Block(2, 20, 0x22));
    RejectedIdList rejected;
    LoadedIdList loaded;
    ASSERT_EQ(ReadLegacyDataFile(path, &legacy, &rejected, &loaded), 1);
    SetDebugOutputSink({});
    EXPECT_EQ(rejected, (RejectedIdList{5, 1, 2}));
    EXPECT_TRUE(loaded.empty()); // a block given short or unknown is not held
    // A rejected short block is still copied as far as it goes: 8 values fill bytes 0 to 7, and
    // byte 8 keeps the fill.
    EXPECT_EQ(legacy.bytes[7], 0x11);
    EXPECT_EQ(legacy.bytes[8], 0x5A);
    EXPECT_NE(debug.find("ID:0005"), std::string::npos);
    EXPECT_NE(debug.find("v928とfrom_defでサイズが違う! ID:0001"), std::string::npos); // closed by a header
    EXPECT_NE(debug.find("a928とfrom_defでサイズが違う! ID:0002"), std::string::npos); // closed by the end
}

TEST_F(LegacyDataFileTest, MissingOrUnreadableFilesFail) {
    EXPECT_EQ(ReadLegacyDataFile(dir.File("none.dat"), &legacy), 0);
    std::filesystem::create_directory(dir.File("folder.dat"));
    EXPECT_EQ(ReadLegacyDataFile(dir.File("folder.dat"), &legacy), 0);
    EXPECT_EQ(legacy.bytes[0], 0x5A);
}

TEST_F(LegacyDataFileTest, TheDocumentRegistersItsLegacyImage) {
    EXPECT_EQ(GetDocumentLegacyImage(), nullptr);
    SetDocumentLegacyImage(&legacy);
    EXPECT_EQ(GetDocumentLegacyImage(), &legacy);
    // The registered pointer refers to a fixture member, so it has to be withdrawn before the
    // fixture is destroyed.
    SetDocumentLegacyImage(nullptr);
    EXPECT_EQ(GetDocumentLegacyImage(), nullptr);
}

} // namespace
