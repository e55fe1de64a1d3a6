// What the writer says of a write against what reached the simulated radio,
// for the faults that strike after the firmware went in: the file
// information's write, the font's pieces and set request (unattended, as
// HS730 runs it), the settings the modules are chosen on and the versions
// read after the flash (interactive, with a module to apply).
#include "UnattendedFixture.h"

#include "writer/dialog/CDownloadProgress.h"
#include "writer/dialog/CUploadDownload.h"
#include "writer/modules/FixedDataModules.h"

#include "ModuleFiles.h"

#include <filesystem>

namespace {

using namespace zu7;

enum class Mode { Unattended, Interactive };
enum class Info { AsBefore, Entered }; // the radio's block 194

constexpr std::uint16_t kInfoType = 0xC2;
constexpr std::uint16_t kCommon = 14; // the block the module patches
constexpr std::uint8_t kModuleByte = 0xA5;
constexpr std::uint8_t kRadioNumber = 3;
constexpr std::uint8_t kModuleNumber = 7;

const std::string kTimeout = "Error : 05\n Timeout Error 1.\nRetry to write the firmware.";
const std::string kTimeoutLine = "Error : 05 Timeout Error 1. Retry to write the firmware."; // for HS730
const std::string kCompleted = "All data writing are completed.\n";
const std::string kCpuLine = " CPU \t : Ver.01.00 > Ver.01.02\n";
const std::string kDspLine = " DSP \t : Ver.01.00 > Ver.01.02\n";
const std::string kWithheld = "The fixed-data modules were not applied: data they need did not come whole "
                              "from the radio. The next write tries them again.\n";

class WriteOutcomeTest : public UnattendedFixture {
protected:
    void SetUp() override {
        UnattendedFixture::SetUp();
        CZU4Dlg::SetFixedDataModules(&modules);
    }

    // A radio named QX1234 of band 0, product type 2 and sub-kind 2, which
    // takes fixed data, keeping module number 3; its block 194 holds bytes
    // of its own.
    void SetUpRadio() {
        simulator->WithRadio([](SimulatedRadio& r) {
            module_test::TakesFixedData(r, kRadioNumber);
            std::span<std::uint8_t> fileInfo = r.DataBlock(kInfoType);
            for (std::size_t i = 0; i < fileInfo.size(); ++i)
                fileInfo[i] = static_cast<std::uint8_t>(i * 7 + 3);
        });
    }
    Bytes Block(std::uint16_t id) {
        return simulator->WithRadio([id](SimulatedRadio& r) {
            std::span<const std::uint8_t> block = r.DataBlock(id);
            return Bytes(block.begin(), block.end());
        });
    }
    Bytes Font() {
        return simulator->WithRadio([](SimulatedRadio& r) { return r.Firmware().Font(0); });
    }
    // The font's entry in the file information.
    static Bytes FontEntry() {
        Bytes entry(32, 0xFF);
        const std::string name = "KB863_Font0_01";
        std::copy(name.begin(), name.end(), entry.begin());
        std::copy_n(Bytes{0x00, 0x00, 0x00, 0x01}.begin(), 4, entry.begin() + 28);
        return entry;
    }

