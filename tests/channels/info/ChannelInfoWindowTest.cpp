// The Channel Information window run modally on an image: its place and
// size on a small desktop, its scroll bars and tracking limits, the keyboard
// focus kept in view, F2 and F5, Enter and F1.
#include "ChannelInfoFixture.h"

#include "channels/info/CCHInformation.h"
#include "platform/win/windows/SystemMetrics.h"
#include "share/language/LanguageTable.h"
#include "ui/help/ContextHelp.h"

#include "support/FocusWalk.h"

#include <QWidget>

#include <algorithm>

namespace {

class RecordingHelp : public HelpProvider {
public:
    bool HasHelpTopic(int rid) const override { return rid == known; }
    void ShowHelpContext(int rid, CWnd*) override { shown.push_back(rid); }

    int known = -1;
    std::vector<int> shown;
};

class ChannelInfoWindowTest : public ChannelInfoFixture {
protected:
    void SetUp() override {
        ChannelInfoFixture::SetUp();
        host.mode = 0;
    }
    // The window on the channel, worked by the handler; its result.
    INT_PTR Run(int channel, std::function<void(CCHInformation&)> handler) {
        modal.Expect<CCHInformation>([handler](CCHInformation& w) {
            ASSERT_TRUE(UserInput::WaitUntil([&w] { return w.IsPlaced(); }));
            UserInput::ProcessEvents();
            handler(w);
        });
        CCHInformation window(channel, image, 0);
        return window.DoModal();
    }
    static std::string ListText(CCHInformation& w) { return w.Pane().GetListCombo()->GetWindowText(); }
    static QWidget* Widget(CWnd* w) { return w->GetWidget(); }
    // Where a part of the content shows in the client area now.
    static CRect InClient(CCHInformation& w, CWnd* part) {
        CRect rect;
        part->GetWindowRect(&rect);
        w.ScreenToClient(&rect);
        return rect;
    }
    // Scrolls as the bar's thumb released there does.
    static void ScrollTo(CCHInformation& w, UINT message, int position) {
        w.SendMessage(message, MAKEWPARAM(SB_THUMBPOSITION, static_cast<unsigned>(position)), 0);
    }
    static bool Inside(const CRect& outer, const CRect& inner) {
        return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
               inner.bottom <= outer.bottom;
    }
};

TEST_F(ChannelInfoWindowTest, OnASmallDesktopItOpensInTheCornerAndScrollsOverThePage) {
    SetDesktopSizeOverride(800, 600);
    Run(3, [this](CCHInformation& w) {
        CRect rect;
        w.GetWindowRect(&rect);
        // In the corner with whatever frame the platform draws.
        EXPECT_EQ(Widget(&w)->frameGeometry().topLeft(), QPoint(0, 0));
        EXPECT_EQ(rect.Width(), kChannelInfoSmallWidth);
        EXPECT_EQ(rect.Height(), kChannelInfoSmallHeight);
        EXPECT_EQ(w.GetDlgItem(kInfoHintLine)->GetWindowText(), "F2 for Next CH   F5 for Previous CH");
        EXPECT_EQ(ListText(w), "4");
        const int range = w.VerticalScroll().Range();
        ASSERT_GT(range, 0) << "the page is taller than the window";
        EXPECT_TRUE(w.ScrollBars()->IsEnabled(SB_VERT));
        EXPECT_EQ(w.ScrollBars()->GetScrollMax(SB_VERT), range);

        // The window can be made neither larger than at opening nor smaller than 800 x 580.
        QWidget* widget = Widget(&w);
        // The frame as the window counts it in its sizes.
        const QSize frame = QSize(rect.Width(), rect.Height()) - widget->size();
        EXPECT_EQ(widget->maximumWidth() + frame.width(), w.InitialWindowRect().Width());
        EXPECT_EQ(widget->maximumHeight() + frame.height(), w.InitialWindowRect().Height());
        EXPECT_EQ(widget->minimumWidth() + frame.width(), kChannelInfoSmallWidth);
        EXPECT_EQ(widget->minimumHeight() + frame.height(), kChannelInfoSmallHeight);

        CRect pane;
        w.Pane().GetWindowRect(&pane);
        w.ScreenToClient(&pane);
        EXPECT_EQ(pane.top, 0);
        w.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
        const int line = w.VerticalScroll().Position();
        EXPECT_GE(line, std::min(range, 10)) << "an arrow moves a line of text";
        EXPECT_EQ(w.ScrollBars()->GetScrollPos(SB_VERT), line);
        w.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), 0);
        w.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
        EXPECT_EQ(w.VerticalScroll().Position(), range / 10);
        w.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, static_cast<unsigned>(range)), 0);
        EXPECT_EQ(w.ScrollBars()->GetScrollPos(SB_VERT), range);
        w.Pane().GetWindowRect(&pane);
        w.ScreenToClient(&pane);
        EXPECT_EQ(pane.top, -range) << "the page moved up with the content";
        UserInput::ProcessEvents();
        ASSERT_TRUE(Screenshot::Save(&w, ::testing::TempDir() + "channel_info_window_bottom.png"));

        // A new size puts everything back in its place.
        w.MoveWindow(0, 0, kChannelInfoSmallWidth, kChannelInfoSmallHeight + 1);
        UserInput::ProcessEvents();
        EXPECT_EQ(w.VerticalScroll().Position(), 0);
        w.Pane().GetWindowRect(&pane);
        w.ScreenToClient(&pane);
        EXPECT_EQ(pane.top, 0);
        w.EndDialog(IDCANCEL);
    });
    SetDesktopSizeOverride(0, 0);
}

