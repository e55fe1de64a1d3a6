// The writer's input files: firmware containers (information block and the
// scrambled image records), boot image names and display-font files.
#include "writer/dialog/WriterResults.h"
#include "writer/files/BootFileName.h"
#include "writer/files/FWFileInfo.h"
#include "writer/files/FirmwareContainer.h"
#include "writer/files/FontFile.h"
#include "writer/files/WriterFixedData.h"
#include "writer/write/WritePreparation.h"

#include "data/files/FileSizeLimits.h"

#include "data/files/LineScrambler.h"

#include "support/FifoGuard.h"
#include "support/FirmwareContainerFile.h"
#include "support/SparseFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>

namespace {

using namespace zu7;
using namespace std::string_literals;
using Bytes = std::vector<std::uint8_t>;

std::string FormatItem(std::uint8_t value) {
    char item[8];
    std::snprintf(item, sizeof item, "0x%02X,", value);
    return item;
}

// Images that held other bytes before a read: a read of the file replaces
// both, one that is refused leaves them.
ContainerImages HeldImages() {
    ContainerImages images;
    images.cpu.bytes = images.dsp.bytes = {0xEE};
    return images;
}

bool LeftAsTheyWere(const ContainerImages& images) {
    return images.cpu.bytes == Bytes{0xEE} && images.dsp.bytes == Bytes{0xEE};
}

// The images a container of the text gives.
ContainerImages ReadImagesOf(const std::string& text) {
    TempDir dir;
    ContainerImages images = HeldImages();
    EXPECT_EQ(ReadContainerImages(dir.Write("c.zu7", text), images), kResultOk);
    return images;
}

// The CPU image of a container whose CPU section holds the record lines.
ContainerImage ReadCpuRecords(const std::vector<std::string>& records) {
    std::string text = "[CPU Data]\n";
    for (const std::string& record : records)
        text += record + "\n";
    return ReadImagesOf(text).cpu;
}

// One record giving just the byte.
std::string RecordOf(std::uint8_t byte) {
    return firmware_test::Records({byte}, byte);
}

TEST(FWFileInfoTest, TheInformationBlockEndsAtASectionOrAfterNineLines) {
    const struct {
        const char* text;
        int result;
        const char* product;
        const char* other2;
    } cases[] = {
        {"[CPU Data]\n:0212\n", kResultOk, "", ""},
        {"KPR-480\nV1.02\n1A2B\nd\ne\nf\ng\nother one\nother two\nline ten\n", kResultOk, "KPR-480",
         "other two"},
        {"KPR-480\nV1.02\n1A2B\n[DSP Data]\n", kResultOk, "KPR-480", ""},
        {"1\n2\n3\n4\n5\n6\n", kResultBadFile, "1", ""},
        {"", kResultBadFile, "", ""},
        {"KPR-480\r\n[cpu data]\r\n", kResultBadFile, "KPR-480", ""}, // headers compare with case
    };
    TempDir dir;
    for (const auto& c : cases) {
        FWFileInfo info;
        EXPECT_EQ(info.Read(dir.Write("c.zu7", c.text)), c.result) << c.text;
        EXPECT_EQ(info.valid, c.result == kResultOk ? 1 : 0);
        EXPECT_EQ(info.fields[FWFileInfo::kProductName], c.product);
        EXPECT_EQ(info.fields[FWFileInfo::kOther2], c.other2);
    }
    FWFileInfo info;
    EXPECT_EQ(info.Read(dir.File("missing.zu7")), kResultCannotOpen);
}

// Each record gives one byte of its own, so the image shows which lines its
// section took.
TEST(FirmwareContainerTest, SectionsEndAtAnEmptyLineOrTheNextHeader) {
    const struct {
        const char* name;
        std::string text;
        Bytes cpu, dsp;
    } cases[] = {
        {"an empty line, the next header",
         "info\n[CPU Data]\n" + RecordOf(0x0A) + RecordOf(0x0B) + "\n" + RecordOf(0x0C) + "[DSP Data]\n" +
             RecordOf(0x0D) + "[FirmData]\n" + RecordOf(0x0E),
         {0x0A, 0x0B},
         {0x0D}},
        {"only the first header counts",
         "[CPU Data]\n" + RecordOf(0x0A) + "\n[CPU Data]\n" + RecordOf(0x0B) + "\n[DSP Data]\n" +
             RecordOf(0x0D),
         {0x0A},
         {0x0D}},
        {"a file without sections", "info\n", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ContainerImages images = ReadImagesOf(c.text);
        EXPECT_EQ(images.cpu.bytes, c.cpu);
        EXPECT_EQ(images.dsp.bytes, c.dsp);
        EXPECT_EQ(images.cpu.hasRecords, !c.cpu.empty());
        EXPECT_EQ(images.dsp.hasRecords, !c.dsp.empty());
        EXPECT_EQ(images.cpu.result, kResultOk);
        EXPECT_EQ(images.dsp.result, kResultOk);
    }
    TempDir dir;
    ContainerImages images = HeldImages();
    EXPECT_EQ(ReadContainerImages(dir.File("missing.zu7"), images), kResultCannotOpen);
    EXPECT_TRUE(LeftAsTheyWere(images));
}

TEST(FirmwareContainerTest, RecordsUnshiftAndCheckTheirSums) {
    const struct {
        const char* line;
        int result;
        Bytes bytes;
    } cases[] = {
        {":021222000030", kResultOk, {0x10, 0x20}},
        {":120222010030", kResultOk, {0x10, 0x20}},      // the shift in front of the second byte
        {":03FE000001", kResultOk, {0x01}},              // an odd shift is added
        {":02010000FF", kResultOk, {0xFF}},              // an even one taken away
        {":01aB0000AC", kResultOk, {0xAC}},              // either case
        {":0212220000FF", kResultBadFile, {0x10, 0x20}}, // bad sum: its bytes are kept
        {":00122200", kResultBadFile, {}},               // shorter than 10 characters
        {"0212220000300", kResultBadFile, {}},           // no ':'
        {":020000000", kResultBadFile, {}},              // no data byte
        {":0012000012", kResultBadFile, {}},             // shift 0
        {":021222020030", kResultBadFile, {}},           // the shift's index is not below the count
        {":02G222000030", kResultBadFile, {}},           // not hexadecimal
        {":120022010030", kResultBadFile, {}},           // shift 0 at index 1
        {":120222010031", kResultBadFile, {0x10, 0x20}}, // bad sum with the shift later
        {":021222000G30", kResultBadFile, {}},           // a sum that is not hexadecimal
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ContainerImage image = ReadCpuRecords({c.line});
        EXPECT_EQ(image.result, c.result);
        EXPECT_EQ(image.bytes, c.bytes);
    }
    // The image is the records' data one after the other; the first bad record ends it.
    const ContainerImage image = ReadCpuRecords({":021222000030", ":03FE000001", ":0212", ":02010000FF"});
    EXPECT_EQ(image.result, kResultBadFile);
    EXPECT_EQ(image.bytes, (Bytes{0x10, 0x20, 0x01}));
    std::string longest = ":01";
    for (int i = 0; i < 24; ++i)
        longest += "01";
    const ContainerImage fullest = ReadCpuRecords({longest + "000030"});
    EXPECT_EQ(fullest.result, kResultOk);
    EXPECT_EQ(fullest.bytes.size(), 24u);
    EXPECT_EQ(ReadCpuRecords({longest + "01000032"}).result, kResultBadFile); // 25 data bytes
}

// A record is the same line form as a data file's scrambled data line: the
// shift pair may stand in front of any data byte, and both readers give the
// same bytes.
TEST(FirmwareContainerTest, TheShiftPairStandsInFrontOfAnyDataByte) {
    const struct {
        const char* line;
        Bytes bytes;
    } cases[] = {
        {":021222000030", {0x10, 0x20}},         // shift 02 at index 0
        {":120222010030", {0x10, 0x20}},         // at index 1, the last
        {":02122232000060", {0x10, 0x20, 0x30}}, // three bytes: index 0
        {":12022232010060", {0x10, 0x20, 0x30}}, // index 1
        {":12220232020060", {0x10, 0x20, 0x30}}, // index 2, the last
        {":F30D16FE01002E", {0x00, 0x23, 0x0B}}, // odd shift 0x0D, at index 1
        {":03FE000001", {0x01}},                 // odd shift: FE + 3
        {":02010000FF", {0xFF}},                 // even shift: 01 - 2
    };
    ASSERT_EQ(std::size(cases), 8u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ContainerImage image = ReadCpuRecords({c.line});
        EXPECT_EQ(image.result, kResultOk);
        EXPECT_EQ(image.bytes, c.bytes);
        std::string items, expected;
        EXPECT_TRUE(UnscrambleLine(c.line, items));
        for (std::uint8_t b : c.bytes)
            expected += FormatItem(b);
        EXPECT_EQ(items, expected);
    }
}

// Sections written with every free choice varied (record length, shift
// position and value, case, line ends) read back to the image.
TEST(FirmwareContainerTest, RandomContainersReadBackWhole) {
    TempDir dir;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        Bytes cpu(1 + random() % 3000), dsp(1 + random() % 300);
        for (Bytes* image : {&cpu, &dsp})
            for (std::uint8_t& b : *image)
                b = static_cast<std::uint8_t>(random());
        const std::string path = dir.File("random.zu7");
        firmware_test::WriteContainerFile(path, cpu, dsp, seed);
        ContainerImages images;
        ASSERT_EQ(ReadContainerImages(path, images), kResultOk);
        EXPECT_EQ(images.cpu.result, kResultOk);
        EXPECT_EQ(images.cpu.bytes, cpu);
        EXPECT_EQ(images.dsp.result, kResultOk);
        EXPECT_EQ(images.dsp.bytes, dsp);
    }
}

// A write reads both images in one pass: each as its section gives it,
// whichever comes first, up to the first bad record; a bad CPU image ends
// the load before the DSP image is taken.
TEST(FirmwareContainerTest, AWriteTakesEachImageAsItsSectionGivesIt) {
    const Bytes cpu = firmware_test::Image(3000, firmware_test::Version(1, 5));
    const Bytes dsp = firmware_test::Image(700, firmware_test::Version(1, 6), 9);
    const std::string cpuSection = "[CPU Data]\n" + firmware_test::Records(cpu, 3) + "\n";
    const std::string dspSection = "[DSP Data]\r\n" + firmware_test::Records(dsp, 4, "\r\n");
    const Bytes untouched = {0xEE};
    const struct {
        const char* name;
        std::string text;
        int result;
        Bytes cpu, dsp; // the targets' bytes afterwards
        bool cpuLoaded, dspLoaded;
    } cases[] = {
        {"CPU, then DSP", "KPR-480\n" + cpuSection + dspSection, kResultOk, cpu, dsp, true, true},
        {"DSP first", dspSection + "\r\n" + cpuSection, kResultOk, cpu, dsp, true, true},
        {"only the first header counts",
         cpuSection + "[CPU Data]\n" + firmware_test::Records(dsp, 5) + "\n" + dspSection, kResultOk, cpu,
         dsp, true, true},
        {"DSP alone", dspSection, kResultOk, untouched, dsp, false, true},
        {"no record at all", "KPR-480\n[CPU Data]\n\n[DSP Data]\n[HSData]\n", kResultBadFile, untouched,
         untouched, false, false},
        {"a bad CPU record", "[CPU Data]\n" + firmware_test::Records(cpu, 3) + ":021222000031\n" + dspSection,
         kResultBadFile,
         [&] {
             Bytes read = cpu;
             read.insert(read.end(), {0x10, 0x20});
             return read;
         }(),
         untouched, false, false},
        {"a line longer than any record in a section",
         dspSection + "\n[CPU Data]\n:" + std::string(300000, '1') + "\n", kResultBadFile, Bytes{}, untouched,
         false, false},
        {"a line longer than any record elsewhere", std::string(300000, 'x') + "\n" + cpuSection + dspSection,
         kResultOk, cpu, dsp, true, true},
    };
    ASSERT_EQ(std::size(cases), 8u);
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteJob job;
        job.targets[kCpuTarget].bytes = job.targets[kDspTarget].bytes = untouched;
        bool cpuLoaded = !c.cpuLoaded, dspLoaded = !c.dspLoaded;
        EXPECT_EQ(LoadContainerTargets(dir.Write("c.zu7", c.text), job, cpuLoaded, dspLoaded), c.result);
        EXPECT_EQ(job.targets[kCpuTarget].bytes, c.cpu);
        EXPECT_EQ(job.targets[kDspTarget].bytes, c.dsp);
        EXPECT_EQ(cpuLoaded, c.cpuLoaded);
        EXPECT_EQ(dspLoaded, c.dspLoaded);
        EXPECT_EQ(job.targets[kCpuTarget].present, c.cpuLoaded ? 1 : 0);
        EXPECT_EQ(job.targets[kDspTarget].present, c.dspLoaded ? 1 : 0);
    }
}

