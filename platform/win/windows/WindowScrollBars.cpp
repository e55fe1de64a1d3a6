/*
 * Turns what the user does to two QScrollBars into scroll messages and lets the window's answer
 * decide where they stand. A Qt signal or a focus change reaches Report, which sends the message;
 * a handler that calls SetScrollPos meanwhile stores the position that Restore then shows. That
 * state sits in one heap object, so the lambdas and the event filter can hold a plain pointer to
 * it. A window without a widget gets no bars, and queries about their range or state then answer 0
 * or false.
 */
#include "platform/win/windows/WindowScrollBars.h"

#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/FocusInView.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QWidget>

#include <algorithm>

struct WindowScrollBars::Bars : QObject {
    CWnd* window = nullptr;
    CWnd* content = nullptr;
    QPointer<QScrollBar> bar[2];
    int position[2] = {0, 0};
    std::unique_ptr<FocusInView> focus;

    // The window decides where a bar stands: after each report the bar goes
    // back to the position the window set.
    void Report(int which, UINT code, int thumb) {
        const UINT message = which == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
        // The code travels in the low word and the thumb in the high word: a release at 120
        // arrives as SB_THUMBPOSITION with 120 above it.
        window->SendMessage(message, MAKEWPARAM(code, static_cast<unsigned>(thumb)), 0);
        Restore(which);
    }
    // The thumb released where the content has moved by delta, within the bar's range.
    void ReportMove(int which, int delta) {
        // A target beyond the range stops at its end: position 40 with delta -60 reports 0.
        if (delta != 0 && bar[which] && bar[which]->isEnabled())
            Report(which, SB_THUMBPOSITION, std::clamp(position[which] + delta, 0, bar[which]->maximum()));
    }
    // A thumb the user holds is left alone, or it would jump from under the pointer; the report at
    // release puts it right. Signals are blocked so that showing a position is not heard as a new
    // action.
    void Restore(int which) {
        if (QScrollBar* b = bar[which]; b && !b->isSliderDown()) {
            QSignalBlocker block(b);
            b->setValue(position[which]);
            b->setSliderPosition(position[which]);
        }
    }
    // Lays the bars along the right and bottom edges and takes their thickness off the client
    // area. With a 200x150 widget, extent 16 and clientTop 20, the horizontal bar is 184x16 at (0,
    // 134) and the vertical one 16x114 at (184, 20), leaving the corner free.
    void Place() {
        QWidget* widget = window->GetWidget();
        if (!widget || !bar[0] || !bar[1])
            return;
        const int extent = widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, widget);
        const int top = window->m_hWnd->clientTop;
        const int width = std::max(0, widget->width() - extent);
        const int height = std::max(0, widget->height() - top - extent);
        bar[SB_HORZ]->setGeometry(0, top + height, width, extent);
        bar[SB_VERT]->setGeometry(width, top, extent, height);
        bar[SB_HORZ]->raise();
        bar[SB_VERT]->raise();
        window->m_hWnd->clientRight = extent;
        window->m_hWnd->clientBottom = extent;
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            Place();
        // False passes the event on, so the widget handles its new size with the client margins
        // already updated.
        return false;
    }
};

namespace {

UINT CodeOf(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd:
        return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub:
        return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd:
        return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum:
        return SB_TOP;
    case QAbstractSlider::SliderToMaximum:
        return SB_BOTTOM;
    default:
        return SB_ENDSCROLL;
    }
}

} // namespace

