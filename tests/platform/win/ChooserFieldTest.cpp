// An edit that its dialog shows as a field opening a chooser: the dialog
// chooses the arrow over it (WM_SETCURSOR), the white under it when it is
// read-only (WM_CTLCOLORSTATIC), and removes its caret when it gets the
// focus.
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/graphics/CDC.h"
#include "platform/win/graphics/Cursors.h"
#include "platform/win/messages/Caret.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QWidget>

namespace {

// Control ids from dialog template 100 in the sample script; 2301 is the chooser and 2302 an
// ordinary edit.
constexpr int kChooserField = 2301;
constexpr int kTextField = 2302;

class ChooserDialog : public CDialog {
public:
    // The handlers are registered in the constructor, so they are in place before DoModal creates
    // the window and the first messages arrive.
    ChooserDialog() : CDialog(100) {
        ON_WM_SETCURSOR(&ChooserDialog::OnSetCursor);
        ON_WM_CTLCOLOR(&ChooserDialog::OnCtlColor);
        ON_EN_SETFOCUS(kChooserField, &ChooserDialog::OnChooserFocus);
    }
    bool arrowOverText = true;
    bool whiteUnderChooser = true;

private:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SendDlgItemMessage(kChooserField, EM_SETREADONLY, TRUE);
        SetDlgItemText(kChooserField, "12");
        return TRUE;
    }
    // Every case but an enabled arrow over control 2302 goes to Default(), which lets the control
    // keep its own cursor. Returning TRUE after SetCursor marks the message as handled, so the
    // arrow is not replaced.
    BOOL OnSetCursor(CWnd* window, UINT, UINT) {
        if (!arrowOverText || !window || window->GetDlgCtrlID() != kTextField)
            return Default() != 0 ? TRUE : FALSE;
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
        return TRUE;
    }
    // A null brush means the dialog makes no choice. For the chooser the handler also sets the
    // text colour and a transparent background, so the white brush shows behind the characters.
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT) {
        if (!whiteUnderChooser || !control || control->GetDlgCtrlID() != kChooserField)
            return nullptr;
        dc->SetTextColor(RGB(0, 0, 0));
        dc->SetBkMode(TRANSPARENT);
        return m_white;
    }
    void OnChooserFocus() { DestroyCaret(); }

    // The handler hands out this brush for painting that happens after it returns, so the brush
    // must live as long as the dialog; a local one would be gone by then.
    CBrush m_white{RGB(255, 255, 255)};
};

class ChooserFieldTest : public WindowTest {
protected:
    void SetUp() override { ResourceLoader::Install(ResourceScript::Load(HS_WIN_TEST_DIR "/sample.rc")); }
    // The mouse comes over the control.
    static Qt::CursorShape CursorOver(CWnd* control) {
        QWidget* widget = control->GetWidget();
        // The event is sent, not posted, so the dialog has answered before the cursor is read on
        // the next line.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(widget, &enter);
        return widget->cursor().shape();
    }
    static QColor Behind(CWnd* control) {
        // Repainting first makes the control ask its dialog for a brush again, so a changed flag
        // shows in the grabbed picture.
        control->GetWidget()->repaint();
        return control->GetWidget()->grab().toImage().pixelColor(3, 3);
    }
};

TEST_F(ChooserFieldTest, TheDialogChoosesTheCursorOverAnEditAndTheEditsOwnComesBack) {
    ChooserDialog dialog;
    // The callback is registered before DoModal, which blocks until the dialog ends; the callback
    // therefore has to finish with EndDialog.
    modal.Expect(100, [&](CDialog& d) {
        EXPECT_EQ(CursorOver(d.GetDlgItem(kTextField)), Qt::ArrowCursor) << "the dialog's choice";
        EXPECT_EQ(CursorOver(d.GetDlgItem(2303)), Qt::IBeamCursor) << "an edit nobody chooses for";
        dialog.arrowOverText = false;
        EXPECT_EQ(CursorOver(d.GetDlgItem(kTextField)), Qt::IBeamCursor) << "nobody chose: its own again";
        d.EndDialog(IDOK);
    });
    dialog.DoModal();
}

TEST_F(ChooserFieldTest, TheReadOnlyFieldShowsTheBrushItsDialogGives) {
    ChooserDialog dialog;
    modal.Expect(100, [&](CDialog& d) {
        CWnd* field = d.GetDlgItem(kChooserField);
        EXPECT_EQ(Behind(field), QColor(Qt::white));
        dialog.whiteUnderChooser = false;
        EXPECT_NE(Behind(field), QColor(Qt::white)) << "a read-only edit shows the dialog's colour";
        d.EndDialog(IDOK);
    });
    dialog.DoModal();
}

TEST_F(ChooserFieldTest, TheFieldHasNoCaretWhileFocusedAndAnEditGetsItsCaretBack) {
    ChooserDialog dialog;
    modal.Expect(100, [&](CDialog& d) {
        QWidget* text = d.GetDlgItem(kTextField)->GetWidget();
        UserInput::Focus(d.GetDlgItem(kTextField));
        EXPECT_TRUE(ShowsCaret(text));
        EXPECT_EQ(DestroyCaret(), TRUE);
        EXPECT_FALSE(ShowsCaret(text));
        // Moving the focus brings back the caret that DestroyCaret took from the text field, while
        // OnChooserFocus removes the one the chooser has just received.
        UserInput::Focus(d.GetDlgItem(kChooserField));
        EXPECT_TRUE(ShowsCaret(text)) << "the caret comes back with the next focus";
        EXPECT_FALSE(ShowsCaret(d.GetDlgItem(kChooserField)->GetWidget()));
        d.EndDialog(IDOK);
    });
    dialog.DoModal();
}

} // namespace