// No flash of the radio holds more than a firmware image can be: a section
// that gives more is a bad file, and what is held stays that size.
TEST(FirmwareContainerTest, ASectionLargerThanAnyFirmwareImageIsABadFile) {
    // 24 bytes of 0x01, the even shift 2 added to each, their sum 0x0018.
    std::string record = ":02";
    for (int i = 0; i < 24; ++i)
        record += "03";
    record += "000018\n";
    const std::size_t fitting = kFirmwareImageMaxBytes / 24;
    TempDir dir;
    const std::string path = dir.File("big.zu7");
    {
        std::ofstream out(path, std::ios::binary);
        out << "[CPU Data]\n";
        for (std::size_t i = 0; i < fitting; ++i)
            out << record;
    }
    WriteJob job;
    bool cpu = false, dsp = false;
    ASSERT_EQ(LoadContainerTargets(path, job, cpu, dsp), kResultOk);
    EXPECT_EQ(job.targets[kCpuTarget].bytes.size(), fitting * 24);
    std::ofstream(path, std::ios::binary | std::ios::app) << record;
    EXPECT_EQ(LoadContainerTargets(path, job, cpu, dsp), kResultBadFile);
    EXPECT_LE(job.targets[kCpuTarget].bytes.size(), kFirmwareImageMaxBytes + 24);
}

