// Fixed-data modules over several interactive writes against the simulated
// radio: each module applies once however its file changes or fails during
// a write, the radio keeps the number that says so, and the write's result
// says which modules it left to the next write.
#include "WriteFixture.h"

#include "writer/dialog/CUploadDownload.h"
#include "writer/modules/FixedDataModules.h"

#include "ModuleFiles.h"
#include "data/files/FileSizeLimits.h"
#include "support/ModuleSequenceCases.h"
#include "support/SparseFile.h"

#include <atomic>
#include <filesystem>

namespace {

using namespace zu7;
using namespace module_sequences;

constexpr std::uint16_t kCounters = 0x51; // 592 bytes

class ModuleWritesTest : public WriteFixture {
protected:
    void SetUp() override {
        WriteFixture::SetUp();
        CZU4Dlg::SetFixedDataModules(&modules);
        WriteContainer("KPR-480_V0102.zu7", Image(3000, Version(1, 2)), Image(2000, Version(1, 2)));
    }

    static std::string Name(int module) { return "xxxx" + std::to_string(module) + ".f482"; }
    std::string WriteModule(int module, const module_test::Keys& entry,
                            const std::vector<module_test::Block>& blocks = {}, bool revised = false) {
        module_test::Keys overwrite = {{"PRD_NAME", "QX*"}};
        if (revised)
            overwrite.emplace_back("REVISION", "2");
        std::filesystem::create_directories(dir.File("Modules"));
        return dir.Write("Modules/" + Name(module), module_test::ModuleText(overwrite, {entry}, blocks));
    }
    // Module n copies 7 of the radio's bytes at 16n one byte on: each time
    // it applies, the first byte fills one place more.
    static module_test::Keys CounterEntry(int module) {
        return {{"DTID", "51"},
                {"COPY_OFFSET", FormatString("%X", 16 * module)},
                {"OFFSET", FormatString("%X", 16 * module + 1)},
                {"SIZE", "7"}};
    }

    // A radio named QX1234 that takes fixed data, keeping module number 0;
    // during each write, once its modules were chosen (its PC programming
    // information, read for the choice, comes back once more), meddle runs
    // with the write's number.
    void StartRadioWhile(std::function<void(int write)> meddle) {
        StartRadio("01.00/01.00/01.00", {}, "3A", [this, meddle](const RequestRecord& r) {
            const std::string name = r.name;
            flashed = flashed || name == "FlashWriteEnd";
            if (flashed && name == "DataSpecialRead" && r.id == 6 && ++pcReads == 2)
                meddle(write.load());
        });
        simulator->WithRadio([](SimulatedRadio& r) {
            std::span<std::uint8_t> info = r.DataBlock(5);
            info[0] = 0;
            info[3] = 2;
            info[4] = 2;
            std::copy_n("QX1234-", 7, r.DataBlock(3).begin() + 16);
            std::span<std::uint8_t> pc = r.DataBlock(6);
            std::fill_n(pc.begin() + 8, 4, 0);
            std::span<std::uint8_t> counters = r.DataBlock(kCounters);
            for (std::size_t i = 0; i < counters.size(); ++i)
                counters[i] = static_cast<std::uint8_t>(i * 13 + 1);
        });
    }
    Bytes Block(std::uint16_t id) {
        return simulator->WithRadio([id](SimulatedRadio& r) {
            std::span<const std::uint8_t> block = r.DataBlock(id);
            return Bytes(block.begin(), block.end());
        });
    }
    // One write as the technician runs it; what its result says of the
    // modules.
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
        EXPECT_EQ(text.rfind("All data writing are completed.\n", 0), 0u) << text;
        const std::size_t modules = text.find("Module");
        return modules == std::string::npos ? "" : text.substr(modules);
    }
    std::string Outcome(const std::string& told) {
        const Bytes counters = Block(kCounters);
        std::string applied;
        for (int module = 1; module <= kModules; ++module) {
            const auto first = counters.begin() + 16 * module;
            const auto run =
                std::find_if(first, first + 8, [&](std::uint8_t b) { return b != *first; }) - first;
            applied += std::to_string(run - 1) + (module < kModules ? " " : "");
        }
        const Bytes pc = Block(6);
        return module_sequences::Outcome(pc[9] | pc[10] << 8 | pc[11] << 16, applied, told);
    }

    FixedDataModules modules;
    std::atomic<int> write = 0;
    std::atomic<int> pcReads = 0;
    std::atomic<bool> flashed = false;
};

// Modules 1-5 over four writes; a COPY entry that applies twice shows it.
// A module whose file changes during a write is passed over with the
// modules after it, the number stays below it, and the next write applies
// them; one that cannot be read when the write chooses its modules counts
// as considered and holds nothing back.
TEST_F(ModuleWritesTest, EachModuleAppliesOnceWhateverBecomesOfItsFile) {
    const Told told = {
        "",
        "Modules xxxx3.f482, xxxx4.f482, xxxx5.f482 were not applied: the file of xxxx3.f482 changed during the "
        "write.\nThe next write applies them.\n",
        "Modules xxxx2.f482, xxxx3.f482, xxxx4.f482, xxxx5.f482 were not applied: the file of xxxx2.f482 "
        "changed during the write.\nThe next write applies them.\n",
        "Module xxxx5.f482 was not applied: its file changed during the write.\nThe next write applies it.\n"};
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
                    std::filesystem::remove(dir.File("Modules/" + Name(step.module)));
                else
                    WriteModule(step.module, CounterEntry(step.module), {}, true);
            }
        });
        ASSERT_EQ(Outcome(""), module_sequences::Outcome(0, "0 0 0 0 0", ""));
        std::vector<std::string> outcomes;
        for (int n = 0; n < kWrites; ++n)
            outcomes.push_back(Outcome(WriteFirmware()));
        EXPECT_EQ(outcomes, c.outcomes);
        simulator->Stop();
    }
}

// Module 7 writes the whole hardware block, module 8 two bytes of it. With
// 7 passed over, neither applies: the radio keeps its block, and the next
// write applies both.
TEST_F(ModuleWritesTest, AModulePassedOverLeavesNoTraceOfItsWholeBlock) {
    constexpr std::uint16_t kHardware = 0x50;
    const auto write7 = [this](bool revised) {
        WriteModule(7, {{"DTID", "50"}, {"OFFSET", "0"}}, {{kHardware, Bytes(256, 0xAB)}}, revised);
    };
    write7(false);
    WriteModule(8, {{"DTID", "50"}, {"OFFSET", "20"}, {"SIZE", "2"}}, {{kHardware, Bytes(256, 0xCD)}});
    StartRadioWhile([&](int download) {
        if (download == 1)
            write7(true);
    });
    const Bytes hardware = Block(kHardware);

    EXPECT_EQ(WriteFirmware(),
              "Modules xxxx7.f482, xxxx8.f482 were not applied: the file of xxxx7.f482 changed "
              "during the write.\nThe next write applies them.\n");
    EXPECT_EQ(Block(kHardware), hardware);
    EXPECT_EQ(Block(6)[9], 0);

    EXPECT_EQ(WriteFirmware(), "");
    Bytes applied(256, 0xAB);
    applied[0x20] = applied[0x21] = 0xCD;
    EXPECT_EQ(Block(kHardware), applied);
    EXPECT_EQ(Block(6)[9], 8);
}

} // namespace
