/*
 * Scrolls a view by moving its child windows and keeps two Qt scroll bars in step with the
 * position. SetScrollSizes and size changes lead to UpdateBars, which decides which bars are
 * needed, sets their ranges and reserves their room in the client area. Bar movements, the wheel,
 * focus moves and direct calls end in ScrollToDevicePosition, which alone changes m_scroll.
 */
#include "platform/win/frames/CScrollView.h"

#include "platform/win/windows/FocusInView.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>

HS_IMPLEMENT_DYNAMIC(CScrollView, CView);

const CSize CScrollView::sizeDefault(0, 0);

// The two scroll bars: Qt widgets inside the view's window that no screen
// sees as child windows; the client area ends where they begin.
struct CScrollView::Bars : QObject {
    // The bars are children of the view's widget and are deleted with it; QPointer then turns null
    // instead of dangling.
    QPointer<QScrollBar> horizontal;
    QPointer<QScrollBar> vertical;
    CScrollView* view = nullptr;
    std::unique_ptr<FocusInView> focus;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Wheel || !vertical || vertical->isHidden())
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        // Qt reports 120 for one notch of a usual wheel. One notch up gives 1 step and lowers the
        // value by three single steps, so the content moves down.
        int steps = wheel->angleDelta().y() / 120;
        vertical->setValue(vertical->value() - steps * 3 * vertical->singleStep());
        return true;
    }
};

CScrollView::CScrollView() {
    ON_WM_SIZE(&CScrollView::OnSize);
}

// Defined here because deleting the bars needs the full definition of Bars.
CScrollView::~CScrollView() = default;

void CScrollView::AttachScrollBars() {
    QWidget* widget = GetWidget();
    // Called from each UpdateBars, but the bars are made only once, when the widget exists.
    if (m_bars || !widget)
        return;
    m_bars = std::make_unique<Bars>();
    m_bars->view = this;
    m_bars->horizontal = new QScrollBar(Qt::Horizontal, widget);
    m_bars->vertical = new QScrollBar(Qt::Vertical, widget);
    for (QScrollBar* bar : {m_bars->horizontal.data(), m_bars->vertical.data()}) {
        bar->hide();
        // The Bars object is the connection's context, so the connection ends when it is deleted.
        QObject::connect(bar, &QScrollBar::valueChanged, m_bars.get(), [this](int) {
            ScrollToDevicePosition(POINT{m_bars->horizontal->value(), m_bars->vertical->value()});
        });
    }
    widget->installEventFilter(m_bars.get());
    m_bars->focus = std::make_unique<FocusInView>(this, [this](int dx, int dy) {
        ScrollToDevicePosition(POINT{m_scroll.x + dx, m_scroll.y + dy});
    });
}

void CScrollView::SetScrollSizes(int mapMode, SIZE total, const SIZE& page, const SIZE& line) {
    m_nMapMode = mapMode;
    m_totalLog = CSize(std::max<int>(total.cx, 0), std::max<int>(total.cy, 0));
    // A page or line of zero is derived: a total width of 1000 gives a page of 100 and a line of
    // 10. Each axis is handled on its own.
    m_pageDev = CSize(page.cx ? page.cx : m_totalLog.cx / 10, page.cy ? page.cy : m_totalLog.cy / 10);
    m_lineDev = CSize(line.cx ? line.cx : m_pageDev.cx / 10, line.cy ? line.cy : m_pageDev.cy / 10);
    UpdateBars();
}

void CScrollView::SetScaleToFitSize(SIZE total) {
    m_nMapMode = MM_SCALETOFIT;
    m_totalLog = CSize(total.cx, total.cy);
    ScrollToDevicePosition(POINT{0, 0});
    UpdateBars();
}

void CScrollView::GetDeviceScrollSizes(int& mapMode, SIZE& total, SIZE& page, SIZE& line) const {
    mapMode = m_nMapMode;
    total = m_totalLog;
    page = m_pageDev;
    line = m_lineDev;
}

void CScrollView::ScrollToPosition(POINT position) {
    ScrollToDevicePosition(position);
}

void CScrollView::OnSize(UINT, int, int) {
    UpdateBars();
}

