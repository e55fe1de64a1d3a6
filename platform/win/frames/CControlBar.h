#pragma once
// Base of the bars along a frame's edges (tool bar, status bar): a child of
// the frame that the frame's layout places at the top or bottom with the
// height the bar asks for, and that updates its items from the frame's
// update handlers when the program is idle.
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/DynamicClass.h"

class CFrameWnd;

// Bar styles.
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
constexpr DWORD CBRS_BORDER_TOP = 0x0200;
constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0040;
constexpr DWORD CBRS_GRIPPER = 0x00400000;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;

class CControlBar : public CWnd {
    HS_DECLARE_DYNAMIC(CControlBar)

public:
    CControlBar();

    // The bar's height (horizontal bars) for the frame's layout.
    virtual CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) = 0;
    // Runs the update handlers of the bar's items through the target's routing.
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) = 0;

    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD style) { m_dwStyle = style; }
    void EnableDocking(DWORD dockStyle) { m_dwDockStyle = dockStyle; }
    bool IsBottom() const { return (m_dwStyle & CBRS_ALIGN_BOTTOM) != 0; }

protected:
    // Creates the bar's window from its widget as a child of the frame.
    BOOL CreateBar(QWidget* widget, CWnd* parent, DWORD style, UINT id);
    LRESULT OnIdleUpdateMessage(WPARAM wParam, LPARAM lParam);

    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
};
