/*
 * Keeps a position within a range and lets the user step it with two drawn arrows. A mouse press,
 * a repeat tick or an arrow key in the buddy ends in Step, which reads the buddy's text, asks the
 * parent, moves the position, writes it back to the buddy and sends the parent a scroll message.
 * The range, position, base and buddy live in the Qt widget, and the static methods reach them
 * through the window handle. Handlers of these messages may destroy windows, so the buddy handle
 * and the key filter's handle are kept with a serial that is checked before use.
 */
#include "platform/win/classes/UpDownClass.h"

#include "platform/win/controls/CSpinButtonCtrl.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/windows/UiText.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSpinBox>
#include <QTimer>

#include <climits>

namespace {

// Two arrow buttons drawn as a spin box's; pressing and holding one repeats.
class UpDownWidget : public QWidget {
public:
    UpDownWidget(QWidget* parent, bool horizontal) : QWidget(parent), m_horizontal(horizontal) {
        setProperty("hs.horizontal", horizontal);
        m_repeat.setInterval(100);
        QObject::connect(&m_repeat, &QTimer::timeout, this, [this] { StepOnce(); });
    }
    // The ends may be in either order, so code that compares against them takes std::min and
    // std::max first.
    int lower = 100;
    int upper = 0;
    int pos = 0;
    int base = 10;
    HWND buddy = nullptr;
    // Serial the buddy had when it was set; LiveBuddy compares it so that a destroyed buddy is not
    // used through its old handle.
    std::uint64_t buddySerial = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionSpinBox option;
        option.initFrom(this);
        option.rect = rect();
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        option.frame = false;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        // The sign of m_pressed picks the arrow shown as active: 1 is up, -1 is down and 0 is
        // neither.
        option.activeSubControls = m_pressed == 0  ? QStyle::SC_None
                                   : m_pressed > 0 ? QStyle::SC_SpinBoxUp
                                                   : QStyle::SC_SpinBoxDown;
        if (m_pressed)
            option.state |= QStyle::State_Sunken;
        // The second half takes the odd pixel, so the two halves leave no gap: 17 pixels of height
        // give 8 to up and 9 to down. When horizontal, up is the right half. mousePressEvent
        // splits at the same place, and the two must stay in step.
        QRect up = m_horizontal ? QRect(width() / 2, 0, width() - width() / 2, height())
                                : QRect(0, 0, width(), height() / 2);
        QRect down = m_horizontal ? QRect(0, 0, width() / 2, height())
                                  : QRect(0, height() / 2, width(), height() - height() / 2);
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
        for (auto [r, arrow] :
             {std::pair{up, m_horizontal ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowUp},
              std::pair{down,
                        m_horizontal ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowDown}}) {
            QStyleOption part = option;
            part.rect = r;
            style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &part, &painter, this);
            // The arrow is inset by 2 pixels on each side to keep it off the button's edge.
            part.rect = r.adjusted(2, 2, -2, -2);
            style()->drawPrimitive(arrow, &part, &painter, this);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !isEnabled())
            return;
        QPoint p = event->position().toPoint();
        // Must match the halves drawn in paintEvent; in a 17 pixel high control y 7 is up and y 8
        // is down.
        m_pressed = (m_horizontal ? p.x() >= width() / 2 : p.y() < height() / 2) ? 1 : -1;
        StepOnce();
        // start(400) also sets the interval, so the first repeat waits 400 ms and StepOnce then
        // shortens it to 100: a held arrow steps at roughly 0, 400, 500 and 600 ms.
        m_repeat.start(400);
        update();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || m_pressed == 0)
            return;
        // Cleared before the parent hears of the end, so a late tick finds no arrow pressed and
        // StepOnce does nothing.
        m_pressed = 0;
        m_repeat.stop();
        update();
        if (HWND hwnd = WindowRegistry::FromWidget(this))
            UpDownClass::EndScroll(hwnd);
    }

