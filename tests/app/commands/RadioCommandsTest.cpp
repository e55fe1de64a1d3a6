// The Radio menu against the simulated radio on a pseudo-terminal: COM 7 is
// the simulator's port by the ports file, the progress dialog is the real
// one, left to the job, and every message box is answered by script.
#include "RadioAtPortFixture.h"
#include "RealMainPanes.h"
#include "SelectChannelRows.h"
#include "TestPanes.h"

#include "app/document/DocumentDataFile.h"
#include "app/document/SettingsUploadNeverReads.h"

#include "app/frame/MainPaneRegistry.h"
#include "channels/pane/ChannelList.h"
#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelDATA.h"
#include "data/fields/DirectField.h"
#include "data/fields/FieldDescriptor.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/FlashAreaFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneQueries.h"
#include "data/image/TagNames.h"
#include "data/radio/OverwriteFlags.h"
#include "data/radio/RadioVariant.h"
#include "groups/CMainInfoDlg.h"
#include "groups/CZoneList.h"
#include "platform/win/testing/Screenshot.h"
#include "serial/ui/CUploadDownload.h"
#include "support/ChannelsFrom.h"
#include "support/GroupImage.h"
#include "tools/radiosim/link/FaultRule.h"

#include "channels/pane/MixedChannelImage.h"

#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <thread>

namespace {

constexpr UINT kUpload = 32855;
constexpr UINT kDownload = 32856;
constexpr UINT kRecovery = 32860;
constexpr UINT kMaintenance = 32937;
constexpr int kRxFrequencyColumn = 6;
constexpr std::uint16_t kFirstChannelBlock = 33;
constexpr std::uint32_t kRadioChannels = 40;

class RadioCommandsTest : public RadioAtPortFixture {
protected:
    void SetUp() override {
        RadioAtPortFixture::SetUp();
        InstallTestPaneTemplates();
        RegisterMainPane(MainPaneRole::ZoneList,
                         [](const MainPaneArguments&) { return std::make_unique<TestPane>("zone list", 0); });
        ASSERT_TRUE(Start());
        frame->PostMessage(kMsgShowChannelList);
        UserInput::ProcessEvents();
        g_ComPort = kPort;
    }
    void TearDown() override {
        RegisterMainPane(MainPaneRole::ZoneList, {});
        ClearOverwriteFlags();
        RadioAtPortFixture::TearDown();
    }

    std::vector<RequestRecord> Requests(std::uint8_t command, int id) const {
        std::vector<RequestRecord> found;
        for (const RequestRecord& r : simulator->Requests())
            if (r.command == command && r.id == id)
                found.push_back(r);
        return found;
    }
    // A radio of this model holding the document's settings and 40 channels
    // of its own.
    SimulatedRadio RadioWithTheDocumentsChannels(const RadioIdentity& identity = RadioIdentity{}) {
        SimulatedRadio radio(identity);
        for (const DataTypeRow& row : g_DataTypeList) {
            const auto id = static_cast<std::uint16_t>(row.record.id);
            const std::uint8_t* own = GetDataAddr(id, Doc()->GetWorkingImage());
            if (own == nullptr || id <= 6 || id == 24)
                continue;
            std::memcpy(GetDataAddr(id, radio.Image()), own, row.record.size);
        }
        std::memcpy(radio.Tags()->bytes, Doc()->GetWorkingTags()->bytes, TagDataBuffer::kSize);
        MakeMixedChannels(radio.Image(), kRadioChannels);
        for (std::uint32_t channel = 0; channel < kRadioChannels; ++channel)
            if (channel % 16 != 7)
                ChannelDATA(radio.Image(), static_cast<int>(channel), nullptr).SetInUse(1);
        // Group 0 holds the first ten channels.
        WriteStoredField(Word(25, 122052).Rows(16, 32), radio.Image()->bytes, 10, 0);
        for (int k = 0; k < 10; ++k)
            SetChListEntry(radio.Image(), k, static_cast<std::uint32_t>(k));
        SetZoneAllocation(radio.Image(), 0, 0);
        return radio;
    }
    // The same radio with the channel count given, of a display that has a
    // Download tidy the groups and switch off the channels beyond its count
    // in what it sends.
    SimulatedRadio RadioOfChannels(int count) {
        RadioIdentity tidying;
        tidying.displayType = 0;
        SimulatedRadio radio = RadioWithTheDocumentsChannels(tidying);
        SetRadioInfoMaxCh(radio.Image(), static_cast<std::uint32_t>(count));
        return radio;
    }
    // An Upload here ends with this box alone.
    void UploadCompleted() {
        Upload();
        ASSERT_EQ(messageBoxes.Last().text, "Upload is Completed!");
    }
    std::vector<std::uint8_t> RadioChannelsFrom(int first) {
        return simulator->WithRadio(
            [first](SimulatedRadio& radio) { return ChannelsFrom(radio.Image(), first); });
    }
    std::vector<std::uint8_t> DocumentImage() {
        const std::uint8_t* bytes = Doc()->GetWorkingImage()->bytes;
        return std::vector<std::uint8_t>(bytes, bytes + RadioDataImage::kSize);
    }
    ChannelList* List() { return dynamic_cast<ChannelList*>(frame->GetCell(kCellListLeft)->GetPane()); }
    std::string RxCell(int channel) { return List()->Grid()->GetTextMatrix(channel + 2, kRxFrequencyColumn); }
    static void SetAllOverwriteFlags() {
        g_SerialWriteCheck = g_RadioIdOverwrite = g_PowerSaveOverwrite = g_PrimaryIdOverwrite = 1;
    }
    static bool AnyOverwriteFlag() {
        return g_SerialWriteCheck || g_RadioIdOverwrite || g_PowerSaveOverwrite || g_PrimaryIdOverwrite;
    }

