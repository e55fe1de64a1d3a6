// The upload end to end: the progress dialog and the password prompt as
// real dialogs run by the modal driver, the result message answered by the
// scripted responder, the job against the simulated radio.
#include "platform/win/controls/CEdit.h"
#include "platform/win/controls/CProgressCtrl.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "serial/plans/TransferStatusTable.h"
#include "serial/ui/CPassInput2Dlg.h"
#include "serial/ui/CUploadDownload.h"

#include "serial/SimulatedLinkFixture.h"

#include "InstalledResources.h"
#include "platform/sys/files/PrivateProfile.h"
#include "share/program/ExternalPrograms.h"
#include "share/program/XmlProfile.h"
#include "support/FirmwareContainerFile.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/stat.h>

#include <thread>

namespace {

class UploadDialogTest : public BasicSimulatedLinkFixture<WindowTest> {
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
    // The progress dialog, left to the job; notes what it showed while the
    // list was read.
    void ExpectProgressDialog(std::function<void(CDialog&)> duringRead = {}) {
        modal.Expect(CUploadDownload::IDD, [this, duringRead](CDialog& d) {
            auto* bar = static_cast<CProgressCtrl*>(d.GetDlgItem(CUploadDownload::kProgressBar));
            if (!UserInput::WaitUntil([&] { return bar->IsWindowVisible() || d.HasEnded(); }))
                return;
            if (d.HasEnded())
                return;
            caption = d.GetWindowText();
            status = d.GetDlgItemText(CUploadDownload::kStatusText);
            int lower = 0;
            bar->GetRange(lower, range);
            if (duringRead)
                duringRead(d);
        });
    }
    // A password typed into the prompt and confirmed.
    void ExpectPrompt(const std::string& typed, int button = IDOK) {
        modal.Expect(CPassInput2Dlg::IDD, [this, typed, button](CDialog& d) {
            promptTitle = d.GetWindowText();
            promptText = d.GetDlgItemText(CPassInput2Dlg::kPromptText);
            CWnd* edit = d.GetDlgItem(CPassInput2Dlg::kPasswordEdit);
            EXPECT_TRUE(edit->GetStyle() & ES_PASSWORD);
            UserInput::Type(edit, typed);
            entered.push_back(edit->GetWindowText());
            UserInput::Click(d.GetDlgItem(button));
        });
    }
    void StartLockedRadio() {
        SimulatedRadio radio = PatternedRadio();
        radio.SetPassword({0x1, 0xA, 0x2, 0xB, 0x3, 0xC});
        StartRadio(InCloneMode(), std::move(radio));
    }

