// Every way a user asks HS730 for help shows a page: F1, Help > Help Topics
// and Get Started, a dialog's Help button, the main window's help pane as
// the focus moves, and the 2-Tone System's, 5-Tone System's and Contact
// List's own help pane (their Help button, a cell with the pane shown) and
// F1 in them. Without a help folder each shows the built-in page naming the
// page asked for: the setting's, else its screen's, whichever way it is
// asked for.
#include "AppFixture.h"
#include "MixedChannelsFile.h"
#include "ProgramScreensFixture.h"

#include "channels/pane/ChannelList.h"
#include "groups/CZoneList.h"
#include "platform/grid/FlexGrid.h"
#include "resources/ResourceIds.h"
#include "ui/floating/C5ToneSystemView4.h"
#include "ui/floating/CDialogDmy.h"
#include "ui/floating/CHelpFrameWnd.h"
#include "ui/help/CHelpHtmlView.h"
#include "ui/help/CHelpTopics.h"
#include "ui/help/ContextHelp.h"
#include "ui/help/HelpWindow.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

// What the help window shows; empty while none is open.
std::string HelpWindowText() {
    HelpWindow* window = HelpWindow::Current();
    return window != nullptr && window->View() != nullptr ? window->View()->GetPageText() : "";
}

// A click on the grid's cell, as the user makes it.
void ClickCell(CVSFlexGrid* grid, int row, int column) {
    const FlexGrid* control = grid->GetControl();
    UserInput::ClickAt(control->viewport(), control->CellRect(row, column).center());
}

// The first grid of a pane of the floating screen.
CVSFlexGrid* PaneGrid(CDialogDmy& screen, int pane) {
    CWnd* view = screen.Frame().GetPaneView(pane);
    for (CWnd* child = view ? view->GetWindow(GW_CHILD) : nullptr; child;
         child = child->GetWindow(GW_HWNDNEXT))
        if (auto* grid = dynamic_cast<CVSFlexGrid*>(child))
            return grid;
    return nullptr;
}

void ClickHelpButton(CDialogDmy& screen) {
    UserInput::Click(screen.Frame().GetPaneView(3)->GetDlgItem(C5ToneSystemView4::kHelpButton));
}

std::string HelpPaneText(CDialogDmy& screen) {
    CHelpHtmlView* view = screen.HelpPane().GetView();
    return view != nullptr ? view->GetPageText() : "";
}

// The screen's Help button: its help pane.
std::string HelpButton(CDialogDmy& screen) {
    ClickHelpButton(screen);
    return HelpPaneText(screen);
}

// F1 on the first cell of the pane's grid: the help window.
std::string F1OnGrid(CDialogDmy& screen, int pane) {
    CVSFlexGrid* grid = PaneGrid(screen, pane);
    if (grid == nullptr)
        return "no grid in pane " + std::to_string(pane);
    ClickCell(grid, static_cast<int>(grid->GetFixedRows()), static_cast<int>(grid->GetFixedCols()));
    UserInput::Key(Qt::Key_F1);
    return HelpWindowText();
}

// With the help pane shown, a click on the first cell of the pane's grid.
std::string CellWithHelpShown(CDialogDmy& screen, int pane) {
    ClickHelpButton(screen);
    CVSFlexGrid* grid = PaneGrid(screen, pane);
    if (grid == nullptr)
        return "no grid in pane " + std::to_string(pane);
    ClickCell(grid, static_cast<int>(grid->GetFixedRows()), static_cast<int>(grid->GetFixedCols()));
    return HelpPaneText(screen);
}

class HelpRequestsTest;

struct HelpRequest {
    const char* name;
    std::function<std::string(HelpRequestsTest&)> ask; // makes the request; the text shown
    const char* page;                                  // the page the text names
};

void PrintTo(const HelpRequest& request, std::ostream* out) {
    *out << request.name;
}

class HelpRequestsTest : public AppFixture, public ::testing::WithParamInterface<HelpRequest> {
public:
    void SetUp() override {
        AppFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
        RegisterProgramScreensOnce();
        ASSERT_TRUE(Start({WriteMixedChannelsFile(dir, "help.h730", {{0, 12}})}));
        frame->MoveWindow(0, 0, 1400, 820);
        UserInput::ProcessEvents();
    }
    void TearDown() override {
        if (HelpWindow* window = HelpWindow::Current())
            window->DestroyWindow();
        AppFixture::TearDown();
    }

