/*
 * Runs the window side that the grid panes share: it attaches the grid, routes its events, passes
 * keys along, starts drags and lays out caption and grid. The constructor binds messages and grid
 * events to handlers, many of them virtual, so a derived pane's override receives them. AttachGrid
 * has to come before work on the grid's window; resizing and column fitting check for that window
 * first. Image, drag state and item help are reached through Owner, which answers null while the
 * pane has no window.
 */
#include "digital/contacts/ContactPaneView.h"

#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "platform/win/menus/Accelerators.h"
#include "platform/win/messages/WinMessages.h"
#include "resources/ResourceIds.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/floating/CDialogDmy.h"
#include "ui/floating/ContactDragState.h"
#include "ui/floating/FloatingItemHelp.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/print/PrintHost.h"

#include <algorithm>

HS_IMPLEMENT_DYNAMIC(ContactPaneView, CFormView);

namespace {

constexpr int kCaptionId = IDC_CONTACT_PANE_CAPTION;
constexpr UINT kAcceleratorTable = 162;
constexpr int kFontSizeProperty = 2;

} // namespace

// Handlers are registered against the grid's control id before its window exists. Naming a virtual
// such as OnBeforeEdit through ContactPaneView still calls the derived override, so a pane need
// not register it again. The cache is held by reference and must outlive the view.
ContactPaneView::ContactPaneView(UINT templateId, int gridId, int dataRows, const char* widthSection,
                                 HtmlClassCache& cache, RadioDataImage* image)
    : CFormView(templateId), PrintableScreen(static_cast<int>(templateId), nullptr), m_image(image),
      m_gridId(gridId), m_dataRows(dataRows), m_widthSection(widthSection), m_cache(cache) {
    const auto grid = static_cast<unsigned>(gridId);
    ON_WM_SIZE(&ContactPaneView::OnSize);
    ON_WM_CTLCOLOR(&ContactPaneView::OnCtlColor);
    ON_COMMAND(ID_GRID_AUTO_GRID_WIDTH, &ContactPaneView::OnFitColumns);
    ON_EVENT(grid, kGridEventMouseDown, &ContactPaneView::OnMouseDown);
    ON_EVENT(grid, kGridEventSelChange, &ContactPaneView::OnSelChange);
    ON_EVENT(grid, kGridEventBeforeEdit, &ContactPaneView::OnBeforeEdit);
    ON_EVENT(grid, kGridEventStartEdit, &ContactPaneView::OnStartEdit);
    ON_EVENT(grid, kGridEventEditorCreated, &ContactPaneView::OnEditorCreated);
    ON_EVENT(grid, kGridEventValidateEdit, &ContactPaneView::OnValidateEdit);
    ON_EVENT(grid, kGridEventAfterEdit, &ContactPaneView::OnAfterEdit);
    ON_EVENT(grid, kGridEventStartDrag, &ContactPaneView::OnStartDrag);
    ON_EVENT(grid, kGridEventCompleteDrag, &ContactPaneView::OnCompleteDrag);
    ON_EVENT(grid, kGridEventDragDrop, &ContactPaneView::OnDragDrop);
}

ContactPaneView::~ContactPaneView() = default;

std::string& ContactPaneView::HtmlCache() {
    return m_cache.text;
}

bool ContactPaneView::HtmlCacheValid() {
    return m_cache.IsValid();
}

void ContactPaneView::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, kCaptionId, m_caption);
}

// ---- set-up ----------------------------------------------------------------------

void ContactPaneView::AttachGrid() {
    m_accelerators = LoadAccelerators(kAcceleratorTable);
    // An image given to the constructor wins. The owner's copy is taken only when there is none,
    // and the result is still null if the pane has no owner.
    if (!m_image)
        m_image = OwnerImage();
    if (!m_grid.GetSafeHwnd())
        m_grid.SubclassDlgItem(m_gridId, this);
}

void ContactPaneView::TranslatePane() {
    TranslateGridHeader(&m_grid, screenId);
    InitDialogControls(this, 0, screenId);
    ApplyScreenFontToGrid(&m_grid);
}

void ContactPaneView::ScaleGridFont() {
    // The base size is 8.25, so a rate of 1.2 gives 9.9.
    m_grid.SetProperty(kFontSizeProperty, GridVariant(8.25f * GetFontSizeRate()));
}

// An existing window ends the call at once, so OnInitialUpdate is not run a second time from here.
// A failed creation skips it too.
void ContactPaneView::CreateAndInitialise() {
    if (GetSafeHwnd())
        return;
    CreateScreenWindow(this);
    if (GetSafeHwnd())
        OnInitialUpdate();
}

void ContactPaneView::AutoFitColumns() {
    CreateAndInitialise();
    if (m_grid.GetSafeHwnd())
        FitAndSaveColumnWidths(&m_grid, m_widthSection);
}

std::vector<long> ContactPaneView::SelectedRows() {
    std::vector<long> rows;
    const long count = m_grid.GetSelectedRows();
    for (long i = 0; i < count; ++i) {
        const long row = m_grid.GetSelectedRow(i);
        // With 8 data rows, a selection of rows 0, 3 and 8 yields 3 and 8, because the fixed row 0
        // is dropped.
        if (IsDataRow(row))
            rows.push_back(row);
    }
    return rows;
}