// A FIFO named like a container is refused at once, never waited on.
TEST(FirmwareContainerTest, AFifoIsNoFileToRead) {
    TempDir dir;
    FifoGuard fifo(dir.File("pipe.zu7"));
    ASSERT_TRUE(fifo.Made());
    EXPECT_TRUE(fifo.RunsWithoutWaiting([&] {
        FWFileInfo info;
        EXPECT_EQ(info.Read(dir.File("pipe.zu7")), kResultCannotOpen);
        ContainerImages images;
        EXPECT_EQ(ReadContainerImages(dir.File("pipe.zu7"), images), kResultCannotOpen);
        Bytes bytes;
        EXPECT_EQ(ReadBinaryFile(dir.File("pipe.zu7"), bytes), kResultCannotOpen);
    }));
}

// Every input the writer reads, a gigabyte in size: refused at once as a
// file whose format is wrong, nothing read into the write.
TEST(FirmwareContainerTest, AFileFarLargerThanItsKindIsRefused) {
    TempDir dir;
    // A container's information block heads the huge file: only its size is wrong.
    const std::string container =
        MakeSparseFile(dir.File("KPR-480_V0105.zu7"), kOneGigabyte, "KPR-480\n[CPU Data]\n");
    const std::string boot = MakeSparseFile(dir.File("KB482_BOOT_V1_0_0_0.ais"));
    const std::string font = MakeSparseFile(dir.File("font.t374")); // zeros are code words
    const std::string fixedData = MakeSparseFile(dir.File("module.f482"), kOneGigabyte, "[Fixed Data]\n");
    const struct {
        const char* name;
        std::function<int()> read;
        int refused;
    } readers[] = {
        {"container information", [&] { return FWFileInfo().Read(container); }, kResultBadFile},
        {"container images",
         [&] {
             ContainerImages images = HeldImages();
             const int result = ReadContainerImages(container, images);
             return LeftAsTheyWere(images) ? result : -1;
         },
         kResultBadFile},
        {"boot image",
         [&] {
             Bytes bytes{1};
             const int result = ReadBinaryFile(boot, bytes);
             return bytes.size() == 1 ? result : -1;
         },
         kResultBadFile},
        {"font",
         [&] {
             Bytes bytes{1};
             return !LoadFontFile(font, bytes) && bytes.size() == 1 ? kResultBadFile : -1;
         },
         kResultBadFile},
        {"plain fixed data",
         [&] {
             CADJFileInfo image;
             return ReadPlainFixedDataFile(image, fixedData) ? -1 : kResultBadFile;
         },
         kResultBadFile},
        {"scrambled fixed data",
         [&] {
             CADJFileInfo image;
             return ReadScrambledFixedDataFile(image, fixedData) ? -1 : kResultBadFile;
         },
         kResultBadFile},
    };
    ASSERT_EQ(std::size(readers), 6u);
    for (const auto& reader : readers)
        EXPECT_EQ(reader.read(), reader.refused) << reader.name;
}

