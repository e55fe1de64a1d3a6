// Fixed-data modules in a synthetic Modules folder: which files are
// candidates, how entries are read, collected and applied, and the module
// number the radio keeps.
#include "data/radio/FixedDataModules.h"
#include "data/files/FileSizeLimits.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/ModuleRadioValues.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/ProgramFolder.h"
#include "platform/sys/files/WinPath.h"
#include "share/program/HLogPrint.h"

#include "support/ModuleSpanCases.h"
#include "support/SparseFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

namespace {

constexpr std::uint16_t kHardware = 80; // not in the write plan
constexpr std::uint16_t kCommon = 14;   // in the write plan
constexpr std::uint16_t kDspSetData = 83;

// The outgoing plan as the module steps see it.
class FakePlan : public ModuleWritePlan {
public:
    explicit FakePlan(std::vector<std::uint16_t> ids = {}) : ids(std::move(ids)) {}
    bool HoldsId(std::uint16_t id) const override { return std::count(ids.begin(), ids.end(), id) != 0; }
    void AppendId(std::uint16_t id) override { ids.push_back(id); }
    std::vector<std::uint16_t> ids;
};

// One ENTRY section as key=value lines.
using Keys = std::vector<std::pair<std::string, std::string>>;

class FixedDataModules : public ::testing::Test {
protected:
    void SetUp() override {
        InitDataTypeTable();
        SetModulePathOverride(dir.File("HS730"));
        std::filesystem::create_directory(dir.File("Modules"));
        MakeRadio(radio.Image());
        readBack = radio;
    }
    void TearDown() override {
        HLogPrint::ResetLog();
        SetModulePathOverride("");
    }

    // The diagnostic log, on from now in the program's folder, and its text.
    void StartLog() {
        dir.Write("HS_LOG.ini", "[LOG_INFO]\r\nDEF_LOG_NAME=hs.log\r\nLOG_LEVEL0=2\r\n");
        ASSERT_TRUE(HLogPrint::InitLog());
    }
    std::string LogText() const {
        return std::filesystem::exists(dir.File("hs.log")) ? TempDir::Read(dir.File("hs.log")) : "";
    }

    // A UHF radio of product type 0, frequency type 0 ("hua"), with an
    // alignment template, module number 5, firmware 1.05 and model "KPR480".
    static void MakeRadio(RadioDataImage* image) {
        ResetRadioImage(image);
        std::uint8_t* info = GetDataAddr(5, image);
        info[0] = 0;
        info[3] = 4;
        info[4] = 0;
        info[10] = 50;
        std::uint8_t* pcProg = GetDataAddr(6, image);
        pcProg[8] = 0x5A;
        pcProg[9] = 5;
        pcProg[10] = 0;
        pcProg[11] = 0;
        const std::uint8_t arm[] = {0x01, 0x05, 0x00, 0x00};
        std::memcpy(GetDataAddr(1, image), arm, 4);
        std::memcpy(GetDataAddr(3, image) + 16, "KPR480", 6);
        std::memset(GetDataAddr(3, image) + 28, 0, 4); // product version 0
        std::uint8_t* serial = GetDataAddr(4, image);
        serial[2] = 3; // 2013
        serial[3] = 5;
        serial[4] = 20;
    }

    // A plain module file: its OVERWRITE keys, its entries and the blocks
    // after the marker.
    std::string WriteModule(const std::string& name, const Keys& overwrite, const std::vector<Keys>& entries,
                            const std::map<std::uint16_t, std::vector<std::uint8_t>>& blocks = {}) {
        std::string text = "[OVERWRITE]\r\nENTRY_NUM=" + std::to_string(entries.size()) + "\r\n";
        for (const auto& [key, value] : overwrite)
            text += key + "=" + value + "\r\n";
        for (std::size_t n = 0; n < entries.size(); ++n) {
            text += "[ENTRY" + std::to_string(n + 1) + "]\r\n";
            for (const auto& [key, value] : entries[n])
                text += key + "=" + value + "\r\n";
        }
        text += "[Fixed Data]\r\n";
        for (const auto& [id, bytes] : blocks)
            text += BlockText(id, bytes);
        return dir.Write("Modules/" + name, text);
    }
    // The block's bytes, 0xFF after those given, up to the block's size or
    // the shorter length given.
    static std::string BlockText(std::uint16_t id, const std::vector<std::uint8_t>& bytes,
                                 std::size_t length = SIZE_MAX) {
        _address_t info{};
        GetDataTypeInfo(id, &info, 1);
        length = std::min<std::size_t>(length, info.size);
        std::string text = FormatString("%s:%04X\r\n", info.key, id);
        for (std::size_t i = 0; i < length; ++i) {
            const unsigned byte = i < bytes.size() ? bytes[i] : 0xFF;
            text += FormatString(i % 16 == 0 ? "0x%02X" : ",0x%02X", byte) +
                    (i % 16 == 15 || i + 1 == length ? "\r\n" : "");
        }
        return text + "\r\n";
    }
    static const Keys kApplies;

