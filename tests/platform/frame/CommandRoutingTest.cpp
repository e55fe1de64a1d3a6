// Commands from menus, accelerators, tool-bar buttons and popup menus: the
// update handlers decide, the focused pane comes before the frame.
#include "SampleFixture.h"
#include "SampleIds.h"

#include "platform/sys/devices/KeyboardLocks.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/testing/UserInput.h"

#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {

// Drives the commands of a started sample program through menus, accelerators, tool-bar buttons
// and a tracked popup, and reads the outcome from menu states, button styles, status texts and the
// log. The helpers send the frame the messages a user's action would cause, so the routing under
// test is the program's own. SetUp has to start the program first, because the helpers all go
// through frame.
class CommandRoutingTest : public SampleFixture {
protected:
    void SetUp() override {
        SampleFixture::SetUp();
        ASSERT_TRUE(Start());
    }
    CMenu* Popup(int position) const { return frame->GetMenu()->GetSubMenu(position); }
    // WM_INITMENUPOPUP goes first because it makes the update handlers run; read without it, the
    // state would be the one left by an earlier update.
    UINT StateAfterUpdate(int position, UINT id) const {
        frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(Popup(position)->m_hMenu), position);
        return Popup(position)->GetMenuState(id, MF_BYCOMMAND);
    }
    // A zero high word and a zero LPARAM mark the command as coming from a menu, not from an
    // accelerator or a control.
    void MenuCommand(UINT id) { frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    CWnd* PaneControl(int cell, int id) const { return frame->Cell(cell)->GetPane()->GetDlgItem(id); }
};

TEST_F(CommandRoutingTest, AMenuItemItsUpdateHandlerDisablesDoesNotRun) {
    EXPECT_TRUE(StateAfterUpdate(2, ID_RADIO_DOWNLOAD) & MF_GRAYED);
    EXPECT_FALSE(StateAfterUpdate(2, ID_RADIO_UPLOAD) & MF_GRAYED);
    // The command is sent although its item is grayed, so the routing itself has to hold it back,
    // not just the menu.
    MenuCommand(ID_RADIO_DOWNLOAD);
    EXPECT_FALSE(Logged("download"));

    frame->m_downloadAllowed = true;
    EXPECT_FALSE(StateAfterUpdate(2, ID_RADIO_DOWNLOAD) & MF_GRAYED);
    MenuCommand(ID_RADIO_DOWNLOAD);
    EXPECT_TRUE(Logged("download"));

    // Without any handler an item is disabled; Copy has the frame's.
    EXPECT_TRUE(StateAfterUpdate(1, ID_EDIT_PASTE) & MF_GRAYED);
    EXPECT_FALSE(StateAfterUpdate(1, ID_EDIT_COPY) & MF_GRAYED);
    // The frame's bars: checked while shown.
    EXPECT_TRUE(StateAfterUpdate(3, ID_VIEW_TOOLBAR) & MF_CHECKED);
}

TEST_F(CommandRoutingTest, TheMenuBarShowsWhatTheUpdateHandlersDecided) {
    auto* bar = frame->GetWidget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QMenu* radio = bar->actions().value(2)->menu();
    ASSERT_NE(radio, nullptr);
    // No WM_INITMENUPOPUP is sent by hand here: showing the Qt menu has to bring in the update
    // handlers by itself.
    radio->popup(bar->mapToGlobal(QPoint(0, bar->height())));
    UserInput::ProcessEvents();
    ASSERT_EQ(radio->actions().size(), 2);
    EXPECT_TRUE(radio->actions()[0]->isEnabled());  // Upload
    EXPECT_FALSE(radio->actions()[1]->isEnabled()); // Download
    radio->close();
}

TEST_F(CommandRoutingTest, AnAcceleratorReachesTheFocusedPaneBeforeTheFrame) {
    UserInput::Focus(PaneControl(0, IDC_PANE_EDIT));
    EXPECT_EQ(frame->GetActiveView(), frame->Cell(0));
    UserInput::Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(Logged("pane 0 copy"));
    EXPECT_FALSE(Logged("frame copy"));

    // The related-items pane takes no Copy: the frame does.
    UserInput::Focus(PaneControl(5, 2401));
    EXPECT_EQ(frame->GetActiveView(), frame->Cell(5));
    UserInput::Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(Logged("frame copy"));

    // A disabled command's accelerator does nothing; an enabled one runs.
    UserInput::Key(Qt::Key_F6);
    EXPECT_FALSE(Logged("download"));
    UserInput::Key(Qt::Key_F5);
    EXPECT_TRUE(Logged("upload"));
}

