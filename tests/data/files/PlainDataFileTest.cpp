/*
 * Writes the selected blocks of a radio image as plain text, reads them back and compares the two.
 * The set of selected ids decides what a write puts in the file, and a read sets it again from the
 * blocks it finds. The shared fixture supplies the image, a temporary folder and a record of
 * message box requests. A separate test at the end covers the text helpers for extensions, line
 * ends and line splitting.
 */
#include "DataFileFixture.h"

#include "data/files/DataFileText.h"
#include "data/files/PlainDataFile.h"

#include <filesystem>

namespace {

using PlainDataFileTest = DataFileTest;

TEST_F(PlainDataFileTest, WritesBlocksInTheDocumentedForm) {
    image.Image()->selected = DataTypeSet{1, 8};
    std::uint8_t* setMode = GetDataAddr(8, image.Image());
    for (int i = 0; i < 16; ++i)
        setMode[i] = static_cast<std::uint8_t>(i * 17);
    std::memset(GetDataAddr(1, image.Image()), 0xFF, 16);

    const std::string path = dir.File("radio.k482");
    ASSERT_EQ(WritePlainDataFile(path, image.Image()), 1);
    const std::string ff = "0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF";
    EXPECT_EQ(TempDir::Read(path),
              "FROM_FIRM_ARM:0001\r\n" + ff + "\r\n\r\n" +
                  "FROM_SETMODE:0008\r\n0x00,0x11,0x22,0x33,0x44,0x55,0x66,0x77,0x88,0x99,"
                  "0xAA,0xBB,0xCC,0xDD,0xEE,0xFF\r\n\r\n");
}

TEST_F(PlainDataFileTest, AFullImageComesBackByteForByte) {
    FillRandomBlocks(image, 4711);
    const std::string path = dir.File("full.k482");
    ASSERT_EQ(WritePlainDataFile(path, image.Image()), 1);

    RadioImageHolder back;
    std::memset(back.Tags()->bytes, 0x00, TagDataBuffer::kSize);
    RejectedIdList rejected{1};
    // The selection starts empty, so the second write below can match the first file only if the
    // read selected the blocks it loaded.
    back.Image()->selected = DataTypeSet{};
    ASSERT_EQ(ReadPlainDataFile(path, back.Image(), &rejected), 1);
    EXPECT_TRUE(rejected.empty());
    EXPECT_TRUE(SameImages(image, back));
    // Saving right after loading writes the blocks the file held.
    const std::string again = dir.File("again.k482");
    ASSERT_EQ(WritePlainDataFile(again, back.Image()), 1);
    EXPECT_EQ(TempDir::Read(again), TempDir::Read(path));
}

TEST_F(PlainDataFileTest, LinesMayEndInLfAlone) {
    // The reader skips the line before the header, accepts rows of 8 values instead of 16 and
    // needs no line end after the last row. Byte 15 holding 0x10 shows that the second row
    // continued where the first stopped.
    const std::string path =
        dir.Write("lf.k482", "// written by hand\nFROM_SETMODE:0008\n0x01,0x02,0x03,0x04,"
                             "0x05,0x06,0x07,0x08\r\n0x09,0x0A,0x0B,0x0C,0x0D,0x0E,0x0F,0x10");
    ASSERT_EQ(ReadPlainDataFile(path, image.Image()), 1);
    EXPECT_EQ(GetDataAddr(8, image.Image())[15], 0x10);
}

TEST_F(PlainDataFileTest, AnEmptySelectionWritesAnEmptyFile) {
    image.Image()->selected = DataTypeSet{};
    const std::string path = dir.File("empty.k482");
    // Writing no blocks counts as success, so a return of 1 does not promise a file that can be
    // read back.
    ASSERT_EQ(WritePlainDataFile(path, image.Image()), 1);
    EXPECT_EQ(TempDir::Read(path), "");
    // ... which is no radio's data when read again.
    EXPECT_EQ(ReadPlainDataFile(path, image.Image()), 0);
}

TEST_F(PlainDataFileTest, MissingOrUnreadableFilesLeaveTheImageUntouched) {
    GetDataAddr(8, image.Image())[0] = 0x42;
    EXPECT_EQ(ReadPlainDataFile(dir.File("missing.k482"), image.Image()), 0);
    std::filesystem::create_directory(dir.File("folder.k482"));
    EXPECT_EQ(ReadPlainDataFile(dir.File("folder.k482"), image.Image()), 0);
    EXPECT_EQ(GetDataAddr(8, image.Image())[0], 0x42);
    // A failed read is reported by the return value alone; telling the user is left to the caller.
    EXPECT_TRUE(messageBox.requests.empty());
}

TEST_F(PlainDataFileTest, AFailedWriteReturnsZeroAndLeavesNothingBehind) {
    // The writer does not create missing parent folders.
    EXPECT_EQ(WritePlainDataFile(dir.File("no/such/folder/radio.k482"), image.Image()), 0);
    // A folder in the file's place cannot be replaced; nothing is left behind.
    std::filesystem::create_directory(dir.File("taken.k482"));
    EXPECT_EQ(WritePlainDataFile(dir.File("taken.k482"), image.Image()), 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("taken.k482")));
    // The one entry is the folder "taken.k482" itself, so neither a partly written file nor a
    // folder "no" remains from the two failed writes.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(DataFileTextTest, ExtensionsAndTextFiles) {
    TempDir dir;
    // The extension comes back in lower case and without its dot, for both kinds of path
    // separator.
    EXPECT_EQ(GetFileExtension("/x/Radio.K482"), "k482");
    EXPECT_EQ(GetFileExtension("C:\\Data\\radio.dat"), "dat");
    EXPECT_EQ(GetFileExtension("/x/noext"), "");
    dir.Write("Stored.H730", "");
    EXPECT_EQ(GetFileExtension(dir.File("stored.h730")), "h730");

    const std::string page = dir.File("page.htm");
    ASSERT_TRUE(WriteTextFile(page, "<P>\nline\n\n"));
    EXPECT_EQ(TempDir::Read(page), "<P>\r\nline\r\n\r\n");
    // A CR LF stays one; a CR alone stays as it is.
    ASSERT_TRUE(WriteTextFile(page, "\nA\r\nB\rC\r\r\n"));
    // Only the first LF gains a CR here, as the others already follow one. Because that LF opens
    // the text, the check for a preceding CR must cope with there being no character before it.
    EXPECT_EQ(TempDir::Read(page), "\r\nA\r\nB\rC\r\r\n");
    EXPECT_FALSE(WriteTextFile(dir.File("none/page.htm"), "x"));

    // One CR directly before the LF belongs to the line end and is dropped; a CR elsewhere stays
    // in the line. A closing line end adds no empty line after it, whereas two LFs in a row do
    // give one between them.
    EXPECT_EQ(SplitTextLines("a\r\nb\n\nc\rd\r\n"), (std::vector<std::string>{"a", "b", "", "c\rd"}));
    EXPECT_EQ(SplitTextLines("last"), (std::vector<std::string>{"last"}));
    EXPECT_TRUE(SplitTextLines("").empty());
}

} // namespace