    FixedDataModules modules;
};

TEST_F(WriteOutcomeTest, TheWriterSaysWhatReachedTheRadio) {
    const struct {
        Mode run;
        const char* fault;
        const char* lastWrite;
        const char* lastResult;
        std::string text; // the box an interactive write shows, LAST_MESSAGE of an unattended one
        bool fontSet;     // the radio took the font
        Info info;
        bool moduleApplied;
        bool moduleFiles = true;
    } cases[] = {
        // The file information's write refused or unanswered three times.
        {Mode::Unattended, "nak:cmd=F4:id=194", "0", "0", kTimeoutLine, true, Info::AsBefore, false},
        {Mode::Unattended, "noanswer:cmd=F4:id=194", "0", "0", kTimeoutLine, true, Info::AsBefore, false},
        {Mode::Unattended, "nak:cmd=F4:id=194:times=2", "1", "0", "", true, Info::Entered, false},
        // A line fault on a font piece or the set request, or a piece the
        // radio refuses: the file information is never written, and the
        // radio keeps no font unless only the set request's answer was lost.
        {Mode::Unattended, "noanswer:cmd=E0:skip=1", "0", "0", kTimeoutLine, false, Info::AsBefore, false},
        {Mode::Unattended, "badsum:cmd=E0", "0", "0", kTimeoutLine, false, Info::AsBefore, false},
        {Mode::Unattended, "dropbyte:cmd=E0:skip=1", "0", "0", kTimeoutLine, false, Info::AsBefore, false},
        {Mode::Unattended, "nak:cmd=E0", "0", "0", kTimeoutLine, false, Info::AsBefore, false},
        {Mode::Unattended, "cut:cmd=E1", "0", "0", kTimeoutLine, true, Info::AsBefore, false},
        // A line fault on the settings the modules are chosen on (3 is read
        // once before the flash): the firmware is in, no module applies,
        // and the result says so where there were module files.
        {Mode::Interactive, "noanswer:cmd=F3:id=4", "1", "1", kCompleted + kCpuLine + kDspLine + kWithheld,
         false, Info::AsBefore, false},
        {Mode::Interactive, "badsum:cmd=F3:id=5", "1", "1", kCompleted + kCpuLine + kDspLine + kWithheld,
         false, Info::AsBefore, false},
        {Mode::Interactive, "dropbyte:cmd=F3:id=3:skip=1", "1", "1",
         kCompleted + kCpuLine + kDspLine + kWithheld, false, Info::AsBefore, false},
        {Mode::Interactive, "noanswer:cmd=F3:id=5", "1", "1", kCompleted + kCpuLine + kDspLine, false,
         Info::AsBefore, false, false}, // no module files: nothing withheld to tell of
        // A version the radio refuses after a complete flash is one not known.
        {Mode::Interactive, "nak:cmd=F3:id=1:skip=1", "1", "1",
         kCompleted + " CPU \t : Ver.01.00 > Ver.*.**.**\n" + kDspLine, false, Info::AsBefore, true},
        {Mode::Interactive, "nak:cmd=F3:id=2:skip=1", "1", "1",
         kCompleted + kCpuLine + " DSP \t : Ver.01.00 > Ver.*.**.**\n", false, Info::AsBefore, true},
        // A radio that stops answering after the flash is not one known to run it.
        {Mode::Interactive, "noanswer:cmd=F3:id=1:skip=1", "0", "0", kTimeout, false, Info::AsBefore, true},
    };
    ASSERT_EQ(std::size(cases), 15u);
    const Bytes cpu = Image(5000, Version(1, 2));
    const Bytes dsp = Image(3000, Version(1, 2), 9);
    const std::string container = WriteContainer("KPR-480_V0102.zu7", cpu, dsp);
    const Bytes font = WriteSampleFonts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        std::filesystem::remove_all(dir.File("Modules"));
        std::filesystem::create_directory(dir.File("Modules"));
        if (c.moduleFiles)
            dir.Write("Modules/mxcx7.f482",
                      module_test::ModuleText({{"PRD_NAME", "QX*"}},
                                              {{{"DTID", "E"}, {"OFFSET", "8"}, {"SIZE", "4"}}},
                                              {{kCommon, Bytes(32, kModuleByte)}}));
        StartRadio("01.00/01.00/01.00", {c.fault});
        SetUpRadio();
        const Bytes info = Block(kInfoType);
        const Bytes common = Block(kCommon);
        const std::size_t boxes = messageBoxes.Records().size();
        if (c.run == Mode::Unattended) {
            modal.Expect(CDownloadProgress::IDD, [](CDialog&) {});
            EXPECT_EQ(RunUnattended(container, "", true), -1);
            EXPECT_EQ(messageBoxes.Records().size(), boxes);
            EXPECT_EQ(Ini("LAST_MESSAGE", "RETURN_CODE"), c.text);
        } else {
            messageBoxes.Answer(IDOK);
            modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
            Run(Write);
            ASSERT_EQ(messageBoxes.Records().size(), boxes + 1);
            EXPECT_EQ(messageBoxes.Last().text, c.text);
            EXPECT_EQ(messageBoxes.Last().caption, c.lastResult == std::string("1") ? "Complete" : "Error");
        }
        simulator->Stop(); // the radio is whole once it has stopped
        EXPECT_EQ(Ini("LAST_WRITE", "RETURN_CODE"), c.lastWrite);
        EXPECT_EQ(Ini("LAST_RESULT", "RETURN_CODE"), c.lastResult);
        EXPECT_EQ(Flashed(0x00), cpu);
        EXPECT_EQ(Flashed(0x01), dsp);
        EXPECT_EQ(Font(), c.fontSet ? font : Bytes{});
        Bytes expectedInfo = info;
        if (c.info == Info::Entered) {
            const Bytes entry = FontEntry();
            std::copy(entry.begin(), entry.end(), expectedInfo.begin() + 32);
        }
        EXPECT_EQ(Block(kInfoType), expectedInfo);
        Bytes expectedCommon = common;
        if (c.moduleApplied)
            std::fill_n(expectedCommon.begin() + 8, 4, kModuleByte);
        EXPECT_EQ(Block(kCommon), expectedCommon);
        EXPECT_EQ(Block(6)[9], c.moduleApplied ? kModuleNumber : kRadioNumber);
    }
}

} // namespace