TEST_F(CommandRoutingTest, ToolBarButtonsFollowTheUpdateHandlersWhenIdle) {
    CToolBar& bar = frame->m_wndToolBar;
    ASSERT_EQ(bar.GetCount(), 8);
    EXPECT_EQ(bar.GetItemID(3), ID_SEPARATOR);
    EXPECT_EQ(bar.GetToolTipText(bar.CommandToIndex(ID_RADIO_UPLOAD)), "Upload");
    EXPECT_EQ(bar.GetToolTipText(bar.CommandToIndex(ID_FILE_OPEN)), "Open");

    // Buttons are updated at idle time, so OnIdle is called by hand before their styles are read,
    // and again below once m_downloadAllowed has changed.
    app.OnIdle(0);
    int download = bar.CommandToIndex(ID_RADIO_DOWNLOAD);
    EXPECT_TRUE(bar.GetButtonStyle(download) & TBBS_DISABLED);
    EXPECT_FALSE(bar.GetButtonStyle(bar.CommandToIndex(ID_RADIO_UPLOAD)) & TBBS_DISABLED);
    bar.PressButton(download);
    EXPECT_FALSE(Logged("download"));
    bar.PressButton(bar.CommandToIndex(ID_RADIO_UPLOAD));
    EXPECT_TRUE(Logged("upload"));

    frame->m_downloadAllowed = true;
    app.OnIdle(0);
    EXPECT_FALSE(bar.GetButtonStyle(download) & TBBS_DISABLED);
    bar.PressButton(download);
    EXPECT_TRUE(Logged("download"));

    // The lock indicators show while their lock is on.
    CStatusBar& status = frame->m_wndStatusBar;
    // The expected text follows the real state of the keyboard, so the test holds whether or not a
    // lock is on.
    EXPECT_EQ(status.GetShownText(2), IsKeyLockOn(KeyLock::Caps) ? "CAP" : "");
    EXPECT_EQ(status.GetShownText(4), IsKeyLockOn(KeyLock::Scroll) ? "SCRL" : "");
}

TEST_F(CommandRoutingTest, TheStatusBarShowsPromptsAndTheBarsCanBeHidden) {
    CStatusBar& status = frame->m_wndStatusBar;
    EXPECT_EQ(status.GetPaneText(0), "Ready");
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_RADIO_UPLOAD, 0),
                       reinterpret_cast<LPARAM>(Popup(2)->m_hMenu));
    EXPECT_EQ(status.GetPaneText(0), "Read the radio");
    // Flags of 0xFFFF with no menu handle are how Windows reports a closed menu, which brings the
    // idle prompt back.
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(status.GetPaneText(0), "Ready");

    CWnd* client = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
    CRect before, after;
    client->GetWindowRect(&before);
    MenuCommand(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(frame->m_wndToolBar.GetStyle() & WS_VISIBLE);
    client->GetWindowRect(&after);
    EXPECT_LT(after.top, before.top); // the client took the bar's place
    // An unchanged bottom edge shows that the client only grew upwards.
    EXPECT_EQ(after.bottom, before.bottom);
    EXPECT_FALSE(StateAfterUpdate(3, ID_VIEW_TOOLBAR) & MF_CHECKED);
}

TEST_F(CommandRoutingTest, APopupMenuUpdatesAndSendsThroughItsCommandTarget) {
    UserInput::Focus(PaneControl(2, IDC_PANE_LIST));
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_STRING, ID_EDIT_COPY, "&Copy");
    popup.AppendMenu(MF_STRING, ID_RADIO_DOWNLOAD, "&Download");
    // The choice is set before the menu is tracked, as nobody is there to click.
    popupMenus.Choose(ID_EDIT_COPY);
    ASSERT_TRUE(popup.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 10, 10, frame));
    EXPECT_TRUE(popup.GetMenuState(ID_RADIO_DOWNLOAD, MF_BYCOMMAND) & MF_GRAYED);
    // Pending events run before the log is read, so a command that is posted rather than sent
    // counts too. It has to reach the focused pane 2 although the menu was given the frame.
    UserInput::ProcessEvents();
    EXPECT_TRUE(Logged("pane 2 copy"));
}

} // namespace
