// Pane views: hosting, swapping and sizing a pane, and the two-row pane
// splitter view that forwards to its lower row.
#include "ui/panes/HPaneSplitterView.h"

#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "ui/panes/HPainBaseDlg.h"
#include "ui/panes/HPainBaseView.h"

#include <string>
#include <vector>

namespace {

constexpr UINT kPaneTemplate = 637;

// A pane that records its life and its refreshes in a shared log.
class LoggingPane : public HPainBaseDlg {
public:
    // The log is only pointed to, so it has to outlive the pane. The fixture owns it and destroys
    // the windows in TearDown.
    LoggingPane(std::string name, std::vector<std::string>* log)
        : HPainBaseDlg(kPaneTemplate), m_name(std::move(name)), m_log(log) {}
    ~LoggingPane() override { m_log->push_back("delete " + m_name); }
    BOOL OnInitDialog() override {
        // Logged before the base class runs, so the entry stands ahead of whatever its
        // initialisation does.
        m_log->push_back("create " + m_name);
        return HPainBaseDlg::OnInitDialog();
    }
    void RefreshFromImage() override { m_log->push_back("refresh " + m_name); }
    // Only logs and deletes nothing: the pane object belongs to its view, and the separate
    // "delete" entry shows when the view lets it go.
    void PostNcDestroy() override { m_log->push_back("window gone " + m_name); }

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

// The main window: counts the ready messages of pane splitter views.
class HostFrame : public CFrameWnd {
public:
    // The handler is in place before the window exists, so no message can come too early.
    HostFrame() { ON_MESSAGE(kMsgPaneSplitterReady, &HostFrame::OnReady); }
    int readyMessages = 0;

private:
    LRESULT OnReady(WPARAM, LPARAM) {
        ++readyMessages;
        return 0;
    }
};

class PaneViewTest : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/panes.rc"));
        host = new HostFrame; // deletes itself with its window
        ASSERT_TRUE(host->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
        host->ShowWindow(SW_SHOW);
        // Set only once the frame has its window, as a failed assertion above leaves SetUp.
        // TearDown clears it before the frame is destroyed, so the application never points to a
        // deleted frame.
        app.m_pMainWnd = host;
    }
    void TearDown() override {
        app.m_pMainWnd = nullptr;
        if (host->GetSafeHwnd())
            host->DestroyWindow();
        WindowTest::TearDown();
    }
    // Makes a view as a child of the host and lets its first messages run, so a test starts from a
    // settled layout. The check is an EXPECT because an ASSERT cannot be used in a function that
    // returns a value.
    template <class View> View* MakeView(int width, int height) {
        auto* view = new View; // deletes itself with its window
        EXPECT_TRUE(
            view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), host, 100));
        UserInput::ProcessEvents();
        return view;
    }
    std::unique_ptr<LoggingPane> Pane(const std::string& name) {
        return std::make_unique<LoggingPane>(name, &log);
    }
    static CRect WindowRect(CWnd* window) {
        CRect rect;
        window->GetWindowRect(&rect);
        return rect;
    }
    // Only the total scroll size matters here; the mode, page and line values are thrown away.
    static CSize TotalSize(CScrollView* view) {
        int mode = 0;
        SIZE total{}, page{}, line{};
        view->GetDeviceScrollSizes(mode, total, page, line);
        return CSize(total.cx, total.cy);
    }
    // Scroll bars take their room from the client area, so a client smaller than the window in
    // either direction means that one is shown. This holds for views made by MakeView, which have
    // no border.
    static bool HasScrollBars(CWnd* view) {
        CRect client, window;
        view->GetClientRect(&client);
        view->GetWindowRect(&window);
        return client.Width() < window.Width() || client.Height() < window.Height();
    }

    CWinApp app;
    HostFrame* host = nullptr;
    std::vector<std::string> log;
};

TEST_F(PaneViewTest, AHiddenPaneLeavesTheViewWithoutScrolling) {
    auto* view = MakeView<HPainBaseView>(100, 60);
    EXPECT_EQ(TotalSize(view), CSize(10, 10)) << "before any pane";
    view->SetPane(Pane("A"), kPaneTemplate, SW_HIDE, 1);
    ASSERT_NE(view->GetPane(), nullptr);
    EXPECT_FALSE(view->GetPane()->IsWindowVisible());
    // A hidden pane adds nothing to the scroll range, which stays at the 10 x 10 of an empty view.
    EXPECT_EQ(TotalSize(view), CSize(10, 10));
    EXPECT_FALSE(HasScrollBars(view));
}

TEST_F(PaneViewTest, AFittingPaneKeepsItsSizeInASmallViewAndGrowsInALargeOne) {
    auto* view = MakeView<HPainBaseView>(100, 60);
    // With 1 as the last argument the pane keeps at least its design size and the view scrolls;
    // with 0, as in the next test, it takes the view's size.
    view->SetPane(Pane("A"), kPaneTemplate, SW_SHOW, 1);
    HPainBaseDlg* pane = view->GetPane();
    const CSize initial(pane->GetInitialWidth(), pane->GetInitialHeight());
    // The pane has to be larger than the 100 x 60 view in both directions, or there would be
    // nothing to scroll.
    ASSERT_GT(initial.cx, 100);
    ASSERT_GT(initial.cy, 60);
    EXPECT_EQ(TotalSize(view), initial);
    view->MoveWindow(0, 0, 120, 70);
    UserInput::ProcessEvents();
    EXPECT_EQ(WindowRect(pane).Size(), initial);
    EXPECT_TRUE(HasScrollBars(view));

    view->MoveWindow(0, 0, 700, 500);
    UserInput::ProcessEvents();
    CRect client;
    view->GetClientRect(&client);
    EXPECT_FALSE(HasScrollBars(view));
    // Once the view is larger than the design size the pane fills the whole client area, so the
    // scroll bars go.
    EXPECT_EQ(WindowRect(pane).Size(), client.Size());
}

