// The entries of the chosen modules: which are valid, which blocks they make
// the write read back and write, how they change the read-back image, the
// module number recorded, and which blocks go into the write image. The
// read-back between choosing and applying is played here by copying from a
// radio image, as the write sequence reads only the blocks the lists name.
#include "writer/modules/ModuleApplication.h"
#include "data/radio/ModuleChoice.h"
#include "writer/files/WriterDataTypes.h"
#include "writer/link/Logging.h"
#include "writer/link/WriterHelpers.h"
#include "writer/modules/FixedDataModules.h"
#include "writer/modules/ModuleEntry.h"
#include "writer/modules/ModuleNames.h"

#include "data/files/FileSizeLimits.h"

#include "ModuleFiles.h"
#include "support/ModuleSpanCases.h"
#include "support/SparseFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

namespace {

using namespace zu7;
using module_test::Block;
using module_test::Keys;
using Ids = std::vector<std::uint16_t>;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint16_t kCommon = 14;      // 32 bytes
constexpr std::uint16_t kPortable = 15;    // 16 bytes
constexpr std::uint16_t kMobile = 16;      // 16 bytes
constexpr std::uint16_t kPortableKey = 17; // 32 bytes
constexpr std::uint16_t kMobileKey = 18;   // 32 bytes
constexpr std::uint16_t kDspSet = 0x53;    // 256 bytes, with its sum

const Keys kApplies = {{"PRD_NAME", "QX*"}};

Bytes Filled(std::size_t size, std::uint8_t value) {
    return Bytes(size, value);
}

// The writer's log in a folder while it lives, as a run of ZU7 keeps it.
class WriterLogFile {
public:
    explicit WriterLogFile(const std::string& folder) : m_log(folder, kWriterLogFile, 1) {
        g_WriterLog = &m_log;
    }
    ~WriterLogFile() { g_WriterLog = nullptr; }
    void Clear() { std::filesystem::remove(m_log.Path()); }
    std::string Text() const {
        return std::filesystem::exists(m_log.Path()) ? TempDir::Read(m_log.Path()) : std::string();
    }
    bool Holds(const std::string& text) const { return Text().find(" :" + text) != std::string::npos; }

private:
    Logging m_log;
};

class ModuleApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitDataTypeTable(0);
        std::filesystem::create_directory(dir.File("Modules"));
        // A radio that takes fixed data, named QX1234, with module number 2
        // and each block's bytes counting up from its id.
        std::uint8_t* info = radio.GetDataAddr(5);
        info[0] = 0;
        info[3] = 2;
        info[4] = 2;
        std::memcpy(radio.GetDataAddr(3) + 16, "QX1234", 6);
        for (std::uint16_t id = 3; id < 0xC0; ++id) {
            std::uint8_t* block = radio.GetDataAddr(id);
            if (id == 5 || id == 3 || block == nullptr)
                continue;
            for (std::size_t i = 0; i < CADJFileInfo::BlockSize(id); ++i)
                block[i] = static_cast<std::uint8_t>(id + i);
        }
        std::uint8_t* pc = radio.GetDataAddr(6);
        pc[8] = 0x5A;
        pc[9] = 2;
        pc[10] = 0;
        pc[11] = 0;
    }

    std::string Module(const std::string& name, Keys overwrite, const std::vector<Keys>& entries,
                       const std::vector<Block>& blocks = {}) {
        return dir.Write("Modules/" + name,
                         module_test::ModuleText(overwrite, entries, blocks,
                                                 ModuleKindOfName(name) == ModuleKind::Scrambled));
    }

    // State 21: the settings types read, the modules chosen.
    bool Choose() {
        job.writeIds.clear();
        job.wholeBlockIds.clear();
        job.refusedIds = DataTypeSet{};
        job.readIds.clear();
        for (std::uint16_t id : {3, 4, 5})
            std::memcpy(job.readBackImage.GetDataAddr(id), radio.GetDataAddr(id),
                        CADJFileInfo::BlockSize(id));
        return modules.ApplyFixedDataModules(dir.Path(), job);
    }
    // State 23: the blocks the lists name, as the radio gives or refuses them.
    void ReadBack(const Ids& refused = {}) {
        for (std::uint16_t id = 3; id < GetDataBlockCount(0); ++id) {
            const bool wanted =
                (Has(job.writeIds, id) && !Has(job.wholeBlockIds, id)) || Has(job.checkIds, id);
            if (!wanted)
                continue;
            if (Has(refused, id)) {
                job.refusedIds.Add(id);
                continue;
            }
            std::memcpy(job.readBackImage.GetDataAddr(id), radio.GetDataAddr(id),
                        CADJFileInfo::BlockSize(id));
            job.readIds.push_back(id);
        }
        modules.ApplyFixedDataFile(job);
        modules.RestorePreservedBlocks(job);
    }
    static bool Has(const Ids& ids, std::uint16_t id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    Bytes Written(std::uint16_t id) const {
        const std::uint8_t* block = job.writeImage.GetDataAddr(id);
        return Bytes(block, block + CADJFileInfo::BlockSize(id));
    }
    Bytes Radio(std::uint16_t id) const {
        const std::uint8_t* block = radio.GetDataAddr(id);
        return Bytes(block, block + CADJFileInfo::BlockSize(id));
    }
    std::int64_t WrittenModuleNumber() const {
        const Bytes pc = Written(6);
        EXPECT_EQ(pc[8], 0x5A);
        return pc[9] | pc[10] << 8 | pc[11] << 16;
    }

    TempDir dir;
    CADJFileInfo radio;
    WriteJob job;
    FixedDataModules modules;
};

