// A firmware write from the main dialog against the simulated radio over a
// real pseudo-terminal: the power-on prompt, the frames in their order, the
// versions before and after, the completion message and what the radio
// holds afterwards; the product check, the radio variant, cancelling,
// closing during a write and the failures that end a write with a message.
#include "WriteFixture.h"

#include "platform/win/controls/CProgressCtrl.h"
#include "platform/win/testing/Screenshot.h"
#include "writer/dialog/CUploadDownload.h"
#include "writer/link/Logging.h"
#include "writer/link/WriterHelpers.h"
#include "writer/write/StageRange.h"
#include "writer/write/VersionRecord.h"

#include <QApplication>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace zu7;

using WriteSequenceTest = WriteFixture;

TEST_F(WriteSequenceTest, AnInteractiveWriteFlashesBothImagesAndReportsTheVersions) {
    StartRadio("01.00/01.00/01.00");
    const Bytes cpu = Image(5000, Version(1, 2));
    const Bytes dsp = Image(3000, Version(1, 2), 9);
    WriteContainer("KPR-480_V0102.zu7", cpu, dsp);
    messageBoxes.Answer(IDOK);
    bool prompted = false;
    modal.Expect(CUploadDownload::IDD, [&](CDialog& prompt) {
        prompted = true;
        EXPECT_EQ(prompt.GetWindowText(), "Writing");
        EXPECT_EQ(prompt.GetDlgItemText(CUploadDownload::kText), "Switch Radio ON, then start downloading");
        EXPECT_FALSE(prompt.GetDlgItem(CUploadDownload::kProgressBar)->IsWindowVisible());
        EXPECT_FALSE(prompt.GetDlgItem(CUploadDownload::kGet50hButton)->IsWindowVisible());
        ASSERT_TRUE(Screenshot::Save(&prompt, ::testing::TempDir() + "zu7_power_on_prompt.png"));
        // OK (Enter) does not close it; the write thread does, once the radio is on.
        prompt.SendMessage(WM_COMMAND, IDOK);
    });
    Run([&](CZU4Dlg& writer) {
        Write(writer);

        EXPECT_TRUE(writer.GetDlgItem(CZU4Dlg::kWriteButton)->IsWindowEnabled());
    });
    EXPECT_TRUE(prompted);
    ASSERT_EQ(messageBoxes.Records().size(), 1u);
    const MessageBoxRequest box = messageBoxes.Last();
    EXPECT_EQ(box.caption, "Complete");
    EXPECT_EQ(box.text, "All data writing are completed.\n"
                        " CPU \t : Ver.01.00 > Ver.01.02\n"
                        " DSP \t : Ver.01.00 > Ver.01.02\n");
    EXPECT_EQ(box.style & 0xF0u, static_cast<unsigned>(MB_ICONINFORMATION));
    EXPECT_EQ(Flashed(0x00), cpu);
    EXPECT_EQ(Flashed(0x01), dsp);
    EXPECT_EQ(Ini("LAST_RESULT", "RETURN_CODE"), "1");

    // Versions (boot, CPU, DSP) and product data before, CPU then DSP in
    // 2048-byte pieces, the radio's settings for the fixed-data modules, the
    // versions after, the end of the session.
    EXPECT_EQ(FirmwareLog(),
              (std::vector<std::string>{
                  "FirmwareMode",      "DataSpecialRead 0", "DataSpecialRead 1", "DataSpecialRead 2",
                  "DataSpecialRead 3", "FlashWriteStart 0", "FlashWrite @0",     "FlashWrite @2048",
                  "FlashWrite @4096",  "FlashWriteEnd",     "FlashWriteStart 1", "FlashWrite @0",
                  "FlashWrite @2048",  "FlashWriteEnd",     "DataSpecialRead 3", "DataSpecialRead 4",
                  "DataSpecialRead 5", "DataSpecialRead 1", "DataSpecialRead 2", "SessionEnd"}));
}