    std::vector<std::string> Scan() {
        std::vector<std::string> names;
        ScanFixedDataModules(names, radio.Image(), GetRadioModuleNumber(radio.Image()), job.files);
        return names;
    }
    // The whole write-job sequence of the module steps on the outgoing image.
    void Run(FakePlan& plan) {
        names = Scan();
        CollectModuleEntries(job, radio.Image(), touched, names, wholeBlocks);
        ApplyFixedDataModules(readBack.Image(), names, job, radio.Image(), plan);
    }
    std::uint8_t* Block(RadioImageHolder& holder, std::uint16_t id) {
        return GetDataAddr(id, holder.Image());
    }

    TempDir dir;
    RadioImageHolder radio;    // the outgoing image
    RadioImageHolder readBack; // the radio's current data
    FixedDataModuleLists job;
    std::vector<std::string> names;
    std::vector<int> touched, wholeBlocks;
};

const Keys FixedDataModules::kApplies = {{"PRD_NAME", "KPR*"}};

TEST_F(FixedDataModules, CandidatesAreChosenByNameNumberAndForceAndOrderedByNumber) {
    WriteModule("xxx5.f482", kApplies, {}); // the radio's own number
    WriteModule("xxx7.f482", kApplies, {});
    WriteModule("hua6.f482", kApplies, {});
    WriteModule("XUA12.F482", kApplies, {});
    WriteModule("xxx3.f482", {{"EXECUTE", "FORCED"}}, {});
    WriteModule("xxx4.f482", {{"EXECUTE", "forced"}}, {});
    WriteModule("hva9.f482", kApplies, {}); // VHF letter
    WriteModule("xxb8.f482", kApplies, {}); // frequency type b
    WriteModule("xxx10.txt", kApplies, {});
    WriteModule("xxx11x.f482", kApplies, {}); // no dot after the digits
    std::filesystem::create_directory(dir.File("Modules/xxx20.f482"));
    EXPECT_EQ(Scan(), (std::vector<std::string>{"xxx3.f482", "hua6.f482", "xxx7.f482", "XUA12.F482"}));
}

TEST_F(FixedDataModules, NoFolderOrNoCandidateStillRewritesTheModuleNumber) {
    std::filesystem::remove(dir.File("Modules"));
    std::memset(Block(radio, 6) + 9, 0xFF, 3);
    FakePlan plan;
    Run(plan);
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(touched.empty());
    EXPECT_EQ(Block(radio, 6)[9], 0); // an erased number becomes 0
    EXPECT_EQ(Block(radio, 6)[8], 0x5A);
    EXPECT_TRUE(plan.ids.empty());
}

TEST_F(FixedDataModules, PlainEntriesWriteTheModulesBytesAndRaiseTheNumber) {
    WriteModule("xxx7.f482", kApplies,
                {{{"DTID", "E"}, {"OFFSET", "4"}, {"SIZE", "2"}},
                 {{"DTID", "E"}, {"OFFSET", "1F"}, {"SIZE", "1"}},
                 {{"DTID", "2"}, {"OFFSET", "0"}, {"SIZE", "1"}}}, // firmware information is never written
                {{kCommon, std::vector<std::uint8_t>(32, 0x11)}, {2, std::vector<std::uint8_t>(16, 0x22)}});
    FakePlan plan({kCommon});
    Run(plan);
    EXPECT_EQ(touched, (std::vector<int>{kCommon}));
    const std::uint8_t* common = Block(radio, kCommon);
    EXPECT_EQ(common[3], 0xFF);
    EXPECT_EQ(common[4], 0x11);
    EXPECT_EQ(common[5], 0x11);
    EXPECT_EQ(common[6], 0xFF);
    EXPECT_EQ(common[31], 0x11); // both plain entries apply
    EXPECT_EQ(Block(radio, 2)[0], 0);
    EXPECT_EQ(GetRadioModuleNumber(radio.Image()), 7);
}

TEST_F(FixedDataModules, ModuleThatDoesNotFitTheRadioStillRaisesTheNumber) {
    WriteModule("xxx9.f482", {{"PRD_NAME", "KPR*"}, {"ARM_VER_MIN", "01060000"}},
                {{{"DTID", "E"}, {"OFFSET", "0"}, {"SIZE", "1"}}}, {{kCommon, {0x33}}});
    FakePlan plan({kCommon});
    Run(plan);
    EXPECT_EQ(Block(radio, kCommon)[0], 0xFF);
    EXPECT_EQ(GetRadioModuleNumber(radio.Image()), 9);
    EXPECT_TRUE(Scan().empty()); // no candidate at the next write
}

// One of 12,000 entries whose keys take far more room than a real module's
// is read and applied; one larger than a fixed-data file can be is never
// read, so it is not applied, but it counts as considered as a module whose
// checks leave it out does: the next write does not choose it again, and
// the diagnostic log says so.
TEST_F(FixedDataModules, AModuleTooLargeToReadCountsAsConsidered) {
    const std::string longZeros(257, '0');
    std::vector<Keys> entries;
    for (int n = 0; n < 12000; ++n) {
        entries.push_back({{"DTID", "E"},
                           {"OFFSET", longZeros + FormatString("%02X", n % 32)},
                           {"SIZE", longZeros + "01"},
                           {"CHECK_DATA", longZeros + "**"}});
    }
    const std::string large =
        WriteModule("xxx7.f482", kApplies, entries, {{kCommon, std::vector<std::uint8_t>(32, 0x11)}});
    ASSERT_GT(std::filesystem::file_size(large), 7151776u);
    FakePlan plan({kCommon});
    Run(plan);
    EXPECT_EQ(std::vector<std::uint8_t>(Block(radio, kCommon), Block(radio, kCommon) + 32),
              std::vector<std::uint8_t>(32, 0x11));
    EXPECT_EQ(GetRadioModuleNumber(radio.Image()), 7);

    std::filesystem::remove(large);
    const std::string text = TempDir::Read(WriteModule(
        "xxx8.f482", kApplies, {{{"DTID", "E"}, {"OFFSET", "0"}, {"SIZE", "1"}}}, {{kCommon, {0x33}}}));
    MakeSparseFile(dir.File("Modules/xxx8.f482"), kFixedDataFileMaxBytes + 1, text);
    StartLog();
    job = FixedDataModuleLists{};
    Run(plan);
    EXPECT_EQ(Block(radio, kCommon)[0], 0x11);
    EXPECT_EQ(GetRadioModuleNumber(radio.Image()), 8);
    ASSERT_EQ(job.notices.size(), 1u);
    EXPECT_EQ(job.notices[0].kind, ModuleNoticeKind::NotRead);
    EXPECT_TRUE(Scan().empty());
    EXPECT_NE(LogText().find("[WR] Module xxx8.f482 not applied: its file could not be read whole when the "
                             "write chose it"),
              std::string::npos)
        << LogText();
}

// A write applies the module files as it chose and collected them: each is
// read once more where it applies, and a file that no longer reads as it
// did, in its blocks or in its INI part, or that cannot be read, is
// neither applied nor recorded, so the next write takes it as it is then;
// the diagnostic log names it and says why.
TEST_F(FixedDataModules, AWriteAppliesTheModuleFilesAsItChoseThem) {
    const Keys conditional = {{"DTID", "50"},        {"OFFSET", "10"},    {"SIZE", "2"},
                              {"CHECK_OFFSET", "0"}, {"CHECK_SIZE", "1"}, {"CHECK_DATA", "*"}};
    const auto write = [&](const char* plainSize, std::uint8_t common, std::uint8_t hardware) {
        WriteModule("xxx7.f482", kApplies,
                    {{{"DTID", "E"}, {"OFFSET", "0"}, {"SIZE", plainSize}}, conditional, conditional},
                    {{kCommon, std::vector<std::uint8_t>(32, common)},
                     {kHardware, std::vector<std::uint8_t>(256, hardware)}});
    };
    const struct {
        const char* name;
        std::function<void()> meanwhile;
        const char* log; // empty: applied
    } cases[] = {
        {"unchanged", [] {}, ""},
        {"blocks changed", [&] { write("4", 0x22, 0xCD); }, "its file changed after the write chose it"},
        {"INI part changed", [&] { write("8", 0x11, 0xAB); }, "its file changed after the write chose it"},
        {"removed", [&] { std::filesystem::remove(dir.File("Modules/xxx7.f482")); },
         "its file was removed after the write chose it"},
    };
    StartLog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeRadio(radio.Image());
        readBack = radio;
        const RadioImageHolder before = radio;
        job = FixedDataModuleLists{};
        touched.clear();
        wholeBlocks.clear();
        const std::string logBefore = LogText();
        write("4", 0x11, 0xAB);
        names = Scan();
        CollectModuleEntries(job, radio.Image(), touched, names, wholeBlocks);
        c.meanwhile();
        FakePlan plan({kCommon});
        ApplyFixedDataModules(readBack.Image(), names, job, radio.Image(), plan);
        const std::string logged = LogText().substr(logBefore.size());
        if (*c.log != '\0') {
            EXPECT_EQ(std::memcmp(radio.Image()->bytes, before.Image()->bytes, RadioDataImage::kSize), 0);
            EXPECT_TRUE(job.changedIds.empty());
            EXPECT_NE(logged.find(std::string("[WR] Module xxx7.f482 passed over: ") + c.log),
                      std::string::npos)
                << logged;
            write("4", 0x11, 0xAB);
            EXPECT_EQ(Scan(), (std::vector<std::string>{"xxx7.f482"}));
        } else {
            EXPECT_EQ(Block(radio, kCommon)[3], 0x11);
            EXPECT_EQ(Block(radio, kCommon)[4], 0xFF);
            EXPECT_EQ(Block(radio, kHardware)[0x10], 0xAB);
            EXPECT_EQ(Block(radio, kHardware)[0x11], 0xAB);
            EXPECT_EQ(GetRadioModuleNumber(radio.Image()), 7);
            EXPECT_EQ(logged, "");
        }
    }
}

