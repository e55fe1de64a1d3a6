#pragma once
// The tab control of the pane selector: the selected tab's label is drawn
// in bold italic over the tab's face, so the pane on show stands out.
// Everything else is the tab control's own.
#include "platform/win/controls/CTabCtrl.h"

#include <memory>

class HighlightedTabCtrl : public CTabCtrl {
public:
    HighlightedTabCtrl();
    ~HighlightedTabCtrl() override;

    // The painting hooks onto the control's window with the first message
    // that reaches this object (a subclassed control gets one as soon as
    // its owner fills it).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Draws the selected tab's label: the default painting is done, the
    // tab's rectangle filled with the button face and its text drawn
    // centred in bold italic on a single line.
    void PaintSelectedTab(class QPainter& painter);

private:
    class Painter;
    void AttachPainter();
    std::unique_ptr<Painter> m_painter;
};