    RealMainPanes panes{MainPaneRole::MainInformation, MainPaneRole::ChannelList};
};

TEST_F(RadioCommandsTest, UploadMakesTheDocumentTheRadios) {
    StartRadio(RadioWithTheDocumentsChannels());
    ASSERT_NE(List(), nullptr);
    SetAllOverwriteFlags();
    UploadCompleted();
    EXPECT_EQ(Doc()->GetPathName(), "");
    EXPECT_EQ(Doc()->GetTitle(), "<none>");
    EXPECT_EQ(frame->GetWindowText(), "<none> - HS730 for KPR-480");
    EXPECT_FALSE(AnyOverwriteFlag());
    for (const std::uint16_t id : {std::uint16_t{5}, std::uint16_t{27}, std::uint16_t{101}})
        EXPECT_EQ(DocumentBlock(id), RadioBlock(id)) << id;
    // The channel pane repairs some fields of the records it shows; the
    // frequencies are the radio's.
    const auto radioRx = [this](std::uint32_t channel) {
        return simulator->WithRadio([channel](SimulatedRadio& radio) {
            return ReadStoredField(kField_ChannelRxFrequency, radio.Image()->bytes, channel);
        });
    };
    for (std::uint32_t channel = 0; channel < kRadioChannels; ++channel)
        EXPECT_EQ(ReadStoredField(kField_ChannelRxFrequency, Doc()->GetWorkingImage()->bytes, channel),
                  radioRx(channel))
            << channel;
    EXPECT_EQ(std::memcmp(Doc()->GetWorkingTags()->bytes,
                          simulator
                              ->WithRadio([](SimulatedRadio& radio) {
                                  return std::vector<std::uint8_t>(
                                      radio.Tags()->bytes, radio.Tags()->bytes + TagDataBuffer::kSize);
                              })
                              .data(),
                          TagDataBuffer::kSize),
              0);
    // The grid shows the radio's channels.
    EXPECT_EQ(List()->Grid()->GetRows(), ChannelList::ChannelCount(Doc()->GetWorkingImage()) + 2);
    EXPECT_EQ(RxCell(0), "146.00000");
    EXPECT_EQ(RxCell(1), "146.01250");
    const std::string shot = ::testing::TempDir() + "hs730_after_upload.png";
    ASSERT_TRUE(Screenshot::Save(frame, shot));
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());
}

// An Upload leaves selected the types it read and the settings it never
// reads, which keep the document's values; an edit of them after it is
// saved, and so is one nobody touched.
TEST_F(RadioCommandsTest, AnEditAfterAnUploadIsSavedAndSoAreTheUntouchedSettingsItNeverReads) {
    constexpr std::uint16_t kDirectChannel = 19;   // not read by an Upload
    constexpr std::uint16_t kFiveToneStatus = 187; // not read either, and left alone
    StartRadio(RadioWithTheDocumentsChannels());
    UploadCompleted();
    ASSERT_TRUE(Doc()->GetWorkingImage()->selected.Has(kDirectChannel));
    EditCopy copy = Doc()->MakeEditCopy();
    std::uint8_t* direct = GetDataAddr(kDirectChannel, copy.Image());
    direct[0] ^= 0xFF;
    const std::uint8_t edited = direct[0];
    // DTMF Page (type 67) is never read by an Upload either.
    constexpr std::uint16_t kDtmfPage = 67;
    ASSERT_TRUE(Doc()->GetWorkingImage()->selected.Has(kDtmfPage));
    std::uint8_t* page = GetDataAddr(kDtmfPage, copy.Image());
    page[8] ^= 0x5A;
    const std::uint8_t pageEdit = page[8];
    EXPECT_TRUE(Doc()->CommitWorkingCopy(copy, false).Empty()); // the document holds both

    const std::string path = dir.File("after_upload.h730");
    fileDialogs.Answer(path);
    ASSERT_TRUE(Doc()->SaveDocumentFile());
    ASSERT_EQ(Doc()->OpenDataFile(path, 0), 1);
    EXPECT_EQ(DocumentBlock(kDirectChannel)[0], edited);
    EXPECT_EQ(DocumentBlock(kDtmfPage)[8], pageEdit);
    const RadioDataImage* opened = Doc()->GetWorkingImage();
    EXPECT_TRUE(opened->selected.Has(kDirectChannel));
    EXPECT_TRUE(opened->selected.Has(kFiveToneStatus));
    for (std::uint16_t read : {27, 30, 102})
        EXPECT_TRUE(opened->selected.Has(read)) << read; // read by the Upload
}

