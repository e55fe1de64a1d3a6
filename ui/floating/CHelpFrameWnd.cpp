#include "ui/floating/CHelpFrameWnd.h"

#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/frames/CView.h"
#include "platform/win/messages/Keyboard.h"
#include "share/language/LanguageTable.h"
#include "ui/floating/CDialogDmy.h"
#include "ui/floating/CDialogView.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/help/ContextHelp.h"

namespace {

constexpr int kListScreen = 650;
constexpr int kSystemOuterRows = 4;
constexpr int kListOuterRows = 3;
// The row of the button bar, whose lower bar never moves.
constexpr int kSystemButtonRow = 2;
constexpr int kListButtonRow = 1;
// The panes Tab walks through: the views and the button bar.
constexpr int kTabPanes = 4;
// The views whose first column keeps its width in pixels when the frame is
// resized: the 2-tone system view and the contact list.
constexpr int kTwoToneSystemDialog = 167;
constexpr int kContactListDialog = 651;
constexpr int kFirstGridId = 1013;
constexpr int kLastGridId = 1015;

bool IsVisibleTabStop(const CWnd* window) {
    return window->IsWindowVisible() && (window->GetStyle() & WS_TABSTOP) != 0;
}

// The first (or last) visible tab stop among the window's children; null when none.
CWnd* EdgeTabStop(const CWnd* parent, bool last) {
    CWnd* found = nullptr;
    for (CWnd* child = parent->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        if (!IsVisibleTabStop(child))
            continue;
        found = child;
        if (!last)
            break;
    }
    return found;
}

std::vector<FrameRowSize> RowSizes(const CHelpSplitterWnd& splitter) {
    std::vector<FrameRowSize> rows(static_cast<std::size_t>(splitter.GetRowCount()));
    for (int row = 0; row < splitter.GetRowCount(); ++row)
        splitter.GetRowInfo(row, rows[static_cast<std::size_t>(row)].current,
                            rows[static_cast<std::size_t>(row)].minimum);
    return rows;
}

} // namespace

CVSFlexGrid* FindFocusedGrid() {
    for (CWnd* window = CWnd::GetFocus(); window; window = window->GetParent()) {
        const int id = window->GetDlgCtrlID();
        if (id >= kFirstGridId && id <= kLastGridId)
            if (auto* grid = dynamic_cast<CVSFlexGrid*>(window))
                return grid;
        if (window->GetParent() == nullptr || !(window->GetStyle() & WS_CHILD))
            break;
    }
    return nullptr;
}

CHelpFrameWnd::CHelpFrameWnd(CDialogDmy* owner) : m_owner(owner) {
    ON_WM_SIZE(&CHelpFrameWnd::OnSizeMessage);
    ON_WM_HELPINFO(&CHelpFrameWnd::OnHelpInfo);
}

BOOL CHelpFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*) {
    return m_owner && m_owner->GetScreenId() == kListScreen ? CreateListPanes() : CreateSystemPanes();
}

BOOL CHelpFrameWnd::CreateSystemPanes() {
    if (!CreatePanes(kSystemOuterRows, 1))
        return FALSE;
    m_outer.LockRowBar(kSystemButtonRow, kSystemButtonRow);
    if (auto* view = dynamic_cast<CView*>(GetPaneView(0)))
        SetActiveView(view, FALSE);
    return TRUE;
}

BOOL CHelpFrameWnd::CreateListPanes() {
    if (!CreatePanes(kListOuterRows, 0))
        return FALSE;
    m_outer.LockRowBar(kListButtonRow, kListButtonRow);
    if (auto* view = dynamic_cast<CView*>(GetPaneView(1)))
        SetActiveView(view, FALSE);
    return TRUE;
}

