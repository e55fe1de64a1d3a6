/*
 * Runs a floating screen from its first layout to the saving of that layout. OnInitDialog sizes
 * the window from the profile, works out row and column sizes, stores them in the frame's pane
 * descriptions and only then creates the frame; the first show posts a message that repeats the
 * row layout with the real window frame. While the screen is open, edit commands are passed on to
 * its views. OK has the views write their cells back before closing and Cancel does not, but both
 * end in OnDestroyMessage, which must read grid widths and splitter sizes while the panes still
 * exist.
 */
#include "ui/floating/CDialogDmy.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/frames/CView.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/windows/SystemMetrics.h"
#include "platform/win/windows/WindowTracking.h"
#include "resources/ResourceIds.h"
#include "share/language/LanguageTable.h"
#include "share/program/XmlProfile.h"
#include "share/tables/StaticTables.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/floating/CDialogView.h"
#include "ui/floating/CHelpFrameWnd.h"
#include "ui/floating/FloatingPaneView.h"
#include "ui/floating/FloatingScreenPlacement.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/help/CHelpTopics.h"
#include "ui/menus/RuntimeMenus.h"
#include "ui/panes/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <array>

namespace {

constexpr int kSystemWidth = 800;
constexpr int kSystemHeight = 600;
constexpr int kListWidth = 624;
constexpr int kListHeight = 464;
constexpr int kListRestoreWidth = 600;
constexpr int kListRestoreHeight = 400;
// A share of the minimum window width, not of the present one: SavePlacement divides the first
// column by 624, so 0.5601 stands for a column of about 349 pixels.
constexpr double kListColumnRatio = 0.5601;
constexpr int kHelpTemplate = IDD_HELP_TOPICS;
constexpr int kHelpHeight = 160;
constexpr int kFirstGridId = 1013;
constexpr UINT kRowCopyCommand = ID_GRID_ROW_COPY;
constexpr UINT kRowPasteCommand = ID_GRID_ROW_PASTE;
constexpr UINT kAutoGridWidthCommand = ID_GRID_AUTO_GRID_WIDTH;
// Keys of the profile sections (FloatingScreenNameTable).
constexpr int kFiveToneSection = 1;
constexpr int kTwoToneSection = 2;
constexpr int kListSection = 3;
constexpr int kHelpFrameSection = 4;
constexpr const char* kMaximizeKey = "Maximize";
constexpr const char* kHelpKey = "Help";
constexpr const char* kVisibleKey = "Visible";
// Posted at the first show: the window knows its frame only once it shows.
constexpr UINT kFirstShown = WM_USER + 140;

std::string SectionName(int key) {
    return GetOptionLabel(FloatingScreenNameTable().data(), key);
}

// The grids whose column widths the screen keeps, by pane.
struct KeptGrid {
    // The index given to GetPaneView; the grid is then looked up by its control id inside that
    // pane.
    int pane;
    int gridId;
    const char* section;
};
constexpr std::array<KeptGrid, 3> kFiveToneGrids{{{0, kFirstGridId, "Tone5_System"},
                                                  {1, kFirstGridId + 1, "Tone5_Encode"},
                                                  {2, kFirstGridId + 2, "Tone5_Decode"}}};
constexpr std::array<KeptGrid, 3> kTwoToneGrids{{{0, kFirstGridId, "Tone2_System"},
                                                 {1, kFirstGridId + 1, "Tone2_Encode"},
                                                 {2, kFirstGridId + 2, "Tone2_Decode"}}};
// Pane 0 has no entry here, so the ids run one behind the system screens: pane 1 holds 1013 and
// pane 2 holds 1014.
constexpr std::array<KeptGrid, 2> kListGrids{
    {{1, kFirstGridId, "ContactList"}, {2, kFirstGridId + 1, "Digital_RxGrp_List"}}};

CRect WorkArea() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Right and bottom are built from width and height because QRect::right() and bottom()
        // give the last pixel inside, one less than a CRect edge.
        return CRect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
    }
    return CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

int RowHeight(CHelpFrameWnd& frame, int row) {
    int current = 0, minimum = 0;
    frame.OuterSplitter().GetRowInfo(row, current, minimum);
    return current;
}

int FirstColumnWidth(CHelpFrameWnd& frame) {
    int current = 0, minimum = 0;
    frame.InnerSplitter().GetColumnInfo(0, current, minimum);
    return current;
}

