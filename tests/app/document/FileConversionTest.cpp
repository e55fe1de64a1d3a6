// File conversions the document runs without touching its images: fixed-
// data files between their plain and scrambled forms, with the messages.
#include "DocumentFixture.h"

#include "app/document/FixedDataConversion.h"
#include "data/files/PlainDataFile.h"
#include "support/SparseFile.h"

namespace {

class FileConversionTest : public DocumentFixture {
protected:
    // A plain fixed-data file with one entry (its data type in hexadecimal) and the block of type 25 (512
    // bytes).
    std::string PlainFixedFile(const std::string& name) {
        std::string text = "[OVERWRITE]\r\nENTRY_NUM=1\r\n\r\n[ENTRY1]\r\nDTID=19\r\n\r\n[Fixed Data]\r\n";
        std::uint8_t bytes[512];
        for (int i = 0; i < 512; ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 3);
        AppendPlainBlock(text, "FROM_GRP_STATUS", 0x19, bytes, 512);
        return dir.Write(name, text);
    }
};

TEST_F(FileConversionTest, PlainToScrambledAndBackBesideTheSource) {
    std::string last = dir.Path() + "/";
    const std::string source = PlainFixedFile("Module.F482");
    fileDialogs.Answer(source);
    messageBoxes.Answer(IDOK);
    RunFixedDataConversion(FixedDataDirection::PlainToScrambled, last, nullptr);
    EXPECT_EQ(messageBoxes.Last().text, "File Convert is Completed.");
    EXPECT_EQ(messageBoxes.Last().style, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION));
    EXPECT_EQ(last, source);
    const std::string scrambled = dir.File("module.f730");
    ASSERT_TRUE(std::filesystem::exists(scrambled));
    EXPECT_EQ(fileDialogs.Records().back().filter, "Fixed Data Files(*.f482)|*.f482||");
    EXPECT_EQ(fileDialogs.Records().back().defaultExt, "f482");

    fileDialogs.Answer(scrambled);
    messageBoxes.Answer(IDOK);
    RunFixedDataConversion(FixedDataDirection::ScrambledToPlain, last, nullptr);
    EXPECT_EQ(messageBoxes.Last().text, "File Convert is Completed.");
    EXPECT_NE(TempDir::Read(dir.File("module.f482")).find("FROM_GRP_STATUS:0019"), std::string::npos);
}

TEST_F(FileConversionTest, ASourceThatCannotBeReadIsAnErrorAndCancelDoesNothing) {
    std::string last;
    fileDialogs.Answer(dir.File("missing.f482"));
    messageBoxes.Answer(IDOK);
    RunFixedDataConversion(FixedDataDirection::PlainToScrambled, last, nullptr);
    EXPECT_EQ(messageBoxes.Last().text, "File Convert Error.");
    EXPECT_EQ(messageBoxes.Last().style, static_cast<unsigned>(MB_OK));
    fileDialogs.Cancel();
    RunFixedDataConversion(FixedDataDirection::PlainToScrambled, last, nullptr);
    EXPECT_EQ(last, dir.File("missing.f482"));
}

// A source far larger than a fixed-data file can be is refused at once, as
// one that cannot be read, and nothing is written.
TEST_F(FileConversionTest, ASourceFarTooLargeIsAnError) {
    const struct {
        FixedDataDirection direction;
        const char* source;
        const char* target;
    } cases[] = {
        {FixedDataDirection::PlainToScrambled, "huge.f482", "huge.f730"},
        {FixedDataDirection::ScrambledToPlain, "huge.f730", "huge.f482"},
    };
    for (const auto& c : cases) {
        std::string last;
        fileDialogs.Answer(MakeSparseFile(dir.File(c.source)));
        messageBoxes.Answer(IDOK);
        RunFixedDataConversion(c.direction, last, nullptr);
        EXPECT_EQ(messageBoxes.Last().text, "File Convert Error.") << c.source;
        EXPECT_FALSE(std::filesystem::exists(dir.File(c.target))) << c.source;
        std::filesystem::remove(dir.File(c.source));
    }
}

} // namespace
