/*
 * Lays out a grid of child panes and lets the user resize them by dragging the bars between them.
 * Layout turns each row's and column's ideal size into a current size, and pane rectangles, hit
 * testing, painting and drag limits are all computed from those current sizes, so a changed ideal
 * has no effect until RecalcLayout runs. A drag starts with a press on a bar, moves a rubber band
 * while m_bTracking is set, and on release stores new ideal sizes and lays out again. CreateStatic
 * must succeed before CreateView can fill a cell, and panes are found again by their control id
 * rather than through a stored list.
 */
#include "platform/win/frames/CSplitterWnd.h"

#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/frames/CView.h"
#include "platform/win/frames/FrameworkWindowClass.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRubberBand>
#include <QWidget>

HS_IMPLEMENT_DYNCREATE(CSplitterWnd, CWnd);

// The splitter's window: paints the bars and hands mouse moves to the
// splitter (presses and releases arrive as messages like any input).
class SplitterWidget : public QWidget {
public:
    // The splitter pointer is not owned. Mouse tracking makes Qt report moves without a pressed
    // button, which UpdateCursor needs to change the cursor over a bar.
    SplitterWidget(QWidget* parent, CSplitterWnd* splitter) : QWidget(parent), m_splitter(splitter) {
        setMouseTracking(true);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The pointer is only compared here and is not followed until the match holds, so the
        // widget paints nothing while it is not attached to this splitter.
        if (CWnd::FromWidget(this) == m_splitter)
            m_splitter->PaintBars(painter);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        HWND hwnd = WindowRegistry::FromWidget(this);
        if (!hwnd)
            return;
        QPoint p = event->position().toPoint();
        WPARAM keys = (event->buttons() & Qt::LeftButton) ? MK_LBUTTON : 0;
        // The position is packed into two 16-bit halves. While a drag is held above or left of the
        // window the coordinates are negative, and the cast keeps their low 16 bits.
        MessageDispatch::Send(hwnd, WM_MOUSEMOVE, keys,
                              MAKELPARAM(static_cast<unsigned>(p.x()), static_cast<unsigned>(p.y())));
    }

private:
    CSplitterWnd* m_splitter;
};

// The lines that follow the mouse while a bar is dragged.
struct CSplitterWnd::Trackers {
    // Each band is a child of the splitter's widget, so Qt deletes it with that widget. QPointer
    // then turns null, and ShowTrackers can test it and make a new one.
    QPointer<QRubberBand> row;
    QPointer<QRubberBand> column;
};

namespace {

// Gives each row (column) but the last its ideal size, the last the rest.
void LayoutAxis(std::vector<CRowColInfo>& infos, int total, int border, int gap) {
    // With a total of 300, a border of 2, a gap of 7 and two rows whose first ideal is 100, the
    // first row covers 2 to 102, the second starts at 109 and gets 298 - 109 = 189.
    int pos = border;
    int end = total - border;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        // Once the earlier rows have used up the space, pos can pass end. Stopping at 0 gives the
        // remaining rows no size and keeps the upper bound of the clamp below valid.
        int room = std::max(0, end - pos);
        int size = room;
        if (i + 1 < infos.size()) {
            size = infos[i].nIdealSize < infos[i].nMinSize ? 0 : infos[i].nIdealSize;
            size = std::clamp(size, 0, room);
        }
        infos[i].nCurSize = size;
        // A hidden row still takes its gap, so its bar stays on screen and can be dragged to bring
        // the row back.
        pos += size + gap;
    }
}

// Sums the current sizes and gaps before the index. The index must not exceed the number of
// entries, as it is not checked here.
int StartOf(const std::vector<CRowColInfo>& infos, int index, int border, int gap) {
    int pos = border;
    for (int i = 0; i < index; ++i)
        pos += infos[static_cast<std::size_t>(i)].nCurSize + gap;
    return pos;
}

// The bar whose gap (widened by share on each side) holds the coordinate, or -1.
int BarAt(const std::vector<CRowColInfo>& infos, int coordinate, int border, int gap, int share) {
    // There is one bar fewer than there are rows, so a single row has none. A bar starting at 102
    // with a gap of 7 and a share of 1 answers for 101 to 109. When a hidden row brings two bars
    // together and their widened ranges overlap, the lower bar wins.
    for (int bar = 0; bar + 1 < static_cast<int>(infos.size()); ++bar) {
        int start = StartOf(infos, bar, border, gap) + infos[static_cast<std::size_t>(bar)].nCurSize;
        if (coordinate >= start - share && coordinate < start + gap + share)
            return bar;
    }
    return -1;
}

} // namespace