// After an Upload the settings it never reads keep what the document held
// of them, whatever the radio keeps there; those the document did not hold
// take what a new document of the radio's variant holds. Each default data
// file here carries a mark of its own in those blocks; a block no default
// file gives takes the reset bytes.
TEST_F(RadioCommandsTest, AfterAnUploadTheSettingsItNeverReadsKeepTheDocumentsOrTakeTheNewDocuments) {
    const std::vector<std::uint16_t> unread = SettingsUploadNeverReads().Ids();
    ASSERT_EQ(unread, (std::vector<std::uint16_t>{12, 13, 19, 67, 172, 187}));
    constexpr std::uint16_t kDtmfPage = 67;
    constexpr std::uint8_t kReset = 0xFF;
    constexpr std::uint8_t kDocumentsMark = 0x5A;
    const DataTypeSet documentLacks{13, 19, kDtmfPage};
    struct DefaultFile {
        const char* name;
        std::uint8_t mark;
    };
    const std::map<RadioVariantId, DefaultFile> files = {
        {368, {"default_kpr480v.h730", 0x31}},
        {369, {"default_kpr480ua.h730", 0x32}},
        {370, {"default_kpr480ud.h730", 0x33}},
    };
    const auto writeDefaultFiles = [&](RadioVariantId radio, bool removed, std::uint16_t lacking) {
        for (const auto& [variant, file] : files) {
            RadioImageHolder image;
            std::memset(image.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
            ASSERT_EQ(
                ReadDocumentDataFile(std::string(HS_DEFAULT_FILES_DIR) + "/" + file.name, image.Image()), 1);
            for (const std::uint16_t id : unread)
                std::memset(GetDataAddr(id, image.Image()), file.mark, FindDataType(id)->size);
            if (variant == radio && lacking != 0)
                image.Image()->selected.Remove(lacking);
            std::filesystem::remove(dir.File(file.name));
            if (variant != radio || !removed) {
                ASSERT_EQ(WriteDocumentDataFile(dir.File(file.name), image.Image()), 1);
            }
        }
    };
    const struct {
        const char* name;
        RadioVariantId radio;  // its band's; kNoRadioVariant: a band of none
        std::uint8_t display;  // 0 as the default files' radios; 2: a display no variant has
        bool removed;          // the radio's default file is not beside the program
        std::uint16_t lacking; // a block the radio's default file lacks
        std::uint8_t expected; // the mark the blocks hold
    } cases[] = {
        {"VHF", 368, 0, false, 0, 0x31},
        {"UHF-D", 370, 0, false, 0, 0x33},
        {"VHF with a display", 368, 2, false, 0, 0x31},
        {"a band of no variant: the fallback file", kNoRadioVariant, 2, false, 0, 0x32},
        {"VHF without its default file", 368, 0, true, 0, kReset},
        {"VHF, its default file lacking DTMF Page", 368, 0, false, kDtmfPage, 0x31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(writeDefaultFiles(c.radio, c.removed, c.lacking));
        // The document holds marks of its own in some, and the radio in all.
        RadioImageHolder document = Doc()->MakeWorkingCopy();
        for (const std::uint16_t id : unread) {
            std::memset(GetDataAddr(id, document.Image()), kDocumentsMark, FindDataType(id)->size);
            if (documentLacks.Has(id))
                document.Image()->LeaveBlank(id);
            else
                document.Image()->TakeFromRadio(id);
        }
        Doc()->PutBackWorkingCopy(document);
        SimulatedRadio radio = RadioWithTheDocumentsChannels();
        if (c.radio != kNoRadioVariant)
            SetRadioVariantBytes(
                radio.Image(), *std::find_if(RadioVariantTable().begin(), RadioVariantTable().end(),
                                             [&](const RadioVariantRow& row) { return row.id == c.radio; }));
        radio.Image()->bytes[kVariantDisplayTypeOffset] = c.display;
        for (const std::uint16_t id : unread)
            std::memset(GetDataAddr(id, radio.Image()), 0xA5, FindDataType(id)->size);
        StartRadio(std::move(radio));
        ASSERT_NO_FATAL_FAILURE(UploadCompleted());
        for (const std::uint16_t id : unread) {
            const std::uint8_t mark = !documentLacks.Has(id) ? kDocumentsMark
                                      : id == c.lacking      ? kReset
                                                             : c.expected;
            EXPECT_EQ(DocumentBlock(id), std::vector<std::uint8_t>(FindDataType(id)->size, mark)) << id;
            EXPECT_TRUE(Doc()->GetWorkingImage()->Holds(id)) << id;
            EXPECT_TRUE(Doc()->GetWorkingImage()->selected.Has(id)) << id;
        }
    }
}

// The simulator started a while before the Upload, as the README starts it;
// the radio switches on after HS730 opens the port, during the first
// attempt's probe, so its identity is read right after the power-on and not
// after the wait for "P" that a later attempt makes.
TEST_F(RadioCommandsTest, ARadioSwitchedOnAfterThePortOpensIsAnsweredAtItsFirstPowerOn) {
    SimulatorOptions switchedOn;
    switchedOn.powerOnAfterMs = 100;
    StartRadio(RadioWithTheDocumentsChannels(), switchedOn);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    UploadCompleted();
    const std::vector<RequestRecord> requests = simulator->Requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_STREQ(requests[0].name, "PowerOn");
    EXPECT_EQ(requests[1].id, 1); // after a wait for "P": the one-byte read of type 3
}

// The information strip shows the radio it was read from without any other
// action; a UHF-D edge of the home market above 512 MHz is limited in the
// document as it takes the data, not in the radio.
TEST_F(RadioCommandsTest, UploadShowsTheRadiosIdentityInTheInformationStrip) {
    RadioIdentity identity;
    identity.firmwareVersion = {0x01, 0x02, 0x03};
    identity.bandType = 4;
    identity.frequencyType = 3;
    identity.lowerEdge = 4500;
    identity.upperEdge = 5200;
    SimulatedRadio radio = RadioWithTheDocumentsChannels();
    radio.ApplyIdentity(identity);
    const std::uint8_t serial[] = {'P', 'K', 4, 3, 7, 0xFF, 0x34, 0x12};
    std::memcpy(radio.Image()->bytes + 119168, serial, sizeof serial);
    StartRadio(std::move(radio));
    auto* strip = dynamic_cast<CMainInfoDlg*>(frame->GetCell(kCellMainView)->GetPane());
    ASSERT_NE(strip, nullptr);
    EXPECT_NE(strip->GetDlgItemText(kSerialNumberText), "KP 4E071234");
    UploadCompleted();
    const std::pair<int, const char*> shown[] = {
        {kSerialNumberText, "KP 4E071234"}, {kFreqBandText, "UHF-D(G7) 450-512"},
        {kProductTypeText, "KPR-480"},      {kFirmwareText, "1.02.03 / 1.02.03"},
        {kMaxChannelText, "1024"},          {kDestinationText, "USA"},
    };
    for (const auto& [id, text] : shown)
        EXPECT_EQ(strip->GetDlgItemText(id), text) << id;
    EXPECT_EQ(GetRadioInfoMaxFrequency(Doc()->GetWorkingImage()), 5120u);
    EXPECT_EQ(simulator->WithRadio([](SimulatedRadio& r) { return GetRadioInfoMaxFrequency(r.Image()); }),
              5200u);
}

TEST_F(RadioCommandsTest, F9InTheChannelGridUploadsAndPutsTheGridsOnTheirFirstCells) {
    StartRadio(RadioWithTheDocumentsChannels());
    if (Doc()->IsModified())
        messageBoxes.Answer(IDNO);
    List()->Grid()->SetRow(5);
    List()->Grid()->SetFocus();
    UserInput::ProcessEvents();
    PaneLog().clear();
    ExpectJob();
    messageBoxes.Answer(IDOK);
    UserInput::Key(Qt::Key_F9);
    EXPECT_EQ(messageBoxes.Last().text, "Upload is Completed!");
    EXPECT_EQ(List()->Grid()->GetRows(), static_cast<long>(kRadioChannels) + 2);
    EXPECT_EQ(List()->Grid()->GetRow(), 2);
    EXPECT_NE(std::find(PaneLog().begin(), PaneLog().end(), "zone list first cell"), PaneLog().end());
}

TEST_F(RadioCommandsTest, F9InTheGroupListUploadsAsFromTheChannelGrid) {
    RegisterMainPane(MainPaneRole::ZoneList, [](const MainPaneArguments& arguments) {
        return std::unique_ptr<HPainBaseDlg>(std::make_unique<CZoneList>(arguments.image));
    });
    frame->PostMessage(kMsgShowChannelList);
    UserInput::ProcessEvents();
    auto* groupList = dynamic_cast<CZoneList*>(g_MainView->GetPaneSlot(PaneSlot::ZoneSide));
    ASSERT_NE(groupList, nullptr);
    StartRadio(RadioWithTheDocumentsChannels());
    if (Doc()->IsModified())
        messageBoxes.Answer(IDNO);
    UserInput::Focus(groupList->Grid());
    ExpectJob();
    messageBoxes.Answer(IDOK);
    UserInput::Key(Qt::Key_F9);
    EXPECT_EQ(messageBoxes.Last().text, "Upload is Completed!");
    EXPECT_FALSE(simulator->Requests().empty());
}

// An Upload that fails or is cancelled leaves the document as it was: its
// image, its title, and the blocks its next save writes, which the read plan
// had changed. Every fault the radio can show strikes the read of type 150,
// or keeps the radio off; Cancel is pressed during the reads (a refusal is
// no fault: the radio lacks the type, and the Upload completes without it).
TEST_F(RadioCommandsTest, AFailedUploadChangesNothingTheNextSaveWrites) {
    const std::string path = dir.File("radio.h730");
    fileDialogs.Answer(path);
    Doc()->OnFileSaveAs();
    const std::string saved = TempDir::Read(path);
    ASSERT_EQ(saved.rfind("//blocks:", 0), 0u);
    const std::vector<std::uint8_t> image = DocumentImage();
    struct Case {
        const char* fault;
        const char* message; // nothing for a cancel
        bool planned;        // the read plan was under way
    };
    const Case cases[] = {
        {"noanswer:cmd=F3:id=150", "Communication Error", true},
        {"badsum:cmd=F3:id=150", "Communication Error", true},
        {"badecho:cmd=F3:id=150", "Communication Error", true},
        {"dropbyte:cmd=F3:id=150", "Communication Error", true},
        {"slow:cmd=F3:id=150:ms=400", "Communication Error", true},
        {"cut:cmd=F3:id=150:after=4", "Communication Error", true},
        {"slow:cmd=F3:id=200:ms=500", nullptr, true}, // time to press Cancel
        {"nopoweron", "Time Out Error", false},
    };
    ASSERT_EQ(std::size(cases), 8u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        SimulatorOptions options = InCloneMode();
        options.inCloneMode = c.planned;
        options.powerOnAfterMs = c.planned ? 0 : 1000;
        options.faults.push_back(Fault(c.fault));
        StartRadio(RadioWithTheDocumentsChannels(), options);
        if (c.message != nullptr) {
            ExpectJob();
            messageBoxes.Answer(IDOK);
        } else {
            // Cancel once the bar shows the read plan under way.
            modal.Expect(CUploadDownload::IDD, [](CDialog& d) {
                CWnd* bar = d.GetDlgItem(CUploadDownload::kProgressBar);
                ASSERT_TRUE(UserInput::WaitUntil([&] { return bar->IsWindowVisible(); }));
                UserInput::Click(d.GetDlgItem(IDCANCEL));
            });
        }
        const std::size_t shown = messageBoxes.Records().size();
        Command(kUpload);
        if (c.message != nullptr)
            EXPECT_EQ(messageBoxes.Last().text, c.message);
        else
            EXPECT_EQ(messageBoxes.Records().size(), shown);
        EXPECT_EQ(!Requests(0xF3, 0).empty(), c.planned); // type 0 is read by the plan alone
        EXPECT_EQ(DocumentImage(), image);
        EXPECT_EQ(Doc()->GetPathName(), path);
        EXPECT_EQ(frame->GetWindowText(), path + " - HS730 for KPR-480");
        EXPECT_FALSE(Doc()->IsModified());
        Doc()->OnFileSave();
        const std::string again = TempDir::Read(path);
        EXPECT_EQ(again.substr(0, again.find('\r')), saved.substr(0, saved.find('\r'))); // the same blocks
        EXPECT_EQ(again.size(), saved.size());
    }
}

TEST_F(RadioCommandsTest, UploadStopsAtACancelledOrFailedSaveBeforeAnyPortOpens) {
    StartRadio(RadioWithTheDocumentsChannels());
    const std::string path = dir.File("radio.h730");
    fileDialogs.Answer(path);
    Doc()->OnFileSaveAs();
    Doc()->GetWorkingImage()->bytes[126432 + 16] ^= 0xFF;
    messageBoxes.Answer(IDCANCEL);
    Command(kUpload);
    EXPECT_EQ(messageBoxes.Last().text, "Do you want to save changes ?");

    std::filesystem::remove(path);
    std::filesystem::create_directory(path); // the save cannot replace it
    messageBoxes.Answer(IDYES);
    messageBoxes.Answer(IDOK); // the failed save
    Command(kUpload);

    EXPECT_EQ(modal.Handled(), 0);
    EXPECT_TRUE(simulator->Requests().empty());
    EXPECT_EQ(Doc()->GetPathName(), path);
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(RadioCommandsTest, DownloadWithoutAProgrammedChannelNeverAsks) {
    StartRadio(RadioWithTheDocumentsChannels());
    UploadCompleted();
    for (int channel = 0; channel < ChannelList::ChannelCount(Doc()->GetWorkingImage()); ++channel)
        SetChAllocBit(Doc()->GetWorkingImage(), channel, 1);
    ASSERT_FALSE(HasProgrammedChannel(Doc()->GetWorkingImage()));
    const std::size_t requests = simulator->Requests().size();
    const std::size_t boxes = messageBoxes.Records().size();
    messageBoxes.Answer(IDOK);
    Command(kDownload);
    const MessageBoxRequest box = messageBoxes.Last();
    EXPECT_EQ(box.text, "No Set CH.");
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.style, unsigned{MB_OK | MB_ICONEXCLAMATION});
    EXPECT_EQ(messageBoxes.Records().size(), boxes + 1); // no question
    EXPECT_EQ(simulator->Requests().size(), requests);

    // Groups the data do not hold whole decide nothing: the radio keeps its
    // own, so the Download goes on to its question.
    for (std::uint16_t lacking : {5, 25, 26, 27}) {
        SCOPED_TRACE(lacking);
        RadioDataImage* image = Doc()->GetWorkingImage();
        const DataTypeSet held = image->held;
        image->LeaveBlank(lacking);
        messageBoxes.Answer(IDNO);
        Command(kDownload);
        EXPECT_EQ(messageBoxes.Last().text, "Do you start downloading?");
        EXPECT_EQ(simulator->Requests().size(), requests);
        image->held = held;
    }
}

TEST_F(RadioCommandsTest, DownloadAsksThenWritesAndTheDocumentHoldsWhatWasWritten) {
    StartRadio(RadioWithTheDocumentsChannels());
    UploadCompleted();
    const std::uint32_t tx = ReadStoredField(kField_ChannelTxFrequency, Doc()->GetWorkingImage()->bytes, 0);
    WriteStoredField(kField_ChannelTxFrequency, Doc()->GetWorkingImage()->bytes, tx + 12500, 0);
    const std::size_t requests = simulator->Requests().size();

    messageBoxes.Answer(IDNO);
    Command(kDownload);
    EXPECT_EQ(messageBoxes.Last().text, "Do you start downloading?");
    EXPECT_EQ(messageBoxes.Last().buttonCaptions.at(IDYES), "&Yes");
    EXPECT_EQ(simulator->Requests().size(), requests);

    SetAllOverwriteFlags();
    messageBoxes.Answer(IDYES);
    ExpectJob();
    messageBoxes.Answer(IDOK);
    Command(kDownload);
    EXPECT_EQ(messageBoxes.Last().text, "Download is Completed!");
    EXPECT_EQ(RadioBlock(kFirstChannelBlock), DocumentBlock(kFirstChannelBlock));
    EXPECT_EQ(DocumentBlock(6), RadioBlock(6)); // the date the write stamped
    EXPECT_FALSE(AnyOverwriteFlag());
}

// The document takes what the write left in the radio (its identity and
// alignment, the programming date): the title and the save question say so
// until the data are saved again.
TEST_F(RadioCommandsTest, AfterADownloadTheTitleAndTheSaveQuestionSayWhyTheDataChanged) {
    StartRadio(RadioWithTheDocumentsChannels());
    UploadCompleted();
    const std::string path = dir.File("sent.h730");
    fileDialogs.Answer(path);
    ASSERT_TRUE(Doc()->SaveDocumentFile());
    ASSERT_FALSE(Doc()->IsModified());
    EXPECT_EQ(frame->GetWindowText(), path + " - HS730 for KPR-480");

    messageBoxes.Answer(IDYES);
    ExpectJob();
    messageBoxes.Answer(IDOK);
    Command(kDownload);
    ASSERT_EQ(messageBoxes.Last().text, "Download is Completed!");
    EXPECT_EQ(DocumentBlock(6), RadioBlock(6));
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(frame->GetWindowText(), path + " (as written by Download) - HS730 for KPR-480");
    const std::string why = "The data now holds what Download left in the radio: its identity, its alignment "
                            "and the programming date.\n";
    messageBoxes.Answer(IDCANCEL);
    EXPECT_FALSE(Doc()->PromptSaveChanges());
    EXPECT_EQ(messageBoxes.Last().text, why + "Do you want to save changes ?");
    messageBoxes.Answer(IDCANCEL);
    EXPECT_FALSE(Doc()->SaveModified()); // the close asks the same
    EXPECT_EQ(messageBoxes.Last().text, why + "Do you want to save changes ?");

    ASSERT_TRUE(Doc()->SaveDocumentFile());
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(frame->GetWindowText(), path + " - HS730 for KPR-480");
}

// The new document at start is ready for a radio of its variant: one
// channel switched on and given a frequency, and it goes to the radio.
TEST_F(RadioCommandsTest, ANewDocumentDownloadsOnceAChannelIsSwitchedOnWithAFrequency) {
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_TRUE(messageBoxes.Records().empty());
    RadioIdentity uhfA; // the fallback default file's variant
    uhfA.productType = 2;
    uhfA.bandType = 4;
    uhfA.frequencyType = 0;
    uhfA.displayType = 0;
    uhfA.lowerEdge = 4000;
    uhfA.upperEdge = 4700;
    StartRadio(SimulatedRadio(uhfA));
    CVSFlexGrid* grid = List()->Grid();
    grid->SetRow(2);
    grid->SetCol(0);
    grid->SetIsSelected(2, TRUE);
    grid->SetFocus();
    UserInput::ProcessEvents();
    UserInput::Key(Qt::Key_Space); // channel 1 in use
    grid->SetCol(kRxFrequencyColumn);
    UserInput::TypeAtCaret("4"); // opens the editor
    ASSERT_NE(grid->GetEditWindow(), nullptr);
    UserInput::TypeAtCaret("51.025");
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(RxCell(0), "451.02500");
    EXPECT_TRUE(Doc()->IsModified());

    messageBoxes.Answer(IDYES);
    ExpectJob();
    messageBoxes.Answer(IDOK);
    Command(kDownload);
    EXPECT_EQ(messageBoxes.Last().text, "Download is Completed!");
    const std::vector<std::uint8_t> written = RadioBlock(kFirstChannelBlock);
    EXPECT_EQ(written[12] | written[13] << 8 | written[14] << 16 |
                  static_cast<std::uint32_t>(written[15]) << 24,
              451025000u);
    EXPECT_EQ(RadioBlock(26)[0] & 1, 0) << "channel 1 in use in the radio";
}

// A Download whose reads the radio refused, asked again, changes nothing the
// document holds beyond what the radio gave: the resident block (82), the
// PC programming information read back for the modules (6) and the block a
// module copies within (17) stay selected and whole, the next Save writes
// every block the document had, and the reopened file holds the radio's
// destination. The module is not applied, and the user is told so.
TEST_F(RadioCommandsTest, ADownloadWhoseReadsTheRadioRefusedKeepsEveryBlockOfTheDocument) {
    RadioIdentity vhf; // of band 2 and product type 0, with frequency type 2 it has an alignment template
    vhf.frequencyType = 2;
    SimulatedRadio radio = RadioWithTheDocumentsChannels(vhf);
    radio.SetDestination(7);
    StartRadio(std::move(radio));
    UploadCompleted();
    const std::string path = dir.File("radio.h730");
    fileDialogs.Answer(path);
    ASSERT_TRUE(Doc()->SaveDocumentFile());
    const std::string saved = TempDir::Read(path);
    // The blocks a file holds, by the map of its first line.
    const auto blockMap = [](const std::string& file) {
        std::vector<unsigned> map;
        for (std::size_t at = 9; at + 2 <= file.find('\r'); at += 2)
            map.push_back(static_cast<unsigned>(std::stoul(file.substr(at, 2), nullptr, 16)));
        return map;
    };
    std::map<std::uint16_t, std::vector<std::uint8_t>> blocks;
    for (std::uint16_t id : {17, 82})
        blocks[id] = DocumentBlock(id);
    const std::vector<std::uint8_t> radio17 = RadioBlock(17);
    std::filesystem::create_directories(dir.File("Modules"));
    dir.Write("Modules/xxx7.f482", "[OVERWRITE]\r\nENTRY_NUM=1\r\nPRD_NAME=*\r\n"
                                   "[ENTRY1]\r\nDTID=11\r\nOFFSET=4\r\nSIZE=4\r\nCOPY_OFFSET=0\r\n"
                                   "[Fixed Data]\r\n");
    // The identity read and the destination check's two reads of type 6
    // pass; its read-back for the modules does not.
    for (const char* fault : {"nak:cmd=F3:id=82", "nak:cmd=F3:id=6:skip=3", "nak:cmd=F3:id=17"})
        simulator->AddFault(Fault(fault));

    messageBoxes.Answer(IDYES);
    ExpectJob();
    messageBoxes.Answer(IDOK);
    Command(kDownload);
    EXPECT_EQ(messageBoxes.Last().text,
              "Download is Completed!\nModule xxx7.f482 was not applied: the radio refused to give data the "
              "module needs.\nThe next Download tries it again.");
    EXPECT_EQ(RadioBlock(17), radio17);
    for (const auto& [id, bytes] : blocks) {
        EXPECT_EQ(DocumentBlock(id), bytes) << id;
        EXPECT_TRUE(Doc()->GetWorkingImage()->selected.Has(id)) << id;
    }
    EXPECT_TRUE(Doc()->GetWorkingImage()->selected.Has(6));
    EXPECT_EQ(DocumentBlock(6), RadioBlock(6));

    Doc()->OnFileSave();
    const std::vector<unsigned> before = blockMap(saved);
    const std::vector<unsigned> after = blockMap(TempDir::Read(path));
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i] & before[i], before[i]) << "the blocks " << 8 * i << " to " << 8 * i + 7;
    ASSERT_EQ(Doc()->OpenDataFile(path, 0), 1);
    for (const auto& [id, bytes] : blocks)
        EXPECT_EQ(DocumentBlock(id), bytes) << id;
    EXPECT_EQ(DocumentBlock(6)[8], 7);
}

