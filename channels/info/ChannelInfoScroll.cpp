/*
 * Tracks the position on one axis and turns scroll-bar reports into moves. Both extents must be
 * set before Scroll, which takes its range from them.
 */
#include "channels/info/ChannelInfoScroll.h"

#include "platform/win/messages/WinMessages.h"

#include <algorithm>

void ChannelInfoScroll::SetClientExtent(int extent) {
    m_client = extent;
    m_position = 0;
}

int ChannelInfoScroll::Maximum(int otherBarExtent) const {
    // With 600 at opening and another bar of 17, a client of 590 gives 0 and one of 500 gives 100.
    return m_client < m_initial - otherBarExtent ? m_initial - m_client : 0;
}

int ChannelInfoScroll::Scroll(UINT code, int thumb) {
    const int range = Range();
    // For a range of 300 and a text line of 16, an arrow moves 16 and a page 30.
    const int line = std::max(range / 100, m_textLine);
    const int page = range / 10;
    int delta = 0;
    switch (code) {
    case SB_LINEUP:
    case SB_PAGEUP:
        if (m_position <= 0)
            return 0;
        delta = -std::min(code == SB_LINEUP ? line : page, m_position);
        break;
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
        if (m_position >= range)
            return 0;
        delta = std::min(code == SB_LINEDOWN ? line : page, range - m_position);
        break;
    case SB_THUMBPOSITION:
        delta = thumb - m_position;
        break;
    default:
        return 0;
    }
    m_position += delta;
    return delta;
}
