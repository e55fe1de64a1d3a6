// The unattended write HS730 starts ("silent="), against the simulated
// radio: only the progress window shows, over the caller's window; the
// firmware, the display font and its file information go in; the program
// ends when the write has. Files that cannot be used end it before anything
// is flashed, and the boot image goes through the outside flash tool in
// full duplex.
#include "UnattendedFixture.h"

#include "support/FifoGuard.h"

#include "platform/sys/core/CodePage.h"
#include "platform/sys/processes/PublishedWindows.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/controls/CProgressCtrl.h"
#include "platform/win/testing/Screenshot.h"
#include "writer/dialog/CDownloadProgress.h"
#include "writer/files/FontFile.h"
#include "writer/link/Logging.h"
#include "writer/link/WriterHelpers.h"
#include "writer/write/PowerSupplyControl.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace zu7;

constexpr const char* kRefused = "The radio refused to give data the write needs, so the write stopped.";

// The power-supply control program as the writer finds it: a published
// window with a socket; the commands it got, in order.
class PowerSupplyTool {
public:
    explicit PowerSupplyTool(const std::string& socketPath) {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socketPath.copy(address.sun_path, socketPath.size());
        EXPECT_EQ(::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        EXPECT_EQ(::listen(m_fd, 16), 0);
        m_window.emplace(kPowerSupplyWindowName, ScreenRect{}, socketPath);
    }
    ~PowerSupplyTool() { ::close(m_fd); }
    // The commands sent since the last call ("33280 0 <n>" lines).
    std::vector<int> Commands() {
        std::vector<int> commands;
        pollfd ready{m_fd, POLLIN, 0};
        while (::poll(&ready, 1, 0) == 1) {
            const int client = ::accept(m_fd, nullptr, nullptr);
            char line[64] = {};
            if (::read(client, line, sizeof(line) - 1) > 0) {
                unsigned message = 0, wParam = 0;
                int command = -1;
                std::sscanf(line, "%u %u %d", &message, &wParam, &command);
                EXPECT_EQ(message, kPowerSupplyMessage);
                commands.push_back(command);
            }
            ::close(client);
        }
        return commands;
    }

private:
    int m_fd = -1;
    std::optional<PublishedWindow> m_window;
};

class UnattendedWriteTest : public UnattendedFixture {
protected:
    // Both images went into the radio, or nothing did: not even a flash
    // request was sent.
    void ExpectFlashed(bool written, const Bytes& cpu, const Bytes& dsp) {
        const std::vector<std::string> requests = FirmwareLog();
        EXPECT_EQ(std::any_of(requests.begin(), requests.end(),
                              [](const std::string& entry) { return entry.rfind("Flash", 0) == 0; }),
                  written);
        EXPECT_EQ(Flashed(0x00), written ? cpu : Bytes{});
        EXPECT_EQ(Flashed(0x01), written ? dsp : Bytes{});
    }
};

TEST_F(UnattendedWriteTest, OnlyTheProgressWindowShowsWhileFirmwareAndFontGoIn) {
    StartRadio();
    const Bytes cpu = Image(5000, Version(1, 2));
    const Bytes dsp = Image(3000, Version(1, 2), 9);
    const std::string container = WriteContainer("KPR-480_V0102.ZU7", cpu, dsp);
    const Bytes font = WriteSampleFonts();
    // HS730's main window, as HS730 publishes it.
    const ScreenRect caller{100, 80, 900, 680};
    PublishedWindow hs730("HS730", caller);
    modal.Expect(CDownloadProgress::IDD, [&](CDialog& progress) {
        EXPECT_FALSE(dialog->IsWindowVisible());
        EXPECT_EQ(progress.GetWindowText(), "Download");
        EXPECT_EQ(progress.GetDlgItemText(CDownloadProgress::kText), "Now, Downloading... Please Wait.");
        EXPECT_FALSE(progress.GetDlgItem(IDCANCEL)->IsWindowVisible());
        EXPECT_FALSE(progress.GetDlgItem(CDownloadProgress::kGet50hButton)->IsWindowVisible());
        CRect rect;
        progress.GetWindowRect(&rect);
        EXPECT_NEAR(rect.left + rect.Width() / 2, 500, 3);
        EXPECT_NEAR(rect.top + rect.Height() / 2, 380, 3);
        // Enter and Escape leave it open: it closes when the run ends.
        UserInput::Key(Qt::Key_Escape);
        UserInput::Key(Qt::Key_Return);
        EXPECT_FALSE(progress.HasEnded() && messageBoxes.Records().empty() && Flashed(0x00).empty());
        ASSERT_TRUE(Screenshot::Save(&progress, ::testing::TempDir() + "zu7_progress_window.png"));
    });
    EXPECT_EQ(RunUnattended(container, "", true), -1); // the program's loop ended
    EXPECT_TRUE(messageBoxes.Records().empty());
    EXPECT_EQ(Flashed(0x00), cpu);
    EXPECT_EQ(Flashed(0x01), dsp);
    EXPECT_EQ(simulator->WithRadio([](SimulatedRadio& r) { return r.Firmware().Font(0); }), font);
    std::vector<std::string> fontLog;
    for (const std::string& entry : FirmwareLog())
        if (entry.rfind("ChannelAnnounce", 0) == 0 || entry.find(" 194") != std::string::npos)
            fontLog.push_back(entry);
    EXPECT_EQ(fontLog,
              (std::vector<std::string>{"ChannelAnnounceDataWrite @0", "ChannelAnnounceDataWrite @2048",
                                        "ChannelAnnounceDataSetRequest 0", "DataSpecialRead 194",
                                        "DataSpecialWrite 194"}));
    const Bytes info = simulator->WithRadio([](SimulatedRadio& r) {
        std::span<const std::uint8_t> block = r.DataBlock(0xC2);
        return Bytes(block.begin() + 32, block.begin() + 64);
    });
    Bytes expected(32, 0xFF);
    const std::string name = "KB863_Font0_01";
    std::copy(name.begin(), name.end(), expected.begin());
    std::copy_n(Bytes{0x00, 0x00, 0x00, 0x01}.begin(), 4, expected.begin() + 28);
    EXPECT_EQ(info, expected);
    // Neither the boot version nor the product data is read in an
    // unattended write; the CPU and DSP versions before and after.
    const std::vector<std::string> all = FirmwareLog();
    EXPECT_EQ(std::count(all.begin(), all.end(), "DataSpecialRead 0"), 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), "DataSpecialRead 3"), 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), "DataSpecialRead 1"), 2);
    EXPECT_EQ(Ini("LAST_RESULT", "RETURN_CODE"), "0"); // an unattended run never counts as a normal end
}

