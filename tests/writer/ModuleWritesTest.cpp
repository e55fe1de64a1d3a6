// Fixed-data modules over several interactive writes against the simulated
// radio: each module applies once however its file changes or fails during
// a write, the radio keeps the number that says so, and the write's result
// says what became of every module it chose and did not apply.
#include "WriteFixture.h"

#include "writer/dialog/CUploadDownload.h"
#include "writer/modules/FixedDataModules.h"

#include "ModuleFiles.h"
#include "support/ModuleEntryCases.h"
#include "support/ModuleRefusalCases.h"
#include "support/ModuleSequenceCases.h"

#include <atomic>
#include <filesystem>
#include <sstream>

namespace {

using namespace zu7;
using namespace module_sequences;

// The write asks for the PC programming information once to choose its
// modules before it reads it back for them.
const Words kWords = {"xxxx", "write", kWithoutNumber, 1};

class ModuleWritesTest : public WriteFixture {
protected:
    void SetUp() override {
        WriteFixture::SetUp();
        CZU4Dlg::SetFixedDataModules(&modules);
        WriteContainer("KPR-480_V0102.zu7", Image(3000, Version(1, 2)), Image(2000, Version(1, 2)));
    }

    static std::string Name(const std::string& digits) { return kWords.letters + digits + ".f482"; }
    std::string Path(const std::string& digits) { return dir.File("Modules/" + Name(digits)); }
    void WriteModule(const std::string& digits, const std::vector<module_test::Keys>& entries,
                     const std::vector<module_test::Block>& blocks = {}, bool revised = false,
                     const module_test::Keys& more = {}, const std::string& product = "QX*") {
        module_test::Keys overwrite = {{"PRD_NAME", product}};
        overwrite.insert(overwrite.end(), more.begin(), more.end());
        if (revised)
            overwrite.emplace_back("REVISION", "2");
        std::filesystem::create_directories(dir.File("Modules"));
        dir.Write("Modules/" + Name(digits), module_test::ModuleText(overwrite, entries, blocks));
    }
    // The module of the row in the slot, as shipped or revised.
    void WriteModule(const Sequence& row, int slot, bool revised) {
        const ModuleFile& file = row.files[static_cast<std::size_t>(slot - 1)];
        std::vector<module_test::Block> blocks;
        if (file.kind == Kind::CoversCounters)
            blocks.push_back({kCounters, CoveringBlock(counters, slot)});
        WriteModule(file.digits, {Entry(file.kind, slot)}, blocks, revised, Overwrite(file),
                    ProductPattern(file, "QX*"));
    }

    // A radio named QX1234 that takes fixed data, keeping the module number
    // given, and refusing to give it when told; during each write, once its
    // modules were chosen (its PC programming information, read for the
    // choice, comes back once more), meddle runs with the write's number.
    // Its CPU version carries the product code given.
    void StartRadioWhile(std::function<void(int write)> meddle, bool refusesNumber = false, int number = 0,
                         const std::string& productCode = "3A") {
        StartRadio("01.00/01.00/01.00",
                   refusesNumber ? std::vector<std::string>{"nak:cmd=F3:id=6"} : std::vector<std::string>{},
                   productCode, [this, meddle](const RequestRecord& r) {
                       const std::string name = r.name;
                       flashed = flashed || name == "FlashWriteEnd";
                       if (flashed && name == "DataSpecialRead" && r.id == 6 && ++pcReads == 2)
                           meddle(write.load());
                   });
        simulator->WithRadio([number](SimulatedRadio& r) {
            module_test::TakesFixedData(r, static_cast<std::uint32_t>(number));
            r.DataBlock(6)[8] = 0;
            std::span<std::uint8_t> block = r.DataBlock(kCounters);
            for (std::size_t i = 0; i < block.size(); ++i)
                block[i] = static_cast<std::uint8_t>(i * 13 + 1);
        });
        counters = Block(kCounters);
    }
    Bytes Block(std::uint16_t id) {
        return simulator->WithRadio([id](SimulatedRadio& r) {
            std::span<const std::uint8_t> block = r.DataBlock(id);
            return Bytes(block.begin(), block.end());
        });
    }
    // One write as the technician runs it; what its result says beyond
    // "All data writing are completed." and the version lines.
    std::string WriteFirmware() {
        ++write;
        pcReads = 0;
        flashed = false;
        messageBoxes.Answer(IDOK);
        modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
        const std::size_t shown = messageBoxes.Records().size();
        Run(Write);
        const std::vector<MessageBoxRequest> boxes = messageBoxes.Records();
        if (boxes.size() != shown + 1) {
            ADD_FAILURE() << "boxes shown: " << boxes.size() - shown;
            return "";
        }
        const std::string& text = boxes.back().text;
        EXPECT_EQ(boxes.back().caption, "Complete");
        const std::string completed = "All data writing are completed.\n";
        EXPECT_EQ(text.rfind(completed, 0), 0u) << text;
        std::istringstream lines(text.substr(std::min(text.size(), completed.size())));
        std::string told;
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(" CPU ", 0) != 0 && line.rfind(" DSP ", 0) != 0)
                told += (told.empty() ? "" : "\n") + line;
        return told;
    }
    std::string Outcome(const Sequence& row, const std::string& told) {
        const Bytes pc = Block(6);
        return module_sequences::Outcome(pc[9] | pc[10] << 8 | pc[11] << 16,
                                         Applications(row, Block(kCounters), counters), told);
    }

