// A refused edit is told in the words of the window where it was made; a
// setting worked out from what the data lack (the band, Max CH, the Pri-1
// channel) is named beside what it depends on, not as lacking itself; and a
// paste refused because the data it was copied from lacked a block says so,
// rather than that the data open lack it. Way by way, on files that lack a
// block: the box's whole text, the only box, and nothing of the edit kept.
#include "AppFixture.h"
#include "MixedChannelsFile.h"
#include "RealMainPanes.h"
#include "SelectChannelRows.h"

#include "app/commands/SettingsCommands.h"
#include "channels/cells/ChannelCellColumns.h"
#include "channels/pane/ChannelList.h"
#include "data/digital/ContactRecords.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/signalling/FiveToneFields.h"
#include "data/fields/signalling/Sdl1200CallFields.h"
#include "data/radio/RadioBand.h"
#include "digital/DigitalScreens.h"
#include "groups/CZoneInfoDlg.h"
#include "signalling/C2ToneSettingDlg.h"
#include "signalling/SignallingScreens.h"
#include "signalling/TwoToneListCells.h"
#include "signalling/fivetone/C5ToneStatusDlg.h"
#include "signalling/fivetone/C5ToneStatusPage1Dlg.h"
#include "signalling/fivetone/C5ToneSystemView2.h"
#include "signalling/fivetone/C5ToneTableDlg.h"
#include "signalling/sdl1200/CSDL1200CallDlg.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/floating/C5ToneSystemView4.h"
#include "ui/floating/CDialogDmy.h"
#include "ui/floating/CHelpFrameWnd.h"
#include "ui/screens/ScreenRegistry.h"

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t kChannels1To32 = 33;
constexpr std::uint16_t kChannels33To64 = 34;
constexpr std::uint16_t kFiveToneStatusTags = 138; // the names of the first 52 statuses
constexpr std::uint16_t kFiveToneTable = 74;
constexpr long kUser1Column = 14; // of the 5-Tone Table's grid, whose row 1 is tone 0
constexpr int kCopiedChannel = 4; // CH 5, in the block the source lacks
constexpr int kTarget = 1;        // CH 2

constexpr std::uint16_t kRadioInfoBlock = 5; // Max CH and the band among it
constexpr std::uint16_t kCommon = 14;        // the groups' channel selection among it
constexpr std::uint16_t kTwoToneCommon = 69; // its decode precision among them

const std::string kFileLacks =
    "The data file these data were opened from lacks these settings, so the data do not hold them and what "
    "was set for them was not kept: ";
const std::string kFileLacksWhatTheyDependOn =
    "The data file these data were opened from lacks what these settings depend on, so what was set for them "
    "was not kept: ";
const std::string kUploadAdvice = "\nUpload from the radio to change them.";
const std::string kCopiedLacked =
    "What was pasted was copied from data that lack these settings, so what was set for them was not kept: ";
const std::string kCopiedLackedWhatTheyDependOn =
    "What was pasted was copied from data that lack what these "
    "settings depend on, so what was set for them was not kept: ";
const std::string kCopyAdvice = "\nCopy it from data that hold them.";

// The first grid of a pane of a floating screen.
CVSFlexGrid* PaneGrid(CDialogDmy& screen, int pane) {
    CWnd* view = screen.Frame().GetPaneView(pane);
    for (CWnd* child = view != nullptr ? view->GetWindow(GW_CHILD) : nullptr; child != nullptr;
         child = child->GetWindow(GW_HWNDNEXT))
        if (auto* grid = dynamic_cast<CVSFlexGrid*>(child))
            return grid;
    return nullptr;
}

class RefusalWordsTest;
using Step = std::function<void(RefusalWordsTest&)>;

class RefusalWordsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
        ASSERT_TRUE(RegisterScreen(FiveToneStatusScreen()));
        ASSERT_TRUE(RegisterScreen(FiveToneTableScreen()));
        ASSERT_TRUE(Start({File(0)}));
        frame->MoveWindow(0, 0, 1400, 820);
        UserInput::ProcessEvents();
    }
    void TearDown() override {
        UnregisterScreen(ID_SIGNALING_5_TONE_STATUS);
        UnregisterScreen(ID_SIGNALING_5_TONE_TABLE);
        AppFixture::TearDown();
    }

    // 40 mixed channels, CH 1-10 in group 01; the file lacks the type given
    // (0: none).
    std::string File(std::uint16_t lacking) { return WriteMixedChannelsFileLacking(dir, lacking, {{0, 10}}); }
    void Open(std::uint16_t lacking) { OpenFile(File(lacking)); }

    void Command(UINT id) {
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        UserInput::ProcessEvents();
    }
    ChannelList* Channels() {
        return dynamic_cast<ChannelList*>(g_MainView->GetPaneSlot(PaneSlot::ChannelSide));
    }

    // ---- the ways ----
    static Step CopyThenPaste(UINT copy, UINT paste, int column, std::uint16_t lacking = kChannels1To32) {
        return [copy, paste, column, lacking](RefusalWordsTest& t) {
            t.Open(lacking);
            SelectChannelRows(t.Channels()->Grid(), {kCopiedChannel}, column);
            t.Command(copy);
            t.Open(0);
            SelectChannelRows(t.Channels()->Grid(), {kTarget}, column);
            t.Command(paste);
        };
    }
    // A key or menu command on CH 2's cell of the channel grid, on data
    // lacking the block.
    static Step OnChannelCell(std::uint16_t lacking, int column, std::function<void(RefusalWordsTest&)> act) {
        return [lacking, column, act](RefusalWordsTest& t) {
            t.Open(lacking);
            SelectChannelRows(t.Channels()->Grid(), {kTarget}, column);
            act(t);
        };
    }
    static void ChNew(RefusalWordsTest& t) { t.Command(ID_EDIT_CH_NEW); }
    // CH 21 given to group 01, the group shown.
    static void AssignCh21(RefusalWordsTest& t) {
        t.Open(kCommon);
        SelectChannelRows(t.Channels()->Grid(), {20});
        t.Command(ID_EDIT_ASSIGN_TO_CURRENT_GROUP);
    }
    // A radio of 64 channels for the home market, CH 3 and CH 4 wide, on
    // data lacking CH 33-64: a frequency in the narrowband range pasted.
    static void PasteIntoCh3Ch4Ch41(RefusalWordsTest& t) {
        t.OpenFile(
            WriteMixedChannelsFileLacking(t.dir, kChannels33To64, {{0, 10}}, [](RadioDataImage* image) {
                SetRadioInfoMaxCh(image, 64);
                SetDestinationCode(image, 0);
                for (const std::uint32_t channel : {2u, 3u})
                    WriteStoredField(kField_ChannelWn, image->bytes, 0, channel);
            }));
        SelectChannelRows(t.Channels()->Grid(), {2, 3, 40}, ChannelColumn::kRxFrequency);
        ASSERT_TRUE(CopyTextToClipboard(t.Channels(), "155.5"));
        t.Command(ID_EDIT_PASTE);
    }
    // Group 01 made an LTR group in the group information pane.
    static void GroupMadeLtr(RefusalWordsTest& t) {
        t.Open(kCommon);
        auto* pane = dynamic_cast<CZoneInfoDlg*>(g_MainView->GetPaneSlot(PaneSlot::ZoneInformation));
        ASSERT_NE(pane, nullptr);
        CComboBox* kinds = static_cast<CComboBox*>(pane->GetDlgItem(kZoneKindCombo));
        UserInput::ChooseComboItem(kinds, kinds->FindStringExact(-1, "LTR"));
        UserInput::ProcessEvents();
    }
    // A name typed for the first status on data lacking its tag's block.
    static void FiveToneStatusOk(RefusalWordsTest& t) {
        t.Open(kFiveToneStatusTags);
        t.modal.Expect<C5ToneStatusDlg>([](C5ToneStatusDlg& screen) {
            UserInput::Type(screen.Page(0)->GetDlgItem(C5ToneStatusPage1Dlg::kFirstEdit), "BUSY");
            UserInput::Click(screen.GetDlgItem(IDOK));
        });
        RunSettingsCommand(ID_SIGNALING_5_TONE_STATUS, *t.Doc(), t.frame);
    }
    // A screen of its own for the step, opened on data lacking the block;
    // the action sets its fields, then OK.
    template <class Screen>
    static Step ScreenOk(ScreenDescriptor (*describe)(), std::uint16_t lacking,
                         std::function<void(Screen&)> set) {
        return [describe, lacking, set](RefusalWordsTest& t) {
            const ScreenDescriptor screen = describe();
            const bool registered = RegisterScreen(screen);
            t.Open(lacking);
            t.modal.Expect<Screen>([set](Screen& dialog) {
                set(dialog);
                UserInput::Click(dialog.GetDlgItem(IDOK));
            });
            RunSettingsCommand(screen.command, *t.Doc(), t.frame);
            if (registered)
                UnregisterScreen(screen.command);
        };
    }
    // A user tone typed into the grid on data lacking the table.
    static void FiveToneTableOk(RefusalWordsTest& t) {
        t.Open(kFiveToneTable);
        t.modal.Expect<C5ToneTableDlg>([](C5ToneTableDlg& screen) {
            CVSFlexGrid* grid = screen.Grid();
            UserInput::Focus(grid);
            grid->SetRow(1);
            grid->SetCol(kUser1Column);
            UserInput::Key(Qt::Key_Return);
            UserInput::TypeAtCaret("1000");
            UserInput::Key(Qt::Key_Return);
            UserInput::Click(screen.GetDlgItem(IDOK));
        });
        RunSettingsCommand(ID_SIGNALING_5_TONE_TABLE, *t.Doc(), t.frame);
    }

    RealMainPanes panes{MainPaneRole::ZoneInformation, MainPaneRole::ChannelList, MainPaneRole::ZoneList};
};