// The list of files looks at a container's information block whenever one
// is chosen: only the start is read, so a long container costs nothing
// more, and a block cut off by the reach is no block.
TEST(FWFileInfoTest, OnlyTheStartOfAContainerIsRead) {
    TempDir dir;
    FWFileInfo info;
    const std::string records = std::string(200 * 1024, 'x') + "\n";
    EXPECT_EQ(info.Read(MakeSparseFile(dir.File("long.zu7"), 100 << 20, "KPR-480\nV1.02\n[CPU Data]\n")),
              kResultOk);
    EXPECT_EQ(info.fields[FWFileInfo::kProductName], "KPR-480");
    EXPECT_EQ(info.fields[FWFileInfo::kFirmVersion], "V1.02");
    EXPECT_EQ(info.Read(dir.Write("wide.zu7", "KPR-480\n" + records + "[CPU Data]\n")), kResultBadFile);
    EXPECT_EQ(info.fields[FWFileInfo::kProductName], "KPR-480");
}

TEST(FirmwareContainerTest, BootImagesAreReadWhole) {
    TempDir dir;
    const std::string bytes("\x00\xFF\x10\n\r", 5);
    Bytes read;
    EXPECT_EQ(ReadBinaryFile(dir.Write("b.ais", bytes), read), kResultOk);
    EXPECT_EQ(read, (Bytes{0x00, 0xFF, 0x10, '\n', '\r'}));
    EXPECT_EQ(ReadBinaryFile(dir.File("missing.ais"), read), kResultCannotOpen);
}

