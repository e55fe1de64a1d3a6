// Every reader of the data layer, given a folder or a FIFO where its file
// should be: its result for a file that cannot be read, at once, and
// nothing changed. A FIFO nobody writes to would hold a reader that opened
// it as a file.
#include "DataFileFixture.h"

#include "data/files/AnnouncementFiles.h"
#include "data/files/FixedDataFile.h"
#include "data/files/LegacyDataFile.h"
#include "data/files/PlainDataFile.h"
#include "data/files/ScrambledDataFile.h"

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace {

using FileReadersTest = DataFileTest;

TEST_F(FileReadersTest, AFolderOrAFifoIsAFileThatCannotBeRead) {
    std::filesystem::create_directory(dir.File("folder"));
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    ClearDataTypeSelection();
    SetDataTypeSelected(8, 1);
    std::memset(image.Image()->bytes, 0x5A, RadioDataImage::kSize);
    LegacyDataImage legacy{};
    legacy.bytes[0] = 0x5A;
    struct Reader {
        const char* name;
        std::function<int(const std::string&)> read;
    };
    const Reader readers[] = {
        {"scrambled data file",
         [&](const std::string& p) { return ReadScrambledDataFile(p, image.Image()); }},
        {"plain data file", [&](const std::string& p) { return ReadPlainDataFile(p, image.Image()); }},
        {"scrambled fixed data",
         [&](const std::string& p) { return ReadScrambledFixedDataFile(p, image.Image()); }},
        {"plain fixed data", [&](const std::string& p) { return ReadPlainFixedDataFile(p, image.Image()); }},
        {"alignment template", [&](const std::string& p) { return ReadLegacyDataFile(p, &legacy); }},
        {"announcement data",
         [&](const std::string& p) {
             std::string bytes;
             return ReadAnnouncementDat(p, bytes) ? 1 : 0;
         }},
    };
    ASSERT_EQ(std::size(readers), 6u);
    for (const Reader& reader : readers) {
        for (const char* place : {"folder", "fifo"}) {
            EXPECT_EQ(reader.read(dir.File(place)), 0) << reader.name << " from a " << place;
            EXPECT_EQ(image.Image()->bytes[0], 0x5A) << reader.name << " from a " << place;
        }
    }
    EXPECT_EQ(legacy.bytes[0], 0x5A);
    EXPECT_EQ(g_DataTypeList.Find(8)->selected, 1u);
    EXPECT_EQ(g_DataTypeList.Find(9)->selected, 0u);
    EXPECT_TRUE(messageBox.requests.empty());
}

} // namespace
