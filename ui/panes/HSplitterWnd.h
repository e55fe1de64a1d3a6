#pragma once
// The splitter of every split of the main window: a static splitter whose
// owner can lock single bars (a locked bar cannot be grabbed and shows no
// splitter cursor) and whose dragged row bar shares the space with the
// other rows in an order the owner chooses. Column bars drag as in the
// framework's splitter.
#include "platform/win/frames/CSplitterWnd.h"

#include <array>
#include <cstdint>
#include <vector>

class HSplitterWnd : public CSplitterWnd {
    HS_DECLARE_DYNCREATE(HSplitterWnd)

public:
    // Bars per direction whose lock the splitter keeps: bar n lies between
    // row (column) n and n + 1, so at most 15 rows and 15 columns.
    static constexpr int kBarFlags = 14;

    HSplitterWnd();

    // Replaces the pane order with the rows listed (ended by -1).
    void SetPaneOrder(const int* rows);
    const std::vector<int>& GetPaneOrder() const { return m_paneOrder; }

    // The bars' and borders' sizes in pixels: bar width and height, the
    // share of a gap's neighbourhood that still grabs its bar, the gap
    // between panes and the margin around them.
    void SetBarGeometry(int bar, int borderShare, int gap, int border);

    // A bar whose flag is 0 yields no hit; at the first crossing only the
    // movable one of its two bars is grabbed.
    int HitTest(CPoint pt) const override;

    // 1 movable, 0 locked; all 1 at construction. The owner sets them
    // directly, also while the program runs (collapsing a row or column).
    std::array<std::uint8_t, kBarFlags> rowBarMovable;
    std::array<std::uint8_t, kBarFlags> columnBarMovable;

protected:
    // A shrinking row gives its space to the first row of the pane order
    // below a movable bar; a growing row takes space from the bottom row
    // upwards, never below a row's minimum. Then the framework's tracking.
    void TrackRowSize(int y, int row) override;
    // The rows from the bottom up to the grown row give what it wants, each
    // down to its minimum; the grown row's ideal is newIdeal less what they
    // could not give.
    void TakeSpaceFromBelow(int row, int newIdeal, int wanted);

private:
    bool IsRowBarMovable(int bar) const;
    bool IsColumnBarMovable(int bar) const;
    void GiveSpaceAway(int row, int released);

    std::vector<int> m_paneOrder;
};
