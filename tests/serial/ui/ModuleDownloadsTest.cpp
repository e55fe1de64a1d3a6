// Fixed-data modules over several Downloads, through the real progress
// dialog and its end message, against the simulated radio: each module
// applies once however its file changes or fails during a Download, the
// radio keeps the number that says so, and the user learns what became of
// every module a Download chose and did not apply.
#include "platform/win/testing/WindowTest.h"
#include "serial/ui/CUploadDownload.h"

#include "serial/CloneCommandBytes.h"
#include "serial/SimulatedLinkFixture.h"

#include "InstalledResources.h"
#include "platform/sys/core/TextUtil.h"
#include "support/ModuleEntryCases.h"
#include "support/ModuleRefusalCases.h"
#include "support/ModuleSequenceCases.h"

#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>

namespace {

using namespace module_sequences;

using module_refusals::kHardware; // 256 bytes, outside the write plan too

const std::string kCompleted = "Download is Completed!";
// The identity read and the destination check's two ask for the PC
// programming information before the read-back for the modules.
const Words kWords = {"xxx", "Download",
                      "The radio refused to give data it keeps, so nothing was written to the radio.", 3};

class ModuleDownloadsTest : public BasicSimulatedLinkFixture<WindowTest> {
protected:
    void SetUp() override {
        BasicSimulatedLinkFixture<WindowTest>::SetUp();
        InstallResources();
        CUploadDownload::Install();
    }
    void TearDown() override {
        SetStringResourceLoader({});
        BasicSimulatedLinkFixture<WindowTest>::TearDown();
    }

    static std::string Name(const std::string& digits) { return kWords.letters + digits + ".f482"; }
    std::string Path(const std::string& digits) { return dir.File("Modules/" + Name(digits)); }
    // The lines of a block of a module file.
    static std::string BlockLines(std::uint16_t id, const Bytes& bytes) {
        std::string text = FormatString("%s:%04X\r\n", g_DataTypeList.Find(id)->key, id);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            text += FormatString(i % 16 == 0 ? "0x%02X" : ",0x%02X", bytes[i]) +
                    (i % 16 == 15 || i + 1 == bytes.size() ? "\r\n" : "");
        return text;
    }
    std::string WriteModule(const std::string& digits, const std::vector<Keys>& entries,
                            const std::string& blocks = "", bool revised = false, const Keys& overwrite = {},
                            const std::string& product = "*") {
        std::string text = "[OVERWRITE]\r\nENTRY_NUM=" + std::to_string(entries.size()) +
                           "\r\nPRD_NAME=" + product + "\r\n" + std::string(revised ? "REVISION=2\r\n" : "");
        for (const auto& [key, value] : overwrite)
            text += key + "=" + value + "\r\n";
        for (std::size_t n = 0; n < entries.size(); ++n) {
            text += "[ENTRY" + std::to_string(n + 1) + "]\r\n";
            for (const auto& [key, value] : entries[n])
                text += key + "=" + value + "\r\n";
        }
        std::filesystem::create_directories(dir.File("Modules"));
        return dir.Write("Modules/" + Name(digits), text + "[Fixed Data]\r\n" + blocks);
    }
    // The module of the row in the slot, as shipped or revised.
    void WriteModule(const Sequence& row, int slot, bool revised) {
        const ModuleFile& file = row.files[static_cast<std::size_t>(slot - 1)];
        const std::string blocks =
            file.kind == Kind::CoversCounters ? BlockLines(kCounters, CoveringBlock(counters, slot)) : "";
        WriteModule(file.digits, {Entry(file.kind, slot)}, blocks, revised, Overwrite(file),
                    ProductPattern(file, "*"));
    }
    int StoredNumber() {
        const std::vector<std::uint8_t> pc = RadioBlock(6);
        return pc[9] | pc[10] << 8 | pc[11] << 16;
    }

