#include "platform/win/windows/FocusInView.h"

#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QApplication>
#include <QFocusEvent>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The focus moves that bring their control into view: the keys that walk
// the controls and the program's own moves; not a click, not a window
// activated again, not a popup or menu closed.
constexpr std::array<Qt::FocusReason, 4> kFollowedReasons = {Qt::TabFocusReason, Qt::BacktabFocusReason,
                                                             Qt::ShortcutFocusReason, Qt::OtherFocusReason};

} // namespace

// Hears every focus change of the application once for all scrolling windows.
class FocusInViewWatch : public QObject {
public:
    static FocusInViewWatch& Get() {
        static auto* watch = new FocusInViewWatch;
        return *watch;
    }
    void Add(FocusInView* view) {
        if (!m_installed && qApp) {
            qApp->installEventFilter(this);
            m_installed = true;
        }
        m_views.push_back(view);
    }
    void Remove(FocusInView* view) { std::erase(m_views, view); }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && object->isWidgetType() &&
            std::ranges::count(kFollowedReasons, static_cast<QFocusEvent*>(event)->reason()) > 0)
            Follow(static_cast<QWidget*>(object));
        return false;
    }

private:
    // Each scrolling window around the control, from the innermost out.
    void Follow(QWidget* focus) {
        HWND control = WindowRegistry::FromWidgetOrAncestor(focus);
        if (!control || !control->wnd || !control->widget)
            return;
        for (QWidget* outer = control->widget->parentWidget(); outer;
             outer = outer->isWindow() ? nullptr : outer->parentWidget())
            for (const FocusInView* view : m_views)
                if (view->m_view->GetWidget() == outer)
                    view->Show(control->wnd);
    }

    std::vector<FocusInView*> m_views;
    bool m_installed = false;
};

FocusInView::FocusInView(CWnd* window, ScrollBy scroll)
    : m_window(window), m_view(window), m_scroll(std::move(scroll)) {
    FocusInViewWatch::Get().Add(this);
}

FocusInView::~FocusInView() {
    FocusInViewWatch::Get().Remove(this);
}

int FocusInView::Step(int start, int end, int viewStart, int viewEnd) {
    if (start < viewStart && end > viewEnd)
        return 0;
    if (start < viewStart)
        return start - viewStart;
    if (end > viewEnd)
        return std::min(end - viewEnd, start - viewStart);
    return 0;
}

void FocusInView::Show(CWnd* control) const {
    CRect rect;
    control->GetWindowRect(&rect);
    m_view->ScreenToClient(&rect);
    CRect client;
    m_view->GetClientRect(&client);
    const int dx = Step(rect.left, rect.right, client.left, client.right);
    const int dy = Step(rect.top, rect.bottom, client.top, client.bottom);
    if (dx != 0 || dy != 0)
        m_scroll(dx, dy);
}