TEST_F(UnattendedWriteTest, TheProgressWindowSpeaksChineseOnAChineseSystemOrWhenAsked) {
    const struct {
        const char* lang;
        bool asked;
        const char* caption;
    } cases[] = {
        {"zh_CN.UTF-8", false, "写入"},
        {"C.UTF-8", true, "写入"},
        {"zh_TW.UTF-8", false, "Download"},
    };
    const int codePage = GetSystemCodePage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        ::setenv("LANG", c.lang, 1);
        SetSystemCodePage(codePage);
        dir.Write("Ports.ini", "[Ports]\nCOM101=/dev/null\n"); // no radio: the run ends at once
        const std::string container = WriteContainer("KPR-480_V0102.ZU7", Image(100, Version(1, 2)), {});
        modal.Expect(CDownloadProgress::IDD, [&](CDialog& progress) {
            EXPECT_EQ(CodePageToUtf8(progress.GetWindowText(), GetSystemCodePage()), c.caption);
            if (std::string(c.caption) != "Download") {
                EXPECT_EQ(
                    CodePageToUtf8(progress.GetDlgItemText(CDownloadProgress::kText), GetSystemCodePage()),
                    "现在开始写入...请等待");
                ASSERT_TRUE(
                    Screenshot::Save(&progress, ::testing::TempDir() + "zu7_progress_window_chinese.png"));
            }
        });
        RunUnattended(container, "", false, [&](CZU4Dlg& writer) { writer.m_chineseFlag = c.asked ? 1 : 0; });
    }
    SetSystemCodePage(codePage);
}

