// Fixed-data modules over several Downloads, through the real progress
// dialog and its end message, against the simulated radio: each module
// applies once however its file changes or fails during a Download, the
// radio keeps the number that says so, and the user learns which modules a
// Download left to the next one.
#include "platform/win/testing/WindowTest.h"
#include "serial/ui/CUploadDownload.h"

#include "serial/CloneCommandBytes.h"
#include "serial/SimulatedLinkFixture.h"

#include "InstalledResources.h"
#include "data/files/FileSizeLimits.h"
#include "platform/sys/core/TextUtil.h"
#include "support/ModuleSequenceCases.h"
#include "support/SparseFile.h"

#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>

namespace {

using namespace module_sequences;

constexpr std::uint16_t kHardware = 0x50; // 256 bytes
constexpr std::uint16_t kCounters = 0x51; // 592 bytes; neither is in the write plan

const std::string kCompleted = "Download is Completed!";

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

    static std::string Name(int module) { return "xxx" + std::to_string(module) + ".f482"; }
    std::string Path(int module) { return dir.File("Modules/" + Name(module)); }
    // The lines of a block of a module file, every byte the same.
    static std::string BlockLines(std::uint16_t id, std::uint8_t byte) {
        const _address_t* info = g_DataTypeList.Find(id);
        std::string text = FormatString("%s:%04X\r\n", info->key, id);
        for (std::uint32_t i = 0; i < info->size; ++i)
            text += FormatString(i % 16 == 0 ? "0x%02X" : ",0x%02X", byte) + (i % 16 == 15 ? "\r\n" : "");
        return text;
    }
    std::string WriteModule(int module, const std::string& entry, const std::string& blocks = "",
                            bool revised = false) {
        std::filesystem::create_directories(dir.File("Modules"));
        return dir.Write("Modules/" + Name(module), "[OVERWRITE]\r\nENTRY_NUM=1\r\nPRD_NAME=*\r\n" +
                                                        std::string(revised ? "REVISION=2\r\n" : "") +
                                                        "[ENTRY1]\r\n" + entry + "[Fixed Data]\r\n" + blocks);
    }
    // Module n copies 7 of the radio's bytes at 16n one byte on: each time
    // it applies, the first byte fills one place more.
    static std::string CounterEntry(int module) {
        return FormatString("DTID=51\r\nCOPY_OFFSET=%X\r\nOFFSET=%X\r\nSIZE=7\r\n", 16 * module,
                            16 * module + 1);
    }
    int Applications(int module) {
        const std::vector<std::uint8_t> block = RadioBlock(kCounters);
        const auto first = block.begin() + 16 * module;
        return static_cast<int>(std::find_if(first, first + 8, [&](std::uint8_t b) { return b != *first; }) -
                                first) -
               1;
    }
    int StoredNumber() {
        const std::vector<std::uint8_t> pc = RadioBlock(6);
        return pc[9] | pc[10] << 8 | pc[11] << 16;
    }

    // A UHF radio (it has an alignment template, so modules apply) that
    // keeps module number 0; during each Download, once the modules were
    // chosen, meddle runs with the Download's number. The document is the
    // radio's own data, for a market the narrowband rule does not ask about.
    void StartRadioWhile(std::function<void(int write)> meddle) {
        RadioIdentity uhf;
        uhf.bandType = 4;
        SimulatedRadio radio = PatternedRadio(uhf);
        std::fill_n(radio.DataBlock(6).begin() + 9, 3, 0);
        StartRadio(InCloneMode(), std::move(radio), [this, meddle](const RequestRecord& r) {
            // The first read past the identity comes after the modules were chosen.
            if (r.command == kRead && r.id > 6 && !meddled.exchange(true))
                meddle(write.load());
        });
        simulator->WithRadio(
            [this](SimulatedRadio& radio) { CopyRadioImage(document.Image(), radio.Image()); });
        GetDataAddr(6, document.Image())[8] = 3;
    }
    // One Download as the user runs it; the text of its end message.
    std::string Download() {
        ++write;
        meddled = false;
        modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
        messageBoxes.Answer(IDOK);
        const std::size_t shown = messageBoxes.Records().size();
        HSCommunicationEvent event(kPort, 460800);
        EXPECT_TRUE(event.RunTransferJob(kJobWriteRadio, document.Image()));
        const std::vector<MessageBoxRequest> boxes = messageBoxes.Records();
        EXPECT_EQ(boxes.size(), shown + 1);
        return boxes.size() > shown ? boxes.back().text : std::string();
    }
    std::string Outcome(const std::string& told) {
        std::string applied;
        for (int module = 1; module <= kModules; ++module)
            applied += std::to_string(Applications(module)) + (module < kModules ? " " : "");
        return module_sequences::Outcome(StoredNumber(), applied, told);
    }

