#pragma once
// The transmit-state label of the alignment screens (1134): "RX" on green
// while the radio receives, "TX" on red while it transmits, in a large bold
// face, so that a technician sees from across the bench when the radio is
// on the air.
#include "platform/win/graphics/CFont.h"
#include "platform/win/graphics/Colors.h"

#include <string>

class CDC;
class CWnd;

class AlignmentStateLabel {
public:
    static constexpr int kId = 1134;

    // Gives the dialog's label its font.
    void Attach(CWnd* dialog);
    // The state's text (the screen chooses whether it is translated).
    void Show(bool transmitting, const std::string& text);
    // WM_CTLCOLOR: the label's brush in the colour of its state; null for
    // any other control.
    HBRUSH OnCtlColor(CDC* dc, CWnd* control);

private:
    CWnd* m_dialog = nullptr;
    CFont m_font;
    CBrush m_brush;
    bool m_transmitting = false;
};