WindowScrollBars::WindowScrollBars(CWnd* window) : m_bars(std::make_unique<Bars>()) {
    m_bars->window = window;
    m_bars->content = window;
    QWidget* widget = window->GetWidget();
    if (widget == nullptr)
        return;
    for (int which : {SB_HORZ, SB_VERT}) {
        auto* bar = new QScrollBar(which == SB_VERT ? Qt::Vertical : Qt::Horizontal, widget);
        bar->setObjectName(which == SB_VERT ? "verticalWindowScrollBar" : "horizontalWindowScrollBar");
        bar->setTracking(false);
        bar->setRange(0, 0);
        bar->setEnabled(false);
        m_bars->bar[which] = bar;
        Bars* bars = m_bars.get();
        // Qt emits this after moving the slider position but before adopting it as the value, so
        // what is put back here, or set by the window during Report, is what Qt adopts. Drags are
        // left to the two signals below.
        QObject::connect(bar, &QAbstractSlider::actionTriggered, bars, [bars, bar, which](int action) {
            if (action == QAbstractSlider::SliderMove || action == QAbstractSlider::SliderNoAction)
                return;
            // Qt would move the bar itself; the window's answer moves it instead.
            bar->setSliderPosition(bars->position[which]);
            bars->Report(which, CodeOf(action), 0);
        });
        QObject::connect(bar, &QAbstractSlider::sliderMoved, bars,
                         [bars, which](int value) { bars->Report(which, SB_THUMBTRACK, value); });
        QObject::connect(bar, &QAbstractSlider::sliderReleased, bars, [bars, bar, which] {
            // Read before Report, because its Restore moves the slider again now that the thumb is
            // up.
            const int thumb = bar->sliderPosition();
            bars->Report(which, SB_THUMBPOSITION, thumb);
        });
        bar->show();
    }
    widget->installEventFilter(m_bars.get());
    m_bars->Place();
    Bars* bars = m_bars.get();
    m_bars->focus = std::make_unique<FocusInView>(window, [bars](int dx, int dy) {
        bars->ReportMove(SB_HORZ, dx);
        bars->ReportMove(SB_VERT, dy);
    });
}

WindowScrollBars::~WindowScrollBars() {
    // The bars are children of the widget and would outlive this object in a window that stays
    // open. If the widget went first, the QPointers are null and the delete does nothing.
    for (QPointer<QScrollBar>& bar : m_bars->bar)
        delete bar.data();
}

void WindowScrollBars::SetScrollInfo(int bar, int maximum, int page, int position) {
    QScrollBar* b = m_bars->bar[bar == SB_VERT ? SB_VERT : SB_HORZ];
    if (b == nullptr)
        return;
    QSignalBlocker block(b);
    // The range must precede the position, since Qt bounds a value to the range in force: position
    // 120 would show as 50 under an old range of 0..50.
    b->setRange(0, std::max(0, maximum));
    b->setPageStep(std::max(1, page));
    b->setEnabled(maximum > 0);
    SetScrollPos(bar, position);
}

void WindowScrollBars::SetScrollPos(int bar, int position) {
    const int which = bar == SB_VERT ? SB_VERT : SB_HORZ;
    m_bars->position[which] = position;
    m_bars->Restore(which);
}

int WindowScrollBars::GetScrollPos(int bar) const {
    return m_bars->position[bar == SB_VERT ? SB_VERT : SB_HORZ];
}

int WindowScrollBars::GetScrollMax(int bar) const {
    const QScrollBar* b = m_bars->bar[bar == SB_VERT ? SB_VERT : SB_HORZ];
    return b ? b->maximum() : 0;
}

bool WindowScrollBars::IsEnabled(int bar) const {
    const QScrollBar* b = m_bars->bar[bar == SB_VERT ? SB_VERT : SB_HORZ];
    return b && b->isEnabled();
}

void WindowScrollBars::SetContent(CWnd* content) {
    m_bars->content = content;
    if (m_bars->focus)
        m_bars->focus->SetView(content);
}

void WindowScrollBars::ScrollWindow(int dx, int dy) {
    QWidget* widget = m_bars->content->GetWidget();
    if (widget == nullptr || (dx == 0 && dy == 0))
        return;
    // Only direct children with a window record move; deeper ones travel with their parents, and
    // the scroll bars, plain Qt widgets, stay put.
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && WindowRegistry::FromWidget(w))
            w->move(w->pos() + QPoint(dx, dy));
    }
}
