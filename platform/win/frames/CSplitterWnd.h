#pragma once
// A static splitter: a grid of rows x columns of panes (views, or nested
// splitters) with bars between them that the user drags. Each row and
// column has an ideal and a minimum size; RecalcLayout gives every row and
// column but the last its ideal size (0 when the ideal is below the minimum:
// the row is hidden) and the last the rest. Dropping a bar runs
// TrackRowSize or TrackColumnSize; HitTest decides which bar a point grabs,
// so a derived splitter can lock bars by answering noHit for them.
//
// Geometry: the panes lie inside a margin of m_cxBorder/m_cyBorder with a
// gap of m_cxSplitterGap/m_cySplitterGap between neighbours; a bar is drawn
// m_cxSplitter/m_cySplitter wide in its gap, a sunken frame around each
// pane when the border is not 0, and a point within m_cxBorderShare/
// m_cyBorderShare of a gap still grabs its bar.
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/DynamicClass.h"

#include <memory>
#include <vector>

class CCreateContext;

struct CRowColInfo {
    int nMinSize = 0;
    int nIdealSize = 0;
    int nCurSize = 0;
};

class CSplitterWnd : public CWnd {
    HS_DECLARE_DYNCREATE(CSplitterWnd)

public:
    // What a point of the splitter is: a row bar (101 + bar), a column bar
    // (201 + bar), the crossing of row bar r and column bar c (301 + r * 15 + c).
    enum HitTestValue {
        noHit = 0,
        vSplitterBar1 = 101,
        vSplitterBar15 = 115,
        hSplitterBar1 = 201,
        hSplitterBar15 = 215,
        splitterIntersection1 = 301,
        splitterIntersection225 = 525,
    };
    static constexpr int kMaxPanes = 16;

    CSplitterWnd();
    ~CSplitterWnd() override;

    // rows and cols from 1 to 16; id: AFX_IDW_PANE_FIRST in a frame, or
    // the outer splitter's IdFromRowCol for a splitter in one of its cells.
    virtual BOOL CreateStatic(CWnd* parent, int rows, int cols, DWORD style = WS_CHILD | WS_VISIBLE,
                              UINT id = AFX_IDW_PANE_FIRST);
    // A view of the class in the cell; its size becomes the ideal height of
    // the row and the ideal width of the column.
    virtual BOOL CreateView(int row, int col, const CRuntimeClass* viewClass, SIZE initialSize,
                            CCreateContext* context);

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    virtual void RecalcLayout();

    CWnd* GetPane(int row, int col) const;
    int IdFromRowCol(int row, int col) const { return static_cast<int>(AFX_IDW_PANE_FIRST) + row * 16 + col; }
    BOOL IsChildPane(CWnd* wnd, int* row, int* col) const;
    CWnd* GetActivePane(int* row = nullptr, int* col = nullptr) const;
    void SetActivePane(int row, int col, CWnd* wnd = nullptr);

    virtual int HitTest(CPoint pt) const;
    BOOL IsTracking() const { return m_bTracking; }

protected:
    // y: the dropped bar's top in the splitter's client area. The row's
    // height is y in the coordinates of the pane at (row, 0); below the
    // row's minimum the row is hidden (ideal 0).
    virtual void TrackRowSize(int y, int row);
    // x: the dropped bar's left edge; the same rule for the column.
    virtual void TrackColumnSize(int x, int col);
    virtual void StartTracking(int ht);
    virtual void StopTracking(BOOL accept);

    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnSize(UINT type, int cx, int cy);

    // The pane's rectangle in the splitter's client area.
    CRect GetPaneRect(int row, int col) const;
    // Where bar n (between row n and n + 1, or column n and n + 1) begins.
    int RowBarTop(int bar) const;
    int ColumnBarLeft(int bar) const;

    int m_nRows = 0;
    int m_nCols = 0;
    std::vector<CRowColInfo> m_pRowInfo;
    std::vector<CRowColInfo> m_pColInfo;
    int m_cxSplitter = 7;
    int m_cySplitter = 7;
    int m_cxBorderShare = 1;
    int m_cyBorderShare = 1;
    int m_cxSplitterGap = 7;
    int m_cySplitterGap = 7;
    int m_cxBorder = 2;
    int m_cyBorder = 2;

    BOOL m_bTracking = FALSE;
    int m_htTrack = noHit;
    CPoint m_ptTrack;       // the tracked bar's top-left now
    CPoint m_ptTrackOffset; // where in the bar it was grabbed

private:
    friend class SplitterWidget;
    struct Trackers;
    void PaintBars(class QPainter& painter) const;
    void UpdateCursor(CPoint point) const;
    void ShowTrackers();
    int TrackedRowBar() const;
    int TrackedColumnBar() const;

    std::unique_ptr<Trackers> m_trackers;
};
