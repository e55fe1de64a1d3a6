#pragma once
// The scroll arithmetic of one axis of the Channel Information window: the
// content is as large as the client area was when the window opened; a
// smaller window scrolls over the difference. A line is a hundredth of it
// but at least a line of text (a window only a little smaller than its page,
// as on an 800 x 600 screen, would otherwise move nothing on the arrows), a
// page a tenth of it (below 10 pixels nothing on the page areas), and the
// content follows the thumb only where it is released.
#include "platform/win/messages/WinTypes.h"

class ChannelInfoScroll {
public:
    // The client extent when the window opened.
    void SetInitialExtent(int extent) { m_initial = extent; }
    // A new client extent: the position returns to 0.
    void SetClientExtent(int extent);

    int Range() const { return m_initial - m_client; }
    int Position() const { return m_position; }
    // The bar's maximum after a size change: the range while the client is
    // smaller than at opening less the other bar's extent, else 0.
    int Maximum(int otherBarExtent) const;
    int Page() const { return Maximum(m_otherBar) / 10; }
    void SetOtherBarExtent(int extent) { m_otherBar = extent; }
    // The height of a line of text in the window's font: the least an arrow moves.
    void SetTextLine(int pixels) { m_textLine = pixels; }

    // The move a scroll-bar report asks for (SB_LINEUP ... SB_THUMBPOSITION);
    // the position takes it. 0 when nothing moves.
    int Scroll(UINT code, int thumb);

private:
    int m_initial = 0;
    int m_client = 0;
    int m_position = 0;
    int m_otherBar = 0;
    int m_textLine = 0;
};