    FixedDataModules modules;
    std::atomic<int> write = 0;
    std::atomic<int> pcReads = 0;
    std::atomic<bool> flashed = false;
    Bytes counters; // as the radio first held them
};

// Each row's modules over four writes; a COPY entry that applies twice, or
// copies what is not the radio's, shows it.
TEST_F(ModuleWritesTest, EachModuleAppliesOnceWhateverBecomesOfItsFile) {
    for (const Sequence& row : Sequences()) {
        SCOPED_TRACE(row.name);
        const ModuleFolder folder = {[this](const std::string& digits) { return Path(digits); },
                                     [&](int slot, bool revised) { WriteModule(row, slot, revised); }};
        write = 0;
        StartRadioWhile([&](int download) { MeddleDuring(download, row, folder); }, row.refusesNumber,
                        row.radioNumber);
        WriteModules(row, folder);
        std::vector<std::string> outcomes;
        for (int n = 1; n <= kWrites; ++n) {
            for (const std::string& fault : FaultsIn(n, row, kWords)) {
                FaultRule rule;
                std::string error;
                ASSERT_TRUE(FaultRule::Parse(fault, rule, error)) << error;
                simulator->AddFault(rule);
            }
            outcomes.push_back(Outcome(row, WriteFirmware()));
        }
        EXPECT_EQ(outcomes, Expected(row, kWords));
        simulator->Stop();
    }
}

// The radio's data the module reads, refused in the first write and given
// in the second: the rows both programs run, and those of the radio's
// identity, on whose refusal HS730 stops the whole Download. Of the PC
// programming information nothing but the radio's own bytes goes back.
TEST_F(ModuleWritesTest, AModuleAppliesOnlyOnDataTheRadioGave) {
    using namespace module_refusals;
    std::vector<Refusal> rows = Refusals();
    const std::string radioRefused =
        "The fixed-data modules were not applied: the radio refused to give data they need.";
    const std::vector<Refusal> identity = {
        {"a date window on a radio refusing its serial number",
         WritesHardware(),
         4,
         Applied::ModuleBytes,
         0,
         0,
         {{"TIME_BEGIN", "20000101"}}},
        // Asked for before the flash for its product record, and again with
        // the settings the modules read.
        {"a product name on a radio refusing its product data to the modules", WritesHardware(), 3,
         Applied::ModuleBytes, 0, 1},
        {"a product record the radio refused before the flash", WritesHardware(), 3, Applied::ModuleBytes},
        // Read before the flash, then read back, as it is after it.
        {"copies from the CPU version", WritesHardware({{"COPY_DTID", "1"}, {"COPY_OFFSET", "0"}}), 1,
         Applied::Copied, 1, 1},
        // Given when the modules are chosen, refused when read back for them.
        {"its module number", WritesHardware(), 6, Applied::ModuleBytes, 0, 1},
        // No file can be chosen without it.
        {"its radio information", WritesHardware(), 5, Applied::ModuleBytes, 0, 0, {}, radioRefused.c_str()},
    };
    rows.insert(rows.end(), identity.begin(), identity.end());
    for (const Refusal& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(dir.File("Modules"));
        WriteModule(std::to_string(kModuleNumber), {row.entry}, {{kHardware, ModuleHardware()}}, false,
                    row.overwrite);
        StartRadioWhile([](int) {});
        simulator->WithRadio([](SimulatedRadio& r) { r.DataBlock(kHardware)[0] = kRadioByte0; });
        const Bytes hardware = Block(kHardware);
        const Bytes pc = Block(6);
        const auto outcome = [&](const std::string& told) {
            const Bytes number = Block(6);
            return module_refusals::Outcome(row, number[9] | number[10] << 8 | number[11] << 16,
                                            Block(kHardware), hardware, Block(row.source),
                                            Block(kCounters) == counters, told);
        };
        FaultRule rule;
        std::string error;
        ASSERT_TRUE(FaultRule::Parse(RefusalFault(row), rule, error)) << error;
        simulator->AddFault(rule);
        std::vector<std::string> outcomes = {outcome(WriteFirmware())};
        EXPECT_EQ(Block(6), pc);
        outcomes.push_back(outcome(WriteFirmware()));
        EXPECT_EQ(outcomes, Expected(row, kWords));
        simulator->Stop();
    }
}