// ---- keys and mouse --------------------------------------------------------------

bool ContactPaneView::GridHasFocus() {
    CWnd* focus = CWnd::GetFocus();
    return focus && m_grid.GetSafeHwnd() && focus->GetSafeHwnd() == m_grid.GetSafeHwnd();
}

// The order decides who gets a key: paging first, then the focused grid, the accelerators, the
// pane's own keys and last the base class. F2 and F4 go on to the later stages while a cell editor
// is open; otherwise OnPageKey's answer is final, even when it is FALSE.
BOOL ContactPaneView::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_F2 || msg->wParam == VK_F4) &&
        !m_grid.GetEditWindow())
        return OnPageKey(msg->wParam);
    if (GridHasFocus() && PreTranslateGridMessage(msg))
        return TRUE;
    if (m_accelerators && TranslateAccelerator(GetSafeHwnd(), m_accelerators, msg))
        return TRUE;
    if (PreTranslatePaneKey(msg))
        return TRUE;
    return CFormView::PreTranslateMessage(msg);
}

// A press on the number cell of a selected row drags the selected rows.
bool ContactPaneView::PreTranslateGridMessage(MSG* msg) {
    if (msg->message != WM_LBUTTONDOWN)
        return PreTranslateGridInput(msg);
    const long row = m_grid.GetMouseRow();
    if (IsDataRow(row) && m_grid.GetMouseCol() == 0 && m_grid.GetIsSelected(row))
        m_grid.OLEDrag();
    // The press is not consumed, so it still goes on to the accelerators and the later stages
    // after OLEDrag.
    return false;
}

void ContactPaneView::OnMouseDown(short, short, float, float, BOOL*) {
    ShowItemHelp(static_cast<int>(m_grid.GetCol()), m_gridId);
}

void ContactPaneView::OnSelChange() {
    ShowItemHelp(static_cast<int>(m_grid.GetCol()), m_gridId);
}

// ---- drag ------------------------------------------------------------------------

void ContactPaneView::ClearDrag() {
    // The state belongs to the owner, so a reset here also clears it for the other pane.
    if (ContactDragState* state = DragState())
        *state = ContactDragState{};
}

void ContactPaneView::OnStartDrag(const FlexGridDragData*, long*) {
    ClearDrag();
}

void ContactPaneView::OnCompleteDrag(long*) {
    ClearDrag();
}

void ContactPaneView::OnDragDrop(const FlexGridDragData*, long*, short, short, float, float) {
    ClearDrag();
}

// ---- layout ----------------------------------------------------------------------

void ContactPaneView::OnSize(UINT, int cx, int cy) {
    CWnd* caption = GetDlgItem(kCaptionId);
    if (!m_grid.GetSafeHwnd() || !caption)
        return;
    CRect gridRect;
    m_grid.GetWindowRect(&gridRect);
    ScreenToClient(&gridRect);
    // Left and top stay put and the rest is filled: with the grid's top at 40 and cy at 300 the
    // height is 260. A view smaller than the offset gives 0, not a negative size.
    m_grid.MoveWindow(gridRect.left, gridRect.top, std::max(0, cx - gridRect.left),
                      std::max(0, cy - gridRect.top));
    CRect captionRect;
    caption->GetWindowRect(&captionRect);
    ScreenToClient(&captionRect);
    const int left = CaptionLeft(captionRect.left);
    caption->MoveWindow(left, captionRect.top, std::max(0, cx - left), captionRect.Height());
}

HBRUSH ContactPaneView::OnCtlColor(CDC* dc, CWnd* control, UINT) {
    return control && control->GetDlgCtrlID() == kCaptionId ? m_captionStrip.Paint(dc) : nullptr;
}

// The first sizes came before the grid was subclassed.
void ContactPaneView::FitToView() {
    CRect client;
    GetClientRect(&client);
    OnSize(0, client.Width(), client.Height());
}

// ---- the owning screen -----------------------------------------------------------

CDialogDmy* ContactPaneView::Owner() const {
    // A pane without a window has no owner, so callers must handle null.
    return GetSafeHwnd() ? CDialogDmy::FromPane(const_cast<ContactPaneView*>(this)) : nullptr;
}

RadioDataImage* ContactPaneView::OwnerImage() const {
    CDialogDmy* owner = Owner();
    return owner ? owner->GetImage() : nullptr;
}

ContactDragState* ContactPaneView::DragState() {
    CDialogDmy* owner = Owner();
    return owner ? &owner->ContactDrag() : nullptr;
}

void ContactPaneView::ShowItemHelp(int column, int control) {
    CDialogDmy* owner = Owner();
    // Help for a grid that is not visible is held back; another control, such as a combo, skips
    // that test.
    if (!owner || (control == m_gridId && !m_grid.IsWindowVisible()))
        return;
    ShowFloatingItemHelp(owner, MakeRid(column, owner->GetScreenId(), control));
}