// A block the radio would not give to an Upload, asked again, is left
// blank and named as the Upload ends; it is neither saved nor written by the
// next Download, straight after the Upload or from the file saved then,
// which lacks it: the radio keeps its own, and the Download names it.
TEST_F(RadioCommandsTest, ABlockTheRadioDidNotGiveNeverReachesTheRadioLater) {
    constexpr std::uint16_t kKeyFunction = 17;
    StartRadio(RadioWithTheDocumentsChannels());
    simulator->AddFault(Fault(RefusesToGive(17)));
    if (Doc()->IsModified())
        messageBoxes.Answer(IDNO);
    ExpectJob();
    messageBoxes.Answer(IDOK);
    Command(kUpload);
    EXPECT_EQ(
        messageBoxes.Last().text,
        "Upload is Completed!\nThe radio did not give these settings, even when asked again, so they are "
        "left blank, and neither saved nor written to a radio: Key Function Portable (ID 0011)");
    const std::vector<std::uint8_t> radioKeys = RadioBlock(kKeyFunction);
    ASSERT_EQ(DocumentBlock(kKeyFunction), std::vector<std::uint8_t>(radioKeys.size(), 0xFF));
    const std::string path = dir.File("radio.h730");
    fileDialogs.Answer(path);
    ASSERT_TRUE(Doc()->SaveDocumentFile());

    const std::string downloaded =
        "Download is Completed!\nThe data do not hold these settings, so they were not "
        "written and the radio kept its own: Key Function Portable (ID 0011)";
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "from the saved file" : "after the Upload");
        if (reopened) {
            ASSERT_EQ(Doc()->OpenDataFile(path, 0), 1);
            ASSERT_FALSE(Doc()->GetWorkingImage()->selected.Has(kKeyFunction));
        }
        const std::size_t writes = simulator->Requests().size();
        messageBoxes.Answer(IDYES);
        ExpectJob();
        messageBoxes.Answer(IDOK);
        Command(kDownload);
        EXPECT_EQ(messageBoxes.Last().text, downloaded);
        EXPECT_EQ(RadioBlock(kKeyFunction), radioKeys);
        const std::vector<RequestRecord> all = simulator->Requests();
        EXPECT_TRUE(
            std::none_of(all.begin() + static_cast<std::ptrdiff_t>(writes), all.end(),
                         [](const RequestRecord& r) { return r.command == 0xF4 && r.id == kKeyFunction; }));
        EXPECT_EQ(DocumentBlock(kKeyFunction), std::vector<std::uint8_t>(radioKeys.size(), 0xFF));
    }
}

