// A change to settings whose block the data do not hold (the radio did not
// give it to the Upload, or the file the data were opened from lacks it) is
// refused where it is made, against the simulated radio: the user is told
// once, naming the settings, why and what to do; the block stays blank and
// out of the saved file; the next Download and Select Download leave the
// radio's block byte for byte; what the same OK set in blocks the data hold
// is kept. A window that shows such settings blank offers nothing to change.
#include "RadioAtPortFixture.h"
#include "RealMainPanes.h"
#include "TestPanes.h"

#include "app/commands/MainChannelFollowUpDialogs.h"
#include "app/document/DocumentDataFile.h"
#include "app/document/SettingsUploadNeverReads.h"
#include "app/frame/MainPaneRegistry.h"
#include "channels/pane/ChannelList.h"
#include "channels/pane/MixedChannelImage.h"
#include "data/channels/ChannelDATA.h"
#include "data/fields/DirectField.h"
#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneQueries.h"
#include "data/radio/RadioVariant.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/controls/CComboBox.h"
#include "serial/jobs/HSCommunicationEvent.h"
#include "serial/plans/SelectDownloadParameter.h"
#include "serial/protocol/TransferPassword.h"
#include "settings/SettingsScreens.h"
#include "settings/directch/CDirectCHDlg.h"
#include "settings/keyfunction/CKeyFunctionDlg.h"
#include "settings/misc/CMiscDlg.h"
#include "settings/misc/CMiscPage1Dlg.h"
#include "share/program/SystemHelpers.h"
#include "signalling/CDtmfPageDlg.h"
#include "signalling/SignallingScreens.h"
#include "signalling/fivetone/C5ToneStatusDlg.h"
#include "signalling/fivetone/C5ToneStatusPage1Dlg.h"
#include "ui/screens/ScreenRegistry.h"

#include <functional>
#include <map>

namespace {

constexpr int kInfoColumn = 5;
constexpr std::uint16_t kSetMode = 8;   // Beep Level, held wherever Miscellaneous' OK sets it
constexpr std::uint16_t kCommon = 14;   // Key Beep and Radio to Radio Clone
constexpr std::uint16_t kPassword = 24; // the programming password locks the clone
// A 5-Tone status names its tag by number (block 187); status 0's own tag
// lies in custom tags block 138.
constexpr std::uint16_t kFiveToneStatus = 187;
constexpr std::uint16_t kStatusTags = 138;

enum class Gap {
    UploadRefused, // the radio refused the type to the Upload, asked again
    FileWithout,   // the data were opened from a file without the block
};

class EditsOfBlocksNotHeldTest : public RadioAtPortFixture {
protected:
    void SetUp() override {
        RadioAtPortFixture::SetUp();
        InstallTestPaneTemplates();
        InstallChannelFollowUpDialogs();
        RegisterMainPane(MainPaneRole::ZoneList,
                         [](const MainPaneArguments&) { return std::make_unique<TestPane>("zone list", 0); });
        ASSERT_TRUE(RegisterScreen(KeyFunctionScreen()));
        ASSERT_TRUE(RegisterScreen(MiscScreen()));
        ASSERT_TRUE(RegisterScreen(DirectChScreen()));
        ASSERT_TRUE(RegisterScreen(DtmfPageScreen()));
        ASSERT_TRUE(RegisterScreen(FiveToneStatusScreen()));
        ASSERT_TRUE(Start());
        frame->PostMessage(kMsgShowChannelList);
        UserInput::ProcessEvents();
        g_ComPort = kPort;
    }
    void TearDown() override {
        UnregisterScreen(ID_COMMON_KEY_FUNCTION);
        UnregisterScreen(ID_COMMON_MISCELLANEOUS);
        UnregisterScreen(ID_COMMON_DIRECT_CH);
        UnregisterScreen(ID_SIGNALING_DTMF_PAGE);
        UnregisterScreen(ID_SIGNALING_5_TONE_STATUS);
        RegisterMainPane(MainPaneRole::ZoneList, {});
        SetChannelFollowUpDialogs(nullptr);
        RadioAtPortFixture::TearDown();
    }