    std::string caption;
    std::string status;
    int range = 0;
    std::string promptTitle;
    std::string promptText;
    std::vector<std::string> entered;
};

TEST_F(UploadDialogTest, UploadShowsItsProgressAndEndsWithUploadIsCompleted) {
    StartRadio(InCloneMode());
    ExpectProgressDialog();
    messageBoxes.Answer(IDOK);
    EXPECT_TRUE(Upload());
    EXPECT_EQ(caption, "Upload");
    EXPECT_EQ(status, "Now, Uploading... Please Wait.");
    TransferPlan plan{document.Image(), {}, {}, {}};
    HSCommunicationEvent::BuildReadPlan(plan);
    EXPECT_EQ(range, (HSCommunicationEvent::CountTransferSteps(plan) + 1) * 10);
    const MessageBoxRequest box = messageBoxes.Last();
    EXPECT_EQ(box.text, "Upload is Completed!");
    EXPECT_EQ(box.caption, "HS730");
    EXPECT_EQ(box.style, unsigned{MB_OK | MB_ICONINFORMATION});
    EXPECT_EQ(DocumentBlock(200), RadioBlock(200));
}

TEST_F(UploadDialogTest, RadioThatNeverAnswersEndsWithTimeOutError) {
    StartRadio(SwitchedOn(1000, {"nopoweron"}));
    modal.Expect(CUploadDownload::IDD, [](CDialog& d) {
        // While the radio is awaited the user may cancel.
        EXPECT_TRUE(UserInput::WaitUntil([&] { return d.GetDlgItem(IDCANCEL)->IsWindowVisible(); }));
        EXPECT_EQ(
            d.GetDlgItemText(CUploadDownload::kStatusText).rfind("Switch Radio ON, then start uploading.", 0),
            0u);
    });
    messageBoxes.Answer(IDOK);
    EXPECT_FALSE(Upload());
    EXPECT_EQ(messageBoxes.Last().text, "Time Out Error");
    EXPECT_EQ(messageBoxes.Last().caption, "Error");
    EXPECT_EQ(messageBoxes.Last().style, unsigned{MB_OK | MB_ICONEXCLAMATION});
}

TEST_F(UploadDialogTest, RadioOfAnotherProductEndsWithProductTypeError) {
    RadioIdentity identity;
    identity.productKind = 3;
    StartRadio(InCloneMode(), PatternedRadio(identity));
    modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
    messageBoxes.Answer(IDOK);
    EXPECT_FALSE(Upload());
    EXPECT_EQ(messageBoxes.Last().text, "Product Type Error!");
    EXPECT_EQ(FinalRequest(*simulator).command, 0x38);
}

TEST_F(UploadDialogTest, ThreeWrongPasswordsEndWithPasswordIsMismatched) {
    StartLockedRadio();
    modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
    ExpectPrompt("000000");
    ExpectPrompt("1A2B3");
    ExpectPrompt("1A2B3D");
    messageBoxes.Answer(IDOK);
    EXPECT_FALSE(Upload());
    EXPECT_EQ(promptTitle, "Programming Password");
    EXPECT_EQ(promptText, "Input the Programming Password.");
    EXPECT_EQ(messageBoxes.Last().text, "Password is Mismatched!");
    EXPECT_EQ(messageBoxes.Records().size(), 1u);
}

TEST_F(UploadDialogTest, PromptTakesSixCharactersAndTheRightOneUploads) {
    StartLockedRadio();
    modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
    ExpectPrompt("1a2b3c99"); // the seventh character cannot be typed
    messageBoxes.Answer(IDOK);
    EXPECT_TRUE(Upload());
    EXPECT_EQ(entered, std::vector<std::string>{"1a2b3c"});
    EXPECT_EQ(messageBoxes.Last().text, "Upload is Completed!");
}

TEST_F(UploadDialogTest, CancelledPromptEndsWithoutAMessage) {
    StartLockedRadio();
    modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
    ExpectPrompt("", IDCANCEL);
    EXPECT_FALSE(Upload());
    EXPECT_TRUE(messageBoxes.Records().empty());
}

TEST_F(UploadDialogTest, CancelDuringTheListEndsWithoutAMessageAndKeepsTheUnreadTypes) {
    // A slow answer late in the list leaves time to press Cancel.
    StartRadio(InCloneMode({"slow:cmd=F3:id=200:ms=500"}));
    ExpectProgressDialog([](CDialog& d) {
        CWnd* cancel = d.GetDlgItem(IDCANCEL);
        EXPECT_TRUE(cancel->IsWindowVisible()); // shown since the radio was first probed
        UserInput::Click(cancel);
        EXPECT_FALSE(cancel->IsWindowVisible());
        EXPECT_FALSE(cancel->IsWindowEnabled());
    });
    EXPECT_FALSE(Upload());
    EXPECT_TRUE(messageBoxes.Records().empty());
    EXPECT_EQ(DocumentBlock(255), std::vector<std::uint8_t>(DocumentBlock(255).size(), kDocumentByte));
    EXPECT_EQ(FinalRequest(*simulator).command, 0x38);
}

TEST_F(UploadDialogTest, WithoutItsTemplateNoJobRuns) {
    StartRadio(InCloneMode());
    ResourceLoader::Install(ResourceScript::Parse("", "empty.rc"));
    EXPECT_FALSE(Upload());
    EXPECT_TRUE(simulator->Requests().empty());
    EXPECT_TRUE(messageBoxes.Records().empty());
}

class DownloadDialogTest : public UploadDialogTest {
protected:
    // The radio's own image as the document, its channel 0 wide at 160 MHz.
    void StartRadioWithWideChannel() {
        StartRadio(InCloneMode());
        simulator->WithRadio(
            [this](SimulatedRadio& radio) { CopyRadioImage(document.Image(), radio.Image()); });
        std::uint8_t* channel = GetDataAddr(33, document.Image());
        channel[0] &= 0xF3;
        const std::uint32_t hz = 160000000;
        for (int i = 0; i < 4; ++i)
            channel[16 + i] = static_cast<std::uint8_t>(hz >> (8 * i));
    }
    bool Download() {
        HSCommunicationEvent event(kPort, 460800);
        return event.RunTransferJob(kJobWriteRadio, document.Image());
    }
    // A Download after which the user lets the writer update the firmware,
    // which then fails: the boxes of the narrowband question, the offer, the
    // Download's result and the note that the firmware was not updated.
    std::vector<MessageBoxRequest> DownloadWhoseFirmwareUpdateFails() {
        messageBoxes.Answer(IDOK);  // narrowband
        messageBoxes.Answer(IDYES); // the firmware update
        messageBoxes.Answer(IDOK);  // result
        messageBoxes.Answer(IDOK);  // the firmware was not updated
        EXPECT_TRUE(Download());
        return messageBoxes.Records();
    }
};

TEST_F(DownloadDialogTest, DownloadAsksTheNarrowbandQuestionAndEndsWithDownloadIsCompleted) {
    StartRadioWithWideChannel();
    ExpectProgressDialog();
    messageBoxes.Answer(IDOK);
    messageBoxes.Answer(IDOK);
    EXPECT_TRUE(Download());
    EXPECT_EQ(caption, "Download");
    EXPECT_EQ(status, "Now, Downloading... Please Wait.");
    ASSERT_EQ(messageBoxes.Records().size(), 2u);
    const MessageBoxRequest question = messageBoxes.Records()[0];
    EXPECT_EQ(question.text.rfind("FCC Rule Caution!\n", 0), 0u);
    EXPECT_NE(question.text.find("automatically.\nDo you start downloading them?\n"), std::string::npos);
    EXPECT_EQ(question.caption, "Download");
    EXPECT_EQ(question.style & (MB_TYPEMASK | MB_ICONMASK), unsigned{MB_OKCANCEL | MB_ICONEXCLAMATION});
    EXPECT_EQ(messageBoxes.Last().text, "Download is Completed!");
    EXPECT_EQ(messageBoxes.Last().style & MB_ICONMASK, unsigned{MB_ICONINFORMATION});
    EXPECT_EQ((RadioBlock(33)[0] >> 2) & 3, 2); // written narrow
}

TEST_F(DownloadDialogTest, NewerFirmwareIsOfferedAfterTheWrite) {
    StartRadioWithWideChannel();
    dir.Write("KB482_V0200_0200.ZU7", "");
    modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
    // The writer is missing here, so its run ends at once.
    const std::vector<MessageBoxRequest> boxes = DownloadWhoseFirmwareUpdateFails();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[1].text, "This radio's firmware is older.\nDo you start to update the firmware?");
    EXPECT_EQ(boxes[1].style, unsigned{MB_YESNO | MB_ICONINFORMATION});
    // The Download's own result first, then why the firmware stayed as it was.
    EXPECT_EQ(boxes[2].text, "Download is Completed!");
    EXPECT_EQ(boxes[3].text, "The firmware was not updated.\nThe firmware writer ZU7 could not be started.");
    EXPECT_EQ(boxes[3].style & MB_ICONMASK, unsigned{MB_ICONEXCLAMATION});
    EXPECT_EQ(FinalRequest(*simulator).command, 0x38);
}

