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

// Stands in for the help system: it knows a single topic and records the ids it is asked to show
// instead of opening anything.
class RecordingHelp : public HelpProvider {
public:
    bool HasHelpTopic(int rid) const override { return rid == known; }
    void ShowHelpContext(int rid, CWnd*) override { shown.push_back(rid); }

    // The id HasHelpTopic answers true for. The F1 test sets it to -1 to leave the OK button
    // without a topic.
    int known = -1;
    std::vector<int> shown;
};

class ChannelInfoWindowTest : public ChannelInfoFixture {
protected:
    // Mode 0 is the one beside the channel grid, in which the page reports nothing to the group
    // list.
    void SetUp() override {
        ChannelInfoFixture::SetUp();
        host.mode = 0;
    }
    // The window on the channel, worked by the handler; its result.
    INT_PTR Run(int channel, std::function<void(CCHInformation&)> handler) {
        // The handler is registered before DoModal, which does not return until the window has
        // ended. The handler must therefore end the window itself, through EndDialog or a key, or
        // Run never comes back. For the same reason it may capture the test's locals by reference.
        modal.Expect<CCHInformation>([handler](CCHInformation& w) {
            // Sizes and positions mean nothing until the window is placed. A failed ASSERT returns
            // from this lambda alone, so the handler is then skipped.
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
        // GetWindowRect gives screen coordinates, so they are converted to the window's client
        // area. The result can be negative once the content is scrolled past the top or left edge.
        CRect rect;
        part->GetWindowRect(&rect);
        w.ScreenToClient(&rect);
        return rect;
    }
    // Scrolls as the bar's thumb released there does.
    static void ScrollTo(CCHInformation& w, UINT message, int position) {
        // A scroll message carries the code in the low word of wParam and the thumb position in
        // the high word, which limits the position to 16 bits.
        w.SendMessage(message, MAKEWPARAM(SB_THUMBPOSITION, static_cast<unsigned>(position)), 0);
    }
    // Shared edges count as inside, so a control flush with the client area's border passes.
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
        // The scroll checks below need something to scroll, so the test stops here when the range
        // is 0.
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

        const CRect listAtOpening = InClient(w, w.Pane().GetListCombo());
        w.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
        const int line = w.VerticalScroll().Position();
        // A range shorter than a line can move no further than its end, hence the smaller of the
        // two. The 10 is a lower bound, as the exact step depends on the height of the text.
        EXPECT_GE(line, std::min(range, 10)) << "an arrow moves a line of text";
        EXPECT_EQ(w.ScrollBars()->GetScrollPos(SB_VERT), line);
        // Going back up first puts the position at 0, so the page step is measured from the top.
        // With a range of 46, for example, a line down goes to 13, the line up returns to 0, and
        // the page step ends at 46 / 10 = 4.
        w.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), 0);
        w.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
        EXPECT_EQ(w.VerticalScroll().Position(), range / 10);
        w.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, static_cast<unsigned>(range)), 0);
        EXPECT_EQ(w.ScrollBars()->GetScrollPos(SB_VERT), range);
        EXPECT_EQ(InClient(w, w.Pane().GetListCombo()).top, listAtOpening.top - range)
            << "the page's content moved up";
        // The page's window keeps its place and its controls move inside it, so the list combo
        // shifts by the range while the page's top stays at 0.
        EXPECT_EQ(InClient(w, &w.Pane()).top, 0) << "the page itself stays";
        UserInput::ProcessEvents();
        ASSERT_TRUE(Screenshot::Save(&w, ::testing::TempDir() + "channel_info_window_bottom.png"));

        // A new size puts everything back in its place.
        w.MoveWindow(0, 0, kChannelInfoSmallWidth, kChannelInfoSmallHeight + 1);
        UserInput::ProcessEvents();
        EXPECT_EQ(w.VerticalScroll().Position(), 0);
        EXPECT_EQ(InClient(w, w.Pane().GetListCombo()).top, listAtOpening.top);
        w.EndDialog(IDCANCEL);
    });
    // Ends the override, so that later tests do not run on the small desktop. An ASSERT that fails
    // in the handler leaves only the lambda, so this line is still reached.
    SetDesktopSizeOverride(0, 0);
}