// Null for a missing frame, a missing pane or a view of another class, so callers can loop over
// the panes and skip whatever has no cells.
FloatingPaneView* PaneView(CHelpFrameWnd* frame, int pane) {
    return frame ? dynamic_cast<FloatingPaneView*>(frame->GetPaneView(pane)) : nullptr;
}

} // namespace

// The frame and the help pane exist as objects from here on, but without windows. That is why
// later code tests GetSafeHwnd() on them and not the pointers. The image stays the caller's and
// must outlive the screen's use of it.
CDialogDmy::CDialogDmy(RadioDataImage* image, CWnd* parent)
    : CDialog(IDD, parent), m_frame(std::make_unique<CHelpFrameWnd>(this)),
      m_helpPane(std::make_unique<CHelpTopics>()), m_image(image), m_related(this) {
    ON_WM_DESTROY(&CDialogDmy::OnDestroyMessage);
    ON_WM_SIZE(&CDialogDmy::OnSizeMessage);
    ON_WM_GETMINMAXINFO(&CDialogDmy::OnGetMinMaxInfo);
    ON_WM_INITMENU(&CDialogDmy::OnInitMenu);
    ON_WM_SHOWWINDOW(&CDialogDmy::OnShowWindowMessage);
    ON_WM_MOVE(&CDialogDmy::OnMoveMessage);
    ON_MESSAGE(kFirstShown, &CDialogDmy::OnFirstShown);
    // Each range holds a single id; the range form is used because its handler receives the id,
    // which OnActiveViewCommand passes on.
    for (UINT id : {ID_EDIT_COPY, ID_EDIT_PASTE, kRowCopyCommand, kRowPasteCommand})
        ON_COMMAND_RANGE(id, id, &CDialogDmy::OnActiveViewCommand);
    ON_COMMAND(kAutoGridWidthCommand, &CDialogDmy::OnAutoGridWidth);
}

// Defined here, where CHelpFrameWnd and CHelpTopics are complete types: the unique_ptr members
// cannot delete the types that the header only declares.
CDialogDmy::~CDialogDmy() = default;

// Call this, like SetScreenId, before the dialog opens: OnInitDialog copies the row into the help
// pane's description, and a later change would not reach that copy.
void CDialogDmy::SetHelpRow(int helpRow, int lockValue) {
    m_helpRow = helpRow;
    m_lockValue = lockValue;
}

bool CDialogDmy::IsListScreen() const {
    return m_screenId == kContactListScreen;
}

// Any id other than 406 and 650 falls to the 2-Tone section, the unset 101 included.
std::string CDialogDmy::Section() const {
    if (m_screenId == kFiveToneSystemScreen)
        return SectionName(kFiveToneSection);
    return SectionName(IsListScreen() ? kListSection : kTwoToneSection);
}

// The search starts with the window itself, so a screen passed in is its own answer.
CDialogDmy* CDialogDmy::FromPane(CWnd* window) {
    for (; window; window = window->GetParent())
        if (auto* screen = dynamic_cast<CDialogDmy*>(window))
            return screen;
    return nullptr;
}

const char* FloatingScreenTitle(int screenId) {
    switch (screenId) {
    case kFiveToneSystemScreen:
        return "5-Tone System";
    case kContactListScreen:
        return "Contact List/RX Group List";
    default:
        return "2-Tone System";
    }
}

BOOL CDialogDmy::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CMenu* bar = GetMenu())
        BuildMenuByKind(kMenuGridDialogBar, bar);
    SetWindowText(FloatingScreenTitle(m_screenId));
    InitDialogControls(this, 0, m_screenId);
    if (IsListScreen())
        CenterWindow();

    // The description has to be in place before the frame is created, since it names the view
    // class and the dialog which that view is to host.
    FramePaneDesc help;
    help.dialogId = kHelpTemplate;
    help.hostedDialog = m_helpPane.get();
    help.viewClass = RUNTIME_CLASS(CDialogView);
    help.outerRow = help.row = m_helpRow;
    help.idealSize = kHelpHeight;
    m_frame->PaneDescs()[kFramePaneHelp] = help;

    if (IsListScreen()) {
        PlaceWindow(kListWidth, kListHeight, kListRestoreWidth, kListRestoreHeight);
        CenterWindow();
    } else {
        PlaceWindow(kSystemWidth, kSystemHeight, kSystemWidth, kSystemHeight);
    }
    // Needs m_minRect and m_placedRect from PlaceWindow, and comes before Create so that the panes
    // start with these sizes.
    PlaceRows();
    CRect client;
    GetClientRect(&client);
    if (m_frame->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_MAXIMIZE, client, this))
        m_frame->InitialUpdateFrame(nullptr, TRUE);
    m_frame->ShowHelpRow(m_helpRow, m_lockValue, false);
    // keepSize is true because nothing has been resized yet: with false, the row's present height
    // would be written over the one kept in the profile.
    ShowHelpPane(false, true);
    return TRUE;
}

