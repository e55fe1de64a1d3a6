// A refused edit is told in the words of the window where it was made, and
// a paste refused because the data it was copied from lacked a block says
// so, rather than that the data open lack it. Way by way, on files that
// lack a block: the box's whole text, and nothing of the edit kept.
#include "AppFixture.h"
#include "MixedChannelsFile.h"
#include "RealMainPanes.h"
#include "SelectChannelRows.h"

#include "app/commands/SettingsCommands.h"
#include "channels/cells/ChannelCellColumns.h"
#include "channels/pane/ChannelList.h"
#include "groups/CZoneInfoDlg.h"
#include "signalling/SignallingScreens.h"
#include "signalling/fivetone/C5ToneStatusDlg.h"
#include "signalling/fivetone/C5ToneStatusPage1Dlg.h"
#include "signalling/fivetone/C5ToneTableDlg.h"
#include "ui/screens/ScreenRegistry.h"

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t kChannels1To32 = 33;
constexpr std::uint16_t kFiveToneStatusTags = 138; // the names of the first 52 statuses
constexpr std::uint16_t kFiveToneTable = 74;
constexpr long kUser1Column = 14; // of the 5-Tone Table's grid, whose row 1 is tone 0
constexpr int kCopiedChannel = 4; // CH 5, in the block the source lacks
constexpr int kTarget = 1;        // CH 2

constexpr std::uint16_t kRadioInfoBlock = 5; // Max CH and the band among it
constexpr std::uint16_t kCommon = 14;        // the groups' channel selection among it

const std::string kFileLacks =
    "The data file these data were opened from lacks these settings, so the data do not hold them and what "
    "was set for them was not kept: ";
const std::string kUploadAdvice = "\nUpload from the radio to change them.";
const std::string kCopiedLacked =
    "What was pasted was copied from data that lack these settings, so what was set for them was not kept: ";
const std::string kCopyAdvice = "\nCopy it from data that hold them.";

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
    static Step CopyThenPaste(UINT copy, UINT paste, int column) {
        return [copy, paste, column](RefusalWordsTest& t) {
            t.Open(kChannels1To32);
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
        // What a menu command reads beside the channels it names is named
        // as the command.
        {"Edit > CH New on CH 2 of data lacking the radio information",
         OnChannelCell(kRadioInfoBlock, ChannelColumn::kChNo, T::ChNew),
         kFileLacks + "CH New" + kUploadAdvice},
        {"Group 01's Status made LTR on data lacking the groups' selection", T::GroupMadeLtr,
         kFileLacks + "Status of group 01" + kUploadAdvice},
        {"5-Tone Status' OK of a name whose tag the data lack", T::FiveToneStatusOk,
         kFileLacks + "TAG of No. 0" + kUploadAdvice},
        {"5-Tone Table's OK of a tone typed into its grid", T::FiveToneTableOk,
         kFileLacks + "USER1 of No. 0" + kUploadAdvice},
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

} // namespace