    std::string MainHelpPaneText() {
        auto* pane = dynamic_cast<CHelpTopics*>(g_MainView->GetPaneSlot(PaneSlot::Help));
        return pane != nullptr && pane->GetView() != nullptr ? pane->GetView()->GetPageText() : "";
    }
    void Command(UINT id) {
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        UserInput::ProcessEvents();
    }
    // A click on the channel grid's cell of the first channel in the column.
    void ClickChannelCell(int column) {
        auto* channels = dynamic_cast<ChannelList*>(frame->GetCell(kCellListLeft)->GetPane());
        if (channels != nullptr)
            ClickCell(channels->Grid(), static_cast<int>(channels->Grid()->GetFixedRows()), column);
    }
    // The same in the group list beside it.
    void ClickGroupListCell(int column) {
        auto* list = dynamic_cast<CZoneList*>(frame->GetCell(kCellListRight)->GetPane());
        if (list != nullptr)
            ClickCell(list->Grid(), static_cast<int>(list->Grid()->GetFixedRows()), column);
    }
    // The dialog of the command, open: ask runs in it and returns what its
    // help shows; the dialog is then cancelled.
    template <class Dialog>
    std::string InDialog(UINT command, UINT templateId, const std::function<std::string(Dialog&)>& ask) {
        std::string shown = "the dialog did not open";
        modal.Expect(templateId, [&](CDialog& dialog) {
            UserInput::ProcessEvents();
            shown = ask(static_cast<Dialog&>(dialog));
            dialog.EndDialog(IDCANCEL);
        });
        Command(command);
        return shown;
    }
    std::string InFloatingScreen(UINT command, const std::function<std::string(CDialogDmy&)>& ask) {
        return InDialog<CDialogDmy>(command, CDialogDmy::IDD, ask);
    }
};

using T = HelpRequestsTest;

const HelpRequest kRequests[] = {
    {"F1_in_the_channel_grid",
     [](T& t) {
         t.ClickChannelCell(1);
         UserInput::Key(Qt::Key_F1);
         return HelpWindowText();
     },
     "Hestara/Main/Ch/PRI.htm"},
    {"Help_Topics",
     [](T& t) {
         t.Command(ID_HELP_TOPICS);
         return HelpWindowText();
     },
     "index.htm"},
    {"Get_Started",
     [](T& t) {
         t.Command(ID_HELP_GET_STARTED);
         return HelpWindowText();
     },
     "Hestara/Help/GETSTARTED.htm"},
    {"the_Help_button_of_File_New",
     [](T& t) {
         return t.InDialog<CDialog>(ID_FILE_NEW, IDD_FILE_NEW, [](CDialog& dialog) {
             UserInput::Click(dialog.GetDlgItem(kHelpButtonId));
             return HelpWindowText();
         });
     },
     "Hestara/File/NEW.htm"},
    {"the_main_help_pane_on_a_channel_cell",
     [](T& t) {
         t.ClickChannelCell(1);
         return t.MainHelpPaneText();
     },
     "Hestara/Main/Ch/PRI.htm"},
    {"the_main_help_pane_on_a_group_list_cell",
     [](T& t) {
         t.ClickChannelCell(1);
         t.ClickGroupListCell(3);
         return t.MainHelpPaneText();
     },
     "Hestara/Main/Ch/140.htm"},
    {"2-Tone_System_Help", [](T& t) { return t.InFloatingScreen(ID_SIGNALING_2_TONE_SYSTEM, HelpButton); },
     "Hestara/Signal/2T/404.htm"},
    {"2-Tone_System_a_cell_with_its_help_shown",
     [](T& t) {
         return t.InFloatingScreen(ID_SIGNALING_2_TONE_SYSTEM,
                                   [](CDialogDmy& screen) { return CellWithHelpShown(screen, 0); });
     },
     "Hestara/Signal/2T/404.htm"},
    {"2-Tone_System_F1",
     [](T& t) {
         return t.InFloatingScreen(ID_SIGNALING_2_TONE_SYSTEM,
                                   [](CDialogDmy& screen) { return F1OnGrid(screen, 0); });
     },
     "Hestara/Signal/2T/404.htm"},
    {"5-Tone_System_Help", [](T& t) { return t.InFloatingScreen(ID_SIGNALING_5_TONE_SYSTEM, HelpButton); },
     "Hestara/Signal/5T/406.htm"},
    {"Contact_List_Help", [](T& t) { return t.InFloatingScreen(ID_DIGITAL_CONTACT_LIST, HelpButton); },
     "Hestara/Digital/650.htm"},
    {"Contact_List_a_cell_with_its_help_shown",
     [](T& t) {
         return t.InFloatingScreen(ID_DIGITAL_CONTACT_LIST,
                                   [](CDialogDmy& screen) { return CellWithHelpShown(screen, 1); });
     },
     "Hestara/Digital/650.htm"},
    {"Contact_List_F1",
     [](T& t) {
         return t.InFloatingScreen(ID_DIGITAL_CONTACT_LIST,
                                   [](CDialogDmy& screen) { return F1OnGrid(screen, 1); });
     },
     "Hestara/Digital/650.htm"},
};

TEST_P(HelpRequestsTest, ShowsThePageOrTheBuiltInPageNamingIt) {
    const std::string shown = GetParam().ask(*this);
    EXPECT_NE(
        shown.find("Help is not installed.\nThe page " + std::string(GetParam().page) + " was asked for."),
        std::string::npos)
        << shown;
    EXPECT_TRUE(messageBoxes.Records().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryWay, HelpRequestsTest, ::testing::ValuesIn(kRequests),
                         [](const ::testing::TestParamInfo<HelpRequest>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
