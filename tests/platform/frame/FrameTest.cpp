// A frame window of its own: tracking limits, activation, the caption and
// the resource script's tool bar.
#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/resources/RcError.h"
#include "platform/win/resources/ResourceScript.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"

#include <QApplication>
#include <QWidget>

namespace {

// Checks a frame window that stands without a document: its minimum size, activation, caption and
// a maximised child, and also the reading of a tool bar from resource-script text. LimitedFrame
// registers its handlers in its constructor, answers the size query from minimumHeight, which a
// test may change while the window lives, and records each activation state for the tests to wait
// on. FrameTest keeps the frame in one pointer and destroys its window at the end of a test.
class LimitedFrame : public CFrameWnd {
public:
    LimitedFrame() {
        ON_WM_GETMINMAXINFO(&LimitedFrame::OnGetMinMaxInfo);
        ON_WM_ACTIVATE(&LimitedFrame::OnActivate);
    }
    int minimumHeight = 600;
    std::vector<UINT> activations;

private:
    void OnGetMinMaxInfo(MINMAXINFO* info) {
        info->ptMinTrackSize.x = 800;
        info->ptMinTrackSize.y = minimumHeight;
    }
    void OnActivate(UINT state, CWnd* other, BOOL minimized) {
        CFrameWnd::OnActivate(state, other, minimized);
        activations.push_back(state);
    }
};

class FrameTest : public WindowTest {
protected:
    void TearDown() override {
        // A frame whose Create failed has no window to destroy. Destroying the window also ends
        // the frame object, so it is made with new and not deleted here.
        if (frame && frame->m_hWnd)
            frame->DestroyWindow();
        WindowTest::TearDown();
    }
    LimitedFrame* frame = nullptr;
};

TEST_F(FrameTest, TheWindowKeepsTheMinimumTrackingSizeItsHandlerAnswers) {
    frame = new LimitedFrame;
    ASSERT_TRUE(frame->Create(nullptr, "Limited", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480)));
    CRect rect;
    frame->GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(800, 600)); // raised to the minimum at once
    frame->MoveWindow(0, 0, 700, 500);
    frame->GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(800, 600));

    // A handler whose answer changes is asked again when the program is idle.
    frame->minimumHeight = 400;
    // The idle message makes the frame ask its handler again. Under the old limit of 600 the
    // height of 420 below would be raised; under 400 it stands.
    frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    frame->MoveWindow(0, 0, 800, 420);
    frame->GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(800, 420));
}

TEST_F(FrameTest, ActivationReachesTheFrameAsWmActivate) {
    frame = new LimitedFrame;
    ASSERT_TRUE(frame->Create(nullptr, "Active", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
    frame->ShowWindow(SW_SHOW);
    frame->SetForegroundWindow();
    // Activation comes from the window system in its own time, so the test waits for it and looks
    // at the latest state only.
    EXPECT_TRUE(UserInput::WaitUntil(
        [&] { return !frame->activations.empty() && frame->activations.back() == WA_ACTIVE; }));
    auto* other = new QWidget;
    other->show();
    other->activateWindow();
    EXPECT_TRUE(UserInput::WaitUntil([&] { return frame->activations.back() == WA_INACTIVE; }));
    delete other;
}

TEST_F(FrameTest, TheCaptionIsTheTitleWithTheDocumentsNameFirst) {
    frame = new LimitedFrame;
    // FWS_ADDTOTITLE lets the frame put a document's name into its caption; an empty name has to
    // leave the title without a dash.
    ASSERT_TRUE(frame->Create(nullptr, "HS730 for KPR-480", WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    frame->UpdateFrameTitleForDocument("radio.h730");
    EXPECT_EQ(frame->GetWindowText(), "radio.h730 - HS730 for KPR-480");
    frame->UpdateFrameTitleForDocument("");
    EXPECT_EQ(frame->GetWindowText(), "HS730 for KPR-480");
}

TEST_F(FrameTest, AMaximisedChildFrameFillsItsParent) {
    frame = new LimitedFrame;
    ASSERT_TRUE(frame->Create(nullptr, "Outer", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 700)));
    auto* inner = new CFrameWnd; // deletes itself with its window
    // WS_MAXIMIZE overrides the small rectangle given here, so the child takes the parent's 900 by
    // 700.
    ASSERT_TRUE(inner->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_MAXIMIZE, CRect(5, 5, 50, 50), frame));
    CRect rect;
    inner->GetClientRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(900, 700));
    EXPECT_EQ(inner->GetParent(), frame);
    EXPECT_EQ(inner->GetParentFrame(), frame);
    EXPECT_EQ(inner->GetTopLevelParent(), frame);
}

TEST(ToolBarResource, ButtonsAndSeparatorsInOrder) {
    ResourceScript script = ResourceScript::Parse("128 TOOLBAR 16, 15\nBEGIN\n BUTTON 57600\n SEPARATOR\n"
                                                  " BUTTON 32855\nEND\n",
                                                  "bar.rc");
    const ToolBarTemplate* bar = script.FindToolBar(128);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->buttonWidth, 16);
    EXPECT_EQ(bar->buttonHeight, 15);
    // A separator is kept as 0 in its place between the button ids, so positions match the script.
    EXPECT_EQ(bar->buttons, (std::vector<UINT>{57600, 0, 32855}));
    EXPECT_EQ(script.FindToolBar(129), nullptr);
    // A MENUITEM inside a tool bar is an error, and so is a second tool bar with the same id.
    EXPECT_THROW(ResourceScript::Parse("1 TOOLBAR 16, 15\nBEGIN\n MENUITEM 5\nEND\n", "bad.rc"), RcError);
    EXPECT_THROW(ResourceScript::Parse("1 TOOLBAR 16,15 BEGIN END 1 TOOLBAR 16,15 BEGIN END", "twice.rc"),
                 RcError);
}

} // namespace
