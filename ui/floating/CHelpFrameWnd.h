#pragma once
// The frame that fills a floating screen: the screen's views, its button
// bar and its help pane in splitter rows, in one of two layouts.
//
//   system screens (5-Tone, 2-Tone)        list screen (Contact List)
//   row 0  pane 0                          row 0  pane 1 | pane 2
//   row 1  pane 1 | pane 2                 row 1  pane 3 (button bar)
//   row 2  pane 3 (button bar)             row 2  pane 4 (help)
//   row 3  pane 4 (help)
//
// The bar below the button bar never moves; the one above it moves only
// while the help row is shown. Height freed by a drag goes to the lowest
// row that is not locked; a grown frame gives its new height to the first
// row. Tab and Shift+Tab on a pane's last (first) tab stop go on to the
// next (previous) pane of 0-3; Escape cancels the screen unless a grid
// cell is being edited; F1 asks for the help of the focused grid column or
// control, else of the screen.
#include "platform/win/frames/CFrameWnd.h"
#include "ui/floating/CHelpSplitterWnd.h"
#include "ui/floating/FramePaneDesc.h"

#include <map>

class CDialogDmy;
class CVSFlexGrid;

class CHelpFrameWnd : public CFrameWnd {
public:
    // The owning screen decides the layout (its screen id when the window
    // is made) and is cancelled by Escape.
    explicit CHelpFrameWnd(CDialogDmy* owner);

    // Filled by the owning screen before the window is made.
    std::map<int, FramePaneDesc>& PaneDescs() { return m_panes; }
    // The width every view is made with (the inner splitter's first column).
    void SetViewWidth(int width) { m_viewWidth = width; }

    BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
    virtual BOOL CreateSystemPanes();
    virtual BOOL CreateListPanes();

    // The ideal height of the first pane of the outer row.
    void SetPaneIdealSize(int outerRow, int value);
    // Shows the help row with its pane's ideal height, taken from the rows
    // above from the bottom up, or collapses it into the row above the
    // button bar and locks the bar lockValue while it is hidden.
    void ShowHelpRow(int helpRow, int lockValue, bool show);

    // The view of a pane; null when the pane, its splitter or its window is missing.
    CWnd* GetPaneView(int index) const;
    // The first pane (by index) of the outer row; null when none.
    const FramePaneDesc* FindPaneByRow(int outerRow) const;
    // The index of the pane whose view is the window; -1 when none.
    int FindPaneOfView(const CWnd* window) const;

    CHelpSplitterWnd& OuterSplitter() { return m_outer; }
    CHelpSplitterWnd& InnerSplitter() { return m_inner; }

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    // The owning screen owns this frame object; its window may go first.
    void PostNcDestroy() override {}

private:
    BOOL CreatePanes(int outerRows, int innerRow);
    void ShrinkRows(int amount);
    void GrowRows(int amount);
    void SetOuterHeights(const std::vector<int>& heights);
    bool TabToNextPane(bool backwards);
    void FocusPane(int index, bool backwards);
    bool KeepsColumnWidth() const;
    void OnSizeMessage(UINT type, int width, int height);
    BOOL OnHelpInfo(HELPINFO* info);

    CDialogDmy* m_owner;
    CHelpSplitterWnd m_outer;
    CHelpSplitterWnd m_inner;
    int m_lastHeight = 0;
    int m_lastWidth = 0;
    int m_viewWidth = 0;
    int m_sized = 0;
    std::map<int, FramePaneDesc> m_panes;
    std::map<int, CHelpSplitterWnd*> m_paneSplitters;
};

// The grid (control 1013, 1014 or 1015) that has the focus or holds the
// focused window (its cell editor); null when none.
CVSFlexGrid* FindFocusedGrid();