TEST_F(RefusalWordsTest, EachWayNamesWhatItRefusedAsItsWindowShowsItAndWhereTheBlankCameFrom) {
    using T = RefusalWordsTest;
    const struct {
        const char* way;
        Step make;
        std::string told;
    } ways[] = {
        {"Edit > CH Copy on data lacking CH 5's record, CH Paste on CH 2 of data holding it",
         CopyThenPaste(ID_EDIT_CH_COPY, ID_EDIT_CH_PASTE, ChannelColumn::kChNo),
         kCopiedLacked + "CH 2" + kCopyAdvice},
        {"Edit > Copy of CH 5's row there, Edit > Paste on CH 2's row",
         CopyThenPaste(ID_EDIT_COPY, ID_EDIT_PASTE, ChannelColumn::kChNo),
         kCopiedLacked + "CH 2" + kCopyAdvice},
        {"Edit > Copy of CH 5's row on data lacking the radio information, Edit > Paste on CH 2's row",
         CopyThenPaste(ID_EDIT_COPY, ID_EDIT_PASTE, ChannelColumn::kChNo, kRadioInfoBlock),
         kCopiedLackedWhatTheyDependOn + "CH 2 (depends on Radio Information)" + kCopyAdvice},
        // What a menu command reads beside the channels it names is named
        // as the command.
        {"Edit > CH New on CH 2 of data lacking the radio information",
         OnChannelCell(kRadioInfoBlock, ChannelColumn::kChNo, T::ChNew),
         kFileLacksWhatTheyDependOn + "CH New (depends on Radio Information)" + kUploadAdvice},
        {"Group 01's Status made LTR on data lacking the groups' selection", T::GroupMadeLtr,
         kFileLacks + "Status of group 01" + kUploadAdvice},
        {"5-Tone Status' OK of a name whose tag the data lack", T::FiveToneStatusOk,
         kFileLacks + "TAG of No. 0" + kUploadAdvice},
        {"5-Tone Table's OK of a tone typed into its grid", T::FiveToneTableOk,
         kFileLacks + "USER1 of No. 0" + kUploadAdvice},
        // The band rules' blocks: FrequencyEntryOnLackingDataTest.
        // Its tones are checked against its decode precision.
        {"2-Tone Setting's OK of tone 0 typed on data lacking its common settings",
         T::ScreenOk<C2ToneSettingDlg>(TwoToneSettingScreen, kTwoToneCommon,
                                       [](C2ToneSettingDlg& d) {
                                           UserInput::Type(d.GetDlgItem(C2ToneSettingDlg::kFirstTone),
                                                           "1000");
                                       }),
         kFileLacksWhatTheyDependOn + "Frequency (Hz) (depends on 2-Tone Decode Precision)" + kUploadAdvice},
        {"Edit > Assign to Current Group of CH 21 on data lacking the groups' selection", T::AssignCh21,
         kFileLacksWhatTheyDependOn + "List of group 01 (depends on Pri-1 CH)" + kUploadAdvice},
        // No narrowband caution comes first for CH 3 and CH 4.
        {"Edit > Paste of a frequency into RX of CH 3, CH 4 and CH 41, whose record the data lack",
         T::PasteIntoCh3Ch4Ch41, kFileLacks + "Frequency RX of CH 41" + kUploadAdvice},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        messageBoxes.Answer(IDOK);
        way.make(*this);
        UserInput::ProcessEvents();
        ASSERT_FALSE(messageBoxes.Records().empty());
        EXPECT_EQ(messageBoxes.Last().text, way.told);
        EXPECT_FALSE(Doc()->IsModified()) << "the edit was kept";
    }
}