TEST_F(UnattendedWriteTest, TheProgressBarTakesEveryPieceAtTheFirstFlashStageOnly) {
    CDownloadProgress progress(kRunSilent, false);
    modal.Expect(CDownloadProgress::IDD, [](CDialog& shown) {
        auto& window = static_cast<CDownloadProgress&>(shown);
        auto& bar = *static_cast<CProgressCtrl*>(window.GetDlgItem(CDownloadProgress::kProgressBar));
        int low = 0, high = 0;
        bar.GetRange(low, high);
        EXPECT_EQ(high, 35);
        window.SetTotalPieces(7);
        window.SendMessage(WM_WRITER_STAGE, 12);
        window.SendMessage(WM_WRITER_STEP, 0);
        window.SendMessage(WM_WRITER_STEP, 0);
        for (WPARAM stage : {15, 18}) {
            window.SendMessage(WM_WRITER_STAGE, stage);
            bar.GetRange(low, high);
            EXPECT_EQ(high, 7) << stage;
            EXPECT_EQ(bar.GetPos(), 2) << stage;
        }
        window.SendMessage(WM_WRITER_STEP, 0, 5);
        EXPECT_EQ(bar.GetPos(), 5);
        window.EndDialog(IDOK);
    });
    progress.DoModal();
}

// Files that cannot be used end the run before the port is opened, and
// nothing loaded in part is flashed.
TEST_F(UnattendedWriteTest, UnusableFilesEndTheRunWithoutAWindow) {
    StartRadio();
    const std::string bad = dir.Write("KPR-480_V0102.ZU7", "KPR-480\nV1\n0\n\n\n\n\n\n\n[CPU Data]\n"
                                                           ":021222000030\n:0212220000FF\n");
    const std::string empty = dir.Write("KPR-480_V0103.ZU7", "KPR-480\nV1\n0\n\n\n\n\n\n\n");
    FifoGuard fifo(dir.File("KPR-480_V0104.ZU7"));
    ASSERT_TRUE(fifo.Made());
    const struct {
        std::string container;
        bool font;
        const char* result;
    } cases[] = {
        {dir.File("MISSING.ZU7"), false, "220"},       // nothing to write at all
        {bad, false, "221"},                           // a damaged record
        {empty, false, "221"},                         // a container without images
        {dir.File("KPR-480_V0104.ZU7"), false, "220"}, // a FIFO, not waited on
        {"", true, "221"},                             // a font file that is not one
    };
    ASSERT_EQ(std::size(cases), 5u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        if (c.font) {
            for (const char* name : kFontFileNames)
                dir.Write(name, "");
            dir.Write("KB863_Font0_01.t374", std::string(8, '\xFF'));
        }
        EXPECT_TRUE(fifo.RunsWithoutWaiting([&] { EXPECT_EQ(RunUnattended(c.container, "", c.font), -1); }));
        EXPECT_NE(Log().find(std::string("The write ended with result ") + c.result), std::string::npos);
        EXPECT_EQ(Ini("LAST_RESULT", "RETURN_CODE"), "0");
    }
    EXPECT_TRUE(simulator->Requests().empty());
    EXPECT_TRUE(messageBoxes.Records().empty());
}

// Firmware for another product goes into no radio: where the radio gives a
// product code (anything but ':', 0x00 and 0xFF) the firmware's must be the
// same, or the run stops before the first flash frame with the error an
// interactive write gives, and tells its caller that it did not complete.
TEST_F(UnattendedWriteTest, FirmwareOfAnotherProductStopsTheRunBeforeAnythingIsFlashed) {
    const struct {
        const char* radioCode;
        bool written;
    } cases[] = {{"42", false}, {"41", true}, {"3A", true}, {"FF", true}};
    ASSERT_EQ(std::size(cases), 4u);
    const Bytes cpu = Image(5000, Version(1, 2, 0x41));
    const Bytes dsp = Image(3000, Version(1, 2, 0x41), 9);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radioCode);
        StartRadio("01.00/01.00/01.00", {}, c.radioCode);
        const std::string container = WriteContainer("KPR-480_V0102.ZU7", cpu, dsp);
        modal.Expect(CDownloadProgress::IDD, [](CDialog&) {});
        EXPECT_EQ(RunUnattended(container, "", false), -1);
        simulator->Stop(); // the log is whole once the radio has stopped
        ExpectFlashed(c.written, cpu, dsp);
        EXPECT_NE(
            Log().find(c.written ? "The write ended with result 193" : "The write ended with result 225"),
            std::string::npos);
        EXPECT_EQ(Ini("LAST_WRITE", "RETURN_CODE"), c.written ? "1" : "0");
        EXPECT_EQ(Ini("LAST_MESSAGE", "RETURN_CODE"), c.written ? "" : "Error : 04 Product Error.");
        EXPECT_TRUE(messageBoxes.Records().empty());
        std::filesystem::remove(log->Path());
    }
}