// Data uploaded from a radio of 100 channels, Downloaded to a radio of
// 1,024 whose channels 101-1,024 are all in use: that radio keeps them as
// they were, allocation, records and names, and the document keeps its 100
// channels and what it held of the others. Nothing follows "Download is
// Completed!", and CH New moves the channels after it within the 100, as
// before the Download. The Select Download's CH List afterwards leaves that
// radio's channels beyond the data's as they are too.
TEST_F(RadioCommandsTest, ADownloadToARadioOfMoreChannelsLeavesItsOwnAndTheDocumentWhole) {
    constexpr int kDataChannels = 100;
    constexpr int kChListItem = 1;
    StartRadio(RadioOfChannels(kDataChannels));
    UploadCompleted();
    simulator->Stop();
    SimulatedRadio more = RadioOfChannels(kChannelCount);
    for (int n = kDataChannels; n < kChannelCount; ++n) {
        SetChAllocBit(more.Image(), n, 0);
        GetChannelRecord(more.Image(), n)->bytes[0] ^= 0x5A;
        CustomTagBytes(more.Image(), n + 32)[0] = 'R';
    }
    StartRadio(std::move(more));
    const std::vector<std::uint8_t> radioBeyond = RadioChannelsFrom(kDataChannels);
    const std::vector<std::uint8_t> documentBeyond = ChannelsFrom(Doc()->GetWorkingImage(), kDataChannels);
    const DataTypeSet held = Doc()->GetWorkingImage()->held;
    const std::size_t boxes = messageBoxes.Records().size();

    Download();
    UserInput::ProcessEvents();
    EXPECT_EQ(messageBoxes.Records().size(), boxes + 2); // the question and the end
    EXPECT_EQ(messageBoxes.Last().text, "Download is Completed!");
    EXPECT_EQ(RadioChannelsFrom(kDataChannels), radioBeyond);
    EXPECT_EQ(GetRadioInfoMaxCh(Doc()->GetWorkingImage()), std::uint32_t{kDataChannels});
    EXPECT_EQ(ChannelsFrom(Doc()->GetWorkingImage(), kDataChannels), documentBeyond);
    EXPECT_EQ(Doc()->GetWorkingImage()->held, held);
    EXPECT_EQ(List()->Grid()->GetRows(), kDataChannels + 2);

    const auto rx = [this](std::uint32_t channel) {
        return ReadStoredField(kField_ChannelRxFrequency, Doc()->GetWorkingImage()->bytes, channel);
    };
    const std::uint32_t fifthRx = rx(4);
    SelectChannelRows(List()->Grid(), {4});
    Command(ID_EDIT_CH_NEW);
    UserInput::ProcessEvents();
    EXPECT_EQ(messageBoxes.Records().size(), boxes + 2);
    EXPECT_EQ(rx(5), fifthRx);

    SelectDownload(kChListItem);
    EXPECT_EQ(messageBoxes.Last().text, "Download is Completed!");
    EXPECT_EQ(RadioChannelsFrom(kDataChannels), radioBeyond);
    const ChannelRecord moved = *GetChannelRecord(Doc()->GetWorkingImage(), 5);
    EXPECT_EQ(simulator->WithRadio([&moved](SimulatedRadio& radio) {
        return std::memcmp(GetChannelRecord(radio.Image(), 5), &moved, ChannelRecord::kSize);
    }),
              0);
}