    // A portable radio (its keys are type 17) holding the document's
    // settings, 40 channels of its own in use (group 01 holds the first ten)
    // and keys of a pattern no blank has; adapt, when given, changes it further.
    SimulatedRadio Radio(const std::function<void(SimulatedRadio&)>& adapt = {}) {
        RadioIdentity portable;
        portable.productType = 1;
        SimulatedRadio radio(portable);
        for (const DataTypeRow& row : g_DataTypeList) {
            const auto id = static_cast<std::uint16_t>(row.record.id);
            const std::uint8_t* own = GetDataAddr(id, Doc()->GetWorkingImage());
            if (own != nullptr && id > 6 && id != 24)
                std::memcpy(GetDataAddr(id, radio.Image()), own, row.record.size);
        }
        MakeMixedChannels(radio.Image(), 40);
        for (int channel = 0; channel < 40; ++channel)
            ChannelDATA(radio.Image(), channel, nullptr).SetInUse(1);
        WriteStoredField(Word(25, 122052).Rows(16, 32), radio.Image()->bytes, 10, 0);
        for (int k = 0; k < 10; ++k)
            SetChListEntry(radio.Image(), k, static_cast<std::uint32_t>(k));
        SetZoneAllocation(radio.Image(), 0, 0);
        std::uint8_t* keys = GetDataAddr(17, radio.Image());
        for (int i = 0; i < 32; ++i)
            keys[i] = static_cast<std::uint8_t>(1 + i % 5);
        if (adapt)
            adapt(radio);
        return radio;
    }
    // Each Upload and Download here ends as completed, whatever the end box
    // goes on to say of settings left blank or not written.
    void UploadCompleted() {
        Upload();
        ASSERT_EQ(messageBoxes.Last().text.rfind("Upload is Completed!", 0), 0u);
    }
    void DownloadCompleted() {
        Download();
        ASSERT_EQ(messageBoxes.Last().text.rfind("Download is Completed!", 0), 0u);
    }
    void SaveAndReopen(const std::string& name) {
        const std::string path = dir.File(name);
        fileDialogs.Answer(path);
        Doc()->OnFileSaveAs();
        ASSERT_EQ(Doc()->OpenDataFile(path, 0), 1);
    }
    // The data as the gap leaves them: the type not held, its block blank.
    void MakeGap(Gap gap, std::uint16_t id) {
        StartRadio(Radio(), InCloneMode(gap == Gap::UploadRefused ? RefusesToGive(id) : std::string()));
        UploadCompleted();
        if (gap == Gap::FileWithout) {
            Doc()->GetWorkingImage()->selected.Remove(id);
            SaveAndReopen("without.h730");
        }
        ASSERT_FALSE(Doc()->GetWorkingImage()->Holds(id));
    }
    // Radio > Select Download of one item, run from a copy of the data as
    // its dialog takes them.
    void SelectDownloadFromCopy(int item) {
        std::uint32_t flags[SelectDownloadParameter::kItemCount] = {};
        flags[item] = 1;
        WriteSelectionProfile(flags);
        RadioImageHolder copy = Doc()->MakeWorkingCopy();
        HSCommunicationEvent transfer(g_ComPort, g_BaudRate);
        SetTransferPassword(copy.Image(), &transfer);
        ExpectJob();
        messageBoxes.Answer(IDOK);
        ASSERT_TRUE(transfer.RunTransferJob(kJobSelectiveWrite, copy.Image()));
        ASSERT_EQ(messageBoxes.Last().text.rfind("Download is Completed!", 0), 0u);
    }
    static void ChooseAnother(CWnd* combo) {
        auto* list = static_cast<CComboBox*>(combo);
        UserInput::ChooseComboItem(combo, (list->GetCurSel() + 1) % list->GetCount());
    }