// The page is larger than an 800 x 600 screen both ways. The buttons and
// the hint line stand at the window's foot, whole from the opening on and
// wherever the bars stand; with both bars at their ends the page's far
// side and foot show.
TEST_F(ChannelInfoWindowTest, OnASmallDesktopTheButtonsShowAndTheBarsReachThePagesEnds) {
    SetDesktopSizeOverride(800, 600);
    Run(3, [](CCHInformation& w) {
        CRect client;
        w.GetClientRect(&client);
        const int right = w.ScrollBars()->GetScrollMax(SB_HORZ);
        const int bottom = w.ScrollBars()->GetScrollMax(SB_VERT);
        ASSERT_GT(right, 0);
        ASSERT_GT(bottom, 0);
        // The four corners of the scroll area. Both bars are set for each place, so none depends
        // on where the one before left them. "end" has to stay last, because the check of the
        // page's controls after the loop needs both bars at their ends.
        const struct Place {
            const char* name;
            int horizontal, vertical;
        } places[] = {{"opening", 0, 0}, {"foot", 0, bottom}, {"far side", right, 0}, {"end", right, bottom}};
        ASSERT_EQ(std::size(places), 4u);
        for (const Place& place : places) {
            ScrollTo(w, WM_HSCROLL, place.horizontal);
            ScrollTo(w, WM_VSCROLL, place.vertical);
            for (int id : {kInfoHelpButton, kInfoHintLine, IDOK, IDCANCEL}) {
                const CRect rect = InClient(w, w.GetDlgItem(id));
                EXPECT_TRUE(Inside(client, rect))
                    << "control " << id << " at the " << place.name << ": " << rect.left << "," << rect.top
                    << " - " << rect.right << "," << rect.bottom;
                // Being inside the client area is not enough: the buttons must also start at or
                // below the page's lower edge, so that the page cannot cover them.
                EXPECT_GE(rect.top, InClient(w, &w.Pane()).bottom) << "below the page";
            }
        }
        // At the end nothing of the page is cut off at its right or foot
        // (the TX column at its right edge, the timers at its foot).
        CRect shown;
        w.Pane().GetClientRect(&shown);
        int controls = 0;
        // GW_CHILD gives the page's first child and GW_HWNDNEXT the next sibling, so the loop
        // visits the page's direct children and ends on null.
        for (CWnd* child = w.Pane().GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
            // Hidden controls are passed over, since nothing of them can be cut off.
            if (!child->IsWindowVisible())
                continue;
            CRect rect;
            child->GetWindowRect(&rect);
            w.Pane().ScreenToClient(&rect);
            EXPECT_LE(rect.right, shown.right) << "control " << child->GetDlgCtrlID();
            EXPECT_LE(rect.bottom, shown.bottom) << "control " << child->GetDlgCtrlID();
            ++controls;
        }
        // Guards the loop above, which would also pass if it had found no visible control.
        EXPECT_GT(controls, 50);
        UserInput::ProcessEvents();
        ASSERT_TRUE(
            Screenshot::Save(&w, ::testing::TempDir() + "channel_info_window_scrolled_to_the_end.png"));
        w.EndDialog(IDCANCEL);
    });
    SetDesktopSizeOverride(0, 0);
}

