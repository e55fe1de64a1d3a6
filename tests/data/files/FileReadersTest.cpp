// Every reader of the data layer, given something it cannot use where its
// file should be: a folder, a FIFO, or a file far larger than its format
// can hold. Each gives its result for a file that cannot be read, at once,
// and changes nothing. A FIFO nobody writes to would hold a reader that
// opened it as a file; a huge file read whole would take seconds and
// gigabytes.
#include "DataFileFixture.h"

#include "data/files/AnnouncementFiles.h"
#include "data/files/FileSizeLimits.h"
#include "data/files/FixedDataFile.h"
#include "data/files/LegacyDataFile.h"
#include "data/files/PlainDataFile.h"
#include "data/files/ScrambledDataFile.h"

#include "support/SparseFile.h"

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace {

class FileReadersTest : public DataFileTest {
protected:
    struct Reader {
        const char* name;
        const char* file; // a name of the reader's kind
        std::function<int(const std::string&)> read;
    };

    void SetUp() override {
        DataFileTest::SetUp();
        image.Image()->held = image.Image()->selected = DataTypeSet{8};
        std::memset(image.Image()->bytes, 0x5A, RadioDataImage::kSize);
        legacy.bytes[0] = 0x5A;
    }

    std::vector<Reader> Readers() {
        return {
            {"scrambled data file", "radio.h730",
             [&](const std::string& p) { return ReadScrambledDataFile(p, image.Image()); }},
            {"plain data file", "radio.k482",
             [&](const std::string& p) { return ReadPlainDataFile(p, image.Image()); }},
            {"sibling default file", "default.h615",
             [&](const std::string& p) { return ReadPlainDataFile(p, image.Image()); }},
            {"scrambled fixed data", "module.f730",
             [&](const std::string& p) { return ReadScrambledFixedDataFile(p, image.Image()); }},
            {"plain fixed data", "module.f482",
             [&](const std::string& p) { return ReadPlainFixedDataFile(p, image.Image()); }},
            {"alignment template", "mvch.v482",
             [&](const std::string& p) { return ReadLegacyDataFile(p, &legacy); }},
            {"announcement data", "voice.dat",
             [&](const std::string& p) {
                 std::string bytes;
                 return ReadAnnouncementDat(p, bytes) ? 1 : 0;
             }},
        };
    }

    // Nothing a reader could have changed has changed.
    void ExpectUntouched(const std::string& what) {
        EXPECT_EQ(image.Image()->bytes[0], 0x5A) << what;
        EXPECT_EQ(legacy.bytes[0], 0x5A) << what;
        EXPECT_EQ(image.Image()->held, DataTypeSet{8}) << what;
        EXPECT_EQ(image.Image()->selected, DataTypeSet{8}) << what;
        EXPECT_TRUE(messageBox.requests.empty()) << what;
    }

    LegacyDataImage legacy{};
};

TEST_F(FileReadersTest, AFolderOrAFifoIsAFileThatCannotBeRead) {
    std::filesystem::create_directory(dir.File("folder"));
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    const std::vector<Reader> readers = Readers();
    ASSERT_EQ(readers.size(), 7u);
    for (const Reader& reader : readers) {
        for (const char* place : {"folder", "fifo"}) {
            EXPECT_EQ(reader.read(dir.File(place)), 0) << reader.name << " from a " << place;
            ExpectUntouched(std::string(reader.name) + " from a " + place);
        }
    }
}

// A gigabyte where a file of a few hundred kilobytes belongs: refused as a
// file that cannot be read, without reading it.
TEST_F(FileReadersTest, AFileFarLargerThanItsFormatIsRefused) {
    const std::vector<Reader> readers = Readers();
    for (const Reader& reader : readers) {
        const std::string path = MakeSparseFile(dir.File(reader.file));
        EXPECT_EQ(reader.read(path), 0) << reader.name;
        ExpectUntouched(reader.name);
        std::filesystem::remove(path);
    }
}

// The caps leave room: the largest files the programs write, every block
// in the roomiest form, stay far below them.
TEST_F(FileReadersTest, TheLargestFilesWrittenStayFarBelowTheCaps) {
    FillRandomBlocks(image, 7);
    ASSERT_EQ(WritePlainDataFile(dir.File("full.k482"), image.Image()), 1);
    ASSERT_EQ(WriteScrambledDataFile(dir.File("full.h730"), image.Image(), 1), 1);
    std::string legacyText;
    for (std::uint16_t id = 1; id <= 4; ++id) {
        _address_t info{};
        ASSERT_NE(GetV928TypeInfo(id, &info), 0);
        AppendPlainBlock(legacyText, info.key, id, GetV928DataAddr(id, &legacy), info.size);
    }
    const struct {
        const char* name;
        std::uintmax_t size;
        std::size_t cap;
    } files[] = {
        {"plain data file", std::filesystem::file_size(dir.File("full.k482")), kDataFileMaxBytes},
        {"scrambled data file", std::filesystem::file_size(dir.File("full.h730")), kDataFileMaxBytes},
        {"legacy data file", legacyText.size(), kLegacyDataFileMaxBytes},
    };
    for (const auto& file : files)
        EXPECT_LT(file.size * 4, file.cap) << file.name;
    RadioImageHolder back;
    EXPECT_EQ(ReadPlainDataFile(dir.File("full.k482"), back.Image()), 1);
    EXPECT_EQ(ReadScrambledDataFile(dir.File("full.h730"), back.Image()), 1);
}

} // namespace