// Each row's two modules over two writes: a check decides its own entry
// alone, and a module whose file gives a block at another size than its
// type's is passed over.
TEST_F(ModuleWritesTest, EachEntryAppliesByItsOwnCheckFromBlocksOfTheirTypesSize) {
    using namespace module_entries;
    for (const EntryCase& row : EntryCases()) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(dir.File("Modules"));
        for (const auto& [number, module] : {std::pair{7, &row.seven}, std::pair{8, &row.eight}}) {
            if (module->entries.empty())
                continue;
            std::vector<module_test::Block> blocks;
            if (module->blockBytes != 0)
                blocks.push_back({module->block, BlockOf(*module, static_cast<std::uint8_t>(number))});
            WriteModule(std::to_string(number), module->entries, blocks);
        }
        StartRadioWhile([](int) {});
        simulator->WithRadio([](SimulatedRadio& r) {
            FillWithRadiosBytes([&r](std::uint16_t id) { return r.DataBlock(id).data(); }, kCheckByte);
        });
        std::vector<std::string> outcomes;
        for (int n = 0; n < 2; ++n) {
            const std::string told = WriteFirmware();
            const Bytes pc = Block(6);
            outcomes.push_back(module_entries::Outcome(pc[9] | pc[10] << 8 | pc[11] << 16, Block(kHardware),
                                                       Block(kVarnoke), told));
        }
        EXPECT_EQ(outcomes, module_entries::Expected(row, kWords));
        simulator->Stop();
    }
}

// A radio whose CPU version names no known model, written with firmware
// named for none either, has its blocks exchanged only up to 204, though its
// list of data types is the known model's, which goes on to 255. Module 7
// writes into, copies from or checks a type beyond that, module 8 two bytes
// of the counters block: on that radio 7 is passed over as on a refusal and
// 8 held back, the radio keeping its blocks and its number; the known
// model's radio takes both.
TEST_F(ModuleWritesTest, AModuleOnABlockTheWriteDoesNotExchangeIsPassedOver) {
    using namespace module_refusals;
    constexpr std::uint8_t kModule8Byte = 0x8B;
    const auto writes = [](const char* type, const char* offset, const char* size) {
        return Keys{{"DTID", type}, {"OFFSET", offset}, {"SIZE", size}};
    };
    const Keys checksFirstByte = {
        {"CHECK_DTID", "CD"}, {"CHECK_OFFSET", "0"}, {"CHECK_SIZE", "1"}, {"CHECK_DATA", "03"}};
    const struct {
        const char* name;
        std::uint16_t beyond; // the type beyond 204 the entry names
        Keys entry;
        std::size_t from, size; // of the bytes module 7 writes there
        Applied hardware;       // what module 7 leaves at 0x10-0x13 of the hardware block
    } rows[] = {
        {"writes into", 0xCD, writes("CD", "10", "4"), 0x10, 4, Applied::RadioBytes},
        {"writes whole", 0xCE, writes("CE", "0", "0"), 0, 328, Applied::RadioBytes},
        {"writes into 255", 0xFF, writes("FF", "7FC", "4"), 0x7FC, 4, Applied::RadioBytes},
        {"copies from", 0xCD, WritesHardware({{"COPY_DTID", "CD"}, {"COPY_OFFSET", "0"}}), 0, 0,
         Applied::Copied},
        // The radio's own first byte, 03, passes the check; a blank would not.
        {"checks", 0xCD, WritesHardware(checksFirstByte), 0, 0, Applied::ModuleBytes},
    };
    const struct {
        const char* code;
        bool known;
    } radios[] = {{"52", false}, {"3A", true}};
    std::filesystem::create_directory(dir.File("fw"));
    WriteContainer("fw/FW_V0102.zu7", Image(3000, Version(1, 2, 'R')), {});
    WriteIni("CURRENT_DIR_ZU7", dir.File("fw"));
    for (const auto& row : rows) {
        for (const auto& radio : radios) {
            SCOPED_TRACE(std::string(row.name) + (radio.known ? ", known model" : ", unknown variant"));
            StartRadioWhile([](int) {}, false, 0, radio.code);
            // Neither block blank, so that blank bytes copied or written show.
            simulator->WithRadio([&](SimulatedRadio& r) {
                for (std::uint16_t id : {row.beyond, kHardware}) {
                    std::span<std::uint8_t> block = r.DataBlock(id);
                    for (std::size_t i = 0; i < block.size(); ++i)
                        block[i] = static_cast<std::uint8_t>(i * 7 + 3);
                }
            });
            const Bytes beyond = Block(row.beyond);
            const Bytes hardware = Block(kHardware);
            std::filesystem::remove_all(dir.File("Modules"));
            WriteModule("7", {row.entry},
                        {{row.beyond, Bytes(beyond.size(), kModuleByte)}, {kHardware, ModuleHardware()}});
            WriteModule("8", {{{"DTID", "51"}, {"OFFSET", "20"}, {"SIZE", "2"}}},
                        {{kCounters, Bytes(counters.size(), kModule8Byte)}});

            const std::string told = WriteFirmware();
            EXPECT_EQ(dialog->m_radioVariant.load(), radio.known ? 0 : -1);
            Bytes beyondApplied = beyond;
            std::fill_n(beyondApplied.begin() + static_cast<std::ptrdiff_t>(row.from), row.size, kModuleByte);
            Bytes hardwareApplied = hardware;
            if (row.hardware == Applied::ModuleBytes)
                std::fill_n(hardwareApplied.begin() + 0x10, 4, kModuleByte);
            else if (row.hardware == Applied::Copied)
                std::copy_n(beyond.begin(), 4, hardwareApplied.begin() + 0x10);
            if (radio.known) {
                EXPECT_EQ(told, "");
                EXPECT_EQ(Block(6)[9], 8);
                EXPECT_EQ(Block(row.beyond), beyondApplied);
                EXPECT_EQ(Block(kHardware), hardwareApplied);
                Bytes countersApplied = counters;
                countersApplied[0x20] = countersApplied[0x21] = kModule8Byte;
                EXPECT_EQ(Block(kCounters), countersApplied);
            } else {
                EXPECT_EQ(told, InWords(Told({Refused("7"), kTriedAgain, HeldBack("{8}")}), kWords));
                EXPECT_EQ(Block(6)[9], 0);
                EXPECT_EQ(Block(row.beyond), beyond);
                EXPECT_EQ(Block(kHardware), hardware);
                EXPECT_EQ(Block(kCounters), counters);
            }
            simulator->Stop();
        }
    }
}