// The radio's product code (byte 4 of its CPU version) against the one the
// firmware's header carries ('R' here): a code for another product stops the
// write before anything is flashed.
TEST_F(WriteSequenceTest, TheProductCheckComesBeforeAnyFlashFrame) {
    const struct {
        const char* radioCode;
        bool passes;
    } cases[] = {{"51", false}, {"3A", true}, {"00", true}, {"FF", true}, {"52", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radioCode);
        StartRadio("01.00/01.00/01.00", {}, c.radioCode);
        WriteContainer("KPR-480_V0102.zu7", Image(5000, Version(1, 2, 'R')), Image(3000, Version(1, 2, 'R')));
        messageBoxes.Answer(IDOK);
        modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
        Run(Write);
        simulator->Stop(); // the log is whole once the radio has stopped
        const std::vector<std::string> log = FirmwareLog();
        EXPECT_EQ(std::count(log.begin(), log.end(), "FlashWriteStart 0") == 1, c.passes);
        EXPECT_EQ(messageBoxes.Last().text, c.passes ? "All data writing are completed.\n"
                                                       " CPU \t : Ver.01.00 > Ver.01.02\n"
                                                       " DSP \t : Ver.01.00 > Ver.01.02\n"
                                                     : "Error : 04\nProduct Error.");
        EXPECT_EQ(Ini("LAST_RESULT", "RETURN_CODE"), c.passes ? "1" : "0");
    }
}

// A container named for none of our models leaves the radio variant open
// (205 blocks) until the radio's CPU version names a known model.
TEST_F(WriteSequenceTest, TheRadioVariantFromTheFileNameOrTheRadiosVersion) {
    const struct {
        const char* name;
        const char* radioCode;
        int variant;
    } cases[] = {
        {"FW_V0102.zu7", "00", -1},   {"FW_V0102.zu7", "3A", 0},       {"KPR-480_V0102.zu7", "00", 0},
        {"KB482_V0102.zu7", "00", 0}, {"kpr-470_V0102.zu7", "00", -1}, // the names are compared with case
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartRadio("01.00/01.00/01.00", {}, c.radioCode);
        std::filesystem::remove_all(dir.File("fw"));
        std::filesystem::create_directory(dir.File("fw"));
        // The new firmware names no model either.
        WriteContainer("fw/" + std::string(c.name), Image(100, Version(1, 2, 0)), {});
        WriteIni("CURRENT_DIR_ZU7", dir.File("fw"));
        messageBoxes.Answer(IDOK);
        modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
        Run([&](CZU4Dlg& writer) {
            Write(writer);
            EXPECT_EQ(writer.m_radioVariant.load(), c.variant);
        });
        EXPECT_EQ(GetDataBlockCount(dialog->m_radioVariant), c.variant == 0 ? 256 : 205);
        simulator->Stop();
    }
}

