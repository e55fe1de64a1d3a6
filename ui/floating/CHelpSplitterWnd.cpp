/*
 * Keeps the base splitter's bar flags in step with the locked rows and turns a dropped bar into
 * new ideal sizes. Each lock change rewrites the flags at once, and a row drag consults the same
 * locks to choose which row takes freed height.
 */
#include "ui/floating/CHelpSplitterWnd.h"

HS_IMPLEMENT_DYNCREATE(CHelpSplitterWnd, HSplitterWnd);

void CHelpSplitterWnd::LockRowBar(int row, int bar) {
    m_locked[row] = bar;
    SyncBarFlags();
}

void CHelpSplitterWnd::UnlockRowBar(int row) {
    m_locked.erase(row);
    SyncBarFlags();
}

// The hit test of the base reads the bar flags.
void CHelpSplitterWnd::SyncBarFlags() {
    for (int bar = 0; bar < kBarFlags; ++bar)
        rowBarMovable[static_cast<std::size_t>(bar)] = IsRowBarLocked(m_locked, bar) ? 0 : 1;
}

void CHelpSplitterWnd::TrackRowSize(int y, int row) {
    CRowColInfo& info = m_pRowInfo[static_cast<std::size_t>(row)];
    // With the row's top at 100 and a minimum of 40, a drop at 120 gives 40, not 20.
    const int height = std::max(y - GetPaneRect(row, 0).top, info.nMinSize);
    const int change = height - info.nCurSize;
    info.nIdealSize = height;
    if (change < 1)
        GiveToLastFreeRow(-change, row);
    else
        TakeSpaceFromBelow(row, height, change);
}

void CHelpSplitterWnd::GiveToLastFreeRow(int change, int row) {
    // The dragged row itself keeps the height it was dropped at.
    const int receiver = FindLastFreeRow(m_locked, m_nRows, row);
    // The search includes the dragged row, so it comes back when each row below is locked.
    if (receiver < 0 || receiver == row)
        return;
    CRowColInfo& info = m_pRowInfo[static_cast<std::size_t>(receiver)];
    info.nIdealSize = info.nCurSize + change;
}

void CHelpSplitterWnd::TrackColumnSize(int x, int col) {
    CRect client;
    GetClientRect(&client);
    m_pColInfo[static_cast<std::size_t>(col)].nIdealSize =
        ClampFrameColumn(x - GetPaneRect(0, col).left, client.Width());
}
