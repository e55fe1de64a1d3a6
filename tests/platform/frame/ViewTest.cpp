// Scrolling views, form views and the active view, and the keyboard focus
// kept in view.
#include "SampleFixture.h"
#include "SampleIds.h"

#include "platform/win/controls/CEdit.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "platform/win/frames/CFormView.h"
#include "platform/win/frames/CScrollView.h"
#include "platform/win/frames/CSplitterWnd.h"
#include "platform/win/framework/CCreateContext.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/windows/FocusInView.h"

#include <QScrollBar>
#include <QWidget>

namespace {

// A scrolling view with a child window at the content's origin.
class ContentView : public CScrollView {
    HS_DECLARE_DYNCREATE(ContentView)

public:
    void OnInitialUpdate() override {
        CScrollView::OnInitialUpdate();
        content.Create("Static", "content", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), this, 1001);
        SetScrollSizes(MM_TEXT, CSize(400, 300), CSize(100, 100), CSize(10, 10));
    }
    CWnd content;
    std::vector<CSize> sizes; // WM_SIZE as the view heard it

protected:
    ContentView() { ON_WM_SIZE(&ContentView::OnSize); }
    void OnSize(UINT type, int cx, int cy) {
        CScrollView::OnSize(type, cx, cy);
        sizes.push_back(CSize(cx, cy));
    }
};
HS_IMPLEMENT_DYNCREATE(ContentView, CScrollView);

class NameForm : public CFormView {
    HS_DECLARE_DYNCREATE(NameForm)

public:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_PANE_EDIT, name); }
    CEdit name;

protected:
    NameForm() : CFormView(IDD_FORM) {}
};
HS_IMPLEMENT_DYNCREATE(NameForm, CFormView);

// A frame with two cells: a scrolling view and a form view.
class TwoViewFrame : public CFrameWnd {
public:
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* context) override {
        return splitter.CreateStatic(this, 1, 2) &&
               splitter.CreateView(0, 0, RUNTIME_CLASS(ContentView), CSize(200, 100), context) &&
               splitter.CreateView(0, 1, RUNTIME_CLASS(NameForm), CSize(200, 100), context);
    }
    ContentView* Scroll() const { return dynamic_cast<ContentView*>(splitter.GetPane(0, 0)); }
    NameForm* Form() const { return dynamic_cast<NameForm*>(splitter.GetPane(0, 1)); }
    CSplitterWnd splitter;
};

class ViewTest : public SampleFixture {
protected:
    void SetUp() override {
        SampleFixture::SetUp();
        ResourceLoader::Install(ResourceScript::Load(HS_FRAME_SAMPLE_RC));
        frame2 = new TwoViewFrame;
        ASSERT_TRUE(frame2->Create(nullptr, "Views", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 200)));
        frame2->InitialUpdateFrame(nullptr, TRUE);
        UserInput::ProcessEvents();
    }
    void TearDown() override {
        if (frame2 && frame2->m_hWnd)
            frame2->DestroyWindow();
        SampleFixture::TearDown();
    }
    QScrollBar* Bar(CWnd* view, Qt::Orientation orientation) const {
        for (QScrollBar* bar : view->GetWidget()->findChildren<QScrollBar*>())
            if (bar->orientation() == orientation)
                return bar;
        return nullptr;
    }
    TwoViewFrame* frame2 = nullptr;
};

TEST_F(ViewTest, ScrollBarsShowWhenTheContentIsLargerAndScrollingMovesTheChildren) {
    ContentView* view = frame2->Scroll();
    ASSERT_NE(view, nullptr);
    QScrollBar* vertical = Bar(view, Qt::Vertical);
    QScrollBar* horizontal = Bar(view, Qt::Horizontal);
    ASSERT_TRUE(vertical && horizontal);
    EXPECT_TRUE(vertical->isVisible());
    EXPECT_TRUE(horizontal->isVisible());
    // The bars lie outside the client area, and the view heard of the smaller client.
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(client.Width(), view->GetWidget()->width() - vertical->width());
    ASSERT_FALSE(view->sizes.empty());
    EXPECT_EQ(view->sizes.back(), client.Size());
    EXPECT_EQ(vertical->maximum(), 300 - client.Height());

    view->ScrollToPosition(POINT{30, 1000});
    EXPECT_EQ(view->GetScrollPosition(), CPoint(30, 300 - client.Height()));
    CRect content;
    view->content.GetWindowRect(&content);
    view->ScreenToClient(&content);
    EXPECT_EQ(content.TopLeft(), CPoint(-30, -(300 - client.Height())));
    vertical->setValue(0);
    view->content.GetWindowRect(&content);
    view->ScreenToClient(&content);
    EXPECT_EQ(content.TopLeft(), CPoint(-30, 0));

    // Scale to fit: no bars, back at the origin.
    view->SetScaleToFitSize(CSize(400, 300));
    UserInput::ProcessEvents();
    EXPECT_FALSE(vertical->isVisible());
    EXPECT_FALSE(horizontal->isVisible());
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 0));
    view->GetClientRect(&client);
    EXPECT_EQ(client.Width(), view->GetWidget()->width());
}