    // A UHF radio (it has an alignment template, so modules apply) that
    // keeps the module number given, and refuses to give it when told; during each
    // Download, once the modules were chosen, meddle runs with the
    // Download's number. The document is the radio's own data, for a market
    // the narrowband rule does not ask about, but for the counters, a type
    // the radio keeps, where it holds bytes of its own.
    void StartRadioWhile(std::function<void(int write)> meddle, bool refusesNumber = false, int number = 0) {
        RadioIdentity uhf;
        uhf.bandType = 4;
        SimulatedRadio radio = PatternedRadio(uhf);
        for (int i = 0; i < 3; ++i)
            radio.DataBlock(6)[9 + i] = static_cast<std::uint8_t>(number >> (8 * i));
        StartRadio(InCloneMode(refusesNumber ? std::vector<const char*>{"nak:cmd=F3:id=6"}
                                             : std::vector<const char*>{}),
                   std::move(radio), [this, meddle](const RequestRecord& r) {
                       // The first read past the identity comes after the modules were chosen.
                       if (r.command == kRead && r.id > 6 && !meddled.exchange(true))
                           meddle(write.load());
                   });
        simulator->WithRadio(
            [this](SimulatedRadio& radio) { CopyRadioImage(document.Image(), radio.Image()); });
        GetDataAddr(6, document.Image())[8] = 3;
        counters = RadioBlock(kCounters);
        std::fill_n(GetDataAddr(kCounters, document.Image()), counters.size(), kDocumentByte);
    }
    // One Download as the user runs it; what its message says beyond
    // "Download is Completed!", or all of it when the Download failed.
    std::string Download() {
        ++write;
        meddled = false;
        modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
        messageBoxes.Answer(IDOK);
        const std::size_t shown = messageBoxes.Records().size();
        HSCommunicationEvent event(kPort, 460800);
        event.RunTransferJob(kJobWriteRadio, document.Image());
        const std::vector<MessageBoxRequest> boxes = messageBoxes.Records();
        EXPECT_EQ(boxes.size(), shown + 1);
        const std::string text = boxes.size() > shown ? boxes.back().text : std::string();
        if (text.rfind(kCompleted, 0) != 0)
            return text;
        return text.substr(std::min(text.size(), kCompleted.size() + 1));
    }
    std::string Outcome(const Sequence& row, const std::string& told) {
        return module_sequences::Outcome(StoredNumber(), Applications(row, RadioBlock(kCounters), counters),
                                         told);
    }

    std::atomic<int> write = 0;
    std::atomic<bool> meddled = false;
    Bytes counters; // as the radio first held them
};

// Each row's modules over four Downloads; a COPY entry that applies twice,
// or copies what is not the radio's, shows it.
TEST_F(ModuleDownloadsTest, EachModuleAppliesOnceWhateverBecomesOfItsFile) {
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
            for (const std::string& fault : FaultsIn(n, row, kWords))
                simulator->AddFault(Fault(fault.c_str()));
            outcomes.push_back(Outcome(row, Download()));
        }
        EXPECT_EQ(outcomes, Expected(row, kWords));
        simulator->Stop();
    }
}

// The radio's data the module reads, refused in the first Download and
// given in the second. The data being written hold the module's byte where
// the restoring entry checks it, so that the radio's byte alone fails it.
TEST_F(ModuleDownloadsTest, AModuleAppliesOnlyOnDataTheRadioGave) {
    using namespace module_refusals;
    for (const Refusal& row : Refusals()) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(dir.File("Modules"));
        WriteModule(std::to_string(kModuleNumber), {row.entry}, BlockLines(kHardware, ModuleHardware()),
                    false, row.overwrite);
        StartRadioWhile([](int) {});
        simulator->WithRadio([](SimulatedRadio& radio) { radio.DataBlock(kHardware)[0] = kRadioByte0; });
        GetDataAddr(kHardware, document.Image())[0] = kModuleByte;
        const Bytes hardware = RadioBlock(kHardware);
        const auto outcome = [&](const std::string& told) {
            return module_refusals::Outcome(row, StoredNumber(), RadioBlock(kHardware), hardware,
                                            RadioBlock(row.source), RadioBlock(kCounters) == counters, told);
        };
        simulator->AddFault(Fault(RefusalFault(row).c_str()));
        std::vector<std::string> outcomes = {outcome(Download())};
        outcomes.push_back(outcome(Download()));
        EXPECT_EQ(outcomes, Expected(row, kWords));
        simulator->Stop();
    }
}

