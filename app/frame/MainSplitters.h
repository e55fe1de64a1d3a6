#pragma once
// The main window's splitters: an outer splitter of three rows (information
// panes, list panes, help and related items), each row a splitter of two
// columns. This class keeps their positions in the profile under the keys
// the program has always used, collapses and expands the bottom row and its
// columns, switches the middle row's split with the list arrangement, and
// keeps the right sizes when the window is resized.
//
// Every split has a cell that keeps its size, on a restore as when the
// window is resized (the splits were kept for windows of other sizes), and
// the other cell takes the rest. A split kept from the profile or from
// before a resize that would leave a shown pane narrower or lower than it
// can be used gives way to the split's default.
#include "platform/win/frames/CSplitterWnd.h"

#include <array>
#include <string>

class MainSplitters {
public:
    enum { kTopRow = 0, kMiddleRow = 1, kBottomRow = 2 };

    // A split of two cells: the size of one of them (0 the left or upper
    // cell, 1 the right or lower one); the other takes the rest.
    struct Share {
        int cell;
        int size;
    };

    void Attach(CSplitterWnd* outer, CSplitterWnd* top, CSplitterWnd* middle, CSplitterWnd* bottom);
    CSplitterWnd* Outer() const { return m_outer; }
    CSplitterWnd* Row(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    bool IsAttached() const { return m_rows[kBottomRow] != nullptr; }

    bool IsBottomRowShown() const { return m_bottomRowShown; }
    bool AreBothBottomPanesShown() const { return m_bothBottomShown; }

    // The positions of the last run ("Spl1v0", "Spl1", "Spl21", "Spl2"),
    // the bottom row arranged for the two panes' flags; the top row at least
    // topMinimum high, so that its panes show whole. It saves nothing, so
    // it can be done once more when the window got another size.
    void RestoreStartPositions(bool helpShown, bool relatedShown, int topMinimum);
    // Every position at shut-down (and before a language change).
    void SavePositions(bool zoneMode, int listPaneKind);

    // The middle row's split of the arrangement being left, and of the one
    // being shown (list pane kind: 1 channel list, 2-4 LTR, 0 none): in the
    // zone-list arrangement the group list keeps its width, in the others
    // the right cell (as wide as its pane's template when none was kept).
    void SaveListSplit(bool zoneMode, int listPaneKind);
    void RestoreListSplit(bool zoneMode, int listPaneKind, int rightPaneWidth);

    // The bottom row after the help or related-items pane was switched.
    void ArrangeBottomRow(bool helpShown, bool relatedShown);
    void CollapseBottomRow();
    void ExpandBottomRow(bool helpShown);
    void CollapseBottomColumn(bool helpShown);
    void ExpandBottomColumns();

    // The narrowest the top row's left cell gets while the row is wider:
    // the right cell gives up what the left one needs to show its pane.
    void SetTopLeftMinimum(int width) { m_topLeftMinimum = width; }

    // Around a resize of the window: which sizes stay is the user's layout.
    void RememberSizes();
    void KeepSizesAfterResize(bool helpShown);

    std::array<int, 2> Widths(int row) const;
    std::array<int, 2> Heights() const; // middle and bottom row

private:
    // The row's columns as asked, or as the fallback where that would leave
    // a pane narrower than it can be used.
    void ShareWidths(int row, Share asked, Share fallback);
    // The split the profile keeps under section: the kept cell's size.
    void RestoreWidths(int row, const std::string& section, int keptCell, Share fallback);
    void SaveWidths(int row, const std::string& section) const;
    // The top row's height, then the bottom row's (the middle row takes the
    // rest), each as asked where that leaves every row of use.
    void SetRowHeights(int top, int bottom);
    void SetBottomHeight(int bottom);
    // The bottom row, or one of its panes, hidden without a save of its split.
    void HideBottomRow();
    void HideBottomColumn(bool helpShown);
    // The one bottom pane shown takes the whole row.
    void ShownBottomPaneTakesRow(bool helpShown);
    void SetWidths(int row, int left, int right);
    void SetHeights(int middle, int bottom);
    void LeftTakesWholeWidth(int row);
    void RightTakesWholeWidth(int row);
    int TopHeight() const;

    CSplitterWnd* m_outer = nullptr;
    std::array<CSplitterWnd*, 3> m_rows{};
    bool m_bottomRowShown = true;
    bool m_bothBottomShown = true;
    std::array<std::array<int, 2>, 3> m_rememberedWidths{};
    std::array<int, 2> m_rememberedHeights{}; // the top and the bottom row
    int m_topLeftMinimum = 0;
    // The middle row's split when none of use was kept: the right cell's
    // width, or the group list's in the zone-list arrangement; that cell
    // keeps its size.
    Share m_listDefault{1, 0};
};
