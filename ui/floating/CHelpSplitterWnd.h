#pragma once
// The splitter of the floating screens' help frame. Its owner locks bars by
// row: a locked entry row -> bar keeps the bar from being grabbed and the
// row from receiving height a dragged bar frees, so the button bar keeps its
// height and a collapsed help row stays collapsed. A column bar stops
// kFrameColumnMargin pixels from either edge.
#include "ui/floating/HelpFrameRows.h"
#include "ui/panes/HSplitterWnd.h"

class CHelpSplitterWnd : public HSplitterWnd {
    HS_DECLARE_DYNCREATE(CHelpSplitterWnd)

public:
    // Adds (or replaces) the row's locked entry.
    void LockRowBar(int row, int bar);
    // Removes the row's locked entry.
    void UnlockRowBar(int row);
    const LockedRowBars& LockedEntries() const { return m_locked; }

protected:
    // The row's new height is the dropped bar's position in the row's pane,
    // at least the row's minimum. A shrinking row gives the freed height to
    // the lowest free row below it; a growing one takes it from the rows
    // below, the bottom row first.
    void TrackRowSize(int y, int row) override;
    void TrackColumnSize(int x, int col) override;

private:
    void GiveToLastFreeRow(int change, int row);
    void SyncBarFlags();

    LockedRowBars m_locked;
};
