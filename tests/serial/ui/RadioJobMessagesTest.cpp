// What the user reads at the end of the alignment, service and announcement
// jobs: each job behind the real progress dialog against the simulated
// radio, every message box answered by the scripted responder.
#include "data/files/LegacyDataFile.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "serial/ui/CSelectDownloadDlg.h"
#include "serial/ui/CUploadDownload.h"
#include "share/program/XmlProfile.h"

#include "serial/SimulatedLinkFixture.h"

#include "InstalledResources.h"

namespace {

// One message box as the user would see it. ExpectShown compares the style whole, so a wrong icon
// or a wrong set of buttons fails a test just as a wrong text does.
struct ExpectedBox {
    std::string text;
    std::string caption;
    unsigned style;
};

class RadioJobMessagesTest : public BasicSimulatedLinkFixture<WindowTest> {
protected:
    // The string loader, the profile path and the legacy image outlive a single test, so what is
    // set here or in a test body is undone in TearDown, before the base fixture goes down.
    void SetUp() override {
        BasicSimulatedLinkFixture<WindowTest>::SetUp();
        InstallResources();
        CUploadDownload::Install();
        SetProfilePath(dir.File("HS730.xml"));
    }
    void TearDown() override {
        // One test registers an image that is a local of its body; clearing the pointer keeps it
        // from reaching the next test.
        SetDocumentLegacyImage(nullptr);
        SetProfilePath("");
        SetStringResourceLoader({});
        BasicSimulatedLinkFixture<WindowTest>::TearDown();
    }
    // Runs the job behind the progress dialog; the boxes it shows are
    // answered in turn.
    bool Run(HSCommunicationEvent& event, int job, void* argument, std::initializer_list<int> answers) {
        // The dialog and the answers are queued before the job starts, because both come up inside
        // RunTransferJob. The handler is empty: the test does nothing in the progress dialog
        // itself.
        modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
        for (int answer : answers)
            messageBoxes.Answer(answer);
        // Records() keeps growing over a test, so the count before the job marks where its own
        // boxes begin. In a test's second run, after one box in the first, before is 1 and shown
        // starts at index 1.
        const std::size_t before = messageBoxes.Records().size();
        const bool result = event.RunTransferJob(job, argument);
        const std::vector<MessageBoxRequest> all = messageBoxes.Records();
        shown.assign(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        return result;
    }
    // The short form gives each run a new event and the document's image as argument. Jobs that
    // need another argument, or a command the test keeps hold of, call the longer form.
    bool Run(int job, std::initializer_list<int> answers = {IDOK}) {
        HSCommunicationEvent event(kPort, 460800);
        return Run(event, job, document.Image(), answers);
    }
    void ExpectShown(const std::vector<ExpectedBox>& expected) {
        // A differing count ends this function before shown[i] could run past its end; the calling
        // test still goes on.
        ASSERT_EQ(shown.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(shown[i].text, expected[i].text) << i;
            EXPECT_EQ(shown[i].caption, expected[i].caption) << i;
            EXPECT_EQ(shown[i].style, expected[i].style) << i;
        }
    }
    static SimulatedRadio RadioOfDestination(std::uint8_t destination) {
        SimulatedRadio radio = PatternedRadio();
        radio.SetDestination(destination);
        return radio;
    }

    std::vector<MessageBoxRequest> shown;
};

// The boxes of the jobs themselves carry the program's own caption.
constexpr char kProgramCaption[] = "";
constexpr unsigned kExclamation = MB_OK | MB_ICONEXCLAMATION;
constexpr unsigned kInformation = MB_OK | MB_ICONINFORMATION;

TEST_F(RadioJobMessagesTest, RecoveryTellsItsEnd) {
    StartRadio(InCloneMode());
    EXPECT_TRUE(Run(kJobRadioDataRecovery));
    ExpectShown({{"Radio Data Recovery Complete !", "Radio Data Recovery", kInformation}});

    // The same radio, changed between the runs: with byte 4 of block 1 at zero, the second
    // recovery returns false and its single box takes the exclamation icon.
    simulator->WithRadio([](SimulatedRadio& radio) { radio.DataBlock(1)[4] = 0; });
    EXPECT_FALSE(Run(kJobRadioDataRecovery));
    ExpectShown({{"Product Type Error !\nUpdate the firmware for this product.", "Radio Data Recovery",
                  kExclamation}});
}

TEST_F(RadioJobMessagesTest, MaintenanceAsksOrSaysItIsNotNeeded) {
    StartRadio(InCloneMode(), RadioOfDestination(0));
    // Answers are used in order: the first OK accepts the question, the second closes the end
    // message.
    EXPECT_TRUE(Run(kJobMaintenance, {IDOK, IDOK}));
    ExpectShown({{"Could you start maintenance?", kProgramCaption, MB_OKCANCEL | MB_ICONEXCLAMATION},
                 {"Download is Completed!", "HS730", kInformation}});

    // Now maintained, the radio needs no more.
    EXPECT_FALSE(Run(kJobMaintenance));
    // The radio was not restarted, so this run sees what the first one left on it. It asks nothing
    // and returns false after one box.
    ExpectShown({{"It doesn't need maintenance.", kProgramCaption, kExclamation}});
}

TEST_F(RadioJobMessagesTest, AdjDataReturnToDefaultOnAFreshImageIsAProductTypeError) {
    StartRadio(InCloneMode());
    ResetRadioImage(document.Image());
    EXPECT_FALSE(Run(kJobAdjDataToDefault));
    // The text is one line here, while recovery's box for a product type error adds a second about
    // the firmware.
    ExpectShown({{"Product Type Error !", "ADJ-Data Return to Default", kExclamation}});
}

TEST_F(RadioJobMessagesTest, AlignmentWithoutItsTemplateSaysTheFileIsMissing) {
    LegacyDataImage legacy{};
    SetDocumentLegacyImage(&legacy);
    StartRadio(SwitchedOn(50));
    // The event is built on a command the test owns instead of on a port, so that the command can
    // still be examined after the job.
    HSComCommandRetry command(kPort, 460800);
    HSCommunicationEvent event(&command);
    EXPECT_FALSE(Run(event, kJobAlignmentStart, document.Image(), {IDOK}));
    ExpectShown(
        {{"File Not Found!\nThere is no corresponding alignment file.\nUpdate the HS730 PC programming "
          "software.",
          kProgramCaption, kExclamation}});
    // A job that fails must also leave the connection closed.
    EXPECT_FALSE(command.IsOpen());
}

TEST_F(RadioJobMessagesTest, AnnouncementsTellTheirEnd) {
    StartRadio(InCloneMode());
    // The second offset, 3, equals the size of data. The transfer holds pointers to both vectors,
    // so they must outlive the two jobs, and the read below puts its result into the same data.
    std::vector<std::uint32_t> offsets = {0, 3, AnnouncementTransfer::kEndOfTable};
    std::vector<std::uint8_t> data = {1, 2, 3};
    AnnouncementTransfer transfer{document.Image(), &offsets, &data, AnnouncementTransfer::kFirstSet};
    HSCommunicationEvent writer(kPort, 460800);
    EXPECT_TRUE(Run(writer, kJobWriteAnnouncements, &transfer, {IDOK}));
    ExpectShown({{"Download is Completed!", "HS730", kInformation}});

    simulator->WithRadio([](SimulatedRadio& radio) {
        // Announcement n is n bytes long, the first one being empty, which gives 0 + 1 + ... + 16
        // = 136 bytes. The size checked after the read therefore also shows that the three bytes
        // written earlier are not counted in.
        for (std::size_t n = 0; n < 17; ++n)
            radio.Announcements().Set(n, std::vector<std::uint8_t>(n, 7));
    });
    HSCommunicationEvent reader(kPort, 460800);
    EXPECT_TRUE(Run(reader, kJobReadAnnouncements, &transfer, {IDOK}));
    ExpectShown({{"Upload is Completed!", "HS730", kInformation}});
    EXPECT_EQ(data.size(), 136u);
}

TEST_F(RadioJobMessagesTest, SelectDownloadWritesTheTickedItemsOnAYesAndTellsTheEnd) {
    StartRadio(InCloneMode());
    ResetRadioImage(document.Image());
    // After the reset, block 5 is taken from the radio itself, so the image and the radio agree
    // there.
    std::memcpy(GetDataAddr(5, document.Image()), RadioBlock(5).data(), 32);
    GetDataAddr(6, document.Image())[8] = 0;
    // A value to recognise in the block that the ticked item is expected to write; the radio is
    // checked for it at the end.
    std::fill_n(GetDataAddr(17, document.Image()), 32, 0x42);
    // Copied after the last edit and before the dialog opens, so a later difference can only come
    // from the dialog or its download.
    const std::vector<std::uint8_t> userImage(document.Image()->bytes,
                                              document.Image()->bytes + RadioDataImage::kSize);
    // This handler runs inside DoModal. The progress dialog and both answers are queued before the
    // Download button is clicked, Yes for the question and OK for the end message.
    modal.Expect(CSelectDownloadDlg::IDD, [this](CDialog& d) {
        UserInput::Click(d.GetDlgItem(2207)); // Key Function
        modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
        messageBoxes.Answer(IDYES);
        messageBoxes.Answer(IDOK);
        UserInput::Click(d.GetDlgItem(CSelectDownloadDlg::kDownloadButton));
        // The download leaves the selection dialog open, so the click on Cancel below is what
        // closes it.
        EXPECT_FALSE(d.HasEnded());
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    });
    CSelectDownloadDlg dialog(document.Image(), kPort, 460800);
    dialog.DoModal();
    const std::vector<MessageBoxRequest> boxes = messageBoxes.Records();
    // No job ran earlier in this test, so the records are this dialog's alone. The count is
    // asserted because boxes[1] is read next.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "Download is Completed!");
    EXPECT_EQ(RadioBlock(17), std::vector<std::uint8_t>(32, 0x42));
    // The dialog's image stays as the user left it.
    EXPECT_TRUE(std::equal(userImage.begin(), userImage.end(), document.Image()->bytes));
}

} // namespace