// Connects the window messages to their handlers. The moves sent by SplitterWidget arrive through
// the same table as the button messages.
CSplitterWnd::CSplitterWnd() {
    ON_WM_LBUTTONDOWN(&CSplitterWnd::OnLButtonDown);
    ON_WM_LBUTTONUP(&CSplitterWnd::OnLButtonUp);
    ON_WM_MOUSEMOVE(&CSplitterWnd::OnMouseMove);
    ON_WM_SIZE(&CSplitterWnd::OnSize);
}

// Defined here because Trackers is an incomplete type in the header, and unique_ptr needs the full
// type to delete it.
CSplitterWnd::~CSplitterWnd() = default;

// Fails if the window already exists or the parent has no widget. The limit of 16 keeps a column
// inside the 16 ids reserved per row and the bars within the 15 hit codes per direction.
BOOL CSplitterWnd::CreateStatic(CWnd* parent, int rows, int cols, DWORD style, UINT id) {
    if (m_hWnd || !parent || !parent->GetWidget() || rows < 1 || cols < 1 || rows > kMaxPanes ||
        cols > kMaxPanes)
        return FALSE;
    m_nRows = rows;
    m_nCols = cols;
    // The size tables are filled before the window is created, so that a size message arriving
    // during creation finds entries for every row and column.
    m_pRowInfo.assign(static_cast<std::size_t>(rows), CRowColInfo());
    m_pColInfo.assign(static_cast<std::size_t>(cols), CRowColInfo());
    CREATESTRUCT cs;
    cs.hwndParent = parent->m_hWnd;
    cs.style = style | WS_CHILD;
    cs.lpszClass = "AfxWnd";
    auto* widget = new SplitterWidget(parent->GetWidget(), this);
    return FrameworkWindowClass::CreateWindowFor(this, widget, FrameworkWindowClass::Plain(), cs, id) ? TRUE
                                                                                                      : FALSE;
}

// Refuses a cell that is already occupied. Nothing is laid out here: the sizes stored take effect
// at the next RecalcLayout.
BOOL CSplitterWnd::CreateView(int row, int col, const CRuntimeClass* viewClass, SIZE initialSize,
                              CCreateContext* context) {
    if (!m_hWnd || row < 0 || row >= m_nRows || col < 0 || col >= m_nCols || GetPane(row, col) || !viewClass)
        return FALSE;
    CObject* object = viewClass->CreateObject();
    // The runtime class may describe something other than a view. Such an object is deleted at
    // once, since no window will own it.
    auto* view = dynamic_cast<CView*>(object);
    if (!view) {
        delete object;
        return FALSE;
    }
    // Cells share these entries, so the view created last in a row or column decides its ideal
    // size.
    m_pColInfo[static_cast<std::size_t>(col)].nIdealSize = initialSize.cx;
    m_pRowInfo[static_cast<std::size_t>(row)].nIdealSize = initialSize.cy;
    CRect rect(0, 0, initialSize.cx, initialSize.cy);
    // A view that cannot be made deletes itself.
    return view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, this,
                        static_cast<UINT>(IdFromRowCol(row, col)), context);
}

// For an index out of range the output arguments keep the values the caller gave them.
void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const {
    if (row < 0 || row >= m_nRows)
        return;
    cyCur = m_pRowInfo[static_cast<std::size_t>(row)].nCurSize;
    cyMin = m_pRowInfo[static_cast<std::size_t>(row)].nMinSize;
}