TEST_F(PaneViewTest, APaneThatDoesNotFitFollowsTheView) {
    auto* view = MakeView<HPainBaseView>(300, 200);
    view->SetPane(Pane("A"), kPaneTemplate, SW_SHOW, 0);
    EXPECT_TRUE(view->IsScaleToFit());
    view->MoveWindow(0, 0, 90, 50);
    UserInput::ProcessEvents();
    EXPECT_EQ(WindowRect(view->GetPane()).Size(), CSize(90, 50)) << "smaller than its design size";
    EXPECT_FALSE(HasScrollBars(view));
    // A size message posted before the view grew again, as the main window
    // posts them to its cells before the window manager maximises it.
    view->PostMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(90, 50));
    view->MoveWindow(0, 0, 400, 300);
    // The old message still says 90 x 50 when it is handled, but the view is 400 x 300 by then.
    // The pane has to follow the view's real size and not the numbers in the message.
    UserInput::ProcessEvents();
    EXPECT_EQ(WindowRect(view->GetPane()).Size(), CSize(400, 300)) << "after a message posted before it grew";
}

TEST_F(PaneViewTest, ReplacingAPaneDestroysTheOldOneFirst) {
    auto* view = MakeView<HPainBaseView>(300, 200);
    view->SetPane(Pane("A"), kPaneTemplate, SW_SHOW, 1);
    view->SetPane(Pane("B"), kPaneTemplate, SW_SHOW, 1);
    view->SetPane(Pane("C"), kPaneTemplate, SW_SHOW, 1);
    // The window and the object of the old pane are both gone before the window of the new one is
    // created, so two panes never have windows in the same view at once.
    EXPECT_EQ(log, (std::vector<std::string>{"create A", "window gone A", "delete A", "create B",
                                             "window gone B", "delete B", "create C"}));
    log.clear();
    view->OnUpdate(nullptr, 0, nullptr);
    view->OnUpdate(nullptr, 1, nullptr); // a hint is for the view that keeps every pane
    // Two updates leave one entry: the one with hint 0 refreshes the pane, the one with hint 1
    // does not.
    EXPECT_EQ(log, (std::vector<std::string>{"refresh C"}));
    log.clear();
    // The view deletes itself here, so it must not be used afterwards.
    view->DestroyWindow();
    UserInput::ProcessEvents();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "delete C") << "the view deletes its pane";
}

TEST_F(PaneViewTest, TheSplitterViewAnnouncesItsRowsOnceAndHostsItsPaneBelow) {
    // The flag is global and may still be set by an earlier view in the same process.
    g_PaneSplitterReady = false;
    auto* view = MakeView<HPaneSplitterView>(400, 300);
    EXPECT_EQ(view->GetPane(), nullptr) << "nothing to forward to yet";
    // There is no lower row to take the pane before OnInitialUpdate.
    view->SetPane(Pane("early"), kPaneTemplate, SW_SHOW, 0); // dropped
    view->OnInitialUpdate();
    view->OnInitialUpdate(); // the inner frame is made once
    EXPECT_TRUE(g_PaneSplitterReady);
    HPaneSplitterView_innerFrame& inner = view->InnerFrame();
    ASSERT_TRUE(inner.IsCreated());
    ASSERT_NE(inner.RowView(0), nullptr);
    ASSERT_NE(inner.RowView(1), nullptr);
    // Messages still in the queue have to be handled before the count is read. Two calls of
    // OnInitialUpdate must give one message.
    UserInput::ProcessEvents();
    EXPECT_EQ(host->readyMessages, 1);
    int height = 0, minimum = 0;
    inner.Splitter().GetRowInfo(0, height, minimum);
    // Height and minimum of the upper row are both 25.
    EXPECT_EQ(height, 25);
    EXPECT_EQ(minimum, 25);

    view->SetPane(Pane("lower"), kPaneTemplate, SW_SHOW, 0);
    // SetPane and GetPane of the outer view both reach row 1; row 0 stays empty.
    EXPECT_EQ(view->GetPane(), inner.RowView(1)->GetPane());
    EXPECT_EQ(inner.RowView(0)->GetPane(), nullptr);
    // Drops the entries of the early pane and of the creation, so that only the refresh is
    // compared.
    log.clear();
    view->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"refresh lower"}));

    // The inner frame covers the view, and the lower pane its row.
    view->MoveWindow(0, 0, 500, 360);
    UserInput::ProcessEvents();
    // The new size passes through nested windows, from the view to the inner frame, its rows and
    // the pane. The second call handles what was posted during the first.
    UserInput::ProcessEvents();
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(WindowRect(&inner).Size(), client.Size());
    CRect lower;
    inner.RowView(1)->GetClientRect(&lower);
    EXPECT_EQ(WindowRect(view->GetPane()).Size(), lower.Size());
    // Of the 360, the upper row takes 25, which leaves 335 for the bar, any borders and the lower
    // row. 250 is a loose lower limit that needs no exact bar size.
    EXPECT_GT(lower.Height(), 250);
}

} // namespace