// A screen that stores its list's names at OK names each name cell it
// stores, never the block the names lie in: on data lacking the block of
// the first two entries' names, a name typed into the first, OK. (The
// second, shown blank, is stored at OK too.)
TEST_F(RefusalWordsTest, AScreenNamesEachNameItStoresAtOkNeverTheirBlock) {
    constexpr std::uint16_t kTags1089To1152 = 127; // the 5-tone encode list's names
    constexpr std::uint16_t kTags1153To1216 = 128; // the SDL1200 calls' names
    constexpr std::uint16_t kTags1281To1344 = 130; // the contacts' names
    constexpr long kContactTagColumn = 1;
    const struct {
        const char* screen;
        ScreenDescriptor (*describe)();
        void (*registerViews)(); // a floating screen's, else null
        std::uint16_t lacking;
        std::function<void(RadioDataImage*)> nameTwo;
        int pane; // the floating screen's pane of the list
        long row;
        long column;
        const char* typed; // the words of the cell typed into
    } screens[] = {
        {"5-Tone System", FiveToneSystemScreen, RegisterFiveToneSystemViews, kTags1089To1152,
         [](RadioDataImage* image) {
             for (int n = 0; n < 2; ++n) {
                 const int tag = C5ToneSystemView2::kFirstDefaultTag + n;
                 SetFiveToneEncTagIndex(image, n, static_cast<std::uint32_t>(tag));
                 SetTwoToneTagName(image, tag, "ENC" + std::to_string(n + 1));
             }
         },
         1, 2, 1, "5-Tone Encode TAG of Enc No. 1"},
        {"SDL1200 Call", Sdl1200CallScreen, nullptr, kTags1153To1216,
         [](RadioDataImage* image) {
             for (int n = 0; n < 2; ++n) {
                 SetSdl1200CallVacant(image, n, 0);
                 EnsureSdl1200CallNameTag(image, n);
                 SetSdl1200CallName(image, n, "CALL" + std::to_string(n + 1));
             }
         },
         0, CSDL1200CallDlg::kFixedRows, sdl1200call::kTagColumn, "TAG of Call No. 1"},
        {"Contact List", ContactListScreen, RegisterContactListViews, kTags1281To1344,
         [](RadioDataImage* image) {
             for (int row = 1; row <= 2; ++row) {
                 StoreContactTxIdType(image, row, 0);
                 StoreContactName(image, row, "CONT" + std::to_string(row));
             }
         },
         1, 1, kContactTagColumn, "TAG of No. 1"},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.screen);
        const ScreenDescriptor descriptor = screen.describe();
        const bool registered = RegisterScreen(descriptor);
        if (screen.registerViews != nullptr)
            screen.registerViews();
        OpenFile(WriteMixedChannelsFileLacking(dir, screen.lacking, {{0, 10}}, screen.nameTwo));
        const auto typeAndOk = [&screen](CVSFlexGrid* grid, CWnd* ok) {
            ASSERT_NE(grid, nullptr);
            UserInput::Focus(grid);
            grid->SetRow(screen.row);
            grid->SetCol(screen.column);
            UserInput::TypeAtCaret("N");
            UserInput::TypeAtCaret("EW");
            UserInput::Key(Qt::Key_Return);
            UserInput::Click(ok);
        };
        if (screen.registerViews != nullptr)
            modal.Expect(CDialogDmy::IDD, [&](CDialog& dialog) {
                auto& floating = static_cast<CDialogDmy&>(dialog);
                typeAndOk(PaneGrid(floating, screen.pane),
                          floating.Frame().GetPaneView(3)->GetDlgItem(C5ToneSystemView4::kOkButton));
            });
        else
            modal.Expect<CSDL1200CallDlg>(
                [&](CSDL1200CallDlg& dialog) { typeAndOk(dialog.Grid(), dialog.GetDlgItem(IDOK)); });
        messageBoxes.Answer(IDOK);
        RunSettingsCommand(descriptor.command, *Doc(), frame);
        if (registered)
            UnregisterScreen(descriptor.command);
        ASSERT_FALSE(messageBoxes.Records().empty());
        const std::string told = messageBoxes.Last().text;
        EXPECT_EQ(told.rfind(kFileLacks + screen.typed, 0), 0u) << told;
        EXPECT_EQ(told.find("(ID "), std::string::npos) << told;
        EXPECT_FALSE(Doc()->IsModified()) << "the edit was kept";
    }
}

} // namespace