TEST(BootFileNameTest, ModelVersionAndDestination) {
    const struct {
        const char* name;
        int destination;
        int result;
        const char* pattern;
    } cases[] = {
        {"KB482_BOOT_V1_0_0_0.ais", 0, kResultOk, "KB482_BOOT_V%X_%X_%X_%X.ais"},
        {"/some/folder/KB482_BOOT_V1_0_0_0.ais", 311, kResultOk, "KB482_BOOT_V%X_%X_%X_%X.ais"},
        {"KB482_BOOT_V1_0_0_0.ais", 276, kResultBootName, ""},
        {"KPR-480_BOOT_V2.ais", 297, kResultOk, "KPR-480_BOOT_V%X_%X_%X_%X.ais"},
        {"KPR-470_BOOT_V2.ais", 275, kResultOk, "KPR-470_BOOT_V%X_%X_%X_%X.ais"},
        {"KPR-475_BOOT_V1.ais", 0, kResultBootName, ""},
        {"KB482_BOOT_V-1.ais", 0, kResultBootVersion, ""},
        {"KB482_V1.ais", 0, kResultBootName, ""},
        {"XY482_BOOT_V1.ais", 0, kResultBootName, ""},
    };
    for (const auto& c : cases) {
        std::string pattern;
        EXPECT_EQ(CheckBootFileName(c.name, &pattern, c.destination), c.result) << c.name;
        EXPECT_EQ(pattern, c.pattern) << c.name;
    }
    for (int destination : {0, 275, 277, 294, 297, 311})
        EXPECT_TRUE(AcceptDestination(destination));
    EXPECT_FALSE(AcceptDestination(276));
}

TEST(FontFileTest, HammingCodeWordsGiveFourBitsEach) {
    EXPECT_EQ(FontCodeWords(),
              (std::array<std::uint8_t, 16>{0x00, 0x0F, 0x16, 0x19, 0x25, 0x2A, 0x33, 0x3C, 0x43, 0x4C, 0x55,
                                            0x5A, 0x66, 0x69, 0x70, 0x7F}));
    const struct {
        std::string bytes;
        bool loaded;
        Bytes font;
    } cases[] = {
        {"\x0F\x16\x7F", true, {0xAA, 0x12}}, // the third word is decoded but not kept
        {"\x7F\x00\x43\x0F"s, true, {0xAA, 0xF0, 0x81}},
        {"\x0F\x80", false, {0xAA}},
        {"\x0E", false, {0xAA}},
        {"", true, {0xAA}},
    };
    TempDir dir;
    for (const auto& c : cases) {
        Bytes font = {0xAA}; // loads append to what the array holds
        std::size_t read = 99;
        EXPECT_EQ(LoadFontFile(dir.Write("f.t374", c.bytes), font, &read), c.loaded);
        EXPECT_EQ(font, c.font);
        EXPECT_EQ(read, c.bytes.size());
    }
    Bytes font;
    EXPECT_FALSE(LoadFontFile(dir.File("missing.t374"), font));
    // Only the first 1,338,368 bytes of a longer file count; a file far
    // longer than any font is refused.
    Bytes raw;
    ASSERT_TRUE(ReadFontRaw(dir.Write("big.t374", std::string(kFontRawLimit + 5, '\x0F')), raw));
    EXPECT_EQ(raw.size(), kFontRawLimit);
    EXPECT_TRUE(ReadFontRaw(MakeSparseFile(dir.File("big.t374"), kFontFileMaxBytes), raw));
    EXPECT_FALSE(ReadFontRaw(MakeSparseFile(dir.File("big.t374"), kFontFileMaxBytes + 1), raw));
}

} // namespace