// The size restored from the profile (never below the minimum) centred over
// the main window, or the work area maximised; the saved position is not
// used.
void CDialogDmy::PlaceWindow(int width, int height, int restoreWidth, int restoreHeight) {
    CRect window;
    GetWindowRect(&window);
    // Only the size matters later: it is the least size the user can drag to, and its width is the
    // base of the list screen's column ratio.
    m_minRect = CRect(window.TopLeft(), CSize(width, height));
    const std::string section = Section();
    PlaceWindowFromProfile(this, section, kPlacementSize, CSize(width, height),
                           CSize(restoreWidth, restoreHeight));
    // Measured before any maximising; the branch below replaces it with the work area, so that
    // PlaceRows computes the list screen's row for the size the window really gets.
    GetWindowRect(&m_placedRect);
    if (GetProfileInt(section, kMaximizeKey, 0) != 0) {
        WINDOWPLACEMENT placement;
        GetWindowPlacement(&placement);
        placement.rcNormalPosition = WorkArea();
        placement.showCmd = SW_SHOWMAXIMIZED;
        m_placedRect = placement.rcNormalPosition;
        SetWindowPlacement(&placement);
    }
}

// The rows and the first column by the ratios kept in the profile, for the
// window's size and frame now: given to the panes before the frame exists,
// to the splitters after.
void CDialogDmy::PlaceRows() {
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    // The height taken by caption, menu bar and borders. It can differ before and after the first
    // show, which is why OnFirstShown comes back here.
    const int nonClient = window.Height() - client.Height();
    const std::string section = Section();
    // A second row of -1 means that the screen sets none; the list screen leaves it so and pane 1
    // keeps its ideal size.
    int firstRow = 0, secondRow = -1, column = 0;
    if (IsListScreen()) {
        double ratio = kListColumnRatio;
        LoadBarPositions(&ratio, 1, section, &kListColumnRatio);
        column = ComputeListScreenColumn(m_minRect.Width(), ratio);
        firstRow = ComputeListScreenRow(m_placedRect.Height() - nonClient, window.Height(), nonClient);
    } else {
        // First row, second row, first column: the same order in which SavePlacement writes them.
        const double defaults[3] = {0.5, 0.33, m_screenId == kFiveToneSystemScreen ? 0.5 : 0.33};
        double ratios[3];
        LoadBarPositions(ratios, 3, section, defaults);
        const SystemScreenRows rows =
            ComputeSystemScreenRows(window.Width(), window.Height(), nonClient, ratios);
        firstRow = rows.firstRow;
        secondRow = rows.secondRow;
        column = rows.columnWidth;
    }
    m_frame->SetPaneIdealSize(0, firstRow);
    if (secondRow >= 0)
        m_frame->SetPaneIdealSize(1, secondRow);
    m_frame->SetViewWidth(column);
    if (!m_frame->GetSafeHwnd())
        return;
    CHelpSplitterWnd& outer = m_frame->OuterSplitter();
    for (int row = 0; row < 2; ++row)
        if (const FramePaneDesc* pane = m_frame->FindPaneByRow(row))
            outer.SetRowInfo(row, pane->idealSize, pane->minSize);
    // The width read here is dropped; the call is made for the minimum, which SetColumnInfo must
    // be given again to leave it unchanged.
    int width = 0, minimum = 0;
    m_frame->InnerSplitter().GetColumnInfo(0, width, minimum);
    m_frame->InnerSplitter().SetColumnInfo(0, column, minimum);
    // New row and column sizes take effect only when the splitter recalculates its layout.
    outer.RecalcLayout();
    m_frame->InnerSplitter().RecalcLayout();
    if (!m_helpVisible)
        m_frame->ShowHelpRow(m_helpRow, m_lockValue, false);
}