// A radio that refuses its radio information is told of it only where there
// were modules to choose from.
TEST_F(ModuleWritesTest, ARefusedRadioInformationIsToldOnlyWithModuleFiles) {
    StartRadioWhile([](int) {}, false, 0);
    FaultRule rule;
    std::string error;
    ASSERT_TRUE(FaultRule::Parse("nak:cmd=F3:id=5", rule, error)) << error;
    simulator->AddFault(rule);
    std::filesystem::remove_all(dir.File("Modules"));
    std::filesystem::create_directories(dir.File("Modules"));
    dir.Write("Modules/readme.txt", "not a module");
    EXPECT_EQ(WriteFirmware(), "");
}

// Module 7 writes the whole hardware block, module 8 two bytes of it. With
// 7 passed over, neither applies: the radio keeps its block, and the next
// write applies both.
TEST_F(ModuleWritesTest, AModulePassedOverLeavesNoTraceOfItsWholeBlock) {
    constexpr std::uint16_t kHardware = 0x50;
    const auto write7 = [this](bool revised) {
        WriteModule("7", {{{"DTID", "50"}, {"OFFSET", "0"}}}, {{kHardware, Bytes(256, 0xAB)}}, revised);
    };
    write7(false);
    WriteModule("8", {{{"DTID", "50"}, {"OFFSET", "20"}, {"SIZE", "2"}}}, {{kHardware, Bytes(256, 0xCD)}});
    StartRadioWhile([&](int download) {
        if (download == 1)
            write7(true);
    });
    const Bytes hardware = Block(kHardware);

    EXPECT_EQ(WriteFirmware(), InWords(Told({Changed("7"), kTriedAgain, HeldBack("{8}")}), kWords));
    EXPECT_EQ(Block(kHardware), hardware);
    EXPECT_EQ(Block(6)[9], 0);

    EXPECT_EQ(WriteFirmware(), "");
    Bytes applied(256, 0xAB);
    applied[0x20] = applied[0x21] = 0xCD;
    EXPECT_EQ(Block(kHardware), applied);
    EXPECT_EQ(Block(6)[9], 8);
}

} // namespace
