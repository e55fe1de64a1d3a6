// Every window, pane and page of the program as a user works it with the
// mouse: a press at the centre of every visible, enabled control reaches
// that control, never a group box or another widget lying over it. The
// settings screens of every registered command, the main window in each
// arrangement of its panes, Channel Information from the channel grid's CH
// Info cell and from the group list's Info cell, and the cell popups of the
// channel grid and the LTR group grid, on a new document of each radio
// variant with channel 1 switched on.
//
// Judged by a person's reach (ControlReachScan.h): a tab control at its
// tabs, since its page lies over the rest of it; a window the user can size
// as large as a large screen lets it grow, so that nothing it scrolls over
// is out of view; a control in a pane folded to nothing is not looked at,
// since no part of it shows.
#include "MainWindowFixture.h"

#include "app/commands/SettingsCommands.h"
#include "app/frame/CHestaraView.h"
#include "channels/cells/ChannelCellColumns.h"
#include "channels/ltr/CChannelSetting_LTRGrp.h"
#include "channels/ltr/LtrGridTable.h"
#include "channels/ltr/LtrGroupRowSet.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "groups/CZoneList.h"
#include "groups/ZoneListColumns.h"
#include "main/ControlReachScan.h"

namespace {

constexpr int kChannel = 0; // CH No. 1, switched on

// A channel grid cell whose popup a user opens with Enter, on channel 1
// with a field set first where the cell offers its popup only then.
struct PopupCell {
    const char* what;
    int column;
    const DirectField* field; // null: the new channel offers it as it is
    std::uint32_t value;
};
const PopupCell kPopupCells[] = {
    {"Scan Group", ChannelColumn::kScanGroup, nullptr, 0},
    {"VOX", ChannelColumn::kVox, nullptr, 0},
    {"Privacy", ChannelColumn::kPrivacy, nullptr, 0},
    {"Emergency System", ChannelColumn::kEmergencySystem, nullptr, 0},
    {"TOT", ChannelColumn::kTot, nullptr, 0},
    {"ANI", ChannelColumn::kAni, nullptr, 0},
    {"PRXS", ChannelColumn::kPrxs, nullptr, 0},
    {"Sub Audio (Dec)", ChannelColumn::kSubAudioDec, &kField_ChannelSubAudioDecType, 1},
    {"Signaling No.", ChannelColumn::kSignalingNo, &kField_ChannelSignalingType, 1},
    {"Announce No.", ChannelColumn::kAnnounceNo, &kField_ChannelAnnounceType, 2},
};

// The LTR group grid's own popups, on its first row.
struct LtrPopupCell {
    const char* what;
    int column;
};
const LtrPopupCell kLtrPopupCells[] = {
    {"LTR ID", LtrGroupRowSet::kIdRx},
    {"LTR ANI", LtrGroupRowSet::kAni},
    {"LTR Encryption", LtrGroupRowSet::kEncr},
};

// A screen as large as users have: a window the user can size is looked at
// as large as it grows up to that, so that what it scrolls over is in view.
constexpr int kLargeWidth = 1920;
constexpr int kLargeHeight = 1200;

void ShowLarge(CWnd& window) {
    window.MoveWindow(0, 0, kLargeWidth, kLargeHeight);
    UserInput::ProcessEvents();
}

class EveryControlReachedTest : public MainWindowFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The dialog the action opens, looked at and cancelled.
    void LookAtDialog(const std::string& what, const std::function<void()>& open) {
        const int handled = modal.Handled();
        modal.ExpectAny([&](CDialog& dialog) {
            UserInput::ProcessEvents();
            if (dialog.GetStyle() & WS_THICKFRAME)
                ShowLarge(dialog);
            scan.Scan(dialog.GetWidget(), what + " (" + dialog.GetWindowText() + ")");
            dialog.EndDialog(IDCANCEL);
        });
        open();
        UserInput::ProcessEvents();
        EXPECT_EQ(modal.Handled(), handled + 1) << what << " opened no window";
    }