void CDialogDmy::ShowHelpPane(bool show, bool keepSize) {
    const std::string section = Section();
    m_helpVisible = show ? 1 : 0;
    auto& help = m_frame->PaneDescs()[kFramePaneHelp];
    if (show) {
        // A saved height of 120 becomes 160, while 240 stays 240.
        help.idealSize = std::max(GetProfileInt(section, kHelpKey, kHelpHeight), kHelpHeight);
    } else if (!keepSize && m_frame->GetSafeHwnd()) {
        // Read before ShowHelpRow closes the row, while it still has the height the user gave it.
        WriteProfileInt(section, kHelpKey, RowHeight(*m_frame, m_helpRow));
    }
    m_frame->ShowHelpRow(m_helpRow, m_lockValue, show);
    if (m_helpPane->GetSafeHwnd()) {
        m_helpPane->ShowWindow(show ? SW_SHOW : SW_HIDE);
        if (show)
            m_helpPane->Refresh();
    }
}

void CDialogDmy::RefreshContactPanes() {
    if (!IsListScreen())
        return;
    if (FloatingPaneView* contacts = PaneView(m_frame.get(), 1))
        contacts->LoadGrid();
    if (FloatingPaneView* groups = PaneView(m_frame.get(), 2))
        groups->ShowCurrentGroup();
}

void CDialogDmy::ShowRelatedItems(int controlId) {
    m_related.ShowRelatedItems(MakeRid(0, IDD, controlId));
}

void CDialogDmy::ToggleRelatedWindow() {
    m_related.ToggleWindow();
}

void CDialogDmy::OnOK() {
    // Lets views ask IsClosing() while they save. The saving must come before CDialog::OnOK, as
    // the panes are destroyed along with the window.
    m_closing = 1;
    // Every view with cells writes them back; on the list screen that is
    // the RX group list as well as the contact list.
    for (int pane = 0; pane <= kFramePaneLastView; ++pane)
        if (FloatingPaneView* view = PaneView(m_frame.get(), pane))
            view->SaveAllCells();
    m_closing = 0;
    CDialog::OnOK();
}

