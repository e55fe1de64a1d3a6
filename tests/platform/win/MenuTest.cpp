/*
 * Drives menus in three settings: a menu resource edited by position or by command, a popup its
 * owner fills on opening, and a dialog's menu bar with accelerators. The dialog tests hand
 * modal.Expect a script before DoModal; the script works on the open dialog and closes it with
 * EndDialog, after which DoModal returns. A popup's answer is queued in popupMenus in the same
 * way, before the popup is tracked. Handlers append to vectors in the dialog, and the order of the
 * entries is what the tests compare.
 */
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/menus/Accelerators.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include <vector>

namespace {

class MenuTest : public WindowTest {
protected:
    void SetUp() override { ResourceLoader::Install(ResourceScript::Load(HS_WIN_TEST_DIR "/sample.rc")); }
};

TEST_F(MenuTest, LoadedMenuByPositionAndByCommand) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(200));
    ASSERT_EQ(menu.GetMenuItemCount(), 2u);
    // An item that opens a submenu has no command of its own and answers with all bits set, -1 as
    // a UINT; the 0 further down is a different answer.
    EXPECT_EQ(menu.GetMenuItemID(0), 0xFFFFFFFFu);
    CMenu* file = menu.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file, menu.GetSubMenu(0)); // the same object each time
    EXPECT_EQ(file->GetMenuItemCount(), 5u);
    EXPECT_EQ(file->GetMenuItemID(2), 0u);
    EXPECT_EQ(menu.GetMenuString(57601, MF_BYCOMMAND), "&Open...\tCtrl+O"); // found in the submenu
    EXPECT_EQ(menu.GetMenuState(57603, MF_BYCOMMAND), MF_GRAYED);
    // EnableMenuItem and CheckMenuItem return the state before the change: grayed here although
    // the call enables the item, unchecked on the next line although it checks it. The MF_CHECKED
    // alone that is read afterwards shows that both changes took.
    EXPECT_EQ(menu.EnableMenuItem(57603, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(menu.CheckMenuItem(57603, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(menu.GetMenuState(57603, MF_BYCOMMAND), MF_CHECKED);
    // For a submenu the state carries the flags in the low byte and the number of its items in the
    // next one, so one item gives 0x10 | 0x100 = 0x110.
    EXPECT_EQ(menu.GetMenuState(1, MF_BYPOSITION), MF_POPUP | (1u << 8));
    // A missing item needs an answer of its own, because 0 is a valid state: enabled and
    // unchecked.
    EXPECT_EQ(menu.GetMenuState(9999, MF_BYCOMMAND), MENU_ITEM_MISSING);
    EXPECT_EQ(menu.CheckMenuItem(9999, MF_BYCOMMAND | MF_CHECKED), MENU_ITEM_MISSING);
}

TEST_F(MenuTest, RemovedSubmenuLivesOnAndCanBePutBack) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(200));
    CMenu* view = menu.GetSubMenu(1);
    // Taken before the removal, since afterwards position 1 is gone and the parent cannot be asked
    // for it.
    HMENU handle = view->GetSafeHmenu();
    // RemoveMenu only detaches the submenu, so its handle stays valid and its item stays in it.
    EXPECT_TRUE(menu.RemoveMenu(1, MF_BYPOSITION));
    EXPECT_EQ(menu.GetMenuItemCount(), 1u);
    ASSERT_TRUE(IsMenu(handle));
    EXPECT_EQ(CMenu::FromHandle(handle)->GetMenuItemCount(), 1u);
    // With MF_POPUP the id argument carries the submenu's handle. Inserting at 0 moves the
    // remaining submenu to position 1, which is the one DeleteMenu takes below.
    EXPECT_TRUE(menu.InsertMenu(0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(handle), "&View"));
    EXPECT_EQ(menu.GetMenuString(0, MF_BYPOSITION), "&View");
    // The command sits in the submenu, so the lookup by command descends into it; the item gets a
    // new id as well as a new text.
    EXPECT_TRUE(menu.ModifyMenu(59392, MF_BYCOMMAND | MF_STRING, 59393, "&Status Bar"));
    EXPECT_EQ(menu.GetSubMenu(0)->GetMenuItemID(0), 59393u);
    EXPECT_TRUE(menu.DeleteMenu(1, MF_BYPOSITION));
    // One item is left by now, so position 5 does not exist and the call reports failure.
    EXPECT_FALSE(menu.RemoveMenu(5, MF_BYPOSITION));
}

// The owner fills the popup when it is about to show, after it was told
// that a menu opens; the choice comes back as a posted command.
class PopupOwner : public CDialog {
public:
    PopupOwner() : CDialog(110) {
        ON_WM_INITMENU(&PopupOwner::OnInitMenu);
        ON_MESSAGE(WM_INITMENUPOPUP, &PopupOwner::OnInitMenuPopup);
        // Both items fall in one range, so a single handler receives the id that was chosen.
        ON_COMMAND_RANGE(32872, 32873, &PopupOwner::OnListCommand);
    }
    std::vector<UINT> commands;
    std::vector<HMENU> initialised;
    bool noInsert = false;

private:
    void OnInitMenu(CMenu* menu) { initialised.push_back(menu->GetSafeHmenu()); }
    LRESULT OnInitMenuPopup(WPARAM wParam, LPARAM) {
        EXPECT_EQ(initialised.back(), reinterpret_cast<HMENU>(wParam)) << "WM_INITMENU comes first";
        CMenu* menu = CMenu::FromHandle(reinterpret_cast<HMENU>(wParam));
        // Emptied first because the same popup is opened twice; otherwise the second opening would
        // list the first one's items as well. Removing position 0 moves the rest up, so the loop
        // ends at an empty menu.
        while (menu->GetMenuItemCount() > 0)
            menu->RemoveMenu(0, MF_BYPOSITION);
        if (!noInsert)
            menu->AppendMenu(MF_STRING, 32873, "&Insert");
        menu->AppendMenu(MF_STRING, 32872, "&Delete");
        return 0;
    }
    void OnListCommand(UINT id) { commands.push_back(id); }
};

TEST_F(MenuTest, PopupMenuIsPreparedByItsOwnerAndPostsTheChoice) {
    PopupOwner dialog;
    modal.Expect(110, [&](CDialog& d) {
        CMenu popup;
        popup.CreatePopupMenu();
        popupMenus.Choose(32872);
        // Without TPM_RETURNCMD the result only tells success, and the choice travels to the owner
        // as a command.
        EXPECT_TRUE(popup.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 100, 120, &d));
        EXPECT_TRUE(dialog.commands.empty()); // posted, so it comes after TrackPopupMenu
        UserInput::WaitUntil([&] { return !dialog.commands.empty(); });
        dialog.noInsert = true;
        // 0 stands for a popup closed without a choice. With TPM_RETURNCMD the chosen id would be
        // the return value, so 0 comes back and the commands still hold one entry at the end.
        popupMenus.Choose(0);
        EXPECT_EQ(popup.TrackPopupMenu(TPM_RETURNCMD, 5, 5, &d), 0);
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.initialised.size(), 2u);
    EXPECT_EQ(dialog.commands, std::vector<UINT>{32872});
    ASSERT_EQ(popupMenus.Records().size(), 2u);
    EXPECT_EQ(popupMenus.Records()[0].items, (std::vector<std::string>{"&Insert", "&Delete"}));
    EXPECT_EQ(popupMenus.Records()[0].point.y, 120);
    EXPECT_EQ(popupMenus.Records()[1].items, std::vector<std::string>{"&Delete"});
}

// A dialog with a menu bar and accelerators, as the grid dialogs have.
class MenuDialog : public CDialog {
public:
    MenuDialog() : CDialog(120) {
        ON_COMMAND(57601, &MenuDialog::OnOpen);
        ON_COMMAND(57603, &MenuDialog::OnSave);
        ON_COMMAND(57634, &MenuDialog::OnCopy);
        ON_MESSAGE(WM_INITMENUPOPUP, &MenuDialog::OnInitMenuPopup);
    }
    std::vector<std::string> log;
    // Loaded while the dialog is constructed, so the resources must be installed before that, as
    // SetUp does.
    HACCEL accelerators = LoadAccelerators(300);

    BOOL PreTranslateMessage(MSG* pMsg) override {
        // Tried before the base class sees the key; TRUE marks the message as used up, so the
        // focused edit does not get it too.
        if (TranslateAccelerator(m_hWnd, accelerators, pMsg))
            return TRUE;
        return CDialog::PreTranslateMessage(pMsg);
    }

private:
    void OnOpen() { log.push_back("open"); }
    void OnSave() { log.push_back("save"); }
    void OnCopy() { log.push_back("copy"); }
    // The low word of lParam is the popup's position in the bar, 0 for the first menu.
    LRESULT OnInitMenuPopup(WPARAM, LPARAM lParam) {
        log.push_back("init popup " + std::to_string(lParam));
        return 0;
    }
};

TEST_F(MenuTest, DialogMenuBarAndAccelerators) {
    MenuDialog dialog;
    std::string shot = ::testing::TempDir() + "menu_dialog.png";
    modal.Expect(120, [&](CDialog& d) {
        ASSERT_NE(d.GetMenu(), nullptr);
        EXPECT_EQ(d.GetMenu()->GetMenuItemCount(), 2u);
        // The client area starts below the bar: the edit keeps its place in it.
        CRect client, edit;
        d.GetClientRect(&client);
        d.GetDlgItem(2301)->GetWindowRect(&edit);
        d.ScreenToClient(&edit);
        EXPECT_GT(edit.top, 0);
        EXPECT_LT(edit.top, 20);
        QMenuBar* bar = d.GetWidget()->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        // In the widget's coordinates the bar takes up the top, so the edit's y there is its
        // client y plus the bar's height.
        EXPECT_EQ(edit.top + bar->height(), d.GetDlgItem(2301)->GetWidget()->y());

        UserInput::Focus(d.GetDlgItem(2301));
        UserInput::Key(Qt::Key_O, Qt::ControlModifier);
        UserInput::Key(Qt::Key_S, Qt::ControlModifier);
        UserInput::Key(Qt::Key_Delete, Qt::ShiftModifier);
        EXPECT_EQ(dialog.log, (std::vector<std::string>{"open", "save", "copy"}));
        EXPECT_EQ(d.GetDlgItemText(2301), ""); // the accelerators took the keys

        // Opening the File menu lets the dialog prepare it; choosing an item sends its command.
        dialog.log.clear();
        QMenu* file = bar->actions().at(0)->menu();
        bar->setActiveAction(bar->actions().at(0));
        ASSERT_TRUE(UserInput::WaitUntil([&] { return file->isVisible(); }));
        file->actions().at(0)->trigger();
        // Triggering the action from code does not close the popup as a click would, so it is
        // hidden by hand.
        file->hide();
        UserInput::WaitUntil([&] { return dialog.log.size() == 2; });
        EXPECT_EQ(dialog.log, (std::vector<std::string>{"init popup 0", "open"}));
        ASSERT_TRUE(Screenshot::Save(&d, shot));
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

// Escape closes a menu of the bar and leaves the bar with the keyboard; the
// window that had the focus still counts as having it, so the menus opened
// from there are prepared for it.
TEST_F(MenuTest, TheMenuBarTakingTheKeyboardLeavesTheFocusWhereItWas) {
    MenuDialog dialog;
    modal.Expect(120, [&](CDialog& d) {
        CWnd* edit = d.GetDlgItem(2301);
        UserInput::Focus(edit);
        QMenuBar* bar = d.GetWidget()->findChild<QMenuBar*>();
        QMenu* file = bar->actions().at(0)->menu();
        bar->setActiveAction(bar->actions().at(0));
        ASSERT_TRUE(UserInput::WaitUntil([&] { return file->isVisible(); }));
        QTest::keyClick(file, Qt::Key_Escape);
        ASSERT_TRUE(UserInput::WaitUntil([&] { return !file->isVisible(); }));
        // Qt's own focus is on the bar, while GetFocus still names the edit: the two answers
        // differ on purpose.
        EXPECT_EQ(QApplication::focusWidget(), bar);
        EXPECT_EQ(CWnd::GetFocus(), edit);
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

} // namespace