TEST_F(ModuleApplicationTest, WhichEntriesAreValid) {
    std::vector<module_spans::SpanCase> cases = {
        {{{"OFFSET", "1F"}, {"SIZE", "2"}}, -1},
        {{{"CHECK_OFFSET", "0"}, {"CHECK_SIZE", "3"}, {"CHECK_DATA", "12*34"}}, 1}, // "*" counts as two
        {{{"CHECK_OFFSET", "0"}, {"CHECK_SIZE", "3"}, {"CHECK_DATA", "1234;12*34"}}, 1},
        {{{"CHECK_OFFSET", "0"}, {"CHECK_SIZE", "3"}, {"CHECK_DATA", "1234"}}, -1},
        {{{"CHECK_OFFSET", "0"}, {"CHECK_SIZE", "3"}, {"CHECK_DATA", "12*345"}}, -1},
        {{{"CHECK_OFFSET", "1E"}, {"CHECK_SIZE", "3"}, {"CHECK_DATA", "12*34"}}, -1},
        {{{"CHECK_DTID", "6"}, {"CHECK_OFFSET", "E"}, {"CHECK_SIZE", "2"}, {"CHECK_DATA", "**"}}, 1},
        {{{"CHECK_OFFSET", "0"}, {"CHECK_SIZE", "3"}}, 0}, // no CHECK_DATA: unconditional
        {{{"COPY_OFFSET", "0"}, {"OFFSET", "0;10"}, {"SIZE", "10"}}, 0},
        {{{"COPY_OFFSET", "0"}, {"OFFSET", "0;18"}, {"SIZE", "10"}}, -1},
        {{{"COPY_DTID", "6"}, {"COPY_OFFSET", "8"}, {"SIZE", "10"}}, -1}, // the source leaves its block
        {{{"COPY_DTID", "6"}, {"COPY_OFFSET", "8"}, {"SIZE", "8"}}, 0},
    };
    for (module_spans::SpanCase& c : module_spans::SpanEdgeCases(32))
        cases.push_back(std::move(c));
    ASSERT_EQ(cases.size(), 39u);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        Keys keys = cases[i].keys;
        keys.emplace_back("DTID", "E");
        const FixedDataModuleFile module(Module("mxcx3.f482", kApplies, {keys}));
        _st_limited_entry record;
        EXPECT_EQ(ApplyModuleEntry(module, "ENTRY1", kCommon, &record), cases[i].kind);
    }
}

TEST(ModuleCheckPatternTest, BytesAgainstAnAlternative) {
    const struct {
        const char* pattern;
        Bytes bytes;
        bool matches;
    } cases[] = {
        {"12*34", {0x12, 0x00, 0x34}, true},
        {"12*34", {0x12, 0xFF, 0x34}, true},
        {"12*34", {0x12, 0x00, 0x35}, false},
        {"12*3", {0x12, 0x00, 0x34}, false},
        {"1G*34", {0x12, 0x00, 0x34}, false},
        {"abCD", {0xAB, 0xCD}, true},
        {"***", {1, 2, 3}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchCheckBytes(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size()), c.pattern),
                  c.matches)
            << c.pattern;
}