    RealMainPanes panes{MainPaneRole::MainInformation, MainPaneRole::ChannelList};
};

TEST_F(EditsOfBlocksNotHeldTest, AChangeToABlockNotHeldIsRefusedToldAndNeverReachesTheRadio) {
    // A setting the data lack shows blank and offers no choice; OK stores nothing there.
    const auto expectBlank = [](CWnd* control) {
        EXPECT_FALSE(control->IsWindowEnabled());
        EXPECT_EQ(control->SendMessage(CB_GETCURSEL), CB_ERR);
    };
    const auto keyFunctionOk = [this, expectBlank] {
        modal.Expect(CKeyFunctionDlg::IDD, [expectBlank](CDialog& d) {
            expectBlank(d.GetDlgItem(IDC_KEY_FUNCTION_SIDE1_PRESS));
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        Command(ID_COMMON_KEY_FUNCTION);
    };
    const auto miscellaneousOk = [this, expectBlank] {
        modal.Expect(CMiscDlg::IDD, [expectBlank](CDialog& d) {
            auto& misc = dynamic_cast<CMiscDlg&>(d);
            expectBlank(misc.Page1()->GetDlgItem(IDC_MISC_PAGE1_KEY_BEEP));
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        Command(ID_COMMON_MISCELLANEOUS);
    };
    // A name for status 0, which has no tag yet: its tag number and its tag
    // are one edit.
    const auto fiveToneStatusOk = [this] {
        modal.Expect(C5ToneStatusDlg::IDD, [](CDialog& d) {
            SettingsPage* page = dynamic_cast<C5ToneStatusDlg&>(d).Page(0);
            UserInput::Type(page->GetDlgItem(C5ToneStatusPage1Dlg::kFirstEdit), "CALL");
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        Command(ID_SIGNALING_5_TONE_STATUS);
    };
    // CH 1's row shows blank in the channel grid: its CH Info cell opens no
    // window, for there is nothing to change.
    const auto channelInformationCell = [this] {
        auto* channels = dynamic_cast<ChannelList*>(frame->GetCell(kCellListLeft)->GetPane());
        ASSERT_NE(channels, nullptr);
        EXPECT_EQ(channels->OpenCellPopup(0, kInfoColumn), 0);
    };
    const struct {
        const char* way;
        Gap gap;
        std::uint16_t id;
        const char* names; // as the screen names them; null: the way offers no change, and tells nothing
        int item;          // the Select Download item that covers it
        std::function<void()> change;
        // A type the data hold that the same OK sets too (0: none): the OK
        // is one edit, refused whole, so it keeps its bytes as well.
        std::uint16_t alsoSet;
    } cases[] = {
        {"Key Function's OK", Gap::UploadRefused, 17, nullptr, 6, keyFunctionOk, 0},
        {"Key Function's OK", Gap::FileWithout, 17, nullptr, 6, keyFunctionOk, 0},
        {"Miscellaneous' OK", Gap::UploadRefused, 14, nullptr, 11, miscellaneousOk, 0},
        {"5-Tone Status' OK", Gap::FileWithout, kStatusTags, "TAG of No. 0", 29, fiveToneStatusOk,
         kFiveToneStatus},
        {"CH 1's CH Info cell", Gap::UploadRefused, 33, nullptr, 1, channelInformationCell, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.way << (c.gap == Gap::FileWithout ? ", file without " : ", refused ") << c.id);
        ASSERT_NO_FATAL_FAILURE(MakeGap(c.gap, c.id));
        const std::vector<std::uint8_t> blank = DocumentBlock(c.id);
        const std::vector<std::uint8_t> radioBlock = RadioBlock(c.id);
        const std::vector<std::uint8_t> alsoBefore = c.alsoSet != 0 ? DocumentBlock(c.alsoSet) : blank;
        const std::size_t shown = messageBoxes.Records().size();
        if (c.names != nullptr)
            messageBoxes.Answer(IDOK);

        c.change();
        ASSERT_EQ(messageBoxes.Records().size(), shown + (c.names != nullptr ? 1 : 0)); // told once
        if (c.names != nullptr) {
            EXPECT_EQ(messageBoxes.Last().text,
                      std::string(c.gap == Gap::FileWithout
                                      ? "The data file these data were opened from lacks these settings"
                                      : "The radio did not give these settings to the Upload") +
                          ", so the data do not hold them and what was set for them was not kept: " +
                          c.names + "\nUpload from the radio to change them.");
        }
        EXPECT_EQ(DocumentBlock(c.id), blank);
        EXPECT_FALSE(Doc()->GetWorkingImage()->Holds(c.id));
        EXPECT_FALSE(Doc()->GetWorkingImage()->selected.Has(c.id));
        EXPECT_EQ(c.alsoSet != 0 ? DocumentBlock(c.alsoSet) : blank, alsoBefore);
        const std::vector<std::uint8_t> kept = alsoBefore;

        SaveAndReopen("edited.h730");
        EXPECT_FALSE(Doc()->GetWorkingImage()->Holds(c.id)); // the saved file holds no such block
        if (c.alsoSet != 0) {
            EXPECT_EQ(DocumentBlock(c.alsoSet), kept);
        }
        ASSERT_NO_FATAL_FAILURE(DownloadCompleted());
        EXPECT_EQ(RadioBlock(c.id), radioBlock);
        ASSERT_NO_FATAL_FAILURE(SelectDownloadFromCopy(c.item));
        EXPECT_EQ(RadioBlock(c.id), radioBlock);
        simulator->Stop();
    }
}

// The settings no Upload reads are the data's own after an Upload and in
// the file saved after it: their screens' changes are taken without a word
// and saved, and Select Download of Direct CH writes the direct channels as
// the screen set them.
TEST_F(EditsOfBlocksNotHeldTest, TheSettingsNoUploadReadsAreEditedSavedAndWrittenAfterAnUpload) {
    constexpr std::uint16_t kDirectChannels = 19;
    constexpr std::uint16_t kDtmfPage = 67;
    constexpr int kDirectChItem = 9;
    constexpr int kGroup01Item = 1;     // after "Disable"
    constexpr int kThirdMemberItem = 3; // after "Disable": position 2, CH 3
    ASSERT_NO_FATAL_FAILURE(StartRadio(Radio([](SimulatedRadio& radio) {
        radio.Image()->bytes[kVariantKeypadOffset] = 1; // a radio with direct channels
        for (const std::uint16_t id : {kDirectChannels, kDtmfPage})
            std::memset(GetDataAddr(id, radio.Image()), 0xA5, g_DataTypeList.Find(id)->size);
    })));
    ASSERT_NO_FATAL_FAILURE(UploadCompleted());
    ASSERT_NO_FATAL_FAILURE(SaveAndReopen("after_upload.h730"));
    const std::vector<std::uint8_t> pageBefore = DocumentBlock(kDtmfPage);
    const std::size_t shown = messageBoxes.Records().size();

    modal.Expect(CDtmfPageDlg::IDD, [](CDialog& d) {
        UserInput::Type(d.GetDlgItem(CDtmfPageDlg::kFirstCode), "123");
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    Command(ID_SIGNALING_DTMF_PAGE);
    modal.Expect(CDirectCHDlg::IDD, [](CDialog& d) {
        auto& direct = dynamic_cast<CDirectCHDlg&>(d);
        UserInput::ChooseComboItem(&direct.GroupCombo(0), kGroup01Item);
        d.GotoDlgCtrl(&direct.ChannelCombo(0));
        UserInput::ProcessEvents();
        UserInput::ChooseComboItem(&direct.ChannelCombo(0), kThirdMemberItem);
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    Command(ID_COMMON_DIRECT_CH);
    EXPECT_EQ(messageBoxes.Records().size(), shown) << "nothing refused: " << messageBoxes.Last().text;
    const RadioDataImage* image = Doc()->GetWorkingImage();
    EXPECT_EQ(GetDirectChGroup(image, 0), 0u);
    EXPECT_EQ(GetDirectChChannel(image, 0), 2u);
    EXPECT_NE(DocumentBlock(kDtmfPage), pageBefore);
    const std::vector<std::uint8_t> direct = DocumentBlock(kDirectChannels);
    const std::vector<std::uint8_t> page = DocumentBlock(kDtmfPage);

    ASSERT_NO_FATAL_FAILURE(SaveAndReopen("edited.h730"));
    EXPECT_EQ(DocumentBlock(kDirectChannels), direct);
    EXPECT_EQ(DocumentBlock(kDtmfPage), page);
    ASSERT_NO_FATAL_FAILURE(SelectDownloadFromCopy(kDirectChItem));
    EXPECT_EQ(RadioBlock(kDirectChannels), direct);
}

// The settings no Upload reads are the user's: an Upload keeps what the
// opened file gave of them, whatever the radio holds there, and a save and
// Select Download's Direct CH carry that on. What the file lacked, or gave
// damaged, the document holds as a new document's since it opened (the
// question says so of a damaged block), and the Upload keeps that too.
TEST_F(EditsOfBlocksNotHeldTest, AnUploadKeepsTheSettingsItNeverReadsAsTheOpenedFileGaveThem) {
    constexpr std::uint16_t kDirectChannels = 19;
    constexpr std::uint16_t kFiveToneStatus = 187;
    constexpr int kDirectChItem = 9;
    const std::vector<std::uint16_t> unread = SettingsUploadNeverReads().Ids();
    const struct {
        const char* name;
        DataTypeSet lacking;   // left out of the file
        std::uint16_t damaged; // a block the file gives cut short (0: none)
        const char* question;  // the damaged-file question ("": none)
    } cases[] = {
        {"a file holding all of them", {}, 0, ""},
        {"a file lacking the direct channels and DTMF Page", {kDirectChannels, 67}, 0, ""},
        {"a file giving 5-Tone Status cut short",
         {},
         kFiveToneStatus,
         "The data file is damaged: 1 data block(s) could not be read whole.\nSettings no radio gives, so "
         "instead of staying blank they take a new document's values, which are saved; a Download leaves the "
         "radio its own of them (Select Download writes Direct CH, DTMF Page and 5-Tone Status): ID "
         "00BB\nOpen the file anyway?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file: the data as they stand, with values of its own in each of those settings.
        RadioImageHolder file = Doc()->MakeWorkingCopy();
        for (const std::uint16_t id : unread) {
            std::uint8_t* block = GetDataAddr(id, file.Image());
            for (std::size_t i = 0; i < g_DataTypeList.Find(id)->size; ++i)
                block[i] = static_cast<std::uint8_t>(id * 7 + i * 13 + 1);
            if (c.lacking.Has(id))
                file.Image()->selected.Remove(id);
        }
        const std::string path = dir.File("own.K482");
        ASSERT_EQ(WriteDocumentDataFile(path, file.Image()), 1);
        if (c.damaged != 0) {
            std::string text = TempDir::Read(path);
            const std::size_t header = text.find(FormatString(":%04X\r\n", c.damaged));
            ASSERT_NE(header, std::string::npos);
            const std::size_t second = text.find("\r\n", text.find("\r\n", header) + 2) + 2;
            text.erase(second, text.find("\r\n", second) + 2 - second);
            dir.Write("own.K482", text);
        }
        RadioImageHolder newDocument;
        ASSERT_EQ(ReadDocumentDataFile(GetModuleFolder() +
                                           GetDefaultDataFileName(GetBandVariantId(file.Image()), 1),
                                       newDocument.Image()),
                  1);
        std::map<std::uint16_t, std::vector<std::uint8_t>> expected;
        for (const std::uint16_t id : unread) {
            const bool own = !c.lacking.Has(id) && id != c.damaged;
            const std::uint8_t* block = GetDataAddr(id, own ? file.Image() : newDocument.Image());
            expected[id].assign(block, block + g_DataTypeList.Find(id)->size);
        }
        const bool asked = *c.question != '\0';
        const std::size_t shown = messageBoxes.Records().size();
        if (asked)
            messageBoxes.Answer(IDYES);
        ASSERT_EQ(Doc()->OpenDataFile(path, 0), 1);
        ASSERT_EQ(messageBoxes.Records().size(), shown + (asked ? 1 : 0));
        if (asked) {
            EXPECT_EQ(messageBoxes.Last().text, c.question);
        }
        ASSERT_NO_FATAL_FAILURE(StartRadio(Radio([&](SimulatedRadio& radio) {
            radio.Image()->bytes[kVariantKeypadOffset] = 1; // a radio with direct channels
            for (const std::uint16_t id : unread)
                std::memset(GetDataAddr(id, radio.Image()), 0xA5, g_DataTypeList.Find(id)->size);
        })));

        ASSERT_NO_FATAL_FAILURE(UploadCompleted());
        for (const std::uint16_t id : unread) {
            EXPECT_EQ(DocumentBlock(id), expected[id]) << id;
            EXPECT_TRUE(Doc()->GetWorkingImage()->Holds(id)) << id;
            EXPECT_TRUE(Doc()->GetWorkingImage()->selected.Has(id)) << id;
        }
        ASSERT_NO_FATAL_FAILURE(SaveAndReopen("after_upload.h730"));
        for (const std::uint16_t id : unread)
            EXPECT_EQ(DocumentBlock(id), expected[id]) << id << " saved";
        ASSERT_NO_FATAL_FAILURE(SelectDownloadFromCopy(kDirectChItem));
        EXPECT_EQ(RadioBlock(kDirectChannels), expected[kDirectChannels]);
        simulator->Stop();
    }
}

// The box comes only when an OK changed a block the data do not hold: an
// OK that changes nothing tells nothing, and neither does one that changes
// only settings the data hold, which are kept.
TEST_F(EditsOfBlocksNotHeldTest, AnOkThatLeavesABlockNotHeldAsItWasTellsNothing) {
    const auto miscellaneousOk = [this](int control) {
        modal.Expect(CMiscDlg::IDD, [control](CDialog& d) {
            ChooseAnother(dynamic_cast<CMiscDlg&>(d).Page1()->GetDlgItem(control));
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        Command(ID_COMMON_MISCELLANEOUS);
    };
    const struct {
        const char* way;
        Gap gap;
        std::uint16_t id;
        std::function<void()> ok;
        std::uint16_t changed; // the held type the OK changes (0: none)
    } cases[] = {
        {"Key Function's OK without a change", Gap::UploadRefused, 17,
         [this] {
             modal.Expect(CKeyFunctionDlg::IDD, [](CDialog& d) { UserInput::Click(d.GetDlgItem(IDOK)); });
             Command(ID_COMMON_KEY_FUNCTION);
         },
         0},
        {"Miscellaneous' OK with only the Beep Level changed", Gap::UploadRefused, 14,
         [&] { miscellaneousOk(CMiscPage1Dlg::kBeepLevel); }, kSetMode},
        // Without the password Radio to Radio Clone shows its own value and
        // cannot be chosen; OK leaves it and takes the rest.
        {"Miscellaneous' OK with only the Key Beep changed, on a file without the password", Gap::FileWithout,
         kPassword, [&] { miscellaneousOk(IDC_MISC_PAGE1_KEY_BEEP); }, kCommon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        ASSERT_NO_FATAL_FAILURE(MakeGap(c.gap, c.id));
        const std::vector<std::uint8_t> blank = DocumentBlock(c.id);
        const std::vector<std::uint8_t> held = c.changed != 0 ? DocumentBlock(c.changed) : blank;
        const std::size_t shown = messageBoxes.Records().size();

        c.ok();
        EXPECT_EQ(messageBoxes.Records().size(), shown);
        EXPECT_EQ(DocumentBlock(c.id), blank);
        EXPECT_FALSE(Doc()->GetWorkingImage()->Holds(c.id));
        if (c.changed != 0) {
            EXPECT_NE(DocumentBlock(c.changed), held);
            EXPECT_TRUE(Doc()->GetWorkingImage()->selected.Has(c.changed));
        }
        simulator->Stop();
    }
}

} // namespace