// The product check needs the radio's CPU version: a radio that does not
// give it (it refuses, asked again, or stays silent) takes nothing,
// whatever the firmware's product, and the caller learns why, as an
// interactive write would say it. Nothing checks the DSP version, whose
// refusal stops nothing.
TEST_F(UnattendedWriteTest, ARadioThatDoesNotGiveItsCpuVersionTakesNothing) {
    const struct {
        const char* fault;
        std::uint8_t firmwareCode;
        bool written;
        const char* message;
    } cases[] = {
        {"nak:cmd=F3:id=1", 0x42, false, kRefused},
        {"nak:cmd=F3:id=1", 0x41, false, kRefused},
        {"noanswer:cmd=F3:id=1", 0x42, false, "Error : 05 Timeout Error 1. Retry to write the firmware."},
        {"nak:cmd=F3:id=2", 0x41, true, ""},
    };
    ASSERT_EQ(std::size(cases), 4u);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.fault << ", firmware of product " << std::hex << int{c.firmwareCode});
        StartRadio("01.00/01.00/01.00", {c.fault}, "41");
        const Bytes cpu = Image(5000, Version(1, 2, c.firmwareCode));
        const Bytes dsp = Image(3000, Version(1, 2, c.firmwareCode), 9);
        const std::string container = WriteContainer("KPR-480_V0102.ZU7", cpu, dsp);
        modal.Expect(CDownloadProgress::IDD, [](CDialog&) {});
        EXPECT_EQ(RunUnattended(container, "", false), -1);
        simulator->Stop(); // the log is whole once the radio has stopped
        ExpectFlashed(c.written, cpu, dsp);
        EXPECT_EQ(Ini("LAST_WRITE", "RETURN_CODE"), c.written ? "1" : "0");
        EXPECT_EQ(Ini("LAST_MESSAGE", "RETURN_CODE"), c.message);
        EXPECT_TRUE(messageBoxes.Records().empty());
    }
}

// The font's file information goes into the radio's own block 194, around
// the bytes the radio gave: a refusal that passes when asked again leaves
// the block as the radio held it but for the entry; one that stands, or a
// read that fails, ends the run before the block goes back, and the caller
// learns why. (The block's own write failing: WriteOutcomeTest.)
TEST_F(UnattendedWriteTest, TheFileInformationGoesOnlyAroundTheBytesTheRadioGave) {
    const struct {
        const char* fault;
        bool entered;        // the block holds the entry
        const char* message; // for HS730; empty when the run completed
    } cases[] = {
        {"nak:cmd=F3:id=194:times=2", true, ""},
        {"nak:cmd=F3:id=194", false, kRefused},
        {"noanswer:cmd=F3:id=194", false, "Error : 05 Timeout Error 1. Retry to write the firmware."},
    };
    ASSERT_EQ(std::size(cases), 3u);
    WriteFonts(Bytes(2048, 0x5A));
    const Bytes cpu = Image(5000, Version(1, 2));
    const Bytes dsp = Image(3000, Version(1, 2), 9);
    const std::string container = WriteContainer("KPR-480_V0102.ZU7", cpu, dsp);
    Bytes entry(32, 0xFF);
    const std::string name = "KB863_Font0_01";
    std::copy(name.begin(), name.end(), entry.begin());
    std::copy_n(Bytes{0x00, 0x00, 0x00, 0x01}.begin(), 4, entry.begin() + 28);
    const auto block = [this] {
        return simulator->WithRadio([](SimulatedRadio& r) {
            std::span<const std::uint8_t> info = r.DataBlock(0xC2);
            return Bytes(info.begin(), info.end());
        });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        StartRadio("01.00/01.00/01.00", {c.fault});
        simulator->WithRadio([](SimulatedRadio& r) {
            std::span<std::uint8_t> info = r.DataBlock(0xC2);
            for (std::size_t i = 0; i < info.size(); ++i)
                info[i] = static_cast<std::uint8_t>(i * 7 + 3);
        });
        Bytes expected = block();
        if (c.entered)
            std::copy(entry.begin(), entry.end(), expected.begin() + 32);
        modal.Expect(CDownloadProgress::IDD, [](CDialog&) {});
        EXPECT_EQ(RunUnattended(container, "", true), -1);
        simulator->Stop(); // the log is whole once the radio has stopped
        EXPECT_EQ(block(), expected);
        EXPECT_EQ(Flashed(0x00), cpu);
        EXPECT_EQ(Ini("LAST_WRITE", "RETURN_CODE"), *c.message ? "0" : "1");
        EXPECT_EQ(Ini("LAST_MESSAGE", "RETURN_CODE"), c.message);
        EXPECT_TRUE(messageBoxes.Records().empty());
    }
}

