/*
 * Joins a QTabBar and a painted panel frame into one control and translates between tab messages
 * and Qt calls. Before a user's move the bar asks the parent with TCN_SELCHANGING, and a refused
 * event never reaches QTabBar; a move that goes through raises currentChanged, which Connect turns
 * into TCN_SELCHANGE. WndProc sets the "hs.quiet" property while it works, so that changes made by
 * message are not reported. The window handle belongs to the outer widget, not to the bar inside
 * it.
 */
#include "platform/win/classes/TabControlClass.h"

#include "platform/win/controls/CTabCtrl.h"
#include "platform/win/windows/UiText.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace {

const char* const kQuietProperty = "hs.quiet";

// Tabs that ask the window before the user moves to another one.
class TabBarWidget : public QTabBar {
public:
    explicit TabBarWidget(QWidget* parent) : QTabBar(parent) {
        // TabControlWidget paints the frame under the tabs itself, so the bar must not draw a base
        // line of its own.
        setDrawBase(false);
        setExpanding(false); // each tab as wide as its text
    }

protected:
    // The question comes before the base call because QTabBar changes the tab on the press. A
    // press on the current tab, beside the tabs or with another button goes through unasked.
    void mousePressEvent(QMouseEvent* event) override {
        int target = tabAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && target >= 0 && target != currentIndex() && Refused())
            return;
        QTabBar::mousePressEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        bool move = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
        if (move && count() > 1 && Refused())
            return;
        QTabBar::keyPressEvent(event);
    }

private:
    bool Refused() {
        // Looked up from the parent widget, as the bar itself is not the control's window. Without
        // a handle there is nobody to ask and the move is allowed.
        HWND hwnd = WindowRegistry::FromWidget(parentWidget());
        if (!hwnd)
            return false;
        NMHDR header;
        header.code = TCN_SELCHANGING;
        return WindowClass::NotifyParent(hwnd, header) != 0;
    }
};

// The tab row with the panel frame below it.
class TabControlWidget : public QWidget {
public:
    explicit TabControlWidget(QWidget* parent) : QWidget(parent), bar(new TabBarWidget(this)) {
        // Focus given to the control lands on the bar, which handles the arrow keys.
        setFocusProxy(bar);
    }
    TabBarWidget* bar;

    // The panel starts 2 pixels above the bar's lower edge so that the tabs overlap its frame.
    // With a bar height of 24 and a control height of 200 it begins at 22 and is 178 high,
    // reaching the bottom edge.
    QRect Panel() const { return QRect(0, BarHeight() - 2, width(), height() - BarHeight() + 2); }
    // The font's height plus 8 is the least height, which keeps the row and the panel's place
    // steady when the bar has no tabs.
    int BarHeight() const { return std::max(bar->sizeHint().height(), fontMetrics().height() + 8); }

    // The tab row spans the control (also before a hidden control has had its resize event).
    void Layout() {
        if (bar->geometry() != QRect(0, 0, width(), BarHeight()))
            bar->setGeometry(0, 0, width(), BarHeight());
    }

protected:
    void resizeEvent(QResizeEvent*) override { Layout(); }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionTabWidgetFrame option;
        option.initFrom(this);
        option.rect = Panel();
        option.shape = QTabBar::RoundedNorth;
        option.tabBarSize = bar->sizeHint();
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
    }
};

TabControlWidget& Widget(HWND hwnd) {
    return *static_cast<TabControlWidget*>(hwnd->widget.data());
}

// The mask chooses which fields are filled; text also needs a buffer with room. The parameter is
// kept as a 64-bit number in the tab's data, wide enough for a pointer.
void ReadItem(QTabBar& bar, int index, TCITEM* item) {
    if (item->mask & TCIF_TEXT && item->pszText && item->cchTextMax > 0)
        WindowClass::CopyText(UiText::FromQt(bar.tabText(index)), static_cast<WPARAM>(item->cchTextMax),
                              reinterpret_cast<LPARAM>(item->pszText));
    if (item->mask & TCIF_PARAM)
        item->lParam = static_cast<LPARAM>(bar.tabData(index).toLongLong());
}

// Fields left out of the mask keep their value, while a null text under TCIF_TEXT empties the
// tab's label.
void WriteItem(QTabBar& bar, int index, const TCITEM* item) {
    if (item->mask & TCIF_TEXT)
        bar.setTabText(index, UiText::ToQt(item->pszText ? item->pszText : ""));
    if (item->mask & TCIF_PARAM)
        bar.setTabData(index, QVariant::fromValue<qlonglong>(item->lParam));
}

} // namespace

