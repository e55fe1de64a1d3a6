/*
 * Answers the progress bar messages from four integers (low, high, pos, step) kept in a
 * QProgressBar subclass, so the answers come from these and not from Qt's own state. Range and
 * position messages go through SetRange and SetPos, which clamp the position and then call Show to
 * bring the Qt bar into line. WndProc casts the handle's widget to that subclass without a check,
 * so it relies on CreateWidget having made it.
 */
#include "platform/win/classes/ProgressClass.h"

#include "platform/win/controls/CProgressCtrl.h"
#include "platform/win/windows/WindowHandle.h"

#include <QProgressBar>

namespace {

// The bar's range and position as the program set them; the Qt bar shows
// them (an empty range is shown as an empty bar, not a busy one).
class ProgressWidget : public QProgressBar {
public:
    explicit ProgressWidget(QWidget* parent) : QProgressBar(parent) {
        setTextVisible(false);
        Show();
    }
    int low = 0;
    int high = 100;
    int pos = 0;
    int step = 10;

    // The bounds are ordered with min and max because a program may give low above high, and
    // std::clamp needs ordered bounds. A position of 80 becomes 50 when the range shrinks to 0-50.
    void SetRange(int l, int h) {
        low = l;
        high = h;
        pos = std::clamp(pos, std::min(low, high), std::max(low, high));
        Show();
    }
    int SetPos(int p) {
        int old = pos;
        pos = std::clamp(p, std::min(low, high), std::max(low, high));
        Show();
        return old;
    }

private:
    void Show() {
        if (low == high) {
            setRange(0, 1);
            setValue(0);
        } else {
            setRange(std::min(low, high), std::max(low, high));
            setValue(pos);
        }
    }
};

} // namespace

QWidget* ProgressClass::CreateWidget(QWidget* parent, const std::string&, DWORD style) {
    auto* bar = new ProgressWidget(parent);
    bar->setOrientation((style & PBS_VERTICAL) ? Qt::Vertical : Qt::Horizontal);
    bar->setFocusPolicy(Qt::NoFocus);
    return bar;
}

std::unique_ptr<CWnd> ProgressClass::CreateWrapper() const {
    return std::make_unique<CProgressCtrl>();
}

LRESULT ProgressClass::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& bar = *static_cast<ProgressWidget*>(hwnd->widget.data());
    switch (message) {
    case PBM_SETRANGE:
    case PBM_SETRANGE32: {
        // Packed before SetRange overwrites the bounds: low in the low word, high in the high
        // word, so 0-100 gives 0x00640000. Each bound is cut to 16 bits; PBM_GETRANGE gives them
        // in full.
        LRESULT old =
            static_cast<LRESULT>(MAKELONG(static_cast<unsigned>(bar.low), static_cast<unsigned>(bar.high)));
        if (message == PBM_SETRANGE)
            bar.SetRange(LOWORD(static_cast<std::uintptr_t>(lParam)),
                         HIWORD(static_cast<std::uintptr_t>(lParam)));
        else
            bar.SetRange(static_cast<int>(wParam), static_cast<int>(lParam));
        return old;
    }
    case PBM_GETRANGE:
        if (auto* range = reinterpret_cast<PBRANGE*>(lParam)) {
            range->iLow = bar.low;
            range->iHigh = bar.high;
        }
        return wParam ? bar.low : bar.high;
    case PBM_SETPOS:
        return bar.SetPos(static_cast<int>(wParam));
    case PBM_DELTAPOS:
        // The cast to int keeps a negative delta negative, so the bar can move back; SetPos clamps
        // the sum and returns the position before the move.
        return bar.SetPos(bar.pos + static_cast<int>(wParam));
    case PBM_GETPOS:
        return bar.pos;
    case PBM_SETSTEP: {
        int old = bar.step;
        bar.step = static_cast<int>(wParam);
        return old;
    }
    case PBM_STEPIT: {
        // With range 0-100 and step 10, position 95 gives 105, which wraps to 5. Landing exactly
        // on 100 stays there, and a negative step stops at the low end through the clamp in
        // SetPos.
        int next = bar.pos + bar.step;
        if (next > std::max(bar.low, bar.high))
            next = std::min(bar.low, bar.high) + (next - std::max(bar.low, bar.high));
        return bar.SetPos(next);
    }
    default:
        return WindowClass::WndProc(hwnd, message, wParam, lParam);
    }
}