TEST_F(ViewTest, AFormViewIsItsTemplatesControlsAndTakesTheFocusWhenActivated) {
    NameForm* form = frame2->Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetDlgCtrlID(), frame2->splitter.IdFromRowCol(0, 1));
    EXPECT_EQ(form->name.m_hWnd, form->GetDlgItem(IDC_PANE_EDIT)->m_hWnd); // bound in OnInitialUpdate
    EXPECT_EQ(frame2->GetActiveView(), frame2->Scroll());                  // the first pane

    // The template is taller than the cell: the form scrolls.
    QScrollBar* vertical = Bar(form, Qt::Vertical);
    ASSERT_NE(vertical, nullptr);
    EXPECT_TRUE(vertical->isVisible());

    // Clicking into the form (its lower control, once the bar brought it
    // into view) makes it the active view; going back restores its control.
    vertical->setValue(vertical->maximum());
    UserInput::Focus(form->GetDlgItem(2302));
    EXPECT_EQ(frame2->GetActiveView(), form);
    frame2->SetActiveView(frame2->Scroll());
    frame2->SetActiveView(form);
    EXPECT_EQ(CWnd::GetFocus(), form->GetDlgItem(2302));
}

// The form's edits: 2301 at the top, 2302 below the cell's bottom. A
// control the keyboard or the program gives the focus scrolls just into
// view, one the mouse clicks stays under the mouse.
TEST_F(ViewTest, AControlThatTakesTheKeyboardFocusScrollsJustIntoView) {
    NameForm* form = frame2->Form();
    ASSERT_NE(form, nullptr);
    CWnd* top = form->GetDlgItem(IDC_PANE_EDIT);
    CWnd* bottom = form->GetDlgItem(2302);
    CRect client;
    form->GetClientRect(&client);
    const auto inClient = [form](CWnd* control) {
        CRect rect;
        control->GetWindowRect(&rect);
        form->ScreenToClient(&rect);
        return rect;
    };
    const int bottomInContent = inClient(bottom).bottom;
    ASSERT_GT(bottomInContent, client.bottom) << "the lower edit starts out of view";
    UserInput::Focus(top);

    UserInput::Key(Qt::Key_Tab);
    ASSERT_EQ(CWnd::GetFocus(), bottom);
    EXPECT_EQ(inClient(bottom).bottom, client.bottom) << "no further than needed";
    EXPECT_EQ(form->GetScrollPosition().y, bottomInContent - client.bottom);
    EXPECT_EQ(Bar(form, Qt::Vertical)->value(), form->GetScrollPosition().y);
    EXPECT_EQ(form->GetScrollPosition().x, 0) << "the edit is wholly in view across";

    UserInput::Key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(CWnd::GetFocus(), top);
    EXPECT_EQ(inClient(top).top, client.top);

    // The mouse on the lower edit, a quarter of it out of view: it does not move away.
    form->ScrollToPosition(POINT{0, bottomInContent - client.bottom - inClient(bottom).Height() / 4});
    const CRect clicked = inClient(bottom);
    ASSERT_GT(clicked.bottom, client.bottom);
    ASSERT_LT(clicked.CenterPoint().y, client.bottom);
    UserInput::Click(bottom);
    ASSERT_EQ(CWnd::GetFocus(), bottom);
    EXPECT_EQ(inClient(bottom), clicked);

    // The program's own move.
    top->SetFocus();
    UserInput::ProcessEvents();
    EXPECT_EQ(inClient(top).top, client.top);
}

TEST(FocusInViewTest, AControlLargerThanTheViewShowsItsStart) {
    const struct Case {
        int start, end; // in the view [0, 100)
        int step;
    } cases[] = {
        {10, 90, 0},    {0, 100, 0},      // in view
        {-30, 20, -30}, {90, 130, 30},    // partly out, shown whole
        {150, 170, 70},                   // wholly out
        {60, 300, 60},  {-300, 50, -300}, // larger: its start
        {-10, 110, 0},                    // covers the view already
    };
    ASSERT_EQ(std::size(cases), 8u);
    for (const Case& c : cases)
        EXPECT_EQ(FocusInView::Step(c.start, c.end, 0, 100), c.step) << c.start << " - " << c.end;
}

} // namespace