// Containers as a maker's tool may write them (records of any length, the
// shift pair anywhere, any shift, either case, either line end) flash the
// very images they hold.
TEST_F(WriteSequenceTest, RandomContainersFlashTheirImagesByteForByte) {
    for (unsigned seed : {2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        StartRadio("01.00/01.00/01.00");
        const Bytes cpu = Image(4500 + seed * 611, Version(1, 2), seed);
        const Bytes dsp = Image(2100 + seed * 97, Version(1, 2), seed + 7);
        WriteContainer("KPR-480_V0102.zu7", cpu, dsp, seed);
        messageBoxes.Answer(IDOK);
        modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
        Run(Write);
        EXPECT_EQ(messageBoxes.Last().caption, "Complete") << messageBoxes.Last().text;
        EXPECT_EQ(Flashed(0x00), cpu);
        EXPECT_EQ(Flashed(0x01), dsp);
        simulator->Stop();
    }
}

// A container with nothing to write (no image section, or sections without
// a record) is refused as a bad file before the radio is asked anything.
TEST_F(WriteSequenceTest, AContainerWithoutImagesIsRefusedBeforeTheRadioIsAsked) {
    const char* const containers[] = {
        "KPR-480\nV1.02\n0x1A2B\nx\nx\nx\nx\n\n\n",
        "KPR-480\nV1.02\n0x1A2B\nx\nx\nx\nx\n\n\n[CPU Data]\n\n[DSP Data]\n",
        "KPR-480\nV1.02\n0x1A2B\nx\nx\nx\nx\n\n\n[FirmData]\n:021222000030\n",
    };
    ASSERT_EQ(std::size(containers), 3u);
    StartRadio();
    for (const char* text : containers) {
        SCOPED_TRACE(text);
        dir.Write("KPR-480_V0102.zu7", text);
        messageBoxes.Answer(IDOK);
        Run([](CZU4Dlg& writer) {
            UserInput::Click(writer.GetDlgItem(CZU4Dlg::kWriteButton));
            EXPECT_FALSE(writer.IsWriteRunning());
        });
        EXPECT_EQ(messageBoxes.Last().text, "It found a mistake by the internal format of the file. ");
        EXPECT_EQ(messageBoxes.Last().caption, "Error");
        EXPECT_EQ(Ini("LAST_RESULT", "RETURN_CODE"), "0");
    }
    EXPECT_TRUE(simulator->Requests().empty());
}

// Every way a read before the write can fail ends the write with the link's
// message before any flash command (the boot version's with a message of
// its own), and a version the radio refuses, asked again, with the message
// that says so: the empty record a failed CPU version read leaves has the
// product code 0x00, which must not let the firmware into a radio of
// another product. A radio that refuses its product data (NAK) is one
// without it, and is written as such.
TEST_F(WriteSequenceTest, AFailedReadBeforeTheWriteFlashesNothing) {
    const std::string timeout = "Error : 05\n Timeout Error 1.\nRetry to write the firmware.";
    const std::string bootError = "Writing Error, try again.";
    const std::string refused = "The radio refused to give data the write needs, so the write stopped.";
    const struct {
        int id;
        const char* kind;
        const char* productCode;
        std::string text;
    } cases[] = {
        {1, "noanswer", "51", timeout},   {1, "nak", "51", refused},      {1, "badsum", "51", timeout},
        {1, "badecho", "51", timeout},    {1, "dropbyte", "51", timeout}, {1, "cut", "51", timeout},
        {1, "noanswer", "3A", timeout},   {1, "nak", "00", refused},      {2, "noanswer", "51", timeout},
        {2, "nak", "3A", refused},        {2, "badsum", "3A", timeout},   {2, "dropbyte", "51", timeout},
        {0, "noanswer", "51", bootError}, {0, "nak", "3A", refused},      {0, "badsum", "3A", bootError},
        {3, "noanswer", "51", timeout},   {3, "badsum", "3A", timeout},   {3, "dropbyte", "3A", timeout},
        {3, "cut", "51", timeout},
    };
    ASSERT_EQ(std::size(cases), 19u);
    for (const auto& c : cases) {
        const std::string fault = std::string(c.kind) + ":cmd=F3:id=" + std::to_string(c.id);
        SCOPED_TRACE(fault + " product " + c.productCode);
        StartRadio("01.00/01.00/01.00", {fault}, c.productCode);
        WriteContainer("KPR-480_V0102.zu7", Image(5000, Version(1, 2, 'R')), Image(3000, Version(1, 2, 'R')));
        messageBoxes.Answer(IDOK);
        modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
        Run(Write);
        simulator->Stop(); // the log is whole once the radio has stopped
        const std::vector<std::string> log = FirmwareLog();
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [](const std::string& entry) { return entry.rfind("Flash", 0) == 0; }),
                  0);
        EXPECT_EQ(messageBoxes.Last().text, c.text);
        EXPECT_EQ(messageBoxes.Last().caption, "Error");
        EXPECT_EQ(Ini("LAST_RESULT", "RETURN_CODE"), "0");
        EXPECT_TRUE(Flashed(0x00).empty());
    }
}