// The radio keeps one number, so a module passed over ends the
// application: the module numbered above it does not apply either, and
// the number stays below the one passed over, so that the next write
// applies both. A forced module numbered below the radio's holds nothing
// down, but ends the application all the same.
TEST_F(FixedDataModules, AModulePassedOverEndsTheApplication) {
    const Keys forced = {{"PRD_NAME", "KPR*"}, {"EXECUTE", "FORCED"}};
    for (const auto& [name, keys] : {std::pair{"xxx7.f482", kApplies}, std::pair{"xxx3.f482", forced}}) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(dir.File("Modules"));
        std::filesystem::create_directory(dir.File("Modules"));
        MakeRadio(radio.Image());
        job = FixedDataModuleLists{};
        touched.clear();
        wholeBlocks.clear();
        WriteModule(name, keys, {{{"DTID", "E"}, {"OFFSET", "0"}, {"SIZE", "1"}}}, {{kCommon, {0x11}}});
        WriteModule("xxx9.f482", kApplies, {{{"DTID", "E"}, {"OFFSET", "1"}, {"SIZE", "1"}}},
                    {{kCommon, {0x22, 0x22}}});
        names = Scan();
        CollectModuleEntries(job, radio.Image(), touched, names, wholeBlocks);
        WriteModule(name, keys, {{{"DTID", "E"}, {"OFFSET", "0"}, {"SIZE", "1"}}}, {{kCommon, {0x33}}});
        FakePlan plan({kCommon});
        ApplyFixedDataModules(readBack.Image(), names, job, radio.Image(), plan);
        EXPECT_EQ(Block(radio, kCommon)[0], 0xFF);
        EXPECT_EQ(Block(radio, kCommon)[1], 0xFF);
        EXPECT_TRUE(job.changedIds.empty());
        EXPECT_EQ(GetRadioModuleNumber(radio.Image()), 5); // the radio's own
        ASSERT_EQ(job.notices.size(), 2u);
        EXPECT_EQ(job.notices[0].kind, ModuleNoticeKind::PassedOver);
        EXPECT_EQ(job.notices[0].fileName, name);
        EXPECT_EQ(job.notices[1].kind, ModuleNoticeKind::HeldBack);
        EXPECT_EQ(job.notices[1].fileName, "xxx9.f482");
        EXPECT_EQ(Scan(), (std::vector<std::string>{name, "xxx9.f482"}));
    }
}

