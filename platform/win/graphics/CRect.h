/*
 * Adds construction, comparison and arithmetic to the plain POINT, SIZE and RECT structures
 * without adding fields, so values convert freely both ways. Rectangles are not put in order:
 * swapped edges stay swapped and give a negative width or height.
 */
#pragma once
// The point, size and rectangle value types the screens compute placements
// with. Rectangles are left/top inclusive and right/bottom exclusive.
#include "platform/win/messages/WinTypes.h"

struct CPoint : POINT {
    CPoint() = default;
    CPoint(int x_, int y_) { x = x_, y = y_; }
    CPoint(POINT p) : POINT(p) {}
    // The point packed into an LPARAM, as mouse and context-menu messages carry it.
    explicit CPoint(LPARAM lp) { x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp); }
    void Offset(int dx, int dy) { x += dx, y += dy; }
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
};

struct CSize : SIZE {
    CSize() = default;
    CSize(int cx_, int cy_) { cx = cx_, cy = cy_; }
    bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
};

struct CRect : RECT {
    CRect() = default;
    CRect(int l, int t, int r, int b) { left = l, top = t, right = r, bottom = b; }
    CRect(RECT r) : RECT(r) {}
    // Point (10, 20) with size (30, 40) gives the edges 10, 20, 40, 60.
    CRect(CPoint topLeft, CSize size)
        : CRect(topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy) {}

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division drops the half: edges 0 and 5 give 2.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // Swapped edges count as empty too, not just equal ones.
    bool IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
    // With edges 0 and 10, x = 9 is inside and x = 10 is not, so rectangles that touch share no
    // point.
    bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    void SetRect(int l, int t, int r, int b) { left = l, top = t, right = r, bottom = b; }
    void OffsetRect(int dx, int dy) { left += dx, right += dx, top += dy, bottom += dy; }
    void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
    // Each side moves, so the width grows by twice dx: 10..20 with dx 2 becomes 8..22.
    void InflateRect(int dx, int dy) { left -= dx, right += dx, top -= dy, bottom += dy; }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    // Shifts all four edges by the distance to the new corner, which keeps the size.
    void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
    bool operator==(const CRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    // The pointer is to this object itself: a call that fills an LPRECT writes straight into it.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
};