private:
    // Shared by the first press and the timer. The window is looked up again on each call, and
    // without one, or with no arrow pressed, there is no step.
    void StepOnce() {
        m_repeat.setInterval(100);
        if (HWND hwnd = WindowRegistry::FromWidget(this); hwnd && m_pressed)
            UpDownClass::Step(hwnd, m_pressed > 0);
    }

    bool m_horizontal;
    // 1 while the up arrow is held, -1 for down, 0 when neither is.
    int m_pressed = 0;
    QTimer m_repeat;
};

// The cast is unchecked: hwnd must be a live window whose widget came from
// UpDownClass::CreateWidget.
UpDownWidget& Widget(HWND hwnd) {
    return *static_cast<UpDownWidget*>(hwnd->widget.data());
}

HWND LiveBuddy(HWND hwnd) {
    UpDownWidget& w = Widget(hwnd);
    return w.buddy && WindowRegistry::IsLive(w.buddy, w.buddySerial) ? w.buddy : nullptr;
}

// The arrow keys in the buddy step the control (UDS_ARROWKEYS).
class ArrowKeys : public QObject {
public:
    explicit ArrowKeys(HWND upDown) : m_upDown(upDown), m_serial(upDown->serial) {}
    // Returning true keeps Up and Down from the buddy itself; other keys and events pass through.
    // A filter that outlives its up-down control lets everything pass, since the serial no longer
    // matches.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !WindowRegistry::IsLive(m_upDown, m_serial))
            return false;
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down)
            return false;
        // Each key press, auto-repeats included, is a full step followed at once by its end of
        // scroll.
        UpDownClass::Step(m_upDown, key == Qt::Key_Up);
        UpDownClass::EndScroll(m_upDown);
        return true;
    }

private:
    HWND m_upDown;
    std::uint64_t m_serial;
};

// Base 16 gives at least four upper-case digits after a lower-case prefix, so 255 becomes 0x00FF;
// the prefix is restored because toUpper changes it too. In base 10 the sign is added last, so
// that the grouping counts digits only.
QString FormatPosition(int pos, int base, bool thousands) {
    if (base == 16)
        return QStringLiteral("0x%1")
            .arg(static_cast<unsigned>(pos), 4, 16, QLatin1Char('0'))
            .toUpper()
            .replace("0X", "0x");
    // Widened to long long first, because the absolute value of INT_MIN does not fit in an int.
    QString digits = QString::number(std::abs(static_cast<long long>(pos)));
    if (thousands)
        for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
            digits.insert(i, QLatin1Char(','));
    return pos < 0 ? QStringLiteral("-") + digits : digits;
}

} // namespace

QWidget* UpDownClass::CreateWidget(QWidget* parent, const std::string&, DWORD style) {
    auto* widget = new UpDownWidget(parent, style & UDS_HORZ);
    // Clicking an arrow leaves the keyboard focus where it was, for instance in the buddy.
    widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

std::unique_ptr<CWnd> UpDownClass::CreateWrapper() const {
    return std::make_unique<CSpinButtonCtrl>();
}

// There are no signals to hook up: the widget calls Step and EndScroll directly.
void UpDownClass::Connect(HWND) {}

// Picks as buddy the last sibling before this control that has a window; children without one are
// skipped. It needs the siblings to exist already, and if none comes first the buddy stays as it
// was.
void UpDownClass::AfterDialogCreated(HWND hwnd) {
    if (!(hwnd->style & UDS_AUTOBUDDY))
        return;
    QWidget* parent = hwnd->widget->parentWidget();
    HWND previous = nullptr;
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        HWND h = w ? WindowRegistry::FromWidget(w) : nullptr;
        if (h == hwnd)
            break;
        if (h)
            previous = h;
    }
    if (previous)
        SetBuddy(hwnd, previous);
}