// A radio that never comes on: the prompt has closed by the time the
// time-out's message opens.
TEST_F(WriteSequenceTest, ThePowerOnPromptClosesBeforeTheResultIsShown) {
    StartRadio("01.00/01.00/01.00", {"nopoweron"});
    WriteContainer("KPR-480_V0102.zu7", Image(5000, Version(1, 2)), Image(3000, Version(1, 2)));
    std::vector<std::string> promptsShown;
    messageBoxes.WhenShown([&](const MessageBoxRequest&) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowTitle() == "Writing")
                promptsShown.push_back(window->windowTitle().toStdString());
    });
    messageBoxes.Answer(IDOK);
    modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
    Run(Write);
    EXPECT_EQ(messageBoxes.Last().text, "Error : 10\nTime out error.\nRetry to write the firmware.");
    EXPECT_TRUE(promptsShown.empty());
}

// Holds the writer at its first wait for the port until let go: the test
// acts in the power-on prompt while the write certainly waits for the
// radio, however fast or slow either thread runs.
class HeldClock : public FastForwardClock {
public:
    bool WaitForFd(int fd, short events, std::uint32_t ms) override {
        while (held)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return FastForwardClock::WaitForFd(fd, events, ms);
    }
    std::atomic<bool> held{true};
};

// Cancel, Escape and a close box the window manager may draw all the same
// only ask the write to stop; the prompt closes when it has.
TEST_F(WriteSequenceTest, CancelInThePowerOnPromptEndsTheWriteWithoutAMessage) {
    const struct {
        const char* name;
        std::function<void(CDialog&)> cancel;
    } ways[] = {
        {"Cancel", [](CDialog& prompt) { UserInput::Click(prompt.GetDlgItem(IDCANCEL)); }},
        {"Escape",
         [](CDialog& prompt) {
             UserInput::Click(prompt.GetDlgItem(CUploadDownload::kText)); // the prompt comes to the front
             UserInput::Key(Qt::Key_Escape);
         }},
        {"the window manager's close", [](CDialog& prompt) { prompt.GetWidget()->close(); }},
    };
    ASSERT_EQ(std::size(ways), 3u);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        StartRadio("01.00/01.00/01.00", {"nopoweron"});
        HeldClock held;
        held.Follow(simulator.get());
        SetClock(&held);
        WriteContainer("KPR-480_V0102.zu7", Image(5000, Version(1, 2)), Image(3000, Version(1, 2)));
        bool stayed = false;
        modal.Expect(CUploadDownload::IDD, [&](CDialog& prompt) {
            way.cancel(prompt);
            EXPECT_EQ(g_WriterCancelFlag, kPowerOnWaitCancelled);
            stayed = !prompt.HasEnded() && prompt.IsWindowVisible();
            held.held = false;
        });
        Run([&](CZU4Dlg& writer) {
            Write(writer);
            EXPECT_TRUE(writer.GetDlgItem(CZU4Dlg::kWriteButton)->IsWindowEnabled());
        });
        SetClock(&clock);
        EXPECT_TRUE(stayed);
        EXPECT_TRUE(messageBoxes.Records().empty());
        EXPECT_EQ(Ini("LAST_RESULT", "RETURN_CODE"), "0");
        EXPECT_TRUE(Flashed(0x00).empty());
        simulator->Stop();
    }
}