QWidget* TabControlClass::CreateWidget(QWidget* parent, const std::string&, DWORD style) {
    auto* widget = new TabControlWidget(parent);
    widget->bar->setFocusPolicy((style & TCS_FOCUSNEVER) ? Qt::NoFocus
                                : (style & WS_TABSTOP)   ? Qt::StrongFocus
                                                         : Qt::ClickFocus);
    // The outer widget gets the same policy because code that looks at the window's widget, such
    // as the search for a label's buddy in StaticClass, reads it there.
    widget->setFocusPolicy(widget->bar->focusPolicy());
    return widget;
}

std::unique_ptr<CWnd> TabControlClass::CreateWrapper() const {
    return std::make_unique<CTabCtrl>();
}

void TabControlClass::Connect(HWND hwnd) {
    TabControlWidget& widget = Widget(hwnd);
    // Qt emits currentChanged for changes by code as well as by the user, so the property has to
    // tell them apart.
    QObject::connect(widget.bar, &QTabBar::currentChanged, &widget, [hwnd, &widget] {
        if (widget.property(kQuietProperty).toBool())
            return;
        NMHDR header;
        header.code = TCN_SELCHANGE;
        NotifyParent(hwnd, header);
    });
}

LRESULT TabControlClass::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    TabControlWidget& widget = Widget(hwnd);
    // Done ahead of each message so that rectangles are measured on a bar of the right size, even
    // if no resize event has come yet.
    widget.Layout();
    QTabBar& bar = *widget.bar;
    // Worked out for all messages, though wParam is an index in just some of them. Insertion does
    // not use valid, since it accepts an index at or past the end.
    int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    bool valid = index >= 0 && index < bar.count();
    // Changes made by messages are not the user's: no TCN_SELCHANGE.
    widget.setProperty(kQuietProperty, true);
    // The destructor clears the property on whichever return leaves the function, so no case has
    // to do it.
    struct Loud {
        QWidget& w;
        ~Loud() { w.setProperty(kQuietProperty, false); }
    } loud{widget};
    switch (message) {
    case TCM_GETITEMCOUNT:
        return bar.count();
    case TCM_INSERTITEM: {
        auto* item = reinterpret_cast<const TCITEM*>(lParam);
        if (!item || index < 0)
            return -1;
        // An index past the end appends: 9 with three tabs inserts at 3, and 3 is the answer. Qt
        // makes the first tab inserted into an empty bar current, which the quiet property keeps
        // from the parent.
        int at = bar.insertTab(std::min(index, bar.count()), QString());
        // The parameter starts at 0 and stays so when the item's mask lacks TCIF_PARAM.
        bar.setTabData(at, QVariant::fromValue<qlonglong>(0));
        WriteItem(bar, at, item);
        return at;
    }
    case TCM_GETITEM:
        if (!valid || !lParam)
            return FALSE;
        ReadItem(bar, index, reinterpret_cast<TCITEM*>(lParam));
        return TRUE;
    case TCM_SETITEM:
        if (!valid || !lParam)
            return FALSE;
        WriteItem(bar, index, reinterpret_cast<const TCITEM*>(lParam));
        return TRUE;
    case TCM_DELETEITEM:
        if (!valid)
            return FALSE;
        bar.removeTab(index);
        return TRUE;
    case TCM_DELETEALLITEMS:
        while (bar.count() > 0)
            bar.removeTab(0);
        return TRUE;
    case TCM_GETCURSEL:
    case TCM_GETCURFOCUS:
        return bar.currentIndex();
    case TCM_SETCURSEL:
    case TCM_SETCURFOCUS: {
        int old = bar.currentIndex();
        if (!valid)
            return -1;
        bar.setCurrentIndex(index);
        return old;
    }
    case TCM_GETITEMRECT: {
        if (!valid || !lParam)
            return FALSE;
        // RECT's right and bottom lie one past the last pixel, while QRect::right() is the last
        // pixel itself. A tab at 0 with width 50 must give 50, not 49, hence left plus width.
        QRect r = bar.tabRect(index);
        *reinterpret_cast<RECT*>(lParam) =
            RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        return TRUE;
    }
    case TCM_ADJUSTRECT: {
        // The display area of a window rectangle (wParam FALSE), or the reverse.
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect)
            return 0;
        // With a bar height of 24, the window rectangle 0,0,300,200 becomes the display area
        // 4,26,296,196; a non-zero wParam flips the sign and leads back.
        int top = widget.BarHeight() + 2, side = 4;
        int sign = wParam ? -1 : 1;
        rect->left += sign * side;
        rect->right -= sign * side;
        rect->top += sign * top;
        rect->bottom -= sign * side;
        return 0;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    default:
        return WindowClass::WndProc(hwnd, message, wParam, lParam);
    }
}