void CScrollView::UpdateBars() {
    QWidget* widget = GetWidget();
    // The guard stops a size message that arrives during the update from starting a second one
    // inside it.
    if (!widget || m_insideUpdate)
        return;
    AttachScrollBars();
    m_insideUpdate = true;
    const int extent = widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, widget);
    const QSize outer(widget->width(), widget->height() - m_hWnd->clientTop);
    bool scrolls = m_nMapMode > 0;
    bool needH = scrolls && m_totalLog.cx > outer.width();
    bool needV = scrolls && m_totalLog.cy > outer.height();
    // One bar takes room that may make the other necessary. With bars 16 wide, a window of 300 by
    // 200 and content of 320 by 190, the width needs a horizontal bar; that leaves a height of
    // 184, so a vertical one is needed too.
    if (needH && !needV)
        needV = m_totalLog.cy > outer.height() - extent;
    if (needV && !needH)
        needH = m_totalLog.cx > outer.width() - extent;
    const QSize client(std::max(0, outer.width() - (needV ? extent : 0)),
                       std::max(0, outer.height() - (needH ? extent : 0)));
    QScrollBar* h = m_bars->horizontal;
    QScrollBar* v = m_bars->vertical;
    {
        // Setting a range can change a bar's value, and the signal would scroll the content before
        // both bars are set up.
        QSignalBlocker blockH(h), blockV(v);
        // The range ends where the last of the content is visible: content 320 wide in a client
        // area of 284 scrolls from 0 to 36.
        h->setRange(0, std::max(0, m_totalLog.cx - client.width()));
        v->setRange(0, std::max(0, m_totalLog.cy - client.height()));
        h->setPageStep(std::max(1, m_pageDev.cx ? static_cast<int>(m_pageDev.cx) : client.width()));
        v->setPageStep(std::max(1, m_pageDev.cy ? static_cast<int>(m_pageDev.cy) : client.height()));
        h->setSingleStep(std::max(1, static_cast<int>(m_lineDev.cx)));
        v->setSingleStep(std::max(1, static_cast<int>(m_lineDev.cy)));
    }
    int top = m_hWnd->clientTop;
    h->setGeometry(0, top + client.height(), client.width(), extent);
    v->setGeometry(client.width(), top, extent, client.height());
    h->setVisible(needH);
    v->setVisible(needV);
    h->raise();
    v->raise();
    // Content that shrank (or a bar that went) brings the position back into range.
    ScrollToDevicePosition(POINT{std::min(m_scroll.x, h->maximum()), std::min(m_scroll.y, v->maximum())});
    int right = needV ? extent : 0;
    int bottom = needH ? extent : 0;
    // Compared before the new margins are stored. The WM_SIZE posted below leads back here, but
    // the same outer size then gives the same margins, so nothing more is posted.
    bool changed = m_hWnd->clientRight != right || m_hWnd->clientBottom != bottom;
    m_hWnd->clientRight = right;
    m_hWnd->clientBottom = bottom;
    m_insideUpdate = false;
    // A bar that came or went changed the client area: the view hears of it
    // after the size handling now running has finished.
    if (changed)
        PostMessage(
            WM_SIZE, SIZE_RESTORED,
            MAKELPARAM(static_cast<unsigned>(client.width()), static_cast<unsigned>(client.height())));
}

void CScrollView::ScrollToDevicePosition(POINT position) {
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    // Map modes of zero or less do not scroll, so the content is held at the origin.
    if (m_nMapMode <= 0)
        position = POINT{0, 0};
    if (m_bars) {
        position.x = std::clamp<LONG>(position.x, 0, m_bars->horizontal->maximum());
        position.y = std::clamp<LONG>(position.y, 0, m_bars->vertical->maximum());
    }
    // Old minus new, because the content moves against the position: scrolling down from 0 to 30
    // gives -30 and moves the children up by 30.
    int dx = m_scroll.x - position.x;
    int dy = m_scroll.y - position.y;
    m_scroll = CPoint(position.x, position.y);
    if (m_bars) {
        // Without the blockers setValue would call back into this method through valueChanged.
        QSignalBlocker blockH(m_bars->horizontal), blockV(m_bars->vertical);
        m_bars->horizontal->setValue(m_scroll.x);
        m_bars->vertical->setValue(m_scroll.y);
    }
    if (dx == 0 && dy == 0)
        return;
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Only children known as windows are moved; the scroll bars are plain Qt widgets and stay
        // at the edges.
        if (w && WindowRegistry::FromWidget(w))
            w->move(w->pos() + QPoint(dx, dy));
    }
}