// What the entries ask of the write: the types to write in ascending order,
// those written whole (not read back), and those read back to decide or to
// copy from; a later module's unconditional entry on a type leaves the
// conditional entries before it as they were, each decided by its own check.
TEST_F(ModuleApplicationTest, TheEntriesNameTheBlocksToReadBackAndToWrite) {
    Module("mxcx3.f482", kApplies,
           {{{"DTID", "11"}, {"OFFSET", "0"}},
            {{"DTID", "E"}, {"OFFSET", "0"}},
            {{"DTID", "F"}, {"OFFSET", "2"}, {"SIZE", "2"}},
            {{"DTID", "10"},
             {"CHECK_DTID", "13"},
             {"CHECK_OFFSET", "0"},
             {"CHECK_SIZE", "1"},
             {"CHECK_DATA", "13"}},
            {{"DTID", "12"}, {"COPY_DTID", "11"}, {"COPY_OFFSET", "0"}, {"SIZE", "2"}},
            {{"DTID", "11"}, {"CHECK_OFFSET", "0"}, {"CHECK_SIZE", "1"}, {"CHECK_DATA", "11"}},
            {{"DTID", "2"}, {"OFFSET", "0"}},
            {{"DTID", "5A"}, {"OFFSET", "0"}}});
    ASSERT_TRUE(Choose());
    EXPECT_EQ(job.writeIds, (Ids{kCommon, kPortable, kMobile, kPortableKey, kMobileKey}));
    EXPECT_EQ(job.wholeBlockIds, (Ids{kCommon})); // 17 is decided on its own bytes
    EXPECT_EQ(job.checkIds, (Ids{0x13, kPortableKey, 6}));
    EXPECT_EQ(modules.Lists().entryIds, (Ids{kMobile, kPortableKey}));
    ASSERT_EQ(modules.Lists().entryRecords.size(), 2u);
    EXPECT_EQ(modules.Lists().entryRecords[0].section, "ENTRY4");

    Module("mxcx4.f482", kApplies, {{{"DTID", "10"}, {"OFFSET", "0"}, {"SIZE", "1"}}});
    ASSERT_TRUE(Choose());
    EXPECT_EQ(modules.Lists().entryIds, (Ids{kMobile, kPortableKey}));
    EXPECT_EQ(modules.Lists().entryRecords.size(), 2u);

    // Modules whose gates fail give nothing to write, but their numbers
    // count: the radio's number is read back to take them.
    std::filesystem::remove_all(dir.File("Modules"));
    std::filesystem::create_directory(dir.File("Modules"));
    Module("mxcx5.f482", {}, {{{"DTID", "E"}, {"OFFSET", "0"}}});
    EXPECT_TRUE(Choose());
    EXPECT_TRUE(job.writeIds.empty());
    EXPECT_EQ(job.checkIds, (Ids{6}));
}

TEST_F(ModuleApplicationTest, EntriesChangeOnlyTheirBytesAndTheNumberIsRecorded) {
    Module("mxcx3.f482", kApplies,
           {{{"DTID", "E"}, {"OFFSET", "4"}, {"SIZE", "4"}},
            {{"DTID", "F"}, {"OFFSET", "0"}},
            {{"DTID", "53"}, {"OFFSET", "10"}, {"SIZE", "1"}}},
           {{kCommon, Filled(32, 0xAA)}, {kPortable, Filled(16, 0xBB)}, {kDspSet, Filled(256, 0x01)}});
    Module("mxcx9.f482", {}, {{{"DTID", "E"}, {"OFFSET", "0"}}}); // gates fail; its number still counts
    ASSERT_TRUE(Choose());
    ReadBack();
    EXPECT_EQ(job.writeIds, (Ids{6, kCommon, kPortable, kDspSet}));
    Bytes common = Radio(kCommon);
    std::fill_n(common.begin() + 4, 4, 0xAA);
    EXPECT_EQ(Written(kCommon), common);
    EXPECT_EQ(Written(kPortable), Filled(16, 0xBB)); // written whole, never read back
    const Bytes dsp = Written(kDspSet);
    EXPECT_EQ(dsp[16], 0x01);
    unsigned sum = 0;
    for (std::size_t i = 2; i < dsp.size(); ++i)
        sum += dsp[i];
    EXPECT_EQ(dsp[0] | dsp[1] << 8, static_cast<int>(sum & 0xFFFF));
    EXPECT_EQ(WrittenModuleNumber(), 9);
}