// The checks decide once for all of a module's entries, before any of them
// applies: a module whose plain entry renames the radio still applies its
// conditional entry, though its PRD_NAME no longer matches the new name.
TEST_F(FixedDataModules, AModulesChecksDecideForAllItsEntries) {
    std::vector<std::uint8_t> product(32, 0xFF);
    std::memcpy(product.data() + 16, "XYZ480", 6);
    WriteModule("xxx7.f482", kApplies,
                {{{"DTID", "3"}, {"OFFSET", "10"}, {"SIZE", "6"}},
                 {{"DTID", "50"},
                  {"OFFSET", "10"},
                  {"SIZE", "2"},
                  {"CHECK_OFFSET", "0"},
                  {"CHECK_SIZE", "1"},
                  {"CHECK_DATA", "*"}}},
                {{3, product}, {kHardware, std::vector<std::uint8_t>(256, 0xAB)}});
    FakePlan plan;
    Run(plan);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Block(radio, 3)) + 16, 6), "XYZ480");
    EXPECT_EQ(Block(radio, kHardware)[0x10], 0xAB);
    EXPECT_EQ(job.changedIds, (std::vector<int>{3, kHardware}));
    EXPECT_EQ(GetRadioModuleNumber(radio.Image()), 7);
}

// A conditional entry on the hardware block (not in the plan) checks byte 0
// of Common against "12". When the write sends Common, the data being
// written decide, and the module's bytes go only where the radio's bytes
// match too, else the radio's own go back over the span. When it does not,
// the radio's bytes alone decide: they are what the radio keeps there.
// The block is planned with the radio's bytes around the span once the
// entry writes; otherwise it keeps the document's and is not sent.
TEST_F(FixedDataModules, AConditionalEntryDecidesOnTheBytesTheRadioKeeps) {
    constexpr std::uint8_t kMatches = 0x12, kDiffers = 0x99;
    constexpr std::uint8_t kDocument = 0x22, kRadio = 0x56, kModule = 0xAB;
    const Keys entry = {{"DTID", "50"},         {"OFFSET", "10"},      {"SIZE", "2"},
                        {"CHECK_DTID", "E"},    {"CHECK_OFFSET", "0"}, {"CHECK_SIZE", "1"},
                        {"CHECK_DATA", "34;12"}};
    const struct {
        const char* name;
        bool commonSent;
        std::uint8_t data, radio; // Common's byte 0
        std::uint8_t span;        // the hardware block's bytes 0x10-0x11 then
        bool written;
    } cases[] = {
        {"sent, both match", true, kMatches, kMatches, kModule, true},
        {"sent, only the data match", true, kMatches, kDiffers, kRadio, true},
        {"sent, only the radio matches", true, kDiffers, kMatches, kDocument, false},
        {"not sent, both match", false, kMatches, kMatches, kModule, true},
        {"not sent, only the data match", false, kMatches, kDiffers, kDocument, false},
        {"not sent, only the radio matches", false, kDiffers, kMatches, kModule, true},
    };
    WriteModule("xxx7.f482", kApplies, {entry}, {{kHardware, std::vector<std::uint8_t>(256, kModule)}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeRadio(radio.Image());
        std::memset(Block(radio, kHardware), kDocument, 256);
        Block(radio, kCommon)[0] = c.data;
        readBack = radio;
        std::memset(Block(readBack, kHardware), kRadio, 256);
        Block(readBack, kCommon)[0] = c.radio;
        job = FixedDataModuleLists{};
        touched.clear();
        wholeBlocks.clear();
        FakePlan plan(c.commonSent ? std::vector<std::uint16_t>{kCommon} : std::vector<std::uint16_t>{});
        Run(plan);
        EXPECT_EQ(job.moduleIds, (std::vector<int>{kHardware}));
        EXPECT_TRUE(wholeBlocks.empty());
        EXPECT_EQ(Block(radio, kHardware)[0x10], c.span);
        EXPECT_EQ(Block(radio, kHardware)[0x11], c.span);
        EXPECT_EQ(Block(radio, kHardware)[0x0F], c.written ? kRadio : kDocument);
        EXPECT_EQ(Block(radio, kHardware)[0x12], c.written ? kRadio : kDocument);
        EXPECT_EQ(plan.HoldsId(kHardware), c.written);
        EXPECT_EQ(job.changedIds, c.written ? std::vector<int>{kHardware} : std::vector<int>{});
        EXPECT_EQ(Block(radio, kCommon)[0], c.data);
    }
}

// Two conditional entries on type 108, a tag block the write does not send:
// the first fills the block with the radio's bytes (0x11) before it writes
// its span, the second writes the module's own bytes (0x33) over that fill.
// A module whose file gives that block short, or not at all, is passed over
// whole: neither 0xFF nor the bytes it did not give reach the radio.
TEST_F(FixedDataModules, EntriesOnATagBlockTakeTheModulesWholeBlock) {
    constexpr std::uint16_t kFixedTags = 108;
    const auto entry = [](const char* offset) {
        return Keys{{"DTID", "6C"},        {"OFFSET", offset},  {"SIZE", "4"},
                    {"CHECK_OFFSET", "0"}, {"CHECK_SIZE", "1"}, {"CHECK_DATA", "*"}};
    };
    using Bytes = std::vector<std::uint8_t>;
    const struct {
        const char* name;
        std::size_t ownBytes; // of the module's block of type 108; 0: none
        Bytes first12;
    } cases[] = {
        {"whole block", 2048, {0x33, 0x33, 0x33, 0x33, 0x11, 0x11, 0x11, 0x11, 0x33, 0x33, 0x33, 0x33}},
        {"short block", 10, Bytes(12, 0x22)},
        {"no block", 0, Bytes(12, 0x22)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeRadio(radio.Image());
        job = FixedDataModuleLists{};
        touched.clear();
        wholeBlocks.clear();
        const std::string path = WriteModule("xxx7.f482", kApplies, {entry("0"), entry("8")});
        if (c.ownBytes != 0) {
            std::ofstream(path, std::ios::app | std::ios::binary)
                << BlockText(kFixedTags, Bytes(2048, 0x33), c.ownBytes);
        }
        std::memset(Block(radio, kFixedTags), 0x22, 2048);
        std::memset(Block(readBack, kFixedTags), 0x11, 2048);
        FakePlan plan;
        Run(plan);
        const std::uint8_t* tags = Block(radio, kFixedTags);
        EXPECT_EQ(Bytes(tags, tags + 12), c.first12);
        const bool applied = c.ownBytes == 2048;
        EXPECT_EQ(tags[2047], applied ? 0x11 : 0x22);
        EXPECT_EQ(GetRadioModuleNumber(radio.Image()), applied ? 7 : 5);
        ASSERT_EQ(job.notices.size(), applied ? 0u : 1u);
        if (!applied) {
            EXPECT_EQ(job.notices[0].why, ModuleBlocksRead::WrongSize);
        }
    }
}

TEST_F(FixedDataModules, EntryIntoTheDspSetDataLeavesAValidChecksum) {
    WriteModule("xxx7.f482", kApplies, {{{"DTID", "53"}, {"OFFSET", "20"}, {"SIZE", "4"}}},
                {{kDspSetData, std::vector<std::uint8_t>(256, 0x01)}});
    std::memset(Block(readBack, kDspSetData), 0, 256);
    FakePlan plan;
    Run(plan);
    const std::uint8_t* dsp = Block(radio, kDspSetData);
    EXPECT_EQ(dsp[0] | dsp[1] << 8, 4); // four bytes of 1 over a block of zeros
}

TEST_F(FixedDataModules, CopyEntryCopiesTheRadiosCurrentBytes) {
    WriteModule(
        "xxx7.f482", kApplies,
        {{{"DTID", "50"}, {"OFFSET", "20;40"}, {"SIZE", "2"}, {"COPY_DTID", "51"}, {"COPY_OFFSET", "8"}}});
    Block(readBack, 81)[8] = 0x77;
    Block(readBack, 81)[9] = 0x78;
    FakePlan plan;
    Run(plan);
    EXPECT_EQ(job.copySourceIds, (std::vector<int>{81}));
    for (int t : {0x20, 0x40}) {
        EXPECT_EQ(Block(radio, kHardware)[t], 0x77);
        EXPECT_EQ(Block(radio, kHardware)[t + 1], 0x78);
    }
}

// A copy takes the radio's own bytes, so the write reads its source back
// even where a module before it writes that type whole or touched the
// copy's target first; otherwise the copy would take the document's bytes.
TEST_F(FixedDataModules, ACopysSourceIsReadBackWhateverTheModulesBeforeItWrite) {
    const Keys copy = {
        {"DTID", "50"}, {"OFFSET", "20"}, {"SIZE", "2"}, {"COPY_DTID", "51"}, {"COPY_OFFSET", "8"}};
    const struct {
        const char* name;
        Keys before;
        Keys entry;
        int source;
    } cases[] = {
        {"source written whole", {{"DTID", "51"}, {"OFFSET", "0"}}, copy, 81},
        {"target touched", {{"DTID", "50"}, {"OFFSET", "0"}, {"SIZE", "1"}}, copy, 81},
        {"within a type written whole",
         {{"DTID", "50"}, {"OFFSET", "0"}},
         {{"DTID", "50"}, {"OFFSET", "20"}, {"SIZE", "2"}, {"COPY_OFFSET", "8"}},
         80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir.File("Modules"));
        std::filesystem::create_directory(dir.File("Modules"));
        job = FixedDataModuleLists{};
        touched.clear();
        wholeBlocks.clear();
        WriteModule("xxx6.f482", kApplies, {c.before});
        WriteModule("xxx7.f482", kApplies, {c.entry});
        names = Scan();
        CollectModuleEntries(job, radio.Image(), touched, names, wholeBlocks);
        FakePlan readBackPlan;
        AddModuleIdsToPlan(readBackPlan, touched, wholeBlocks);
        AddCopySourceIdsToPlan(job, readBackPlan);
        EXPECT_EQ(std::count(readBackPlan.ids.begin(), readBackPlan.ids.end(), c.source), 1);
    }
}

// A later module's plain entry on a type leaves the conditional entries
// before it as they were: each is decided by its own check, so its check
// location is read back, and its type is not one written whole.
TEST_F(FixedDataModules, LaterPlainEntryLeavesEarlierConditionalEntries) {
    const Keys conditional = {{"DTID", "50"},       {"OFFSET", "0"},       {"SIZE", "1"},
                              {"CHECK_DTID", "51"}, {"CHECK_OFFSET", "0"}, {"CHECK_SIZE", "1"},
                              {"CHECK_DATA", "*"}};
    WriteModule("xxx6.f482", kApplies, {conditional, {{"DTID", "E"}}});
    WriteModule("xxx7.f482", kApplies, {{{"DTID", "50"}, {"OFFSET", "0"}}});
    names = Scan();
    EXPECT_TRUE(CollectModuleEntries(job, radio.Image(), touched, names, wholeBlocks));
    EXPECT_EQ(job.moduleIds, (std::vector<int>{kHardware}));
    ASSERT_EQ(job.entries.size(), 1u);
    EXPECT_EQ(PathFileName(job.entries[0].modulePath), "xxx6.f482");
    EXPECT_EQ(touched, (std::vector<int>{kCommon, kHardware}));
    EXPECT_EQ(wholeBlocks, (std::vector<int>{kCommon}));
    FakePlan readBackPlan;
    AddModuleIdsToPlan(readBackPlan, touched, wholeBlocks);
    AddCheckIdsToPlan(job, readBackPlan);
    EXPECT_EQ(readBackPlan.ids, (std::vector<std::uint16_t>{6, kHardware, 81}));
}

TEST_F(FixedDataModules, PlanListsTakeTypeSixFirstAndNoTypeTwice) {
    touched = {14, 80, 83};
    job.entries.push_back({80, 82, 0, 1, "*", 0, 1, "", ""});
    job.copySourceIds = {81, 90}; // 90 is disabled
    FakePlan plan({14});
    AddModuleIdsToPlan(plan, touched, {83});
    AddCheckIdsToPlan(job, plan);
    AddCopySourceIdsToPlan(job, plan);
    EXPECT_EQ(touched, (std::vector<int>{6, 14, 80, 83}));
    EXPECT_EQ(plan.ids, (std::vector<std::uint16_t>{14, 6, 80, 82, 81}));
}

TEST_F(FixedDataModules, EntriesAreCheckedAgainstTheirBlocks) {
    std::vector<module_spans::SpanCase> cases = {
        {{{"OFFSET", "FE"}, {"SIZE", "2"}}, 0},
        {{{"OFFSET", "FF"}, {"SIZE", "2"}}, -1},
        {{{"OFFSET", "-2"}, {"SIZE", "2"}}, -1},
        {{{"CHECK_OFFSET", "10"}, {"CHECK_SIZE", "3"}, {"CHECK_DATA", "12*34"}}, 1},
        {{{"CHECK_OFFSET", "10"}, {"CHECK_SIZE", "3"}, {"CHECK_DATA", "12*3;1234"}}, -1},
        {{{"CHECK_OFFSET", "10"}, {"CHECK_SIZE", "3"}, {"CHECK_DATA", "12*345"}}, -1}, // a digit left over
        {{{"CHECK_OFFSET", "FE"}, {"CHECK_SIZE", "3"}, {"CHECK_DATA", "123456"}}, -1},
        {{{"CHECK_OFFSET", "0"}, {"CHECK_SIZE", "0"}, {"CHECK_DATA", "12"}}, -1},
        {{{"CHECK_DTID", "5"}, {"CHECK_OFFSET", "1F"}, {"CHECK_SIZE", "1"}, {"CHECK_DATA", "04"}}, 1},
        {{{"OFFSET", "0;FF"}, {"SIZE", "2"}, {"COPY_OFFSET", "0"}}, -1},
        {{{"OFFSET", "0"}, {"SIZE", "4"}, {"COPY_DTID", "6"}, {"COPY_OFFSET", "E"}}, -1}, // leaves type 6
        {{{"OFFSET", "0"}, {"SIZE", "4"}, {"COPY_DTID", "6"}, {"COPY_OFFSET", "C"}}, 0},
    };
    for (module_spans::SpanCase& c : module_spans::SpanEdgeCases(256))
        cases.push_back(std::move(c));
    ASSERT_EQ(cases.size(), 39u);
    std::vector<Keys> entries;
    for (const module_spans::SpanCase& c : cases) {
        Keys keys = c.keys;
        keys.insert(keys.begin(), {"DTID", "50"});
        entries.push_back(keys);
    }
    const FixedDataModuleFile module(WriteModule("xxx7.f482", kApplies, entries));
    for (std::size_t n = 0; n < cases.size(); ++n) {
        _st_limited_entry entry;
        EXPECT_EQ(ParseModuleEntry(module, "ENTRY" + std::to_string(n + 1), kHardware, &entry), cases[n].kind)
            << "entry " << n + 1;
    }
}

// Spans whose end wraps round a 64-bit sum: a plain, a copy and a
// conditional entry, each refused, so the write changes nothing for them.
TEST_F(FixedDataModules, SpansBeyondTheLargestSumWriteNothing) {
    const Keys conditional = {{"DTID", "50"},        {"OFFSET", "1"},     {"SIZE", "7FFFFFFFFFFFFFFF"},
                              {"CHECK_OFFSET", "0"}, {"CHECK_SIZE", "1"}, {"CHECK_DATA", "*"}};
    WriteModule(
        "xxx7.f482", kApplies,
        {{{"DTID", "50"}, {"OFFSET", "1"}, {"SIZE", "7FFFFFFFFFFFFFFF"}},
         {{"DTID", "51"}, {"OFFSET", "1"}, {"SIZE", "7FFFFFFFFFFFFFFF"}, {"COPY_OFFSET", "0"}},
         conditional},
        {{kHardware, std::vector<std::uint8_t>(256, 0xAB)}, {81, std::vector<std::uint8_t>(256, 0xAB)}});
    const RadioImageHolder before = radio;
    FakePlan plan;
    Run(plan);
    EXPECT_TRUE(touched.empty());
    EXPECT_TRUE(job.entries.empty());
    EXPECT_EQ(std::memcmp(Block(radio, kHardware), GetDataAddr(kHardware, before.Image()), 256), 0);
    EXPECT_EQ(std::memcmp(Block(radio, 81), GetDataAddr(81, before.Image()), 256), 0);
    EXPECT_EQ(GetRadioModuleNumber(radio.Image()), 7);
}

TEST_F(FixedDataModules, CheckPatternsMatchByteByByte) {
    std::uint8_t* block = Block(radio, kHardware);
    block[4] = 0x12;
    block[5] = 0x99;
    block[6] = 0x34;
    const _st_limited_entry entry{kHardware, kHardware, 4, 3, "", 0, 1, "", ""};
    EXPECT_TRUE(MatchCheckPattern(entry, radio.Image(), "12*34"));
    EXPECT_TRUE(MatchCheckPattern(entry, radio.Image(), "12*3456")); // the rest is not needed
    EXPECT_TRUE(MatchCheckPattern(entry, radio.Image(), "**34"));
    EXPECT_FALSE(MatchCheckPattern(entry, radio.Image(), "12*35"));
    EXPECT_FALSE(MatchCheckPattern(entry, radio.Image(), "12*3"));
    EXPECT_FALSE(MatchCheckPattern(entry, radio.Image(), "1G*34"));
}

TEST_F(FixedDataModules, ChecksCompareVersionsModelNameAndProductionDate) {
    struct CheckCase {
        Keys keys;
        bool applies;
    };
    const CheckCase cases[] = {
        {{{"PRD_NAME", "KPR480"}}, true},
        {{{"PRD_NAME", "kpr4**"}}, true},
        {{{"PRD_NAME", "XYZ;KPR"}}, true},
        {{{"PRD_NAME", "KPR480X"}}, false},
        {{}, false},
        {{{"PRD_NAME", "KPR*"}, {"ARM_VER_MIN", "01050000"}, {"ARM_VER_MAX", "01050000"}}, true},
        {{{"PRD_NAME", "KPR*"}, {"ARM_VER_MAX", "01049999"}}, false},
        {{{"PRD_NAME", "KPR*"}, {"PRD_VER_MIN", "1"}}, false},
        {{{"PRD_NAME", "KPR*"}, {"TIME_BEGIN", "20130520"}, {"TIME_END", "20130521"}}, true},
        {{{"PRD_NAME", "KPR*"}, {"TIME_END", "20130520"}}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const FixedDataModuleFile module(WriteModule("xxx7.f482", cases[i].keys, {}));
        EXPECT_EQ(ModuleAppliesToRadio(module, radio.Image()), cases[i].applies) << "case " << i;
    }
    std::memset(GetDataAddr(4, radio.Image()) + 2, 0, 3); // no production date passes every window
    const FixedDataModuleFile module(WriteModule("xxx7.f482", {{"PRD_NAME", "KPR*"}, {"TIME_END", "1"}}, {}));
    EXPECT_TRUE(ModuleAppliesToRadio(module, radio.Image()));
}

TEST_F(FixedDataModules, RadioWithoutAlignmentTemplateGetsNoModule) {
    WriteModule("xxx7.f482", kApplies, {{{"DTID", "E"}, {"OFFSET", "0"}, {"SIZE", "1"}}},
                {{kCommon, {0x33}}});
    GetDataAddr(5, radio.Image())[4] = 5; // UHF frequency type 5: no template
    GetDataAddr(5, readBack.Image())[4] = 5;
    FakePlan plan({kCommon});
    names = {"xxx7.f482"};
    CollectModuleEntries(job, radio.Image(), touched, names, wholeBlocks);
    ApplyFixedDataModules(readBack.Image(), names, job, radio.Image(), plan);
    EXPECT_EQ(Block(radio, kCommon)[0], 0xFF);
    EXPECT_EQ(GetRadioModuleNumber(radio.Image()), 5);
}

} // namespace
