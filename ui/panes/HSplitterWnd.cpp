/*
 * Adds lockable bars and a chosen sharing of space to the framework's static splitter. HitTest
 * passes the framework's hits through the two flag arrays, so a locked bar reports no hit. When a
 * row bar is dragged, TrackRowSize first adjusts the ideal heights of the other rows and then
 * calls the framework's tracking for the dragged one.
 */
#include "ui/panes/HSplitterWnd.h"

HS_IMPLEMENT_DYNCREATE(HSplitterWnd, CSplitterWnd);

namespace {

constexpr int kPaneOrderLength = 16;

} // namespace

HSplitterWnd::HSplitterWnd() {
    rowBarMovable.fill(1);
    columnBarMovable.fill(1);
    for (int i = 0; i < kPaneOrderLength; ++i)
        m_paneOrder.push_back(i);
}

void HSplitterWnd::SetBarGeometry(int bar, int borderShare, int gap, int border) {
    m_cxSplitter = m_cySplitter = bar;
    m_cxBorderShare = m_cyBorderShare = borderShare;
    m_cxSplitterGap = m_cySplitterGap = gap;
    m_cxBorder = m_cyBorder = border;
}

void HSplitterWnd::SetPaneOrder(const int* rows) {
    // A null list leaves the order empty, and GiveSpaceAway then finds no receiver.
    m_paneOrder.clear();
    for (const int* row = rows; row && *row != -1; ++row)
        m_paneOrder.push_back(*row);
}

bool HSplitterWnd::IsRowBarMovable(int bar) const {
    // A bar without a flag counts as locked, which also keeps the index inside the array.
    return bar >= 0 && bar < kBarFlags && rowBarMovable[static_cast<std::size_t>(bar)] != 0;
}

bool HSplitterWnd::IsColumnBarMovable(int bar) const {
    return bar >= 0 && bar < kBarFlags && columnBarMovable[static_cast<std::size_t>(bar)] != 0;
}

int HSplitterWnd::HitTest(CPoint pt) const {
    const int hit = CSplitterWnd::HitTest(pt);
    // The names run crosswise: vSplitterBar values are row bars, hSplitterBar values column bars.
    // With the row bar locked and the column bar movable, the crossing answers hSplitterBar1.
    if (hit == splitterIntersection1) {
        const bool row = IsRowBarMovable(0);
        const bool column = IsColumnBarMovable(0);
        if (row && column)
            return hit;
        return row ? vSplitterBar1 : column ? hSplitterBar1 : noHit;
    }
    if (hit >= vSplitterBar1 && hit < vSplitterBar1 + kBarFlags)
        return IsRowBarMovable(hit - vSplitterBar1) ? hit : noHit;
    if (hit >= hSplitterBar1 && hit < hSplitterBar1 + kBarFlags)
        return IsColumnBarMovable(hit - hSplitterBar1) ? hit : noHit;
    return hit;
}

void HSplitterWnd::TrackRowSize(int y, int row) {
    // The row's new height: y in the coordinates of the row's pane, exactly
    // the height the framework's tracking gives it below.
    const auto index = static_cast<std::size_t>(row);
    const int inPane = y - GetPaneRect(row, 0).top;
    // With the row's top at 100, y at 130 and a minimum of 40, the new height is 40, not 30; a row
    // now 90 high then releases 50.
    const int newIdeal = std::max(inPane, m_pRowInfo[index].nMinSize);
    const int diff = newIdeal - m_pRowInfo[index].nCurSize;
    if (diff <= 0)
        GiveSpaceAway(row, -diff);
    else
        TakeSpaceFromBelow(row, newIdeal, diff);
    CSplitterWnd::TrackRowSize(y, row);
}

// The one receiver: the first row of the pane order, other than the
// tracked one and row 0, whose upper bar is movable.
void HSplitterWnd::GiveSpaceAway(int row, int released) {
    const std::size_t count = std::min<std::size_t>(m_paneOrder.size(), static_cast<std::size_t>(m_nRows));
    for (std::size_t i = 0; i < count; ++i) {
        const int receiver = m_paneOrder[i];
        if (receiver == row || receiver <= 0 || receiver >= m_nRows || !IsRowBarMovable(receiver - 1))
            continue;
        CRowColInfo& info = m_pRowInfo[static_cast<std::size_t>(receiver)];
        info.nIdealSize = info.nCurSize + released;
        return;
    }
}

void HSplitterWnd::TakeSpaceFromBelow(int row, int newIdeal, int wanted) {
    int remaining = wanted;
    // Say row 0 wants 80 more, row 2 is 90 high, row 1 is 100 high and both have a minimum of 40.
    // Row 2 drops to 40 and gives 50, then row 1 gives the other 30 and ends at 70.
    for (int i = m_nRows - 1; i >= row && remaining > 0; --i) {
        CRowColInfo& info = m_pRowInfo[static_cast<std::size_t>(i)];
        const int height = i == row ? newIdeal : info.nCurSize;
        const int spare = height - info.nMinSize;
        if (spare >= remaining) {
            info.nIdealSize = height - remaining;
            return;
        }
        info.nIdealSize = info.nMinSize;
        // A row already below its minimum has negative spare, which must not increase what
        // remains.
        remaining -= std::max(spare, 0);
    }
}
