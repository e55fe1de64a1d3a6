#include "platform/win/controls/CScrollBar.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/graphics/CDC.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

// The alignment-like dialog: the static 1134 shows RX in green or TX in red
// on a brush the dialog makes; the scroll bar moves only where it is put.
class LifeDialog : public CDialog {
public:
    LifeDialog() : CDialog(130) {
        ON_WM_SHOWWINDOW(&LifeDialog::OnShowWindow);
        ON_WM_SIZE(&LifeDialog::OnSize);
        ON_WM_MOVE(&LifeDialog::OnMove);
        ON_WM_DESTROY(&LifeDialog::OnDestroy);
        ON_WM_CTLCOLOR(&LifeDialog::OnCtlColor);
        ON_WM_HSCROLL(&LifeDialog::OnHScroll);
    }
    std::vector<std::string> log;
    bool transmitting = false;
    HBRUSH labelBrush = nullptr;
    int followScroll = true;

    ~LifeDialog() override { DeleteObject(labelBrush); }

private:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        auto* bar = static_cast<CScrollBar*>(GetDlgItem(1311));
        bar->SetScrollRange(0, 100);
        bar->SetScrollPos(50);
        return TRUE;
    }
    void OnShowWindow(BOOL show, UINT) { log.push_back(show ? "show" : "hide"); }
    void OnSize(UINT, int cx, int cy) {
        log.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    void OnMove(int x, int y) { log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
    void OnDestroy() { log.push_back("destroy"); }
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
        if (kind != CTLCOLOR_STATIC || control->GetDlgCtrlID() != 1134)
            return nullptr;
        DeleteObject(labelBrush);
        labelBrush = CreateSolidBrush(transmitting ? RGB(255, 0, 0) : RGB(0, 255, 0));
        dc->SetBkMode(TRANSPARENT);
        return labelBrush;
    }
    void OnHScroll(UINT code, UINT pos, CWnd* bar) {
        log.push_back("scroll " + std::to_string(code) + " " + std::to_string(bar->GetDlgCtrlID()));
        auto* scroll = static_cast<CScrollBar*>(bar);
        if (followScroll && code == SB_LINERIGHT)
            scroll->SetScrollPos(scroll->GetScrollPos() + 1);
        (void)pos;
    }
};

class WindowLifeTest : public WindowTest {
protected:
    void SetUp() override { ResourceLoader::Install(ResourceScript::Load(HS_WIN_TEST_DIR "/sample.rc")); }
};