// Each row's two modules over two Downloads: a check decides its own entry
// alone, and a module whose file gives a block at another size than its
// type's is passed over.
TEST_F(ModuleDownloadsTest, EachEntryAppliesByItsOwnCheckFromBlocksOfTheirTypesSize) {
    using namespace module_entries;
    for (const EntryCase& row : EntryCases()) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(dir.File("Modules"));
        for (const auto& [number, module] : {std::pair{7, &row.seven}, std::pair{8, &row.eight}}) {
            if (module->entries.empty())
                continue;
            const Bytes block = BlockOf(*module, static_cast<std::uint8_t>(number));
            WriteModule(std::to_string(number), module->entries,
                        module->blockBytes == 0 ? "" : BlockLines(module->block, block));
        }
        StartRadioWhile([](int) {});
        simulator->WithRadio([](SimulatedRadio& radio) {
            FillWithRadiosBytes([&radio](std::uint16_t id) { return radio.DataBlock(id).data(); },
                                kCheckByte);
        });
        FillWithRadiosBytes([this](std::uint16_t id) { return GetDataAddr(id, document.Image()); },
                            row.dataCheckByte);
        std::vector<std::string> outcomes;
        for (int n = 0; n < 2; ++n) {
            const std::string told = Download();
            outcomes.push_back(module_entries::Outcome(StoredNumber(), RadioBlock(module_entries::kHardware),
                                                       RadioBlock(kVarnoke), told));
        }
        EXPECT_EQ(outcomes, module_entries::Expected(row, kWords));
        simulator->Stop();
    }
}

// A radio that refuses its module number to the identity read, asked three
// times, gives it to the destination check, so the Download goes on: no
// module applies, whatever number the data hold, the end says so, and the
// radio keeps its number.
TEST_F(ModuleDownloadsTest, WithoutTheRadiosNumberNoModuleAppliesWhateverTheDataHold) {
    const struct {
        const char* name;
        int dataNumber;
    } cases[] = {
        {"the data's number below the module's", 1},
        {"the data's number above it", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir.File("Modules"));
        WriteModule("3", {Entry(Kind::Counter, 1)});
        StartRadioWhile([](int) {}, false, 2);
        simulator->AddFault(Fault("nak:cmd=F3:id=6:times=3"));
        for (int i = 0; i < 3; ++i)
            GetDataAddr(6, document.Image())[9 + i] = static_cast<std::uint8_t>(c.dataNumber >> (8 * i));
        EXPECT_EQ(Download(), kWithoutNumber);
        EXPECT_EQ(StoredNumber(), 2);
        EXPECT_EQ(RadioBlock(kCounters), counters);
        simulator->Stop();
    }
}

// Module 7 writes the whole hardware block, module 8 two bytes of it. With
// 7 passed over, the block is neither read back for 8 nor written from the
// document: the radio keeps its own bytes, and the next Download applies
// both.
TEST_F(ModuleDownloadsTest, AModulePassedOverLeavesNoTraceOfItsWholeBlock) {
    const auto write7 = [this](bool revised) {
        WriteModule("7", {{{"DTID", "50"}, {"OFFSET", "0"}, {"SIZE", "0"}}},
                    BlockLines(kHardware, Bytes(256, 0xAB)), revised);
    };
    write7(false);
    WriteModule("8", {{{"DTID", "50"}, {"OFFSET", "20"}, {"SIZE", "2"}}},
                BlockLines(kHardware, Bytes(256, 0xCD)));
    StartRadioWhile([&](int download) {
        if (download == 1)
            write7(true);
    });
    std::memset(GetDataAddr(kHardware, document.Image()), 0x11, 256);
    const std::vector<std::uint8_t> radioHardware = RadioBlock(kHardware);

    EXPECT_EQ(Download(), InWords(Told({Changed("7"), kTriedAgain, HeldBack("{8}")}), kWords));
    EXPECT_EQ(RadioBlock(kHardware), radioHardware);
    EXPECT_EQ(StoredNumber(), 0);

    EXPECT_EQ(Download(), "");
    std::vector<std::uint8_t> applied(256, 0xAB);
    applied[0x20] = applied[0x21] = 0xCD;
    EXPECT_EQ(RadioBlock(kHardware), applied);
    EXPECT_EQ(StoredNumber(), 8);
}

} // namespace
