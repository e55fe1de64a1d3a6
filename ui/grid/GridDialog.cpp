/*
 * Runs a dialog built around one grid: it wires the grid's events, menu commands and window
 * messages to handlers, loads its key table and keeps its size and column widths in a profile
 * section. The constructor only registers handlers; OnInitDialog then binds m_grid to the control,
 * and several methods test its handle because messages can arrive before that. The key helpers
 * report whether they used a message. OnDestroy saves the placement under the same section that
 * PlaceWindow reads.
 */
#include "ui/grid/GridDialog.h"

#include "platform/win/frames/FrameDefs.h"
#include "platform/win/menus/Accelerators.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/messages/WinMessages.h"
#include "resources/ResourceIds.h"
#include "share/language/LanguageTable.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridScreenCommands.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/ScreenFont.h"
#include "ui/menus/RuntimeMenus.h"
#include "ui/panes/WindowPlacement.h"

namespace {

constexpr int kGridId = kGridScreenGridId;
// The answer to DM_GETDEFID that names no default button.
constexpr LRESULT kNoDefaultButton = 0x534B0000;

} // namespace

GridDialog::GridDialog(UINT templateId, RadioDataImage* image, CWnd* parent, const Traits& traits)
    : HOwnKeyDialog(templateId, parent), m_image(image), m_traits(traits),
      m_minTrackSize(traits.minTrackSize) {
    ON_EVENT(kGridId, kGridEventBeforeEdit, &GridDialog::OnBeforeEdit);
    ON_EVENT(kGridId, kGridEventStartEdit, &GridDialog::OnStartEdit);
    ON_EVENT(kGridId, kGridEventKeyPressEdit, &GridDialog::OnKeyPressEdit);
    ON_EVENT(kGridId, kGridEventAfterEdit, &GridDialog::OnAfterEdit);
    // Both selection events lead to OnCellEntered, so code there has to cope with running more
    // than once for one move of the cell.
    ON_EVENT(kGridId, kGridEventSelChange, &GridDialog::OnCellEntered);
    ON_EVENT(kGridId, kGridEventAfterSelChange, &GridDialog::OnCellEntered);
    ON_EVENT(kGridId, kGridEventDblClick, &GridDialog::OnDblClick);
    ON_COMMAND(ID_EDIT_COPY, &GridDialog::OnEditCopy);
    ON_COMMAND(ID_EDIT_PASTE, &GridDialog::OnEditPaste);
    // Without the handler the menu item stays disabled.
    if (traits.autoGridWidth)
        ON_COMMAND(ID_GRID_AUTO_GRID_WIDTH, &GridDialog::OnAutoGridWidth);
    ON_WM_CONTEXTMENU(&GridDialog::OnContextMenu);
    ON_WM_INITMENU(&GridDialog::OnInitMenu);
    ON_WM_HELPINFO(&GridDialog::OnHelpInfo);
    ON_BN_CLICKED(kHelpButtonId, &GridDialog::OnHelpButton);
    ON_BN_CLICKED(kCancelButton, &GridDialog::OnCancelButton);
    ON_WM_DESTROY(&GridDialog::OnDestroy);
    ON_WM_SIZE(&GridDialog::OnSize);
    ON_WM_GETMINMAXINFO(&GridDialog::OnGetMinMaxInfo);
}

GridDialog::~GridDialog() = default;

BOOL GridDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    m_accelerators = LoadAccelerators(m_traits.gridKeys);
    if (CMenu* bar = GetMenu())
        BuildMenuByKind(kMenuGridDialogBar, bar);
    // The control exists only once CDialog::OnInitDialog has run, and the font size is set through
    // m_grid, so the binding has to come between the two.
    m_grid.SubclassDlgItem(kGridId, this);
    ApplyGridFontSize();
    return TRUE;
}

void GridDialog::ApplyGridFontSize() {
    // A rate of 1.2, for example, turns 8.25 into 9.9.
    m_grid.SetProperty(kFontSizeProperty, GridVariant(8.25f * GetFontSizeRate()));
}

void GridDialog::PlaceWindow(int flags, CSize size, CSize minimum) {
    m_layout.Start(*this);
    PlaceWindowFromProfile(this, m_traits.profileSection, flags, size, minimum);
    m_layout.Follow(*this);
}

LRESULT GridDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The high word 0x534B of the answer is DC_HASDEFID and the low word the button's id, here 0.
    if (message == DM_GETDEFID && !m_traits.defaultButton)
        return kNoDefaultButton;
    return CDialog::WindowProc(message, wParam, lParam);
}

// ---- keys ----------------------------------------------------------------------

bool GridDialog::IsGridFocused() {
    CWnd* focus = GetFocus();
    return focus && m_grid.GetSafeHwnd() && focus->GetSafeHwnd() == m_grid.GetSafeHwnd();
}