// The outer splitter of the rows, the inner one of two columns in innerRow,
// and a view for every pane described: panes 1 and 2 in the inner
// splitter, the others in the outer one. The system screens stop at the
// first pane of the outer rows not described; the list screen (which has no
// pane 0) makes each pane that is described.
BOOL CHelpFrameWnd::CreatePanes(int outerRows, int innerRow) {
    if (!m_outer.CreateStatic(this, outerRows, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST) ||
        !m_inner.CreateStatic(&m_outer, 1, 2, WS_CHILD | WS_VISIBLE,
                              static_cast<UINT>(m_outer.IdFromRowCol(innerRow, 0))))
        return FALSE;
    const bool listLayout = outerRows == kListOuterRows;
    for (int index = listLayout ? 1 : 0; index <= kFramePaneHelp; ++index) {
        const auto desc = m_panes.find(index);
        // A list of the inner row a system screen does not have yet leaves
        // its cell empty; the bar and the help pane below still come.
        if (desc == m_panes.end() && (listLayout || index == 1 || index == 2))
            continue;
        if (desc == m_panes.end())
            break;
        CHelpSplitterWnd& splitter = index == 1 || index == 2 ? m_inner : m_outer;
        const FramePaneDesc& pane = desc->second;
        if (!splitter.CreateView(pane.row, pane.column, pane.viewClass, CSize(m_viewWidth, pane.idealSize),
                                 nullptr))
            return FALSE;
        m_paneSplitters[index] = &splitter;
    }
    if (auto* help = dynamic_cast<CDialogView*>(GetPaneView(kFramePaneHelp)))
        help->HostDialog(m_panes[kFramePaneHelp].hostedDialog,
                         static_cast<UINT>(m_panes[kFramePaneHelp].dialogId));
    for (int row = 0; row < outerRows; ++row)
        if (const FramePaneDesc* pane = FindPaneByRow(row))
            m_outer.SetRowInfo(row, pane->idealSize, pane->minSize);
    return TRUE;
}

void CHelpFrameWnd::SetPaneIdealSize(int outerRow, int value) {
    for (auto& [index, pane] : m_panes)
        if (pane.outerRow == outerRow) {
            pane.idealSize = value;
            return;
        }
}

const FramePaneDesc* CHelpFrameWnd::FindPaneByRow(int outerRow) const {
    for (const auto& [index, pane] : m_panes)
        if (pane.outerRow == outerRow)
            return &pane;
    return nullptr;
}

CWnd* CHelpFrameWnd::GetPaneView(int index) const {
    const auto pane = m_panes.find(index);
    const auto splitter = m_paneSplitters.find(index);
    if (pane == m_panes.end() || splitter == m_paneSplitters.end() || !splitter->second->GetSafeHwnd())
        return nullptr;
    CWnd* view = splitter->second->GetPane(pane->second.row, pane->second.column);
    return view && view->GetSafeHwnd() ? view : nullptr;
}

int CHelpFrameWnd::FindPaneOfView(const CWnd* window) const {
    if (!window)
        return -1;
    for (const auto& [index, pane] : m_panes)
        if (GetPaneView(index) == window)
            return index;
    return -1;
}

void CHelpFrameWnd::ShowHelpRow(int helpRow, int lockValue, bool show) {
    if (!m_outer.GetSafeHwnd())
        return;
    if (show) {
        if (const FramePaneDesc* help = FindPaneByRow(helpRow))
            ShrinkRows(help->idealSize);
        m_outer.UnlockRowBar(helpRow);
    } else {
        // The row above the button bar takes the help row's height.
        int helpHeight = 0, minimum = 0, height = 0, rowMinimum = 0;
        m_outer.GetRowInfo(helpRow, helpHeight, minimum);
        m_outer.GetRowInfo(helpRow - 2, height, rowMinimum);
        m_outer.SetRowInfo(helpRow - 2, height + helpHeight, rowMinimum);
        m_outer.LockRowBar(helpRow, lockValue);
    }
    m_outer.RecalcLayout();
}

void CHelpFrameWnd::SetOuterHeights(const std::vector<int>& heights) {
    for (int row = 0; row < static_cast<int>(heights.size()); ++row) {
        int current = 0, minimum = 0;
        m_outer.GetRowInfo(row, current, minimum);
        m_outer.SetRowInfo(row, heights[static_cast<std::size_t>(row)], minimum);
    }
    m_outer.RecalcLayout();
}