// No view is asked to save, but the window's layout is still kept, because OnDestroyMessage runs
// on this way out too.
void CDialogDmy::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialogDmy::PreTranslateMessage(MSG* msg) {
    // Handled before the focused control sees the key, and swallowed even when there is no group
    // view, so that F4 does not also open a drop-down list.
    if (IsListScreen() && msg->message == WM_KEYDOWN && (msg->wParam == VK_F2 || msg->wParam == VK_F4)) {
        if (FloatingPaneView* groups = PaneView(m_frame.get(), 2))
            msg->wParam == VK_F2 ? groups->NextGroup() : groups->PreviousGroup();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void CDialogDmy::OnDestroyMessage() {
    SaveGridWidths();
    SavePlacement();
    if (m_frame->GetSafeHwnd())
        m_frame->DestroyWindow();
    m_related.OnOwnerDestroy();
}

void CDialogDmy::SaveGridWidths() {
    // A generic lambda, as the tables are arrays of different lengths. The :: in front of
    // SaveGridWidths picks the free function; without it the member of the same name would hide
    // it.
    auto save = [this](const auto& grids) {
        for (const KeptGrid& kept : grids)
            if (CWnd* view = m_frame->GetPaneView(kept.pane))
                if (auto* grid = dynamic_cast<CVSFlexGrid*>(view->GetDlgItem(kept.gridId)))
                    ::SaveGridWidths(grid, kept.section);
    };
    if (m_screenId == kFiveToneSystemScreen)
        save(kFiveToneGrids);
    else if (m_screenId == kTwoToneSystemScreen)
        save(kTwoToneGrids);
    else if (IsListScreen())
        save(kListGrids);
}

void CDialogDmy::SavePlacement() {
    if (!m_frame->GetSafeHwnd())
        return;
    // Help is closed before the rows are measured, so the ratios describe the layout without help,
    // which is how OnInitDialog opens the screen.
    ShowHelpPane(false, false);
    const std::string section = Section();
    SaveWindowPlacement(section, this, kPlacementPosition | kPlacementSize);
    WriteProfileInt(section, kMaximizeKey, IsZoomed() ? 1 : 0);
    CRect client;
    GetClientRect(&client);
    if (IsListScreen()) {
        const double ratio =
            m_minRect.Width() > 0 ? FirstColumnWidth(*m_frame) / double(m_minRect.Width()) : 0.0;
        SaveBarPositions(1, &ratio, section);
    } else if (client.Height() > 0 && client.Width() > 0) {
        // In a client area of 800 by 560, rows of 280 and 140 and a column of 264 are kept as 0.5,
        // 0.25 and 0.33.
        const double ratios[3] = {RowHeight(*m_frame, 0) / double(client.Height()),
                                  RowHeight(*m_frame, 1) / double(client.Height()),
                                  FirstColumnWidth(*m_frame) / double(client.Width())};
        SaveBarPositions(3, ratios, section);
    }
    WriteProfileInt(SectionName(kHelpFrameSection), kVisibleKey, m_helpVisible);
}

void CDialogDmy::OnSizeMessage(UINT, int width, int height) {
    if (m_frame->GetSafeHwnd())
        m_frame->MoveWindow(0, 0, width, height);
}

void CDialogDmy::OnGetMinMaxInfo(MINMAXINFO* info) {
    // Until the window shows, the limits already in info stand.
    if (IsWindowVisible()) {
        info->ptMinTrackSize.x = m_minRect.Width();
        info->ptMinTrackSize.y = m_minRect.Height();
    }
}

// The window knows its frame only once it shows: its limits, which count
// the frame, and the rows are worked out again for it. The client area
// keeps the size it was placed at; the frame of rows takes it as the size
// later resizes start from.
LRESULT CDialogDmy::OnFirstShown(WPARAM, LPARAM) {
    ApplyWindowTrackingLimits(this);
    CRect client;
    GetClientRect(&client);
    if (m_frame->GetSafeHwnd())
        m_frame->SendMessage(
            WM_SIZE, SIZE_RESTORED,
            MAKELPARAM(static_cast<unsigned>(client.Width()), static_cast<unsigned>(client.Height())));
    PlaceRows();
    return 0;
}

void CDialogDmy::OnInitMenu(CMenu* menu) {
    CVSFlexGrid* grid = FindFocusedGrid();
    MenuConditions conditions;
    // Row copy is offered only with the cell cursor in the first column that is not fixed: with
    // one fixed column, that is column 1. Without a focused grid it is off.
    conditions.rowCopy = grid && grid->GetCol() == grid->GetFixedCols();
    CMenu* edit = menu ? menu->GetSubMenu(0) : nullptr;
    BuildMenuByKind(kMenuGridDialogEdit, edit, conditions);
    DrawMenuBar();
}

void CDialogDmy::OnShowWindowMessage(BOOL show, UINT status) {
    // Later shows do nothing here, so splitters the user has moved are not laid out afresh.
    if (!show || m_shownOnce)
        return;
    m_shownOnce = true;
    PostMessage(kFirstShown);
    // The system screens never show the related-items window.
    if (IsListScreen())
        m_related.OnOwnerShowWindow(show, status);
}

void CDialogDmy::OnMoveMessage(int, int) {
    m_related.OnOwnerMove();
}

void CDialogDmy::OnActiveViewCommand(UINT id) {
    // Without a frame window or an active view the command is dropped.
    if (CView* view = m_frame->GetSafeHwnd() ? m_frame->GetActiveView() : nullptr)
        view->SendMessage(WM_COMMAND, id);
}

void CDialogDmy::OnAutoGridWidth() {
    if (!m_frame->GetSafeHwnd())
        return;
    // The loop makes each view active in turn before sending it the command, so the pane the user
    // was in is remembered here and activated again at the end.
    CView* previous = m_frame->GetActiveView();
    for (int pane = IsListScreen() ? 1 : 0; pane <= kFramePaneLastView; ++pane)
        if (auto* view = dynamic_cast<CView*>(m_frame->GetPaneView(pane))) {
            m_frame->SetActiveView(view);
            view->SendMessage(WM_COMMAND, kAutoGridWidthCommand);
        }
    if (previous)
        m_frame->SetActiveView(previous);
}
