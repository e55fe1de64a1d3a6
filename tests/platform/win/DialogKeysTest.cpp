/*
 * Checks which keys end a dialog, which ones reach its controls and how a dialog class can change
 * that. Simulated keys pass through PreTranslateMessage, where a dialog may rewrite them, before
 * the standard handling of Enter, Esc and F1; the standard handling asks for the default button
 * through WindowProc. The tests switch these behaviours on by flags set before DoModal and then
 * look at its result or at the counters. The last two tests cover dialogs that never get as far as
 * being shown.
 */
#include "platform/win/controls/CComboBox.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"

#include <QWidget>

namespace {

// Dialog 110 with the behaviours a settings dialog chooses: no default
// button, Enter in a combo box opens its list, F1 noted.
class KeysDialog : public CDialog {
public:
    KeysDialog() : CDialog(110) {
        ON_WM_HELPINFO(&KeysDialog::OnHelpInfo);
        ON_CBN_DROPDOWN(2101, &KeysDialog::OnDropDown);
    }
    bool noDefaultButton = false;
    bool enterOpensCombo = false;
    int helpControl = -1;
    int dropDowns = 0;

    // The message is changed in place, so the base class sees F4 instead of Enter and does not
    // press the default button. Enter is left alone when the focus is not in a combo box.
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (enterOpensCombo && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
            CWnd* focus = GetFocus();
            if (focus && focus->GetClassName() == "ComboBox")
                pMsg->wParam = VK_F4;
        }
        return CDialog::PreTranslateMessage(pMsg);
    }
    // The high word of the answer says that a default id exists and the low word holds it. An id
    // of 0 matches no button, so Enter has nothing to press.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == DM_GETDEFID && noDefaultButton)
            return 0x534B0000; // DC_HASDEFID with button id 0
        return CDialog::WindowProc(message, wParam, lParam);
    }

private:
    BOOL OnHelpInfo(HELPINFO* info) {
        helpControl = info->iCtrlId;
        return TRUE;
    }
    void OnDropDown() { ++dropDowns; }
};

class DialogKeysTest : public WindowTest {
protected:
    void SetUp() override { ResourceLoader::Install(ResourceScript::Load(HS_WIN_TEST_DIR "/sample.rc")); }
};

TEST_F(DialogKeysTest, EnterPressesTheDefaultButtonOrTheFocusedOne) {
    KeysDialog dialog;
    modal.Expect(110, [](CDialog&) { UserInput::Key(Qt::Key_Return); });
    EXPECT_EQ(dialog.DoModal(), IDOK);

    KeysDialog second;
    modal.Expect(110, [](CDialog& d) {
        // With the focus on a button, Enter presses that button rather than the default one, hence
        // IDCANCEL.
        d.GetDlgItem(IDCANCEL)->SetFocus();
        UserInput::Key(Qt::Key_Return);
    });
    EXPECT_EQ(second.DoModal(), IDCANCEL);
}

TEST_F(DialogKeysTest, DefaultIdZeroMakesEnterPressNothingAndEscCancels) {
    KeysDialog dialog;
    dialog.noDefaultButton = true;
    modal.Expect(110, [](CDialog& d) {
        UserInput::Key(Qt::Key_Return);
        // Key_Return is the main Enter key and Key_Enter the one on the number pad; both must be
        // without effect.
        UserInput::Key(Qt::Key_Enter);
        EXPECT_FALSE(d.HasEnded());
        UserInput::Key(Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(DialogKeysTest, EscDoesNothingWhileCancelIsDisabledAndTheCloseBoxFollowsCancel) {
    KeysDialog dialog;
    modal.Expect(110, [](CDialog& d) {
        d.GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
        UserInput::Key(Qt::Key_Escape);
        // WM_CLOSE takes the same way as Esc, through the Cancel button, so disabling that button
        // blocks both.
        d.SendMessage(WM_CLOSE);
        EXPECT_FALSE(d.HasEnded());
        d.GetDlgItem(IDCANCEL)->EnableWindow(TRUE);
        d.GetWidget()->close(); // the window's close box
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(DialogKeysTest, PreTranslateTurnsEnterIntoF4AndTheComboOpens) {
    KeysDialog dialog;
    dialog.enterOpensCombo = true;
    modal.Expect(110, [&](CDialog& d) {
        static_cast<CComboBox*>(d.GetDlgItem(2101))->AddString("Scan");
        d.GetDlgItem(2101)->SetFocus();
        // PreTranslateMessage asks for the focused control, so pending events run first to let the
        // focus settle on the combo box.
        UserInput::ProcessEvents();
        UserInput::Key(Qt::Key_Return);
        EXPECT_EQ(dialog.dropDowns, 1);
        EXPECT_TRUE(static_cast<CComboBox*>(d.GetDlgItem(2101))->GetDroppedState());
        EXPECT_FALSE(d.HasEnded());
        static_cast<CComboBox*>(d.GetDlgItem(2101))->ShowDropDown(FALSE);
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

TEST_F(DialogKeysTest, F1OnAControlReachesTheDialogAsWmHelp) {
    KeysDialog dialog;
    modal.Expect(110, [&](CDialog& d) {
        UserInput::Focus(d.GetDlgItem(2301));
        UserInput::Key(Qt::Key_F1);
        // The id comes from the help message itself, which names the control that had the focus;
        // the start value -1 would show that no message arrived.
        EXPECT_EQ(dialog.helpControl, 2301);
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

// A dialog that ends while it starts never shows, and DoModal still returns its result.
TEST_F(DialogKeysTest, EndDialogInOnInitDialog) {
    class Quitter : public CDialog {
    public:
        Quitter() : CDialog(110) {}
        BOOL OnInitDialog() override {
            // The result is stored before the dialog is shown, so no modal callback is expected or
            // run, as the count of 0 confirms.
            EndDialog(IDABORT);
            return TRUE;
        }
    } dialog;
    EXPECT_EQ(dialog.DoModal(), IDABORT);
    EXPECT_EQ(modal.Handled(), 0);
}

TEST_F(DialogKeysTest, MissingTemplateOrControlClassFailsDoModal) {
    // Template 4242 does not exist, so there is nothing to create and DoModal answers -1 without
    // waiting.
    CDialog missing(4242);
    EXPECT_EQ(missing.DoModal(), -1);
    // Here the template exists but names a control class nobody registered; that fails the whole
    // dialog, not just the one control.
    ResourceLoader::Install(ResourceScript::Parse(
        "5 DIALOGEX 0,0,50,50\nBEGIN\n CONTROL \"\",7,\"NoSuchGrid\",0,1,1,9,9\nEND\n", "grid.rc"));
    CDialog withGrid(5);
    EXPECT_EQ(withGrid.DoModal(), -1);
}

} // namespace