LRESULT UpDownClass::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    UpDownWidget& w = Widget(hwnd);
    switch (message) {
    case UDM_SETRANGE:
        // The low word is the upper end and the high word the lower. The 16-bit casts keep the
        // sign, so a word of 0xFFF6 is read as -10. The position is not moved here; the next set
        // or step brings it into the new range.
        w.upper = static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam)));
        w.lower = static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(lParam)));
        return 0;
    case UDM_GETRANGE:
        return static_cast<LRESULT>(MAKELONG(static_cast<unsigned>(w.upper), static_cast<unsigned>(w.lower)));
    case UDM_SETRANGE32:
        w.lower = static_cast<int>(wParam);
        w.upper = static_cast<int>(lParam);
        return 0;
    case UDM_GETRANGE32:
        if (wParam)
            *reinterpret_cast<int*>(wParam) = w.lower;
        if (lParam)
            *reinterpret_cast<int*>(lParam) = w.upper;
        return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
        int old = w.pos;
        int pos = message == UDM_SETPOS
                      ? static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam)))
                      : static_cast<int>(lParam);
        // std::clamp needs its bounds in order, which a range such as 100 to 0 does not give.
        w.pos = std::clamp(pos, std::min(w.lower, w.upper), std::max(w.lower, w.upper));
        ShowInBuddy(hwnd);
        return old;
    }
    case UDM_GETPOS:
    case UDM_GETPOS32: {
        // The user may have typed in the buddy since the last step, so its text is read first. If
        // it cannot be used, the last good position is returned with the error flag set.
        bool ok = ReadBuddy(hwnd);
        if (message == UDM_GETPOS32) {
            if (lParam)
                *reinterpret_cast<BOOL*>(lParam) = ok ? FALSE : TRUE;
            // The flag at lParam is TRUE on failure, the reverse of what ReadBuddy returns.
            return w.pos;
        }
        return static_cast<LRESULT>(MAKELONG(static_cast<unsigned>(w.pos), ok ? 0u : 1u));
    }
    case UDM_SETBUDDY:
        return reinterpret_cast<LRESULT>(SetBuddy(hwnd, reinterpret_cast<HWND>(wParam)));
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(LiveBuddy(hwnd));
    case UDM_SETBASE: {
        // Other bases are refused with 0 and the current one stays. A new base shows in the buddy
        // only when the position is next written.
        if (wParam != 10 && wParam != 16)
            return 0;
        int old = w.base;
        w.base = static_cast<int>(wParam);
        return old;
    }
    case UDM_GETBASE:
        return w.base;
    default:
        return WindowClass::WndProc(hwnd, message, wParam, lParam);
    }
}