// A write applies the module files as it chose them: each is read once
// more where it applies, and a file that no longer reads as it did before
// the radio's blocks came back, in its blocks or in its INI part, or that
// can no longer be read whole, is neither applied nor recorded, nor is the
// module numbered above it, so the next write applies both; the write's
// job names them and the writer's log says why. A file that could not be
// read when the write chose it counts as considered.
TEST_F(ModuleApplicationTest, AWriteAppliesTheModuleFilesAsItChoseThem) {
    const Keys conditional = {{"DTID", "F"},         {"OFFSET", "2"},     {"SIZE", "2"},
                              {"CHECK_OFFSET", "0"}, {"CHECK_SIZE", "1"}, {"CHECK_DATA", "*"}};
    const auto write = [&](const char* plainSize, std::uint8_t common, std::uint8_t portable) {
        return Module("mxcx3.f482", kApplies,
                      {{{"DTID", "E"}, {"OFFSET", "4"}, {"SIZE", plainSize}}, conditional, conditional},
                      {{kCommon, Filled(32, common)}, {kPortable, Filled(16, portable)}});
    };
    const struct {
        const char* name;
        std::function<void()> meanwhile;
        const char* log; // empty: applied
    } cases[] = {
        {"unchanged", [] {}, ""},
        {"blocks changed", [&] { write("4", 0x11, 0x22); }, "its file changed after the write chose it"},
        {"INI part changed", [&] { write("8", 0xAA, 0xBB); }, "its file changed after the write chose it"},
        {"removed", [&] { std::filesystem::remove(dir.File("Modules/mxcx3.f482")); },
         "its file was removed after the write chose it"},
    };
    Module("mxcx5.f482", kApplies, {{{"DTID", "10"}, {"OFFSET", "0"}, {"SIZE", "1"}}},
           {{kMobile, Filled(16, 0xCC)}});
    WriterLogFile log(dir.Path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        job = WriteJob{};
        write("4", 0xAA, 0xBB);
        log.Clear();
        ASSERT_TRUE(Choose());
        c.meanwhile();
        ReadBack();
        const bool applied = *c.log == '\0';
        EXPECT_EQ(Written(kCommon)[4], applied ? 0xAA : Radio(kCommon)[4]);
        EXPECT_EQ(Written(kPortable)[2], applied ? 0xBB : Radio(kPortable)[2]);
        EXPECT_EQ(Written(kMobile)[0], applied ? 0xCC : Radio(kMobile)[0]);
        EXPECT_EQ(WrittenModuleNumber(), applied ? 5 : 2);
        std::vector<std::string> notApplied;
        for (const ModuleNotice& notice : job.moduleNotices)
            notApplied.push_back(notice.fileName);
        const std::vector<std::string> passedOverAndHeldBack = {"mxcx3.f482", "mxcx5.f482"};
        EXPECT_EQ(notApplied, applied ? std::vector<std::string>() : passedOverAndHeldBack);
        if (applied)
            EXPECT_EQ(log.Text(), "");
        else
            EXPECT_TRUE(log.Holds(std::string("Module mxcx3.f482 passed over: ") + c.log)) << log.Text();
    }

    // One too large for a fixed-data file is never read, and counts; the others apply.
    job = WriteJob{};
    write("4", 0xAA, 0xBB);
    const std::string path = Module("mxcx4.f482", kApplies, {conditional}, {{kPortable, Filled(16, 0x11)}});
    MakeSparseFile(path, kFixedDataFileMaxBytes + 1, TempDir::Read(path));
    log.Clear();
    ASSERT_TRUE(Choose());
    ReadBack();
    EXPECT_EQ(Written(kCommon)[4], 0xAA);
    EXPECT_EQ(Written(kMobile)[0], 0xCC);
    EXPECT_EQ(WrittenModuleNumber(), 5);
    ASSERT_EQ(job.moduleNotices.size(), 1u);
    EXPECT_EQ(job.moduleNotices[0].kind, ModuleNoticeKind::NotRead);
    EXPECT_TRUE(
        log.Holds("Module mxcx4.f482 not applied: its file could not be read whole when the write chose it"))
        << log.Text();
}

