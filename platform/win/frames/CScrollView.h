#pragma once
// A view that scrolls over a content of a given size: scroll bars appear
// (outside the client area) when the window is smaller than the content,
// and scrolling moves the view's child windows, as the platform scrolls a
// window. In scale-to-fit mode the content follows the window and no scroll
// bar shows. A control inside that takes the keyboard focus is scrolled
// into view (FocusInView).
#include "platform/win/frames/CView.h"

#include <memory>

constexpr int MM_TEXT = 1;
constexpr int MM_SCALETOFIT = -1;

class CScrollView : public CView {
    HS_DECLARE_DYNAMIC(CScrollView)

public:
    CScrollView();
    ~CScrollView() override;

    static const CSize sizeDefault; // page: a tenth of the content; line: a tenth of the page

    // Content size in pixels (MM_TEXT), with the scroll steps of a page and a line.
    void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = sizeDefault,
                        const SIZE& line = sizeDefault);
    void SetScaleToFitSize(SIZE total);
    CSize GetTotalSize() const { return m_totalLog; }
    void GetDeviceScrollSizes(int& mapMode, SIZE& total, SIZE& page, SIZE& line) const;
    CPoint GetScrollPosition() const { return m_scroll; }
    CPoint GetDeviceScrollPosition() const { return m_scroll; }
    void ScrollToPosition(POINT position);
    bool IsScaleToFit() const { return m_nMapMode == MM_SCALETOFIT; }

protected:
    // The default size handling: the scroll bars follow the new size.
    void OnSize(UINT type, int cx, int cy);
    // Shows or hides the bars for the window's size and sets their ranges.
    void UpdateBars();
    // Attaches the scroll bars to the view's window (after it exists).
    void AttachScrollBars();

    int m_nMapMode = 0;
    CSize m_totalLog;
    CSize m_pageDev;
    CSize m_lineDev;

private:
    struct Bars;
    void ScrollToDevicePosition(POINT position);
    std::unique_ptr<Bars> m_bars;
    CPoint m_scroll;
    bool m_insideUpdate = false;
};