TEST_F(WindowLifeTest, ShowMoveSizeAndDestroyReachTheDialog) {
    LifeDialog dialog;
    modal.Expect(130, [&](CDialog& d) {
        // Centred over the screen (it has no owner), then shown.
        ASSERT_EQ(dialog.log.size(), 2u);
        EXPECT_EQ(dialog.log[0].rfind("move ", 0), 0u);
        EXPECT_EQ(dialog.log[1], "show");
        dialog.log.clear();
        CRect r;
        d.GetWindowRect(&r);
        d.MoveWindow(r.left + 10, r.top, r.Width() + 20, r.Height());
        ASSERT_EQ(dialog.log.size(), 2u);
        EXPECT_EQ(dialog.log[0].rfind("move ", 0), 0u);
        CRect client;
        d.GetClientRect(&client);
        EXPECT_EQ(dialog.log[1],
                  "size " + std::to_string(client.Width()) + "x" + std::to_string(client.Height()));
        dialog.log.clear();
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.log, std::vector<std::string>{"destroy"});
}

TEST_F(WindowLifeTest, ParentChoosesAStaticsColours) {
    LifeDialog dialog;
    std::string shot = ::testing::TempDir() + "ctlcolor.png";
    modal.Expect(130, [&](CDialog& d) {
        d.GetDlgItem(1134)->GetWidget()->repaint();
        QImage green = d.GetDlgItem(1134)->GetWidget()->grab().toImage();
        EXPECT_EQ(green.pixelColor(2, 2), QColor(0, 255, 0));
        dialog.transmitting = true;
        d.SetDlgItemText(1134, "TX");
        d.GetDlgItem(1134)->GetWidget()->repaint();
        QImage red = d.GetDlgItem(1134)->GetWidget()->grab().toImage();
        EXPECT_EQ(red.pixelColor(2, 2), QColor(255, 0, 0));
        ASSERT_TRUE(Screenshot::Save(&d, shot));
        d.EndDialog(IDOK);
    });
    dialog.DoModal();
}

TEST_F(WindowLifeTest, ScrollBarStaysWhereItsParentPutsIt) {
    LifeDialog dialog;
    modal.Expect(130, [&](CDialog& d) {
        auto* bar = static_cast<CScrollBar*>(d.GetDlgItem(1311));
        auto* qbar = static_cast<QScrollBar*>(bar->GetWidget());
        dialog.log.clear();
        qbar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(bar->GetScrollPos(), 51);
        dialog.followScroll = false;
        qbar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(bar->GetScrollPos(), 51); // nobody moved it
        EXPECT_EQ(qbar->sliderPosition(), 51);
        EXPECT_EQ(dialog.log, (std::vector<std::string>{"scroll 1 1311", "scroll 1 1311"}));
        d.EndDialog(IDOK);
    });
    dialog.DoModal();
}

// Whatever the bar's orientation, Left and Up step back, Right and Down on.
TEST_F(WindowLifeTest, KeysOfAFocusedScrollBarStepAsThePlatformsDo) {
    LifeDialog dialog;
    modal.Expect(130, [&](CDialog& d) {
        auto* bar = static_cast<CScrollBar*>(d.GetDlgItem(1311));
        bar->GetWidget()->setFocusPolicy(Qt::StrongFocus);
        bar->SetFocus();
        const struct {
            Qt::Key key;
            UINT code;
        } keys[] = {{Qt::Key_Left, SB_LINELEFT}, {Qt::Key_Up, SB_LINEUP},     {Qt::Key_Right, SB_LINERIGHT},
                    {Qt::Key_Down, SB_LINEDOWN}, {Qt::Key_PageUp, SB_PAGEUP}, {Qt::Key_PageDown, SB_PAGEDOWN},
                    {Qt::Key_Home, SB_TOP},      {Qt::Key_End, SB_BOTTOM}};
        for (const auto& k : keys) {
            dialog.log.clear();
            UserInput::Key(k.key);
            EXPECT_EQ(dialog.log,
                      (std::vector<std::string>{"scroll " + std::to_string(k.code) + " 1311",
                                                "scroll " + std::to_string(SB_ENDSCROLL) + " 1311"}))
                << k.key;
        }
        EXPECT_EQ(bar->GetScrollPos(), 52); // the dialog moved it for Right and Down (SB_LINERIGHT)
        d.EndDialog(IDOK);
    });
    dialog.DoModal();
}

TEST_F(WindowLifeTest, MnemonicOfAStaticLeadsToTheNextControl) {
    CDialog dialog(100);
    modal.Expect(100, [&](CDialog& d) {
        UserInput::Key(Qt::Key_P, Qt::AltModifier); // "&Password"
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(2302));
        UserInput::Key(Qt::Key_B, Qt::AltModifier); // "Talk &Back": a check box's own mnemonic clicks it
        EXPECT_TRUE(UserInput::WaitUntil([&] { return d.IsDlgButtonChecked(2201) == BST_CHECKED; }));
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

// A group box's mnemonic leads to the first control inside its frame that
// takes the focus, wherever the template declares the box; a caption that a
// language file gives carries its own.
TEST_F(WindowLifeTest, MnemonicOfAGroupBoxLeadsToTheFirstControlItFrames) {
    CDialog dialog(140);
    modal.Expect(140, [&](CDialog& d) {
        d.SetDlgItemText(2502, "T&imer");
        const struct {
            Qt::Key key;
            int focused;
        } cases[] = {
            {Qt::Key_D, 2303}, // past the greyed 2302; 2301 lies outside the frame
            {Qt::Key_I, 2101}, // past the label, which takes no focus
        };
        for (const auto& c : cases) {
            d.GetDlgItem(IDOK)->SetFocus();
            UserInput::Key(c.key, Qt::AltModifier);
            EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(c.focused)) << c.focused;
        }
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

// A child window that logs its WM_DESTROY and its end.
class LoggedChild : public CWnd {
public:
    LoggedChild(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {
        ON_WM_DESTROY(&LoggedChild::OnDestroy);
    }
    void PostNcDestroy() override { m_log->push_back(m_name + " gone"); }

private:
    void OnDestroy() { m_log->push_back(m_name + " destroy"); }
    std::string m_name;
    std::vector<std::string>* m_log;
};

// A window that owns a child object and destroys and deletes it when it is
// destroyed itself, as a pane view does with its pane.
class OwningWindow : public CDialog {
public:
    explicit OwningWindow(std::vector<std::string>* log) : CDialog(130), m_log(log) {
        ON_WM_DESTROY(&OwningWindow::OnDestroy);
    }
    std::unique_ptr<LoggedChild> child;

private:
    void OnDestroy() {
        m_log->push_back("parent destroy");
        child->DestroyWindow();
        child.reset();
    }
    std::vector<std::string>* m_log;
};

TEST_F(WindowLifeTest, AChildItsParentDestroysWhileGoingHearsItsOwnDestroyOnce) {
    std::vector<std::string> log;
    OwningWindow parent(&log);
    ASSERT_TRUE(parent.Create(130));
    parent.child = std::make_unique<LoggedChild>("child", &log);
    ASSERT_TRUE(
        parent.child->Create("Static", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &parent, 5000));
    LoggedChild grandchild("grandchild", &log);
    ASSERT_TRUE(grandchild.Create("Static", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 10),
                                  parent.child.get(), 5001));
    parent.DestroyWindow();
    EXPECT_EQ(log, (std::vector<std::string>{"parent destroy", "child destroy", "grandchild destroy",
                                             "grandchild gone", "child gone"}));
    EXPECT_EQ(grandchild.GetSafeHwnd(), nullptr);
}

// A window whose command makes its child dialog anew, as a save makes the
// main window's panes anew while the pane that passed the command on is
// still handling it.
class RemakingWindow : public CDialog {
public:
    static constexpr UINT kRemake = 0x8123;
    RemakingWindow() : CDialog(130) { ON_COMMAND(kRemake, &RemakingWindow::OnRemake); }
    std::unique_ptr<CDialog> child;
    int remade = 0;

    void MakeChild() {
        child = std::make_unique<CDialog>(130);
        child->Create(130, this);
    }

private:
    void OnRemake() {
        ++remade;
        MakeChild();
    }
};

TEST_F(WindowLifeTest, ACommandThatEndsTheDialogPassingItOnLeavesThatDialogUntouched) {
    RemakingWindow parent;
    ASSERT_TRUE(parent.Create(130));
    parent.MakeChild();
    // The child goes while its command is on the way; each new child passes
    // its own command on again.
    for (int time = 1; time <= 3; ++time) {
        parent.child->SendMessage(WM_COMMAND, RemakingWindow::kRemake);
        EXPECT_EQ(parent.remade, time);
    }
    parent.DestroyWindow();
}

} // namespace