// The radio's bytes decide a conditional entry, the first matching
// alternative wins, and a conditional copy takes COPY_DTID and COPY_OFFSET
// from its own section.
TEST_F(ModuleApplicationTest, ConditionalEntriesDecideOnTheRadiosBytes) {
    Module("mxcx3.f730", kApplies,
           {{{"DTID", "F"}, {"COPY_DTID", "10"}, {"COPY_OFFSET", "4"}, {"OFFSET", "0"}, {"SIZE", "2"}},
            {{"DTID", "E"},
             {"COPY_DTID", "11"},
             {"COPY_OFFSET", "0"},
             {"OFFSET", "8;C"},
             {"SIZE", "2"},
             {"CHECK_OFFSET", "0"},
             {"CHECK_SIZE", "2"},
             {"CHECK_DATA", "0E*;FF*"}},
            {{"DTID", "12"},
             {"CHECK_OFFSET", "1"},
             {"CHECK_SIZE", "1"},
             {"CHECK_DATA", "00;13;14"},
             {"OFFSET", "0"},
             {"SIZE", "1"}},
            {{"DTID", "13"},
             {"CHECK_OFFSET", "0"},
             {"CHECK_SIZE", "1"},
             {"CHECK_DATA", "00"},
             {"OFFSET", "0"},
             {"SIZE", "1"}}},
           {{0x12, Filled(32, 0xC1)}, {0x13, Filled(16, 0xC2)}});
    ASSERT_TRUE(Choose());
    ReadBack();
    Bytes common = Radio(kCommon);
    for (std::size_t at : {8, 12}) {
        common[at] = Radio(kPortableKey)[0];
        common[at + 1] = Radio(kPortableKey)[1];
    }
    EXPECT_EQ(Written(kCommon), common);
    Bytes portable = Radio(kPortable);
    portable[0] = Radio(kMobile)[4];
    portable[1] = Radio(kMobile)[5];
    EXPECT_EQ(Written(kPortable), portable);
    EXPECT_EQ(Written(0x12)[0], 0xC1);     // its byte 1 is 0x13
    EXPECT_EQ(Written(0x13), Radio(0x13)); // read back and written unchanged
}

// Blocks the radio did not give back are never written: a block the radio
// refused, and everything when the radio takes no fixed data. A module that reads a
// block the radio refused, its PC programming information included, is
// passed over whole, its whole block too, and the radio keeps its number.
TEST_F(ModuleApplicationTest, BlocksTheRadioDidNotGiveBackAreNeverWritten) {
    const struct {
        const char* name;
        int band;
        Ids refused;
        Ids written;
        std::int64_t number; // -1: type 6 not written
    } cases[] = {
        {"all given", 0, {}, {6, kCommon, kMobile}, 4},
        {"14 refused", 0, {kCommon}, {6}, 2},
        {"6 refused", 0, {6}, {kCommon}, -1},
        {"no fixed data", 1, {}, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        job = WriteJob{};
        radio.GetDataAddr(5)[0] = static_cast<std::uint8_t>(c.band);
        Module("mxcx4.f482", kApplies,
               {{{"DTID", "E"}, {"OFFSET", "4"}, {"SIZE", "4"}}, {{"DTID", "10"}, {"OFFSET", "0"}}},
               {{kCommon, Filled(32, 0xAA)}, {kMobile, Filled(16, 0xBB)}});
        ASSERT_TRUE(Choose());
        ReadBack(c.refused);
        EXPECT_EQ(job.writeIds, c.written);
        std::vector<ModuleBlocksRead> passedOver;
        for (const ModuleNotice& notice : job.moduleNotices)
            passedOver.push_back(notice.why);
        EXPECT_EQ(passedOver, c.refused.empty() ? std::vector<ModuleBlocksRead>{}
                                                : std::vector<ModuleBlocksRead>{ModuleBlocksRead::Refused});
        EXPECT_EQ(job.modulesWithheld, ModulesWithheld::No);
        if (c.number >= 0) {
            EXPECT_EQ(WrittenModuleNumber(), c.number);
        }
    }
}

} // namespace