// Only stores the values. The caller runs RecalcLayout to apply them, which allows several rows
// and columns to be set before one layout.
void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin) {
    if (row < 0 || row >= m_nRows)
        return;
    m_pRowInfo[static_cast<std::size_t>(row)].nIdealSize = cyIdeal;
    m_pRowInfo[static_cast<std::size_t>(row)].nMinSize = cyMin;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const {
    if (col < 0 || col >= m_nCols)
        return;
    cxCur = m_pColInfo[static_cast<std::size_t>(col)].nCurSize;
    cxMin = m_pColInfo[static_cast<std::size_t>(col)].nMinSize;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin) {
    if (col < 0 || col >= m_nCols)
        return;
    m_pColInfo[static_cast<std::size_t>(col)].nIdealSize = cxIdeal;
    m_pColInfo[static_cast<std::size_t>(col)].nMinSize = cxMin;
}

// Computes both axes first, because a pane's rectangle needs the sizes of its row and its column.
// Cells without a pane are skipped but keep their space, and the final update repaints the bars at
// their new places.
void CSplitterWnd::RecalcLayout() {
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    CRect client;
    GetClientRect(&client);
    LayoutAxis(m_pRowInfo, client.Height(), m_cyBorder, m_cySplitterGap);
    LayoutAxis(m_pColInfo, client.Width(), m_cxBorder, m_cxSplitterGap);
    for (int row = 0; row < m_nRows; ++row)
        for (int col = 0; col < m_nCols; ++col)
            if (CWnd* pane = GetPane(row, col))
                pane->MoveWindow(GetPaneRect(row, col));
    widget->update();
}

// Row and column must be valid, as they index the tables directly. A hidden row or column gives an
// empty rectangle at the position where it would start.
CRect CSplitterWnd::GetPaneRect(int row, int col) const {
    int left = StartOf(m_pColInfo, col, m_cxBorder, m_cxSplitterGap);
    int top = StartOf(m_pRowInfo, row, m_cyBorder, m_cySplitterGap);
    return CRect(left, top, left + m_pColInfo[static_cast<std::size_t>(col)].nCurSize,
                 top + m_pRowInfo[static_cast<std::size_t>(row)].nCurSize);
}

int CSplitterWnd::RowBarTop(int bar) const {
    return StartOf(m_pRowInfo, bar, m_cyBorder, m_cySplitterGap) +
           m_pRowInfo[static_cast<std::size_t>(bar)].nCurSize;
}

int CSplitterWnd::ColumnBarLeft(int bar) const {
    return StartOf(m_pColInfo, bar, m_cxBorder, m_cxSplitterGap) +
           m_pColInfo[static_cast<std::size_t>(bar)].nCurSize;
}

// Looks the pane up by its id, so a window whose id is changed is no longer found in its cell.
CWnd* CSplitterWnd::GetPane(int row, int col) const {
    if (row < 0 || row >= m_nRows || col < 0 || col >= m_nCols)
        return nullptr;
    return GetDlgItem(IdFromRowCol(row, col));
}

// Reverses IdFromRowCol for direct children only, so a view inside a nested splitter is not a pane
// of the outer one. The outputs may be null and are written only on success.
BOOL CSplitterWnd::IsChildPane(CWnd* wnd, int* row, int* col) const {
    if (!wnd || wnd->GetParent() != this)
        return FALSE;
    int id = wnd->GetDlgCtrlID() - static_cast<int>(AFX_IDW_PANE_FIRST);
    // An offset of 35 means row 2, column 3. The sign is tested separately below because division
    // rounds toward zero: -1 / 16 is 0 and would pass for row 0.
    int r = id / 16, c = id % 16;
    if (id < 0 || r >= m_nRows || c >= m_nCols)
        return FALSE;
    if (row)
        *row = r;
    if (col)
        *col = c;
    return TRUE;
}

// Returns null when the frame's active view is elsewhere, for example in another splitter, and
// then leaves row and col untouched.
CWnd* CSplitterWnd::GetActivePane(int* row, int* col) const {
    CFrameWnd* frame = GetParentFrame();
    CWnd* view = frame ? frame->GetActiveView() : nullptr;
    return view && IsChildPane(view, row, col) ? view : nullptr;
}

// A given window takes precedence over the cell. Views are activated through the frame, which
// GetActivePane asks later; other panes, or views without a frame, just receive the focus.
void CSplitterWnd::SetActivePane(int row, int col, CWnd* wnd) {
    CWnd* pane = wnd ? wnd : GetPane(row, col);
    if (!pane)
        return;
    CFrameWnd* frame = GetParentFrame();
    auto* view = dynamic_cast<CView*>(pane);
    if (frame && view)
        frame->SetActiveView(view, TRUE);
    else
        pane->SetFocus();
}

int CSplitterWnd::HitTest(CPoint pt) const {
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(pt))
        return noHit;
    int row = BarAt(m_pRowInfo, pt.y, m_cyBorder, m_cySplitterGap, m_cyBorderShare);
    int col = BarAt(m_pColInfo, pt.x, m_cxBorder, m_cxSplitterGap, m_cxBorderShare);
    // The crossing is tested first, since a point there lies in both bars and should move both.
    // Row bar 1 with column bar 2 gives 301 + 15 + 2 = 318.
    if (row >= 0 && col >= 0)
        return splitterIntersection1 + row * 15 + col;
    if (row >= 0)
        return vSplitterBar1 + row;
    if (col >= 0)
        return hSplitterBar1 + col;
    return noHit;
}