void CHelpFrameWnd::ShrinkRows(int amount) {
    SetOuterHeights(ShrinkFrameRows(RowSizes(m_outer), amount));
}

void CHelpFrameWnd::GrowRows(int amount) {
    SetOuterHeights(GrowFrameRows(RowSizes(m_outer), amount));
}

bool CHelpFrameWnd::KeepsColumnWidth() const {
    const auto first = m_panes.find(0);
    const auto second = m_panes.find(1);
    return (first != m_panes.end() && first->second.dialogId == kTwoToneSystemDialog) ||
           (second != m_panes.end() && second->second.dialogId == kContactListDialog);
}

void CHelpFrameWnd::OnSizeMessage(UINT type, int width, int height) {
    if (!m_sized || !m_outer.GetSafeHwnd()) {
        CFrameWnd::OnSize(type, width, height);
        m_sized = 1;
        m_lastWidth = width;
        m_lastHeight = height;
        return;
    }
    if (height < m_lastHeight) {
        ShrinkRows(m_lastHeight - height);
        CFrameWnd::OnSize(type, width, height);
    } else {
        CFrameWnd::OnSize(type, width, height);
        m_outer.RecalcLayout();
        GrowRows(height - m_lastHeight);
    }
    if (!KeepsColumnWidth() && m_lastWidth > 0 && m_inner.GetSafeHwnd()) {
        int column = 0, minimum = 0;
        m_inner.GetColumnInfo(0, column, minimum);
        m_inner.SetColumnInfo(0, width * column / m_lastWidth, minimum);
    }
    m_outer.RecalcLayout();
    m_inner.RecalcLayout();
    m_lastWidth = width;
    m_lastHeight = height;
}

BOOL CHelpFrameWnd::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && TabToNextPane(GetKeyState(VK_SHIFT) < 0))
        return TRUE;
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        CVSFlexGrid* grid = FindFocusedGrid();
        if (!grid || !grid->GetEditWindow()) {
            if (m_owner && m_owner->GetSafeHwnd())
                m_owner->OnCancel();
            return TRUE;
        }
    }
    return CFrameWnd::PreTranslateMessage(msg);
}

// Tab on the last tab stop of a pane (Shift+Tab on its first) moves on to
// the next (previous) pane that has a view.
bool CHelpFrameWnd::TabToNextPane(bool backwards) {
    CWnd* control = FindFocusedGrid();
    if (!control)
        control = GetFocus();
    CWnd* parent = control ? control->GetParent() : nullptr;
    if (!parent || EdgeTabStop(parent, !backwards) != control)
        return false;
    const int start = FindPaneOfView(parent);
    if (start < 0 || start >= kTabPanes)
        return false;
    for (int step = 1; step <= kTabPanes; ++step) {
        const int pane = (start + (backwards ? kTabPanes - step : step)) % kTabPanes;
        if (GetPaneView(pane)) {
            FocusPane(pane, backwards);
            return true;
        }
    }
    return false;
}

void CHelpFrameWnd::FocusPane(int index, bool backwards) {
    CWnd* view = GetPaneView(index);
    if (auto* active = dynamic_cast<CView*>(view))
        SetActiveView(active);
    if (CWnd* target = EdgeTabStop(view, backwards))
        view->SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target->m_hWnd), TRUE);
}

// F1: the topic of the focused grid's column or of the focused control when
// the help has one, else the screen's.
BOOL CHelpFrameWnd::OnHelpInfo(HELPINFO*) {
    const int screen = m_owner ? m_owner->GetScreenId() : 0;
    const int screenKey = MakeRid(0, screen, 0);
    int key = screenKey;
    if (CVSFlexGrid* grid = FindFocusedGrid())
        key = MakeRid(static_cast<int>(grid->GetCol()), screen, grid->GetDlgCtrlID());
    else if (CWnd* focus = GetFocus())
        key = MakeRid(0, screen, focus->GetDlgCtrlID());
    ShowHelpTopicOr(key, screenKey, this);
    return TRUE;
}