bool GridDialog::TranslateGridKeys(MSG* msg) {
    return m_accelerators && TranslateAccelerator(GetSafeHwnd(), m_accelerators, msg);
}

bool GridDialog::TranslateOwnGridKeys(MSG* msg) {
    return TranslateOwnKey(m_accelerators, msg);
}

bool GridDialog::TranslateOwnMainKeys(MSG* msg) {
    // Loaded on first use and then kept; if loading fails, the next key tries again.
    if (!m_mainAccelerators)
        m_mainAccelerators = LoadAccelerators(kMainWindowKeys);
    return TranslateOwnKey(m_mainAccelerators, msg);
}

bool GridDialog::IsEnterOrSpace(const MSG& msg) {
    return msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_SPACE);
}

bool GridDialog::IsMouseOverHeader() const {
    if (!m_grid.GetSafeHwnd())
        return false;
    const long row = m_grid.GetMouseRow();
    // A negative row, with the mouse off the cells, is no header; without the first test it would
    // pass as one, being less than the fixed row count.
    return row >= 0 && row < m_grid.GetFixedRows();
}

// The row numbers are copied out, so a caller can change the selection while going through the
// list.
std::vector<long> GridDialog::SelectedRows() const {
    std::vector<long> rows;
    for (long i = 0; i < m_grid.GetSelectedRows(); ++i)
        rows.push_back(m_grid.GetSelectedRow(i));
    return rows;
}

// ---- editing -------------------------------------------------------------------

bool GridDialog::SettleEditorKey(short* key) {
    // True means the key is settled and needs no check by the caller. Tab is also set to 0, so
    // that it puts no character into the text; any other key is left for the caller to judge.
    switch (*key) {
    case VK_BACK:
    case VK_RETURN:
    case VK_ESCAPE:
        return true;
    case VK_TAB:
        *key = 0;
        return true;
    default:
        return false;
    }
}

void GridDialog::LimitEditText(long maxLength, long selected) {
    m_grid.SetProperty(kEditMaxLengthProperty, N(maxLength));
    // The start goes first, as the length counts from it: selected = 3 marks the first three
    // characters, 0 marks none.
    m_grid.SetEditSelStart(0);
    m_grid.SetEditSelLength(selected);
}

void GridDialog::OnBeforeEdit(long, long, BOOL*) {}

void GridDialog::OnAfterEdit(long, long) {}

void GridDialog::OnDblClick() {}

void GridDialog::OnCellEntered() {}

// ---- menus and help ------------------------------------------------------------

void GridDialog::OnAutoGridWidth() {
    OnViewAutoGridWidth(this);
}

void GridDialog::OnContextMenu(CWnd* window, CPoint point) {
    OnGridContextMenu(this, window, point);
}

void GridDialog::OnInitMenu(CMenu* menu) {
    if (m_traits.editMenu == EditMenu::CellsOnly)
        UpdateCellEditMenu(menu, this);
    else
        UpdateEditMenu(menu, this);
}

int GridDialog::GridHelpItem() {
    // The current column serves as the help item, so columns can have topics of their own.
    return static_cast<int>(m_grid.GetCol());
}

// The topic of the grid's item while the grid or its editor has the focus,
// else of the focused control; the dialog's own where the help has none.
BOOL GridDialog::OnHelpInfo(HELPINFO*) {
    const auto screen = static_cast<int>(GetTemplateId());
    const int screenKey = MakeRid(0, screen, 0);
    CWnd* focus = GetFocus();
    int key = screenKey;
    if (focus && (focus->GetSafeHwnd() == m_grid.GetSafeHwnd() || m_grid.IsChild(focus)))
        key = MakeRid(GridHelpItem(), screen, kGridId);
    else if (focus)
        key = MakeRid(0, screen, focus->GetDlgCtrlID());
    ShowHelpTopicOr(key, screenKey, this);
    return TRUE;
}

void GridDialog::OnHelpButton() {
    ShowControlHelp(this, static_cast<int>(GetTemplateId()), 0);
}

// ---- size and placement --------------------------------------------------------

void GridDialog::OnDestroy() {
    // WM_DESTROY comes while the child windows still exist, so the column widths can still be
    // read. If the grid was never bound, nothing is saved and the stored values stay.
    if (!m_grid.GetSafeHwnd())
        return;
    SaveGridWidths(&m_grid, m_traits.profileSection);
    SaveWindowPlacement(m_traits.profileSection, this, kPlacementPosition | kPlacementSize);
}

void GridDialog::OnGetMinMaxInfo(MINMAXINFO* info) {
    info->ptMinTrackSize.x = m_minTrackSize.cx;
    info->ptMinTrackSize.y = m_minTrackSize.cy;
}

void GridDialog::OnSize(UINT, int, int) {
    // Size messages can come before OnInitDialog has bound the grid, so the layout waits for it;
    // the repaint is requested either way.
    if (m_grid.GetSafeHwnd())
        m_layout.Follow(*this);
    Invalidate();
}