// HS730 with the real firmware writer beside it, which takes its port from
// HS730's profile and its locks from a runtime folder of the test's own.
class FirmwareUpdateDownloadTest : public DownloadDialogTest {
protected:
    void SetUp() override {
        DownloadDialogTest::SetUp();
        std::filesystem::copy_file(ZU7_PROGRAM, dir.File("ZU7"));
        if (const char* runtime = std::getenv("HS730_RUNTIME_DIR"))
            m_savedRuntime = runtime;
        std::filesystem::create_directory(dir.File("run"));
        ::chmod(dir.File("run").c_str(), 0700);
        ::setenv("HS730_RUNTIME_DIR", dir.File("run").c_str(), 1);
        SetProfilePath(dir.File("HS730.xml"));
        WriteProfileInt("Configure", "ComPort", kPort);
    }
    void TearDown() override {
        SetProfilePath("");
        if (m_savedRuntime)
            ::setenv("HS730_RUNTIME_DIR", m_savedRuntime->c_str(), 1);
        else
            ::unsetenv("HS730_RUNTIME_DIR");
        DownloadDialogTest::TearDown();
    }
    // The radio holds the document's image and switches on at each opening
    // of the port, for HS730 as for the writer, and late enough for the
    // writer, a program of its own, to be listening by then on a loaded
    // machine: it sets the line up and empties its input before it listens.
    // HS730's clock waits for it in real time.
    void StartRadioForTheWriter() {
        StartRadio(SwitchedOn(2000));
        simulator->WithRadio(
            [this](SimulatedRadio& radio) { CopyRadioImage(document.Image(), radio.Image()); });
    }
    firmware_test::Bytes Flashed(std::uint8_t target) {
        return simulator->WithRadio([target](SimulatedRadio& r) { return r.Firmware().Image(target); });
    }

private:
    std::optional<std::string> m_savedRuntime;
};

