// Every writer of the data layer at a save path that holds no plain file:
// a FIFO or a device is refused and left alone, a link whose file does not
// exist yet gets that file, and the longest names are saved.
#include "DataFileFixture.h"

#include "data/files/AnnouncementFiles.h"
#include "data/files/DataFileText.h"
#include "data/files/FixedDataFile.h"
#include "data/files/PlainDataFile.h"
#include "data/files/ScrambledDataFile.h"

#include "support/SavePathCases.h"

namespace {

using FileWritersTest = DataFileTest;

TEST_F(FileWritersTest, EveryWriterSavesOnlyFilesThroughLinksAndLongNames) {
    FillRandomBlocks(image, 3);
    // The converters take their INI part from a source file.
    std::string plainSource = "[OVERWRITE]\r\nENTRY_NUM=1\r\n\r\n[ENTRY1]\r\nDTID=19\r\n\r\n[Fixed Data]\r\n";
    AppendPlainBlock(plainSource, "FROM_GRP_STATUS", 0x19, GetDataAddr(0x19, image.Image()), 512);
    const std::string source = dir.Write("source.f482", plainSource);
    RadioImageHolder back;
    const auto sameImage = [&] { return SameImages(image, back); };
    const auto sameBlock = [&] {
        return std::memcmp(GetDataAddr(0x19, image.Image()), GetDataAddr(0x19, back.Image()), 512) == 0;
    };
    struct Writer {
        const char* name;
        const char* extension;
        SaveToPath save;
        ReadBackFromPath readBack;
    };
    const Writer writers[] = {
        {"scrambled data file", ".h730",
         [&](const std::string& p) { return WriteScrambledDataFile(p, image.Image(), 0) == 1; },
         [&](const std::string& p) { return ReadScrambledDataFile(p, back.Image()) == 1 && sameImage(); }},
        {"plain data file", ".k482",
         [&](const std::string& p) { return WritePlainDataFile(p, image.Image()) == 1; },
         [&](const std::string& p) { return ReadPlainDataFile(p, back.Image()) == 1 && sameImage(); }},
        {"fixed data, scrambled", ".f730",
         [&](const std::string& p) { return ConvertFixedDataToScrambled(source, p, image.Image()) == 1; },
         [&](const std::string& p) {
             return ReadScrambledFixedDataFile(p, back.Image()) == 1 && sameBlock();
         }},
        {"fixed data, plain", ".f482",
         [&](const std::string& p) { return ConvertFixedDataToPlain(source, p, image.Image()) == 1; },
         [&](const std::string& p) { return ReadPlainFixedDataFile(p, back.Image()) == 1 && sameBlock(); }},
        {"text file", ".htm", [](const std::string& p) { return WriteTextFile(p, "<p>\n"); },
         [](const std::string& p) { return TempDir::Read(p) == "<p>\r\n"; }},
        {"announcement codes", ".s957",
         [](const std::string& p) { return WriteAnnouncementCodeFile(p, "codes"); },
         [](const std::string& p) { return TempDir::Read(p) == "codes"; }},
    };
    ASSERT_EQ(std::size(writers), 6u);
    for (const Writer& writer : writers)
        ExpectSavePathCases(writer.name, writer.extension, writer.save, writer.readBack);
}

} // namespace
