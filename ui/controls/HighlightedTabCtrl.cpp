/*
 * Draws the selected tab's text in bold italic over the tab row's normal painting. WindowProc
 * tries on each message to attach a Painter as event filter to the QTabBar inside the control's
 * widget. On a paint event the filter lets the bar paint itself first, then calls
 * PaintSelectedTab.
 */
#include "ui/controls/HighlightedTabCtrl.h"

#include "platform/win/windows/UiText.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QTabBar>

namespace {

constexpr int kBoldWeight = QFont::Bold; // 700
constexpr int kMaxTabText = 256;

} // namespace

// Paints over the tab row after it painted itself.
class HighlightedTabCtrl::Painter : public QObject {
public:
    explicit Painter(HighlightedTabCtrl* owner) : m_owner(owner) {}
    QPointer<QTabBar> bar;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The event sent below comes through this filter again; m_painting lets that inner one
        // pass to the bar instead of recursing.
        if (event->type() != QEvent::Paint || m_painting || watched != bar)
            return false;
        m_painting = true;
        QCoreApplication::sendEvent(bar, event); // the default painting
        m_painting = false;
        QPainter painter(bar);
        m_owner->PaintSelectedTab(painter);
        // The bar has already painted, and a second default painting would cover the highlighted
        // tab.
        return true;
    }

private:
    HighlightedTabCtrl* m_owner;
    bool m_painting = false;
};

HighlightedTabCtrl::HighlightedTabCtrl() = default;

HighlightedTabCtrl::~HighlightedTabCtrl() {
    if (m_painter && m_painter->bar)
        m_painter->bar->removeEventFilter(m_painter.get());
}

void HighlightedTabCtrl::AttachPainter() {
    QWidget* widget = GetWidget();
    // Once attached this returns at once; when the bar is destroyed its QPointer turns null, and a
    // later message attaches to a new one.
    if (!widget || (m_painter && m_painter->bar))
        return;
    auto* bar = widget->findChild<QTabBar*>();
    if (!bar)
        return;
    if (!m_painter)
        m_painter = std::make_unique<Painter>(this);
    m_painter->bar = bar;
    bar->installEventFilter(m_painter.get());
    bar->update();
}

LRESULT HighlightedTabCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    AttachPainter();
    return CTabCtrl::WindowProc(message, wParam, lParam);
}

void HighlightedTabCtrl::PaintSelectedTab(QPainter& painter) {
    const int selected = GetCurSel();
    CRect rect;
    if (selected < 0 || !GetItemRect(selected, &rect))
        return;
    const QRect area(rect.left, rect.top, rect.Width(), rect.Height());
    // Covers the label the bar has drawn, which would otherwise show behind the bold one.
    painter.fillRect(area, QApplication::palette().color(QPalette::Button));
    QFont font = GetWidget()->font();
    font.setWeight(QFont::Weight(kBoldWeight));
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(QApplication::palette().color(QPalette::ButtonText));
    const QString text = UiText::ToQt(GetItemText(selected)).left(kMaxTabText);
    painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text);
}