// A document of 1,024 channels, 150 to 152 in use besides the first ones
// and group 02's members, Downloaded to a radio of 100: the end says which
// channels the radio could not take, and the document keeps them in use
// with its own count of channels, and group 02 with them, while the radio
// gets the group emptied; a save keeps them.
TEST_F(RadioCommandsTest, ADownloadToARadioOfFewerChannelsNamesThoseItCouldNotWrite) {
    constexpr int kGroup02 = 1;
    StartRadio(RadioOfChannels(kChannelCount));
    UploadCompleted();
    EditCopy copy = Doc()->MakeEditCopy();
    for (int n = 149; n <= 151; ++n)
        SetChAllocBit(copy.Image(), n, 0);
    SetZoneAllocation(copy.Image(), kGroup02, 0);
    SetGroupMemberCount(copy.Image(), kGroup02, 3);
    SetGroupMembers(copy.Image(), kGroup02, {149, 150, 151});
    ASSERT_TRUE(Doc()->CommitWorkingCopy(copy, false).Empty());
    simulator->Stop();
    StartRadio(RadioOfChannels(100));

    Download();
    EXPECT_EQ(messageBoxes.Last().text,
              "Download is Completed!\nThe radio has 100 channels, so these were not "
              "written and the data keep them: CH 150 - 152");
    EXPECT_EQ(GetRadioInfoMaxCh(Doc()->GetWorkingImage()), std::uint32_t{kChannelCount});
    const std::string path = dir.File("kept.h730");
    fileDialogs.Answer(path);
    ASSERT_TRUE(Doc()->SaveDocumentFile());
    ASSERT_EQ(Doc()->OpenDataFile(path, 0), 1);
    for (int n = 149; n <= 151; ++n)
        EXPECT_EQ(GetChAllocBit(Doc()->GetWorkingImage(), n), 0) << n;
    EXPECT_EQ(GetRadioInfoMaxCh(Doc()->GetWorkingImage()), std::uint32_t{kChannelCount});
    EXPECT_EQ(GetZoneAllocation(Doc()->GetWorkingImage(), kGroup02), 0u);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(GetZoneListEntry(Doc()->GetWorkingImage(), kGroup02, j), 149u + static_cast<std::uint32_t>(j));
        EXPECT_EQ(simulator->WithRadio([j](SimulatedRadio& r) { return GetZoneListEntry(r.Image(), kGroup02, j); }),
                  0xFFFFu);
    }
}