// A write thread that cannot start leaves nobody waiting: no window, and the
// program ends as after any unattended run.
TEST_F(UnattendedWriteTest, AThreadThatCannotStartEndsTheProgram) {
    StartRadio();
    const std::string container = WriteContainer("KPR-480_V0102.ZU7", Image(100, Version(1, 2)), {});
    CZU4Dlg::SetThreadLauncher([](std::thread&, std::function<void()>) { return false; });
    EXPECT_EQ(RunUnattended(container, "", false), -1);
    EXPECT_TRUE(simulator->Requests().empty());
    EXPECT_TRUE(messageBoxes.Records().empty());
    EXPECT_EQ(Ini("LAST_RESULT", "RETURN_CODE"), "0");
}

// In full duplex the boot image goes in through the flash tool, erase then
// write, before the port is opened; a tool that is missing or fails ends
// the run with 236, one that a signal ends with 239, and the log says how
// the tool ended. The power-supply program hears of each tool run and of
// the failed write.
TEST_F(UnattendedWriteTest, TheBootImageGoesThroughTheFlashToolInFullDuplex) {
    dir.Write("Ports.ini", "[Ports]\nCOM101=/dev/null\n"); // the port after the tool cannot be set up
    const std::string boot = dir.Write("KB482_BOOT_V0200.ais", "boot image");
    const std::string tool = dir.File("sfh_OMAP-L138_V4");
    const struct {
        const char* name;
        const char* script; // none: the tool is missing
        const char* result;
        const char* arguments;
        std::vector<int> powerSupply;
        const char* logLine;
        const char* message; // for HS730 to show
    } cases[] = {
        {"missing",
         nullptr,
         "236",
         "",
         {5},
         "The boot flash tool is not in the program folder.",
         "Boot Program Writer is not found."},
        {"fails",
         "exit 3",
         "236",
         "[-p][COM101][-flashType][NAND][-erase]\n",
         {0, 5},
         "The boot flash tool ended with status 3.",
         "Boot Program Writer is not found."},
        {"crashes",
         "kill -SEGV $$",
         "239",
         "[-p][COM101][-flashType][NAND][-erase]\n",
         {0, 5},
         "The boot flash tool stopped: signal 11 (SIGSEGV, Segmentation fault).",
         "Boot Program Writer stopped unexpectedly."},
        {"works",
         "exit 0",
         "222",
         "[-p][COM101][-flashType][NAND][-erase]\n[-p][COM101][-flash_noubl][-flashType][NAND][BOOT]\n",
         {0, 1, 5},
         "The boot flash tool ended with status 0.",
         "Error : 01 Comm Port Open Error"},
    };
    PowerSupplyTool supply(dir.File("power.sock"));
    SetClock(&clock); // the second before each command passes at once
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(tool);
        std::filesystem::remove(dir.File("arguments.txt"));
        if (c.script) {
            dir.Write("sfh_OMAP-L138_V4",
                      std::string("#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done >> ") +
                          dir.File("arguments.txt") + "\necho >> " + dir.File("arguments.txt") + "\n" +
                          c.script + "\n");
            ::chmod(tool.c_str(), 0755);
        }
        modal.Expect(CDownloadProgress::IDD, [](CDialog&) {});
        RunUnattended("", boot, false, [](CZU4Dlg& writer) {
            static_cast<CComboBox*>(writer.GetDlgItem(CZU4Dlg::kDuplexCombo))->SetCurSel(0); // "Full"
        });
        EXPECT_NE(Log().find(std::string("The write ended with result ") + c.result), std::string::npos);
        EXPECT_NE(Log().find(c.logLine), std::string::npos) << Log();
        EXPECT_EQ(Ini("LAST_MESSAGE", "RETURN_CODE"), c.message);
        std::string arguments = c.arguments;
        const std::size_t at = arguments.find("BOOT");
        if (at != std::string::npos)
            arguments.replace(at, 4, boot);
        EXPECT_EQ(std::filesystem::exists(dir.File("arguments.txt"))
                      ? TempDir::Read(dir.File("arguments.txt"))
                      : "",
                  arguments);
        EXPECT_EQ(supply.Commands(), c.powerSupply);
        std::filesystem::remove(log->Path());
    }
}

} // namespace