// Recovers the row bar from the hit code being tracked, or -1 when only a column bar moves. For
// 318 the offset is 17, and 17 / 15 gives row bar 1.
int CSplitterWnd::TrackedRowBar() const {
    if (m_htTrack >= vSplitterBar1 && m_htTrack <= vSplitterBar15)
        return m_htTrack - vSplitterBar1;
    if (m_htTrack >= splitterIntersection1 && m_htTrack <= splitterIntersection225)
        return (m_htTrack - splitterIntersection1) / 15;
    return -1;
}

// The counterpart for columns: the same offset of 17 leaves 17 % 15 = 2, column bar 2.
int CSplitterWnd::TrackedColumnBar() const {
    if (m_htTrack >= hSplitterBar1 && m_htTrack <= hSplitterBar15)
        return m_htTrack - hSplitterBar1;
    if (m_htTrack >= splitterIntersection1 && m_htTrack <= splitterIntersection225)
        return (m_htTrack - splitterIntersection1) % 15;
    return -1;
}

void CSplitterWnd::StartTracking(int ht) {
    if (ht == noHit)
        return;
    // The code must be stored before the bar lookups below, which read it. A derived class may
    // decline the drag by leaving m_bTracking unset, which OnLButtonDown checks.
    m_htTrack = ht;
    m_bTracking = TRUE;
    int row = TrackedRowBar();
    int col = TrackedColumnBar();
    m_ptTrack = CPoint(col >= 0 ? ColumnBarLeft(col) : 0, row >= 0 ? RowBarTop(row) : 0);
    if (!m_trackers)
        m_trackers = std::make_unique<Trackers>();
    ShowTrackers();
}

// Brings the bands in line with the tracking state: both are hidden when no drag runs, and a band
// is created the first time it is needed. They are at least 2 pixels thick, so they remain visible
// with a gap of 0.
void CSplitterWnd::ShowTrackers() {
    QWidget* widget = GetWidget();
    if (!widget || !m_trackers)
        return;
    auto place = [widget](QPointer<QRubberBand>& band, bool show, const QRect& rect) {
        if (!show) {
            if (band)
                band->hide();
            return;
        }
        if (!band)
            band = new QRubberBand(QRubberBand::Line, widget);
        band->setGeometry(rect);
        band->raise();
        band->show();
    };
    int row = m_bTracking ? TrackedRowBar() : -1;
    int col = m_bTracking ? TrackedColumnBar() : -1;
    place(m_trackers->row, row >= 0, QRect(0, m_ptTrack.y, widget->width(), std::max(m_cySplitterGap, 2)));
    place(m_trackers->column, col >= 0,
          QRect(m_ptTrack.x, 0, std::max(m_cxSplitterGap, 2), widget->height()));
}

void CSplitterWnd::StopTracking(BOOL accept) {
    if (!m_bTracking)
        return;
    // The bars are read before the hit code is cleared, and tracking is switched off before
    // ShowTrackers so that it hides the bands.
    int row = TrackedRowBar();
    int col = TrackedColumnBar();
    m_bTracking = FALSE;
    ShowTrackers();
    m_htTrack = noHit;
    if (!accept)
        return;
    // At a crossing both sizes are stored before the single layout, so each is measured against
    // the positions shown during the drag. A cancelled drag has already returned with all sizes
    // unchanged.
    if (row >= 0)
        TrackRowSize(m_ptTrack.y, row);
    if (col >= 0)
        TrackColumnSize(m_ptTrack.x, col);
    RecalcLayout();
}

void CSplitterWnd::TrackRowSize(int y, int row) {
    // For a row starting at 109, a bar dropped at 159 gives a height of 50. With a minimum of 60
    // the row is hidden. Other rows keep their ideals, so the last one absorbs the difference.
    int height = y - GetPaneRect(row, 0).top; // in the pane's coordinates
    CRowColInfo& info = m_pRowInfo[static_cast<std::size_t>(row)];
    info.nIdealSize = height < info.nMinSize ? 0 : height;
}