void UpDownClass::Step(HWND hwnd, bool up) {
    // Taken before the parent is notified, to tell afterwards whether this same window still
    // exists.
    std::uint64_t serial = hwnd->serial;
    UpDownWidget& w = Widget(hwnd);
    ReadBuddy(hwnd);
    NMUPDOWN change;
    change.hdr.code = UDN_DELTAPOS;
    change.iPos = w.pos;
    // Up heads for the upper end: with the range 100 to 0, up gives a delta of -1 and down gives
    // 1.
    change.iDelta = (up ? 1 : -1) * (w.upper < w.lower ? -1 : 1);
    LRESULT refused = NotifyParent(hwnd, change.hdr);
    // The parent may have destroyed the control while answering; w and hwnd must not be touched
    // then.
    if (!WindowRegistry::IsLive(hwnd, serial))
        return;
    if (!refused) {
        int low = std::min(w.lower, w.upper), high = std::max(w.lower, w.upper);
        // Uses the delta as the parent left it, so a handler can change the step size. The sum is
        // made in long long so that a large delta cannot overflow.
        long long next = static_cast<long long>(w.pos) + change.iDelta;
        if (next > high)
            next = (hwnd->style & UDS_WRAP) ? low : high;
        else if (next < low)
            next = (hwnd->style & UDS_WRAP) ? high : low;
        w.pos = static_cast<int>(next);
        ShowInBuddy(hwnd);
    }
    // Sent even when the parent refused the change, with the position as it then stands.
    HWND parent = WindowRegistry::FromWidgetOrAncestor(w.parentWidget());
    if (parent)
        MessageDispatch::Send(parent, (hwnd->style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL,
                              MAKEWPARAM(SB_THUMBPOSITION, static_cast<unsigned>(w.pos)),
                              reinterpret_cast<LPARAM>(hwnd));
}

void UpDownClass::EndScroll(HWND hwnd) {
    UpDownWidget& w = Widget(hwnd);
    HWND parent = WindowRegistry::FromWidgetOrAncestor(w.parentWidget());
    if (parent)
        MessageDispatch::Send(parent, (hwnd->style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL,
                              MAKEWPARAM(SB_ENDSCROLL, static_cast<unsigned>(w.pos)),
                              reinterpret_cast<LPARAM>(hwnd));
}

// Returns the former buddy if it is still live. A dead or null buddy clears the link and leaves
// the layout alone.
HWND UpDownClass::SetBuddy(HWND hwnd, HWND buddy) {
    UpDownWidget& w = Widget(hwnd);
    HWND old = LiveBuddy(hwnd);
    w.buddy = WindowRegistry::IsLive(buddy) ? buddy : nullptr;
    w.buddySerial = w.buddy ? buddy->serial : 0;
    if (!w.buddy)
        return old;
    QWidget* b = buddy->widget;
    if (hwnd->style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) {
        // The arrows take the buddy's height and a strip of its width at one side.
        QRect r = b->geometry();
        int width = std::min(w.width(), r.width());
        bool right = hwnd->style & UDS_ALIGNRIGHT;
        // QRect::right() is the last pixel inside, hence the + 1. A buddy at x 10, 100 wide, with
        // arrows 16 wide puts them at 109 - 16 + 1 = 94 and leaves the buddy 84 wide, ending where
        // they begin.
        w.setGeometry(right ? r.right() - width + 1 : r.left(), r.top(), width, r.height());
        b->setGeometry(right ? r.left() : r.left() + width, r.top(), r.width() - width, r.height());
        w.raise();
    }
    if (hwnd->style & UDS_ARROWKEYS) {
        auto* keys = new ArrowKeys(hwnd);
        // The buddy's widget owns the filter and deletes it with itself.
        keys->setParent(b);
        b->installEventFilter(keys);
    }
    return old;
}

void UpDownClass::ShowInBuddy(HWND hwnd) {
    HWND buddy = LiveBuddy(hwnd);
    if (!buddy || !(hwnd->style & UDS_SETBUDDYINT))
        return;
    UpDownWidget& w = Widget(hwnd);
    std::string text = UiText::FromQt(FormatPosition(w.pos, w.base, !(hwnd->style & UDS_NOTHOUSANDS)));
    MessageDispatch::Send(buddy, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Takes the buddy's number as the position when it holds one within the range.
bool UpDownClass::ReadBuddy(HWND hwnd) {
    HWND buddy = LiveBuddy(hwnd);
    if (!buddy || !(hwnd->style & UDS_SETBUDDYINT))
        return true;
    UpDownWidget& w = Widget(hwnd);
    LRESULT length = MessageDispatch::Send(buddy, WM_GETTEXTLENGTH, 0, 0);
    // One byte more than the length, for the terminator; the resize then trims to the count that
    // WM_GETTEXT reports.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        MessageDispatch::Send(buddy, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    // Drops the thousands commas that FormatPosition adds, so 1,234 reads back as 1234.
    QString digits = UiText::ToQt(text).remove(QLatin1Char(',')).trimmed();
    bool ok = false;
    long long value = w.base == 16
                          ? digits.remove(QStringLiteral("0x"), Qt::CaseInsensitive).toLongLong(&ok, 16)
                          : digits.toLongLong(&ok, 10);
    if (!ok || value < std::min(w.lower, w.upper) || value > std::max(w.lower, w.upper))
        return false;
    w.pos = static_cast<int>(value);
    return true;
}