TEST_F(RadioCommandsTest, RecoveryAsksFirstAndLeavesTheDocument) {
    StartRadio(RadioWithTheDocumentsChannels());
    const std::vector<std::uint8_t> before = DocumentImage();
    messageBoxes.Answer(IDCANCEL);
    Command(kRecovery);
    const MessageBoxRequest question = messageBoxes.Last();
    EXPECT_EQ(question.text, "Do you start Radio Data Recovery?");
    EXPECT_EQ(question.style, unsigned{MB_OKCANCEL | MB_ICONINFORMATION});
    EXPECT_EQ(question.buttonCaptions.at(IDCANCEL), "Cancel");
    EXPECT_TRUE(simulator->Requests().empty());

    messageBoxes.Answer(IDOK);
    ExpectJob();
    messageBoxes.Answer(IDOK);
    Command(kRecovery);
    EXPECT_FALSE(simulator->Requests().empty());
    EXPECT_EQ(DocumentImage(), before);
}

class MaintenanceTest : public RadioCommandsTest {
protected:
    // A document of this model: ":" and 0 in the ARM block, product kind 0
    // and model code 0x0482 in the product information.
    void MakeProductDocument() {
        SetDocumentBytes({{119076, ':'}, {119077, 0}, {119104, 0}, {119106, 0x82}, {119107, 0x04}});
    }
    // The document holds the bytes as a radio's identity comes to it, not
    // as an edit: no pane writes the firmware blocks.
    void SetDocumentBytes(std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes) {
        RadioImageHolder copy = Doc()->MakeWorkingCopy();
        for (const auto& [offset, value] : bytes)
            copy.Image()->bytes[offset] = value;
        Doc()->PutBackWorkingCopy(copy);
    }
};