// Channel 1 shows every control: Tab and Shift+Tab walk the TX column at
// the page's right edge and the buttons below it. Each control the focus
// reaches shows whole, and the bars stand where the page's content is.
TEST_F(ChannelInfoWindowTest, OnASmallDesktopTheFocusedControlIsAlwaysInView) {
    // The second desktop is larger but is held to the same rules, so the result does not rest on
    // one window size.
    for (const QSize desktop : {QSize(800, 600), QSize(1024, 768)}) {
        SetDesktopSizeOverride(desktop.width(), desktop.height());
        Run(0, [&desktop](CCHInformation& w) {
            // Taken before the focus moves. Every later position of the list combo is compared
            // with this one.
            const CRect listAtOpening = InClient(w, w.Pane().GetListCombo());
            for (const bool back : {false, true}) {
                const std::string what = std::to_string(desktop.width()) + " x " +
                                         std::to_string(desktop.height()) + (back ? ", Shift+Tab" : ", Tab");
                const int stops = WalkFocus(&w, back, [&](CWnd* focus) {
                    ExpectShowsWhole(focus, what);
                    const CRect list = InClient(w, w.Pane().GetListCombo());
                    // Scrolling moves the content the opposite way. If the combo opened at 100 and
                    // the bar stands at 30, it must now be at 70.
                    EXPECT_EQ(list.left, listAtOpening.left - w.HorizontalScroll().Position()) << what;
                    EXPECT_EQ(list.top, listAtOpening.top - w.VerticalScroll().Position()) << what;
                    EXPECT_EQ(w.ScrollBars()->GetScrollPos(SB_HORZ), w.HorizontalScroll().Position()) << what;
                    EXPECT_EQ(w.ScrollBars()->GetScrollPos(SB_VERT), w.VerticalScroll().Position()) << what;
                });
                // The lower bound shows that the walk really went through the page. The upper one
                // catches a walk that never returns to its start.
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
    // The size on the large desktop is kept as the yardstick for the second run.
    Run(3, [&large](CCHInformation& w) {
        w.GetWindowRect(&large);
        w.EndDialog(IDCANCEL);
    });
    SetDesktopSizeOverride(800, 600);
    Run(3, [&large](CCHInformation& w) {
        CRect rect;
        w.GetWindowRect(&rect);
        // Without a smaller window at opening, the comparison of the maximum below would prove
        // nothing.
        ASSERT_LT(rect.Width(), large.Width()) << "made smaller for the desktop";
        const QWidget* widget = Widget(&w);
        const QSize frame = QSize(rect.Width(), rect.Height()) - widget->size();
        // The maximum comes from the full size and not from the reduced one the window opened
        // with. The frame is added because the widget's own limit leaves it out.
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
        // With no range the bars are still there but disabled, which the next two checks confirm.
        EXPECT_EQ(w.VerticalScroll().Range(), 0);
        EXPECT_FALSE(w.ScrollBars()->IsEnabled(SB_VERT)) << "a disabled bar while nothing scrolls";
        EXPECT_FALSE(w.ScrollBars()->IsEnabled(SB_HORZ));
        w.EndDialog(IDCANCEL);
    });
    SetDesktopSizeOverride(0, 0);
}

TEST_F(ChannelInfoWindowTest, F2AndF5OnTheButtonsStepAroundTheChannels) {
    // Index 39 is the last channel, shown as "40". F2 wraps to "1", the first F5 wraps back to
    // "40", and the second F5 is a plain step to "39".
    Run(39, [](CCHInformation& w) {
        // The focus is on a button of the window and not in the page, so the keys have to work
        // from outside the page too.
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
        // Enter on the combo drops its list down instead of closing the window. The Escape that
        // follows is used up by that open list, so it does not cancel the window either.
        UserInput::Key(Qt::Key_Return);
        UserInput::Key(Qt::Key_Escape); // closes the list Enter dropped down
        UserInput::Focus(w.Pane().GetDlgItem(kInfoRxFrequency));
        UserInput::Key(Qt::Key_Return);
        EXPECT_FALSE(w.HasEnded());
        // No EndDialog is needed in this handler: Enter on OK ends the window, and Run returns
        // IDOK.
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
        // In the first pass the button has a topic of its own. In the second it has none, and F1
        // must fall back to the topic with 143 and control 0.
        help.known = mapped ? MakeRid(0, 142, IDOK) : -1;
        // Cleared for each pass, so that the count of one below covers a single press of F1.
        help.shown.clear();
        Run(2, [](CCHInformation& w) {
            UserInput::Focus(w.GetDlgItem(IDOK));
            UserInput::Key(Qt::Key_F1);
            w.EndDialog(IDCANCEL);
        });
        ASSERT_EQ(help.shown.size(), 1u);
        EXPECT_EQ(help.shown[0], mapped ? MakeRid(0, 142, IDOK) : MakeRid(0, 143, 0));
    }
    // The provider is a local object, so it is unregistered before it goes out of scope and leaves
    // a dangling pointer behind.
    SetHelpProvider(nullptr);
}

TEST_F(ChannelInfoWindowTest, EscInThePageCancels) {
    const INT_PTR result = Run(2, [](CCHInformation& w) {
        // The focus is in an edit field of the page, so Escape has to get from there to the window
        // around it. The result is checked after Run, once the modal loop has ended.
        UserInput::Focus(w.Pane().GetDlgItem(kInfoTag));
        UserInput::Key(Qt::Key_Escape);
        UserInput::WaitUntil([&w] { return w.HasEnded(); });
    });
    EXPECT_EQ(result, IDCANCEL);
}

} // namespace