// The window's close button during a write: the write waits while the
// question is open; OK stops it and ends the program without a message,
// Cancel lets it go on.
TEST_F(WriteSequenceTest, ClosingDuringAWriteAsksFirst) {
    for (const bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "OK" : "Cancel");
        StartRadio("01.00/01.00/01.00",
                   quit ? std::vector<std::string>{"nopoweron"} : std::vector<std::string>{});
        HeldClock held;
        held.Follow(simulator.get());
        SetClock(&held);
        WriteContainer("KPR-480_V0102.zu7", Image(5000, Version(1, 2)), Image(3000, Version(1, 2)));
        messageBoxes.Answer(quit ? IDOK : IDCANCEL);
        if (!quit)
            messageBoxes.Answer(IDOK);
        modal.Expect(CUploadDownload::IDD, [&](CDialog&) {
            dialog->SendMessage(WM_CLOSE);
            held.held = false;
        });
        const std::size_t before = messageBoxes.Records().size();
        const INT_PTR ended = Run(Write);
        SetClock(&clock);
        const std::vector<MessageBoxRequest> all = messageBoxes.Records();
        const std::vector<MessageBoxRequest> boxes(all.begin() + static_cast<std::ptrdiff_t>(before),
                                                   all.end());
        ASSERT_EQ(boxes.size(), quit ? 1u : 2u);
        EXPECT_EQ(boxes[0].text, "Are you sure you want to finish this program? ");
        EXPECT_EQ(boxes[0].style, unsigned{MB_OKCANCEL | MB_ICONEXCLAMATION});
        EXPECT_EQ(ended, quit ? -1 : IDOK); // the program's loop ended, or Close closed it
        EXPECT_EQ(Flashed(0x00).empty(), quit);
        EXPECT_EQ(Ini("LAST_RESULT", "RETURN_CODE"), quit ? "0" : "1");
        simulator->Stop();
    }
}

// A flash command the radio refuses ends the write as a failed exchange
// does, after the link's three tries: a refusal has a message of its own
// only for a data type the radio will not give.
TEST_F(WriteSequenceTest, ARefusedFlashCommandEndsTheWriteWithTheTimeoutMessage) {
    const struct {
        const char* fault;
        std::vector<std::string> tail; // the log's last requests
    } cases[] = {
        {"nak:cmd=F0", {"DataSpecialRead 3", "FlashWriteStart 0", "FlashWriteStart 0", "FlashWriteStart 0"}},
        {"nak:cmd=F1:skip=1", {"FlashWrite @0", "FlashWrite @2048", "FlashWrite @2048", "FlashWrite @2048"}},
        {"nak:cmd=F2", {"FlashWrite @4096", "FlashWriteEnd", "FlashWriteEnd", "FlashWriteEnd"}},
    };
    ASSERT_EQ(std::size(cases), 3u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        StartRadio("01.00/01.00/01.00", {c.fault});
        WriteContainer("KPR-480_V0102.zu7", Image(5000, Version(1, 2)), Image(3000, Version(1, 2)));
        messageBoxes.Answer(IDOK);
        modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
        const std::size_t before = messageBoxes.Records().size();
        Run(Write);
        simulator->Stop(); // the log is whole once the radio has stopped
        ASSERT_EQ(messageBoxes.Records().size(), before + 1);
        EXPECT_EQ(messageBoxes.Last().text, "Error : 05\n Timeout Error 1.\nRetry to write the firmware.");
        EXPECT_EQ(messageBoxes.Last().caption, "Error");
        const std::vector<std::string> log = FirmwareLog();
        ASSERT_GE(log.size(), c.tail.size());
        EXPECT_EQ(std::vector<std::string>(log.end() - static_cast<std::ptrdiff_t>(c.tail.size()), log.end()),
                  c.tail);
        EXPECT_EQ(Ini("LAST_RESULT", "RETURN_CODE"), "0");
    }
}

// The window shows the first port when the settings' port is not among the
// machine's, but the dialog's port (the one the settings file keeps) is
// only taken from the window by a write.
TEST_F(WriteSequenceTest, OnlyAWriteTakesThePortTheWindowShows) {
    for (const bool write : {false, true}) {
        SCOPED_TRACE(write ? "write" : "close");
        StartRadio();
        WriteContainer("KPR-480_V0102.zu7", Image(100, Version(1, 2)), {});
        WriteIni("COM_PORT", "7");
        if (write) {
            messageBoxes.Answer(IDOK);
            modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
        }
        Run([&](CZU4Dlg& writer) {
            EXPECT_EQ(writer.GetDlgItem(CZU4Dlg::kComPortCombo)->GetWindowText(), "COM101");
            EXPECT_EQ(writer.m_comPort, 7);
            if (write)
                Write(writer);
        });
        EXPECT_EQ(dialog->m_comPort, write ? kPort : 7);
        EXPECT_EQ(Flashed(0x00).empty(), !write);
        simulator->Stop();
    }
}