// After the write HS730 hands newer firmware to the real writer, which
// writes it unattended over the same port, and carries on once it has ended.
TEST_F(FirmwareUpdateDownloadTest, TheWriterWritesNewerFirmwareUnattendedAndTheDownloadCarriesOn) {
    StartRadioForTheWriter();
    const firmware_test::Bytes cpu = firmware_test::Image(5000, firmware_test::Version(2, 0));
    const firmware_test::Bytes dsp = firmware_test::Image(3000, firmware_test::Version(2, 0), 9);
    firmware_test::WriteContainerFile(dir.File("KB482_V0200_0200.ZU7"), cpu, dsp);
    ExpectProgressDialog();
    messageBoxes.Answer(IDOK);  // narrowband
    messageBoxes.Answer(IDYES); // the firmware update
    messageBoxes.Answer(IDOK);  // result
    EXPECT_TRUE(Download());
    EXPECT_EQ(messageBoxes.Last().text, "Download is Completed!");
    EXPECT_EQ(Flashed(0x00), cpu);
    EXPECT_EQ(Flashed(0x01), dsp);
    // HS730 came back to the radio after the writer: it read the new versions and ended the session.
    const std::vector<RequestRecord> requests = FinalRequests(*simulator);
    const auto lastFlash = std::find_if(requests.rbegin(), requests.rend(),
                                        [](const RequestRecord& r) { return r.command == 0xF2; });
    ASSERT_NE(lastFlash, requests.rend());
    std::vector<int> readAfter;
    for (auto it = lastFlash.base(); it != requests.end(); ++it)
        if (it->command == 0xF3)
            readAfter.push_back(it->id);
    // The writer's version checks, then HS730 at its reconnection and the new
    // versions. A radio still on when HS730 opens the port again answers its
    // clone-mode probe, so the product-data read (3) that follows a switch-on
    // is then not needed: which of the two a run sees is the machine's timing.
    const std::vector<int> afterSwitchOn{1, 2, 3, 0, 1, 2};
    const std::vector<int> stillOn{1, 2, 0, 1, 2};
    EXPECT_TRUE(readAfter == afterSwitchOn || readAfter == stillOn) << ::testing::PrintToString(readAfter);
    EXPECT_EQ(requests.back().command, 0x38);
    EXPECT_FALSE(IsFirmwareWriterRunning());
}

// The radio that is on the cable by the time the firmware update is
// answered: its product is another than the firmware's, and it tells it, or
// refuses to give its CPU version (the one that names the product) to the
// writer; the reason HS730 then gives.
struct RadioOfAnotherProduct {
    const char* name;
    const char* fault; // none: the radio answers every request
    const char* reason;
};

void PrintTo(const RadioOfAnotherProduct& radio, std::ostream* out) {
    *out << radio.name;
}

class FirmwareOfAnotherProductTest : public FirmwareUpdateDownloadTest,
                                     public ::testing::WithParamInterface<RadioOfAnotherProduct> {};

// Firmware for another product than the radio's goes into no radio: HS730
// writes only to a radio of ours, but the radio on the cable may be swapped
// before the firmware update is answered. The writer then stops before it
// flashes anything, and HS730 says why after the Download's own result. A
// radio that does not say its product is not written either.
TEST_P(FirmwareOfAnotherProductTest, IsNotWrittenAndTheDownloadSaysWhy) {
    const RadioOfAnotherProduct& radio = GetParam();
    StartRadioForTheWriter();
    firmware_test::WriteContainerFile(dir.File("KB482_V0200_0200.ZU7"),
                                      firmware_test::Image(5000, firmware_test::Version(2, 0, 0x41)),
                                      firmware_test::Image(3000, firmware_test::Version(2, 0, 0x41), 9));
    messageBoxes.WhenShown([this, &radio](const MessageBoxRequest& box) {
        if (box.text.rfind("This radio's firmware is older.", 0) != 0)
            return;
        // The product code in the CPU version of the radio now on the cable.
        simulator->WithRadio([](SimulatedRadio& swapped) { swapped.DataBlock(1)[4] = 0x42; });
        if (radio.fault)
            simulator->AddFault(Fault(radio.fault));
    });
    ExpectProgressDialog();
    const std::vector<MessageBoxRequest> boxes = DownloadWhoseFirmwareUpdateFails();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[2].text, "Download is Completed!");
    EXPECT_EQ(boxes[3].text, std::string("The firmware was not updated.\n") + radio.reason);
    EXPECT_TRUE(Flashed(0x00).empty());
    EXPECT_TRUE(Flashed(0x01).empty());
    for (const RequestRecord& request : FinalRequests(*simulator))
        EXPECT_NE(std::string(request.name).rfind("Flash", 0), 0u) << request.name;
    EXPECT_EQ(GetPrivateProfileString("RETURN_CODE", "LAST_WRITE", "", dir.File("ZU7.ini")), "0");
    EXPECT_FALSE(IsFirmwareWriterRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Radios, FirmwareOfAnotherProductTest,
    ::testing::Values(RadioOfAnotherProduct{"TellsItsProduct", nullptr, "Error : 04 Product Error."},
                      // Each of the writer's three tries; HS730's own reads afterwards are answered.
                      RadioOfAnotherProduct{
                          "RefusesItsCpuVersion", "nak:cmd=F3:id=1:times=3",
                          "The radio refused to give data the write needs, so the write stopped."}),
    [](const ::testing::TestParamInfo<RadioOfAnotherProduct>& info) { return std::string(info.param.name); });

} // namespace