    // Channel Information from the channel grid's CH Info cell and from the
    // group list's Info cell (Space on each), then, with channel 1 made
    // digital (which enables the page's digital settings on a digital
    // radio), once more and the Contact No. popup of a digital channel.
    void LookAtChannelInformation() {
        const auto fromChInfoCell = [&] {
            CVSFlexGrid* grid = Channels()->Grid();
            PressSpaceOn(grid, kChannel + grid->GetFixedRows(), ChannelColumn::kInfo);
        };
        LookAtDialog("CH Info cell", fromChInfoCell);
        auto* groups = dynamic_cast<CZoneList*>(g_MainView->GetPaneSlot(PaneSlot::ZoneSide));
        ASSERT_NE(groups, nullptr);
        LookAtDialog("group list's Info cell", [&] {
            PressSpaceOn(groups->Grid(), kZoneListFixedRows + kChannel, kZoneListInfoColumn);
        });
        SetChannelDigAna(Doc()->GetWorkingImage(), kChannel, 0);
        SetChannelDigAnaBit1(Doc()->GetWorkingImage(), kChannel, 0);
        g_MainView->UpdateAllPanes();
        LookAtDialog("CH Info cell of a digital channel", fromChInfoCell);
        LookAtDialog("Contact No. popup", [&] { EnterOnChannel1(ChannelColumn::kContactNo); });
    }

    void LookAtPopups() {
        ASSERT_EQ(std::size(kPopupCells), 10u);
        for (const PopupCell& cell : kPopupCells) {
            if (cell.field != nullptr) {
                WriteStoredField(*cell.field, Doc()->GetWorkingImage()->bytes, cell.value, kChannel);
                g_MainView->UpdateAllPanes(); // the panes are made anew
            }
            LookAtDialog(std::string(cell.what) + " popup", [&] { EnterOnChannel1(cell.column); });
        }
    }

    // With group 01 an LTR group (the last arrangement), its LTR Group tab
    // chosen.
    void LookAtLtrGroupPopups() {
        ASSERT_NE(Selector(), nullptr);
        UserInput::ChooseTab(&Selector()->Tabs(), 1);
        CChannelSetting_LTRGrp* pane = nullptr;
        ASSERT_TRUE(UserInput::WaitUntil([&] {
            pane = dynamic_cast<CChannelSetting_LTRGrp*>(frame->GetCell(kCellListLeft)->GetPane());
            return pane != nullptr;
        }));
        ASSERT_EQ(std::size(kLtrPopupCells), 3u);
        for (const LtrPopupCell& cell : kLtrPopupCells)
            LookAtDialog(std::string(cell.what) + " popup", [&] {
                FocusCell(pane->Grid(), kLtrGridFixedRows, cell.column);
                UserInput::Key(Qt::Key_Return);
            });
    }

    void EnterOnChannel1(int column) {
        CVSFlexGrid* grid = Channels()->Grid();
        FocusCell(grid, kChannel + grid->GetFixedRows(), column);
        UserInput::Key(Qt::Key_Return);
    }
    static void FocusCell(CVSFlexGrid* grid, long row, long column) {
        UserInput::Focus(grid);
        grid->SetRow(row);
        grid->SetCol(column);
        UserInput::ProcessEvents();
    }
    static void PressSpaceOn(CVSFlexGrid* grid, long row, long column) {
        FocusCell(grid, row, column);
        UserInput::Key(Qt::Key_Space);
    }

    ControlReachScan scan;
};

TEST_P(EveryControlReachedTest, APressAtTheCentreOfEveryControlReachesIt) {
    ASSERT_TRUE(Start({dir.File(GetParam())}));
    SwitchChannel1On();
    int screens = 0;
    for (const UINT command : RegisteredScreenCommands()) {
        LookAtDialog("command " + std::to_string(command),
                     [&] { RunSettingsCommand(command, *Doc(), frame); });
        ++screens;
    }
    EXPECT_GE(screens, 35) << "every settings screen is registered";
    ShowLarge(*frame);
    LookAtPopups();
    LookAtChannelInformation();
    ForEachArrangement([&](const std::string& arrangement) { scan.Scan(frame->GetWidget(), arrangement); });
    LookAtLtrGroupPopups();

    EXPECT_GE(scan.Looked(), 700) << "the controls of every window were looked at";
    std::string findings;
    for (const std::string& finding : scan.Findings())
        findings += "\n  " + finding;
    EXPECT_TRUE(findings.empty()) << "controls a press at their centre misses:" << findings;
}

// The new document of each radio variant: a digital radio's channel
// enables the page's digital settings.
INSTANTIATE_TEST_SUITE_P(NewDocuments, EveryControlReachedTest,
                         ::testing::Values("default_kpr480v.h730", "default_kpr480ua.h730",
                                           "default_kpr480ud.h730"),
                         [](const auto& info) {
                             const std::string file = info.param;
                             return file.substr(file.find('_') + 1, file.find('.') - file.find('_') - 1);
                         });

} // namespace