    std::atomic<int> write = 0;
    std::atomic<bool> meddled = false;
};

// Modules 1-5 over four Downloads; a COPY entry that applies twice shows
// it. A module whose file changes during a Download is passed over with
// the modules after it, the number stays below it, and the next Download
// applies them; one that cannot be read when the Download chooses its
// modules counts as considered and holds nothing back.
TEST_F(ModuleDownloadsTest, EachModuleAppliesOnceWhateverBecomesOfItsFile) {
    const Told told = {
        kCompleted,
        kCompleted + "\nModules xxx3.f482, xxx4.f482, xxx5.f482 were not applied: the file of xxx3.f482 "
                     "changed during the Download.\nThe next Download applies them.",
        kCompleted + "\nModules xxx2.f482, xxx3.f482, xxx4.f482, xxx5.f482 were not applied: the file of "
                     "xxx2.f482 changed during the Download.\nThe next Download applies them.",
        kCompleted + "\nModule xxx5.f482 was not applied: its file changed during the Download.\nThe next "
                     "Download applies it."};
    for (const Sequence& c : Sequences(told)) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir.File("Modules"));
        for (int module = 1; module <= kModules; ++module) {
            const std::string path = WriteModule(module, CounterEntry(module));
            if (module == c.neverReadable)
                MakeSparseFile(path, kFixedDataFileMaxBytes + 1, TempDir::Read(path));
        }
        write = 0;
        StartRadioWhile([&](int download) {
            for (const DuringWrite& step : c.steps) {
                if (step.write != download)
                    continue;
                if (step.what == Meddle::Remove)
                    std::filesystem::remove(Path(step.module));
                else
                    WriteModule(step.module, CounterEntry(step.module), "", true);
            }
        });
        ASSERT_EQ(Outcome(""), module_sequences::Outcome(0, "0 0 0 0 0", ""));
        std::vector<std::string> outcomes;
        for (int n = 0; n < kWrites; ++n)
            outcomes.push_back(Outcome(Download()));
        EXPECT_EQ(outcomes, c.outcomes);
        simulator->Stop();
    }
}

// Module 7 writes the whole hardware block, module 8 two bytes of it. With
// 7 passed over, the block is neither read back for 8 nor written from the
// document: the radio keeps its own bytes, and the next Download applies
// both.
TEST_F(ModuleDownloadsTest, AModulePassedOverLeavesNoTraceOfItsWholeBlock) {
    const auto write7 = [this](bool revised) {
        WriteModule(7, "DTID=50\r\nOFFSET=0\r\nSIZE=0\r\n", BlockLines(kHardware, 0xAB), revised);
    };
    write7(false);
    WriteModule(8, "DTID=50\r\nOFFSET=20\r\nSIZE=2\r\n", BlockLines(kHardware, 0xCD));
    StartRadioWhile([&](int download) {
        if (download == 1)
            write7(true);
    });
    std::memset(GetDataAddr(kHardware, document.Image()), 0x11, 256);
    const std::vector<std::uint8_t> radioHardware = RadioBlock(kHardware);

    EXPECT_EQ(Download(), kCompleted +
                              "\nModules xxx7.f482, xxx8.f482 were not applied: the file of xxx7.f482 "
                              "changed during the Download.\nThe next Download applies them.");
    EXPECT_EQ(RadioBlock(kHardware), radioHardware);
    EXPECT_EQ(StoredNumber(), 0);

    EXPECT_EQ(Download(), kCompleted);
    std::vector<std::uint8_t> applied(256, 0xAB);
    applied[0x20] = applied[0x21] = 0xCD;
    EXPECT_EQ(RadioBlock(kHardware), applied);
    EXPECT_EQ(StoredNumber(), 8);
}

} // namespace