// The page, the buttons and the hint line are larger than an 800 x 600
// screen both ways: with both bars at their ends the buttons and the far
// side of the page show, with the horizontal bar at its start the Help
// button and the hint line.
TEST_F(ChannelInfoWindowTest, OnASmallDesktopTheBarsReachEveryPartOfTheWindow) {
    SetDesktopSizeOverride(800, 600);
    Run(3, [](CCHInformation& w) {
        CRect client;
        w.GetClientRect(&client);
        const int right = w.ScrollBars()->GetScrollMax(SB_HORZ);
        ScrollTo(w, WM_VSCROLL, w.ScrollBars()->GetScrollMax(SB_VERT));
        const struct End {
            const char* name;
            int position;
            std::vector<int> controls; // shown whole
        } ends[] = {
            {"start", 0, {kInfoHelpButton, kInfoHintLine}},
            {"end", right, {IDOK, IDCANCEL}},
        };
        ASSERT_EQ(std::size(ends), 2u);
        for (const End& end : ends) {
            ScrollTo(w, WM_HSCROLL, end.position);
            for (int id : end.controls) {
                const CRect rect = InClient(w, w.GetDlgItem(id));
                EXPECT_TRUE(Inside(client, rect))
                    << "control " << id << " with the horizontal bar at its " << end.name << ": " << rect.left
                    << "," << rect.top << " - " << rect.right << "," << rect.bottom;
            }
        }
        // The TX column at the page's right edge and the page's foot.
        const CRect page = InClient(w, &w.Pane());
        EXPECT_LE(page.right, client.right);
        EXPECT_LE(page.bottom, client.bottom);
        UserInput::ProcessEvents();
        ASSERT_TRUE(
            Screenshot::Save(&w, ::testing::TempDir() + "channel_info_window_scrolled_to_the_end.png"));
        w.EndDialog(IDCANCEL);
    });
    SetDesktopSizeOverride(0, 0);
}

// Channel 1 shows every control: Tab and Shift+Tab walk the TX column at
// the page's right edge and the buttons below it. Each control the focus
// reaches shows whole, and the bars stand where the content is.
TEST_F(ChannelInfoWindowTest, OnASmallDesktopTheFocusedControlIsAlwaysInView) {
    for (const QSize desktop : {QSize(800, 600), QSize(1024, 768)}) {
        SetDesktopSizeOverride(desktop.width(), desktop.height());
        Run(0, [&desktop](CCHInformation& w) {
            for (const bool back : {false, true}) {
                const std::string what = std::to_string(desktop.width()) + " x " +
                                         std::to_string(desktop.height()) + (back ? ", Shift+Tab" : ", Tab");
                const int stops = WalkFocus(&w, back, [&](CWnd* focus) {
                    ExpectShowsWhole(focus, what);
                    const CRect page = InClient(w, &w.Pane());
                    EXPECT_EQ(page.left, -w.HorizontalScroll().Position()) << what;
                    EXPECT_EQ(page.top, -w.VerticalScroll().Position()) << what;
                    EXPECT_EQ(w.ScrollBars()->GetScrollPos(SB_HORZ), w.HorizontalScroll().Position()) << what;
                    EXPECT_EQ(w.ScrollBars()->GetScrollPos(SB_VERT), w.VerticalScroll().Position()) << what;
                });
                EXPECT_GE(stops, 20) << what;
                EXPECT_LT(stops, 100) << what << ": the walk comes back to where it began";
            }
            w.EndDialog(IDCANCEL);
        });
    }
    SetDesktopSizeOverride(0, 0);
}