TEST_F(WriteSequenceTest, AThreadThatCannotStartIsReportedAndTheControlsComeBack) {
    StartRadio();
    WriteContainer("KPR-480_V0102.zu7", Image(5000, Version(1, 2)), Image(3000, Version(1, 2)));
    CZU4Dlg::SetThreadLauncher([](std::thread&, std::function<void()>) { return false; });
    messageBoxes.Answer(IDOK);
    Run([&](CZU4Dlg& writer) {
        UserInput::Click(writer.GetDlgItem(CZU4Dlg::kWriteButton));
        EXPECT_FALSE(writer.IsWriteRunning());
        for (int id : {CZU4Dlg::kWriteButton, CZU4Dlg::kComPortCombo, CZU4Dlg::kBaudRateCombo, 1054})
            EXPECT_TRUE(writer.GetDlgItem(id)->IsWindowEnabled()) << id;
    });
    ASSERT_EQ(messageBoxes.Records().size(), 1u);
    EXPECT_EQ(messageBoxes.Last().text, "The write could not be started.");
    EXPECT_EQ(messageBoxes.Last().style, unsigned{MB_ICONHAND});
    EXPECT_TRUE(simulator->Requests().empty());
}

// The main dialog's bar over an interactive write: the first flash stage
// sets one range for every piece and block that follows; later flash
// stages and the block stage leave it exactly as it was.
TEST(StageRangeTest, EachStageSetsItsRangeOrLeavesTheBar) {
    WriteJob job;
    const auto with = [&](std::size_t target, std::size_t size) {
        job.targets[target].present = 1;
        job.targets[target].bytes.assign(size, 0);
    };
    with(kCpuTarget, 5000); // 3 pieces
    with(kDspTarget, 3000); // 2 pieces
    job.fonts[0].assign(5000, 0);
    StageFacts facts{&job, {false, true, true, false, false, true, false, false}, 256};
    const struct {
        int stage;
        bool boot;
        std::optional<int> range;
    } cases[] = {
        {6, false, 3},
        {9, false, 3},
        {28, false, 3},
        {31, false, 3},
        {12, false, 3 + 2 + 256 + 6},
        {12, true, 3 + 2 + 1 + 256 + 6},
        {15, false, 3 + 2 + 256 + 6},
        {15, true, std::nullopt},
        {18, false, std::nullopt},
        {22, false, std::nullopt},
        {25, false, 2},
        {27, false, 1},
        {23, false, 256},
    };
    for (const auto& c : cases) {
        job.targets[kBootTarget].present = c.boot ? 1 : 0;
        job.targets[kBootTarget].bytes.assign(c.boot ? 100 : 0, 0);
        EXPECT_EQ(StageRange(c.stage, facts), c.range) << c.stage << (c.boot ? " with boot" : "");
    }
    job.targets[kCpuTarget].present = 0; // the DSP alone: its pieces only
    EXPECT_EQ(StageRange(18, facts), 2 + 256 + 6);
}

TEST(VersionSuffixTest, FourTwoOrNoBytes) {
    ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/zu7.rc"));
    const struct {
        VersionRecord record;
        const char* text;
    } cases[] = {
        {{1, 2, 3, 4}, "Ver.01.02.03.04"},   {{1, 2, 0, 0}, "Ver.01.02"},
        {{1, 2, 3, 0}, "Ver.01.02.03"},      {{1, 2, 0, 4}, "Ver.01.02.00.04"},
        {{0x1A, 0, 0, 0, ':'}, "Ver.1A.00"}, {{}, "Ver.*.**.**"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatVersionSuffix(c.record), c.text);
}

} // namespace
