#pragma once
// The tool bar: a row of command buttons and separators, from a TOOLBAR
// resource or a list of command ids. A button sends its command to the
// frame; its tool tip and fly-by prompt are the two parts of the command's
// string resource ("prompt\ntip"); the frame's update handlers enable and
// check the buttons when the program is idle. The standard File, Edit and
// Help commands show the desktop theme's icons, other buttons their tip.
#include "platform/win/frames/CControlBar.h"

#include <vector>

class QAction;
class QToolBar;

constexpr DWORD TBSTYLE_FLAT = 0x0800;

// Button states of GetButtonStyle/SetButtonStyle.
constexpr UINT TBBS_BUTTON = 0x0000;
constexpr UINT TBBS_SEPARATOR = 0x0001;
constexpr UINT TBBS_CHECKBOX = 0x0002;
constexpr UINT TBBS_CHECKED = 0x0100;
constexpr UINT TBBS_INDETERMINATE = 0x0200;
constexpr UINT TBBS_DISABLED = 0x0400;

class CToolBar : public CControlBar {
    HS_DECLARE_DYNAMIC(CToolBar)

public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT,
                  DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect borders = CRect(0, 0, 0, 0),
                  UINT id = AFX_IDW_TOOLBAR);
    // The buttons of the TOOLBAR resource; FALSE when there is none.
    BOOL LoadToolBar(UINT resourceId);
    // Command ids in order; ID_SEPARATOR (0) makes a separator.
    BOOL SetButtons(const UINT* ids, int count);

    int GetCount() const { return static_cast<int>(m_ids.size()); }
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const;
    UINT GetButtonStyle(int index) const;
    void SetButtonStyle(int index, UINT style);
    std::string GetToolTipText(int index) const;
    // Presses a button as the user's click does (tests, keyboard users).
    void PressButton(int index);

    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

private:
    QToolBar* Bar() const;
    QAction* ActionAt(int index) const;

    std::vector<UINT> m_ids;
};