TEST_F(ChannelInfoWindowTest, OnASmallDesktopItCanBeMadeAsLargeAsOnALargeOne) {
    CRect large;
    SetDesktopSizeOverride(1920, 1080);
    Run(3, [&large](CCHInformation& w) {
        w.GetWindowRect(&large);
        w.EndDialog(IDCANCEL);
    });
    SetDesktopSizeOverride(800, 600);
    Run(3, [&large](CCHInformation& w) {
        CRect rect;
        w.GetWindowRect(&rect);
        ASSERT_LT(rect.Width(), large.Width()) << "made smaller for the desktop";
        const QWidget* widget = Widget(&w);
        const QSize frame = QSize(rect.Width(), rect.Height()) - widget->size();
        EXPECT_EQ(widget->maximumSize() + frame, QSize(large.Width(), large.Height()));
        w.EndDialog(IDCANCEL);
    });
    SetDesktopSizeOverride(0, 0);
}

TEST_F(ChannelInfoWindowTest, ALargeDesktopKeepsTheTemplatesSize) {
    SetDesktopSizeOverride(1920, 1080);
    Run(3, [](CCHInformation& w) {
        EXPECT_TRUE(w.GetExStyle() & WS_EX_DLGMODALFRAME) << "the frame of a dialog";
        EXPECT_EQ(Widget(&w)->windowType(), Qt::Dialog);
        CRect rect;
        w.GetWindowRect(&rect);
        EXPECT_GT(rect.Width(), kChannelInfoSmallWidth);
        EXPECT_EQ(w.VerticalScroll().Range(), 0);
        EXPECT_FALSE(w.ScrollBars()->IsEnabled(SB_VERT)) << "a disabled bar while nothing scrolls";
        EXPECT_FALSE(w.ScrollBars()->IsEnabled(SB_HORZ));
        w.EndDialog(IDCANCEL);
    });
    SetDesktopSizeOverride(0, 0);
}

TEST_F(ChannelInfoWindowTest, F2AndF5OnTheButtonsStepAroundTheChannels) {
    Run(39, [](CCHInformation& w) {
        UserInput::Focus(w.GetDlgItem(IDOK));
        UserInput::Key(Qt::Key_F2);
        EXPECT_EQ(ListText(w), "1") << "after the last channel, the first";
        UserInput::Key(Qt::Key_F5);
        EXPECT_EQ(ListText(w), "40") << "before the first, the last";
        UserInput::Key(Qt::Key_F5);
        EXPECT_EQ(ListText(w), "39");
        w.EndDialog(IDCANCEL);
    });
}

TEST_F(ChannelInfoWindowTest, EnterClosesOnlyFromTheOkButton) {
    const INT_PTR result = Run(2, [](CCHInformation& w) {
        UserInput::Focus(w.Pane().GetListCombo());
        UserInput::Key(Qt::Key_Return);
        UserInput::Key(Qt::Key_Escape); // closes the list Enter dropped down
        UserInput::Focus(w.Pane().GetDlgItem(kInfoRxFrequency));
        UserInput::Key(Qt::Key_Return);
        EXPECT_FALSE(w.HasEnded());
        UserInput::Focus(w.GetDlgItem(IDOK));
        UserInput::Key(Qt::Key_Return);
        EXPECT_TRUE(w.HasEnded());
    });
    EXPECT_EQ(result, IDOK);
}

TEST_F(ChannelInfoWindowTest, F1OnOkOpensItsTopicOrThePages) {
    RecordingHelp help;
    SetHelpProvider(&help);
    for (bool mapped : {true, false}) {
        help.known = mapped ? MakeRid(0, 142, IDOK) : -1;
        help.shown.clear();
        Run(2, [](CCHInformation& w) {
            UserInput::Focus(w.GetDlgItem(IDOK));
            UserInput::Key(Qt::Key_F1);
            w.EndDialog(IDCANCEL);
        });
        ASSERT_EQ(help.shown.size(), 1u);
        EXPECT_EQ(help.shown[0], mapped ? MakeRid(0, 142, IDOK) : MakeRid(0, 143, 0));
    }
    SetHelpProvider(nullptr);
}

TEST_F(ChannelInfoWindowTest, EscInThePageCancels) {
    const INT_PTR result = Run(2, [](CCHInformation& w) {
        UserInput::Focus(w.Pane().GetDlgItem(kInfoTag));
        UserInput::Key(Qt::Key_Escape);
        UserInput::WaitUntil([&w] { return w.HasEnded(); });
    });
    EXPECT_EQ(result, IDCANCEL);
}

} // namespace