TEST_F(MaintenanceTest, ADocumentOfAnotherProductIsRefusedBeforeAnyPortOpens) {
    StartRadio(RadioWithTheDocumentsChannels());
    struct Case {
        std::size_t offset;
        std::uint8_t value;
        const char* message;
    };
    const Case cases[] = {
        {119076, 'X', "Product Type mismatched (1)"},  {119106, 0x83, "Product Type mismatched (1)"},
        {119107, 0x05, "Product Type mismatched (1)"}, {119104, 2, "Product Type mismatched (1)"},
        {119104, 3, "Product Type mismatched (1)"},    {119077, 1, "Product Type mismatched (2)"},
    };
    for (const Case& c : cases) {
        MakeProductDocument();
        SetDocumentBytes({{c.offset, c.value}});
        const std::vector<std::uint8_t> before = DocumentImage();
        messageBoxes.Answer(IDOK);
        Command(kMaintenance);
        const MessageBoxRequest box = messageBoxes.Last();
        EXPECT_EQ(box.text, c.message) << c.offset;
        EXPECT_EQ(box.caption, "Error");
        EXPECT_EQ(box.style, unsigned{MB_OK | MB_ICONEXCLAMATION});
        EXPECT_EQ(DocumentImage(), before) << c.offset;
    }
    EXPECT_TRUE(simulator->Requests().empty());
    EXPECT_EQ(modal.Handled(), 0);
}

TEST_F(MaintenanceTest, TheDocumentTakesTheRadioOnlyWhenTheJobSucceeded) {
    SimulatorOptions silent;
    silent.powerOnAfterMs = 1000;
    FaultRule never;
    std::string error;
    ASSERT_TRUE(FaultRule::Parse("nopoweron", never, error)) << error;
    silent.faults.push_back(never);
    StartRadio(RadioWithTheDocumentsChannels(), silent);
    MakeProductDocument();
    const std::vector<std::uint8_t> before = DocumentImage();
    ExpectJob();
    messageBoxes.Answer(IDOK);
    Command(kMaintenance);
    EXPECT_EQ(messageBoxes.Last().text, "Time Out Error");
    EXPECT_EQ(DocumentImage(), before); // nothing half-read

    simulator->Stop();
    SimulatedRadio radio = RadioWithTheDocumentsChannels();
    radio.SetDestination(0);
    StartRadio(std::move(radio));
    auto* strip = dynamic_cast<CMainInfoDlg*>(frame->GetCell(kCellMainView)->GetPane());
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->GetDlgItemText(kDestinationText), "USA");
    ExpectJob();
    messageBoxes.Answer(IDOK); // start the maintenance
    messageBoxes.Answer(IDOK); // completed
    Command(kMaintenance);
    EXPECT_EQ(RadioBlock(6)[8], 255);
    EXPECT_EQ(DocumentBlock(6), RadioBlock(6));
    EXPECT_EQ(DocumentBlock(3), RadioBlock(3));
    // The strip shows the destination the radio and the document now hold.
    EXPECT_EQ(strip->GetDlgItemText(kDestinationText), "");
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(frame->GetWindowText(), "<none> (destination set by Maintenance) - HS730 for KPR-480");
    messageBoxes.Answer(IDCANCEL);
    EXPECT_FALSE(Doc()->PromptSaveChanges());
    EXPECT_EQ(messageBoxes.Last().text,
              "Maintenance has set the radio's destination, and the data now holds it.\nDo you want to save "
              "changes ?");
}

} // namespace
