/*
 * Turns what the user does on a QScrollBar into WM_HSCROLL or WM_VSCROLL for the parent, and
 * leaves the bar's value to the parent. Mouse actions arrive through the Qt signals hooked up in
 * Connect, keys through WndProc, and both end in SendScroll. The Qt value holds the position last
 * set by message, while the slider position is where the user's action would take the thumb. The
 * parent may destroy the bar while it handles a scroll message, so the signal handlers check
 * IsLive before they touch the bar again.
 */
#include "platform/win/classes/ScrollBarClass.h"

#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/controls/CScrollBar.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QScrollBar>

namespace {

// The receiver is the nearest ancestor widget that has a window handle; without one nothing is
// sent. The position travels in the high word and is cut to 16 bits, so 70000 arrives as 4464.
void SendScroll(HWND hwnd, UINT code, int pos) {
    HWND parent = WindowRegistry::FromWidgetOrAncestor(hwnd->widget->parentWidget());
    if (parent)
        MessageDispatch::Send(parent, (hwnd->style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL,
                              MAKEWPARAM(code, static_cast<unsigned>(pos)), reinterpret_cast<LPARAM>(hwnd));
}

// The vertical names serve both orientations, since SB_LINELEFT and its kin have the same values.
// A SliderMove falls to the default case.
UINT CodeOf(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        return SB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub:
        return SB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd:
        return SB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub:
        return SB_PAGEUP;
    case QAbstractSlider::SliderToMinimum:
        return SB_TOP;
    case QAbstractSlider::SliderToMaximum:
        return SB_BOTTOM;
    default:
        return SB_THUMBTRACK;
    }
}

// The keys of a focused scroll bar, as the platform's control takes them
// whatever its orientation: Left and Up step towards the start, Right and
// Down towards the end. 0xFFFF for any other key.
constexpr UINT kNoScrollKey = 0xFFFF;

UINT KeyCode(WPARAM key) {
    switch (key) {
    case VK_LEFT:
    case VK_UP:
        return SB_LINEUP;
    case VK_RIGHT:
    case VK_DOWN:
        return SB_LINEDOWN;
    case VK_PRIOR:
        return SB_PAGEUP;
    case VK_NEXT:
        return SB_PAGEDOWN;
    case VK_HOME:
        return SB_TOP;
    case VK_END:
        return SB_BOTTOM;
    default:
        return kNoScrollKey;
    }
}

} // namespace

QWidget* ScrollBarClass::CreateWidget(QWidget* parent, const std::string&, DWORD style) {
    auto* bar = new QScrollBar((style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
    bar->setRange(0, 0);
    bar->setPageStep(1);
    bar->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::NoFocus);
    return bar;
}

std::unique_ptr<CWnd> ScrollBarClass::CreateWrapper() const {
    return std::make_unique<CScrollBar>();
}

void ScrollBarClass::Connect(HWND hwnd) {
    auto* bar = static_cast<QScrollBar*>(hwnd->widget.data());
    // Qt emits this signal after moving the slider position but before taking it over as the
    // value. At value 20 a single step of 1 therefore sends 21; if the parent sets nothing,
    // putting the slider back to 20 cancels the step.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [hwnd, bar](int action) {
        if (action == QAbstractSlider::SliderNoAction)
            return;
        bool dragging = action == QAbstractSlider::SliderMove;
        SendScroll(hwnd, CodeOf(action), bar->sliderPosition());
        // The thumb goes where the parent set it, not where the action would take it.
        if (!dragging && WindowRegistry::IsLive(hwnd))
            bar->setSliderPosition(bar->value());
    });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [hwnd, bar] {
        // Read before the first send, as the parent's answer may move the thumb or destroy the
        // bar. Dropped at 40 with the value at 10, the thumb stays at 40 if the parent sets that
        // position and otherwise goes back to 10.
        int pos = bar->sliderPosition();
        SendScroll(hwnd, SB_THUMBPOSITION, pos);
        if (!WindowRegistry::IsLive(hwnd))
            return;
        SendScroll(hwnd, SB_ENDSCROLL, bar->value());
        if (WindowRegistry::IsLive(hwnd))
            bar->setSliderPosition(bar->value());
    });
    // Without tracking the value does not follow a drag, so value() still holds the parent's last
    // position when the thumb is released.
    bar->setTracking(false);
}

LRESULT ScrollBarClass::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& bar = *static_cast<QScrollBar*>(hwnd->widget.data());
    switch (message) {
    case SBM_SETPOS: {
        int old = bar.value();
        // Qt bounds the value to the current range, which is 0 to 0 at creation. The range has to
        // be set first, or the position ends up as 0.
        bar.setValue(static_cast<int>(wParam));
        bar.setSliderPosition(bar.value());
        return old;
    }
    case SBM_GETPOS:
        return bar.value();
    case SBM_SETRANGE:
        // A value outside the new range is pulled in, and the answer is the value after that: 80
        // becomes 50 under 0-50.
        bar.setRange(static_cast<int>(wParam), static_cast<int>(lParam));
        return bar.value();
    case SBM_GETRANGE:
        if (wParam)
            *reinterpret_cast<int*>(wParam) = bar.minimum();
        if (lParam)
            *reinterpret_cast<int*>(lParam) = bar.maximum();
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_KEYDOWN:
    case WM_KEYUP:
        // The widget's own key handling steps the other way round on a
        // horizontal bar; the parent hears the step, then the end of it.
        if (KeyCode(wParam) == kNoScrollKey)
            return WindowClass::WndProc(hwnd, message, wParam, lParam);
        SendScroll(hwnd, message == WM_KEYDOWN ? KeyCode(wParam) : SB_ENDSCROLL, bar.value());
        return 0;
    default:
        return WindowClass::WndProc(hwnd, message, wParam, lParam);
    }
}