void CSplitterWnd::TrackColumnSize(int x, int col) {
    int width = x - GetPaneRect(0, col).left;
    CRowColInfo& info = m_pColInfo[static_cast<std::size_t>(col)];
    info.nIdealSize = width < info.nMinSize ? 0 : width;
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point) {
    if (m_bTracking)
        return;
    int ht = HitTest(point);
    if (ht == noHit)
        return;
    StartTracking(ht);
    // Remembers the grab point so that the bar does not jump to the mouse: a press at 105 on a bar
    // starting at 102 gives an offset of 3, which each move subtracts.
    if (m_bTracking)
        m_ptTrackOffset = CPoint(point.x - m_ptTrack.x, point.y - m_ptTrack.y);
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point) {
    if (!m_bTracking) {
        UpdateCursor(point);
        return;
    }
    // With a client height of 300 and a gap of 7 a row bar can go down to 293. If the splitter is
    // too small for that, the upper limit is raised to the lower one, because std::clamp requires
    // them in order.
    CRect client;
    GetClientRect(&client);
    int row = TrackedRowBar();
    int col = TrackedColumnBar();
    // The bar stays between the top (left) of its own row (column) and the splitter's far edge.
    if (row >= 0)
        m_ptTrack.y =
            std::clamp<int>(point.y - m_ptTrackOffset.y, GetPaneRect(row, 0).top,
                            std::max<int>(GetPaneRect(row, 0).top, client.bottom - m_cySplitterGap));
    if (col >= 0)
        m_ptTrack.x =
            std::clamp<int>(point.x - m_ptTrackOffset.x, GetPaneRect(0, col).left,
                            std::max<int>(GetPaneRect(0, col).left, client.right - m_cxSplitterGap));
    ShowTrackers();
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint point) {
    if (!m_bTracking)
        return;
    // Applies the release point as a last move, so the bar drops where the button was let go even
    // if no move was reported there.
    OnMouseMove(MK_LBUTTON, point);
    StopTracking(TRUE);
}

void CSplitterWnd::OnSize(UINT, int, int) {
    RecalcLayout();
}

// Goes through the virtual HitTest, so a bar that a derived class locks shows no resize cursor
// either.
void CSplitterWnd::UpdateCursor(CPoint point) const {
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    int ht = HitTest(point);
    if (ht >= splitterIntersection1 && ht <= splitterIntersection225)
        widget->setCursor(Qt::SizeAllCursor);
    else if (ht >= vSplitterBar1 && ht <= vSplitterBar15)
        widget->setCursor(Qt::SplitVCursor);
    else if (ht >= hSplitterBar1 && ht <= hSplitterBar15)
        widget->setCursor(Qt::SplitHCursor);
    else
        widget->unsetCursor();
}

void CSplitterWnd::PaintBars(QPainter& painter) const {
    const QPalette& palette = GetWidget()->palette();
    CRect client;
    GetClientRect(&client);
    // A raised bar in each gap, drawn m_cxSplitter wide in its middle.
    auto bar = [&](QRect r) {
        if (r.width() <= 0 || r.height() <= 0)
            return;
        painter.fillRect(r, palette.button());
        // Thinner bars stay flat, as the light and dark edges would leave no face between them. A
        // horizontal bar is lit along its top, a vertical one along its left side.
        if (r.width() >= 3 && r.height() >= 3) {
            painter.setPen(palette.light().color());
            painter.drawLine(r.topLeft(), r.width() > r.height() ? r.topRight() : r.bottomLeft());
            painter.setPen(palette.dark().color());
            painter.drawLine(r.width() > r.height() ? r.bottomLeft() : r.topRight(), r.bottomRight());
        }
    };
    for (int i = 0; i + 1 < m_nRows; ++i) {
        // Centres the bar in its gap: a gap of 11 and a bar of 7 leave 2 pixels before it.
        int top = RowBarTop(i) + (m_cySplitterGap - m_cySplitter) / 2;
        bar(QRect(0, top, client.Width(), std::min(m_cySplitter, m_cySplitterGap)));
    }
    // Column bars are painted after row bars and therefore cover them where they cross.
    for (int i = 0; i + 1 < m_nCols; ++i) {
        int left = ColumnBarLeft(i) + (m_cxSplitterGap - m_cxSplitter) / 2;
        bar(QRect(left, 0, std::min(m_cxSplitter, m_cxSplitterGap), client.Height()));
    }
    if (m_cxBorder <= 0 && m_cyBorder <= 0)
        return;
    // A sunken frame around each pane.
    for (int row = 0; row < m_nRows; ++row)
        for (int col = 0; col < m_nCols; ++col) {
            CRect r = GetPaneRect(row, col);
            // Hidden panes get no frame, which would otherwise show up as stray lines beside the
            // bar.
            if (r.IsRectEmpty())
                continue;
            QRect frame(r.left - 1, r.top - 1, r.Width() + 1, r.Height() + 1);
            painter.setPen(palette.dark().color());
            painter.drawLine(frame.topLeft(), frame.topRight());
            painter.drawLine(frame.topLeft(), frame.bottomLeft());
            painter.setPen(palette.light().color());
            painter.drawLine(frame.bottomLeft(), frame.bottomRight());
            painter.drawLine(frame.topRight(), frame.bottomRight());
        }
}
