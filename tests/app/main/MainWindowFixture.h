#pragma once
// HS730 started in the test's process with the program's screens and panes
// registered: channel 1 of a new document switched on as a user does it,
// and the main window shown in each arrangement of its middle row.
#include "AppFixture.h"

#include "ProgramScreensFixture.h"
#include "channels/pane/ChannelList.h"
#include "data/channels/ChannelDATA.h"
#include "groups/CZoneInfoDlg.h"
#include "groups/ltr/PaneSelectorDialog.h"
#include "resources/ResourceIds.h"
#include "ui/panes/HPaneSplitterView.h"

#include "support/GroupImage.h"

#include <QWidget>

#include <functional>
#include <string>

class MainWindowFixture : public AppFixture {
protected:
    // The kind of an LTR group, whose screens the selector strip offers.
    static constexpr int kLtrGroupKind = 1;

    void SetUp() override {
        AppFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
        RegisterProgramScreensOnce();
    }

    ChannelList* Channels() {
        auto* list = dynamic_cast<ChannelList*>(frame->GetCell(kCellListLeft)->GetPane());
        EXPECT_NE(list, nullptr);
        return list;
    }

    // The strip above the middle row whose tabs choose an LTR group's screens.
    PaneSelectorDialog* Selector() {
        return dynamic_cast<PaneSelectorDialog*>(
            frame->GetListSplitterView()->InnerFrame().RowView(0)->GetPane());
    }

    // Space on CH No. 1 in the channel grid, as a user starts a new radio.
    void SwitchChannel1On() {
        ChannelList* list = Channels();
        ASSERT_NE(list, nullptr);
        CVSFlexGrid* grid = list->Grid();
        grid->SetRow(2);
        grid->SetCol(0);
        grid->SetIsSelected(2, TRUE);
        grid->SetFocus();
        UserInput::ProcessEvents();
        UserInput::Key(Qt::Key_Space);
        UserInput::ProcessEvents();
        ASSERT_EQ(ChannelDATA(Doc()->GetWorkingImage(), 0, nullptr).IsInUse(), 1);
    }

    // The main window in each arrangement of its middle row, each looked at
    // under its name: the channel grid with the group list, the group list
    // with the channel information (View > Change Display Mode), and, with
    // group 01 made an LTR group of four channels, the screens of its
    // selector strip (a look at it chooses each tab in turn).
    void ForEachArrangement(const std::function<void(const std::string& arrangement)>& look) {
        look("main window");
        frame->SendMessage(WM_COMMAND, ID_VIEW_CHANGE_DISPLAY_MODE);
        UserInput::ProcessEvents();
        look("main window, zone list");
        frame->SendMessage(WM_COMMAND, ID_VIEW_CHANGE_DISPLAY_MODE);
        UserInput::ProcessEvents();

        SetGroups(Doc()->GetWorkingImage(), {{kLtrGroupKind, 4}});
        auto* zones = dynamic_cast<CZoneInfoDlg*>(frame->GetCell(kCellZoneInfo)->GetPane());
        ASSERT_NE(zones, nullptr);
        zones->SelectZone(0);
        UserInput::ProcessEvents();
        PaneSelectorDialog* selector = Selector();
        ASSERT_NE(selector, nullptr);
        ASSERT_EQ(selector->Tabs().GetItemCount(), 3) << "LTR RF CH, LTR Group and LTR System";
        // The strip's row opens once the main window has laid out its panes again.
        ASSERT_TRUE(UserInput::WaitUntil([selector] { return selector->GetWidget()->height() > 0; }))
            << "the selector strip shows";
        look("main window, LTR group");
    }
};
