// The display-font import: Hamming(7,4) code words, the target beside the
// source, the size limit, and the messages of the command.
#include "app/document/DisplayFontImport.h"
#include "platform/sys/files/ProgramFolder.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/StringResources.h"
#include "ui/language/StringResourceLoader.h"

#include "support/TempDir.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

// Checks the conversion of a font file into code words, first the encoding on byte strings, then
// the conversion with real files in a temporary folder. The fixture loads the string resources and
// points the module path into that folder, so messages and the dialog's start folder can be
// compared exactly. Tests of the command queue the user's answers first, run ImportDisplayFont,
// then look at the recorded boxes and the files on disk.
TEST(DisplayFontEncoding, EveryNibbleHasItsCodeWord) {
    const std::uint8_t expected[16] = {0x00, 0x0F, 0x16, 0x19, 0x25, 0x2A, 0x33, 0x3C,
                                       0x43, 0x4C, 0x55, 0x5A, 0x66, 0x69, 0x70, 0x7F};
    for (unsigned nibble = 0; nibble < 16; ++nibble)
        EXPECT_EQ(HammingCodeWord(nibble), expected[nibble]) << nibble;
}

TEST(DisplayFontEncoding, HighNibbleFirst) {
    // The length is given because the data begins with a zero byte, which would end a plain
    // literal at once. Each byte gives two, so 0x1F splits into 1 and F and becomes 0x0F 0x7F, and
    // 0xA5 becomes 0x55 0x2A.
    EXPECT_EQ(EncodeDisplayFont(std::string("\x00\x1F\xA5", 3)), std::string("\x00\x00\x0F\x7F\x55\x2A", 6));
    // Only the last extension is replaced; the dot inside the name stays.
    EXPECT_EQ(DisplayFontTargetPath("/fonts/Big.Font.hz"), "/fonts/Big.Font.t374");
}

class DisplayFontImportTest : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
        InstallStringResourceLoader();
        SetModulePathOverride(dir.File("HS730"));
    }
    void TearDown() override {
        SetModulePathOverride("");
        SetStringResourceLoader({});
        WindowTest::TearDown();
    }
    TempDir dir;
};

TEST_F(DisplayFontImportTest, WritesTheRadioFontBesideTheSourceWithoutAWord) {
    const std::string source = dir.Write("small.hz", std::string("\x00\x1F\xA5", 3));
    fileDialogs.Answer(source);
    ImportDisplayFont(nullptr);
    EXPECT_EQ(TempDir::Read(dir.File("small.t374")), std::string("\x00\x00\x0F\x7F\x55\x2A", 6));
    const FileDialogRequest& request = fileDialogs.Records().at(0);
    EXPECT_EQ(request.filter, "Font file(*.hz)|*.hz|Font file(*.zf)|*.zf|");
    EXPECT_EQ(request.initialDir, dir.Path() + "/");
    EXPECT_TRUE(messageBoxes.Records().empty());
}

TEST_F(DisplayFontImportTest, ASourceAboveTheFontAreaIsRefused) {
    // A source of exactly the limit still converts, and its 669,184 bytes become 1,338,368. One
    // byte more, below, is refused before a target exists.
    EXPECT_EQ(ConvertDisplayFontFile(dir.Write("full.zf", std::string(kDisplayFontMaxSize, 'x'))),
              FontImportResult::Written);
    EXPECT_EQ(TempDir::Read(dir.File("full.t374")).size(), 2 * kDisplayFontMaxSize);

    fileDialogs.Answer(dir.Write("big.zf", std::string(kDisplayFontMaxSize + 1, 'x')));
    messageBoxes.Answer(IDOK);
    ImportDisplayFont(nullptr);
    EXPECT_EQ(messageBoxes.Last().text,
              "The font file is too large to convert.\nA font file may hold at most 669,184 bytes.");
    EXPECT_FALSE(std::filesystem::exists(dir.File("big.t374")));
}

TEST_F(DisplayFontImportTest, AFailedWriteOrReadIsReported) {
    // A folder where the target should go: the write cannot replace it.
    std::filesystem::create_directory(dir.File("blocked.t374"));
    // The source itself is readable, so the error can only come from the target side.
    fileDialogs.Answer(dir.Write("blocked.hz", "A"));
    messageBoxes.Answer(IDOK);
    ImportDisplayFont(nullptr);
    EXPECT_EQ(messageBoxes.Last().text, "File Convert Error.");
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("blocked.t374")));
    EXPECT_EQ(ConvertDisplayFontFile(dir.File("missing.hz")), FontImportResult::ReadFailed);
    // Nor is a folder or a FIFO read as a font (a FIFO would hold the import).
    std::filesystem::create_directory(dir.File("folder.hz"));
    // An assertion that stops the test, because a FIFO that was never made would also give
    // ReadFailed and the check below would prove nothing.
    ASSERT_EQ(::mkfifo(dir.File("fifo.hz").c_str(), 0600), 0);
    EXPECT_EQ(ConvertDisplayFontFile(dir.File("folder.hz")), FontImportResult::ReadFailed);
    EXPECT_EQ(ConvertDisplayFontFile(dir.File("fifo.hz")), FontImportResult::ReadFailed);
    EXPECT_FALSE(std::filesystem::exists(dir.File("fifo.t374")));
}

TEST_F(DisplayFontImportTest, CancelDoesNothing) {
    fileDialogs.Cancel();
    ImportDisplayFont(nullptr);
    EXPECT_TRUE(messageBoxes.Records().empty());
}

} // namespace
