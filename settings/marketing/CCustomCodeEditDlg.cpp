/*
 * Switches custom codes on and off in a grid of paired label and mark columns. While the dialog is
 * open, the grid itself holds the state: LoadCodes unpacks the caller's buffer into marks, a key
 * or double click toggles a mark, and OnOK packs the marks back. Cancelling therefore leaves the
 * buffer as it was. SetCode and IsCodeOn share one convention, that a mark cell without text is
 * on, and must be changed together.
 */
#include "settings/marketing/CCustomCodeEditDlg.h"

#include "platform/win/dialogs/CDataExchange.h"
#include "platform/win/messages/WinMessages.h"
#include "resources/ResourceIds.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "share/tables/OptionItem.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/grid/GridPictures.h"
#include "ui/help/ContextHelp.h"
#include "ui/panes/WindowPlacement.h"

namespace {

constexpr int kHelpButton = IDC_HELP_BUTTON;
constexpr int kCancelButton = IDC_CANCEL_BUTTON;
constexpr int kLabelTableKey = 3901;
constexpr const char* kProfileSection = "CustomCodeEdit";

// Grid properties and cell settings.
constexpr int kBackColorFixedProperty = 20;
constexpr int kColAlignmentProperty = 119;
constexpr int kColWidthProperty = 120;
constexpr long kCellPicture = 3;
constexpr long kCellPictureAlignment = 4;
constexpr long kCellBackColor = 6;

constexpr int kLabelWidthTwips = 1440;
constexpr int kMarkWidthTwips = 480;
constexpr int kLeftCenter = 1;
constexpr int kCenterCenter = 4;
constexpr const char* kOffText = " - ";

GridVariant N(long value) {
    return GridVariant(value);
}

} // namespace

// The buffer belongs to the caller and is written in OnOK, so it must live as long as the dialog.
CCustomCodeEditDlg::CCustomCodeEditDlg(Buffer* codes) : CDialog(IDD, nullptr), m_codes(codes) {
    ON_MESSAGE(DM_GETDEFID, &CCustomCodeEditDlg::OnGetDefId);
    ON_WM_HELPINFO(&CCustomCodeEditDlg::OnHelpInfo);
    ON_BN_CLICKED(kHelpButton, &CCustomCodeEditDlg::OnHelpButton);
    ON_BN_CLICKED(kCancelButton, &CCustomCodeEditDlg::OnCancelButton);
    ON_WM_DESTROY(&CCustomCodeEditDlg::OnDestroy);
    ON_EVENT(kGrid, kGridEventDblClick, &CCustomCodeEditDlg::OnGridDblClick);
}

void CCustomCodeEditDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kGrid, m_grid);
}

BOOL CCustomCodeEditDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The picture has to be loaded before LoadCodes, which puts it into the cells that are on.
    m_onMark = GridPictures::Load(GridPictures::kCheckMark);
    InitGrid();
    LoadCodes();
    InitDialogControls(this, 0, IDD);
    return TRUE;
}

// Label columns in the fixed cells' colour, mark columns narrow and
// centred; the labels read "function-1" to "function-256" in the display
// language and every code starts off.
void CCustomCodeEditDlg::InitGrid() {
    m_grid.SetRedraw(false);
    m_grid.SetCols(kCols);
    m_grid.SetRows(kRows);
    m_grid.SetFixedRows(0);
    m_grid.SetFixedCols(0);
    const GridVariant fixedColor = m_grid.GetProperty(kBackColorFixedProperty);
    // Only the prefix is translated; the number is added for each cell. The table is local, so
    // every opening starts again from the untranslated text.
    OptionTable prefix = MakeOptionTable({{0, "function-"}});
    SaveOptionBaseTexts(prefix.data());
    TranslateOptionTable(MakeRid(0, IDD, kLabelTableKey), prefix.data());
    for (long label = 0; label + 1 < kCols; label += 2) {
        const long mark = label + 1;
        m_grid.SetProperty(kColWidthProperty, {N(label)}, N(kLabelWidthTwips));
        m_grid.SetProperty(kColWidthProperty, {N(mark)}, N(kMarkWidthTwips));
        m_grid.SetProperty(kColAlignmentProperty, {N(label)}, N(kLeftCenter));
        m_grid.SetProperty(kColAlignmentProperty, {N(mark)}, N(kCenterCenter));
        m_grid.SetCell(kCellBackColor, N(0), N(label), N(kRows - 1), N(label), fixedColor);
        m_grid.SetCell(kCellPictureAlignment, N(0), N(mark), N(kRows - 1), N(mark), N(kCenterCenter));
        // Numbers run down one pair and continue at the top of the next. Labels count from 1,
        // codes from 0, so code 0 is "function-1".
        for (long row = 0; row < kRows; ++row)
            m_grid.SetTextMatrix(row, label, prefix[0].label + std::to_string(label / 2 * kRows + row + 1));
    }
    // A fresh cell has no text and would read as on, so each mark is set to off explicitly.
    for (int code = 0; code < kCodes; ++code)
        SetCode(code, false);
    m_grid.SetRedraw(true);
}

void CCustomCodeEditDlg::LoadCodes() {
    m_grid.SetRedraw(false);
    // Each byte holds four codes in its low bits: code 6 is bit 2 of byte 1.
    for (int code = 0; code < kCodes; ++code)
        SetCode(code, ((*m_codes)[static_cast<std::size_t>(code / 4)] >> (code % 4) & 1) != 0);
    m_grid.SetRedraw(true);
}

// On: no text and the check mark; off: " - " and no picture.
void CCustomCodeEditDlg::SetCode(int code, bool on) {
    const long row = MarkRow(code);
    const long col = MarkCol(code);
    m_grid.SetTextMatrix(row, col, on ? "" : kOffText);
    m_grid.SetCell(kCellPicture, N(row), N(col), N(row), N(col), on ? GridVariant(m_onMark) : GridVariant());
}

bool CCustomCodeEditDlg::IsCodeOn(int code) const {
    return m_grid.GetTextMatrix(MarkRow(code), MarkCol(code)).empty();
}

bool CCustomCodeEditDlg::IsGridFocused() const {
    CWnd* focus = GetFocus();
    // While a child window of the grid has the focus, the grid still counts as focused.
    return focus && (focus->GetSafeHwnd() == m_grid.GetSafeHwnd() || m_grid.IsChild(focus));
}

// Both cells of a pair stand for the same code.
void CCustomCodeEditDlg::ToggleCurrentCode() {
    // Integer division gives columns 2 and 3 the same pair number, 1. The test below also catches
    // a grid without a current row, where a row of -1 in the first pair gives -1.
    const long code = m_grid.GetCol() / 2 * kRows + m_grid.GetRow();
    if (code < 0 || code >= kCodes)
        return;
    SetCode(static_cast<int>(code), !IsCodeOn(static_cast<int>(code)));
}

BOOL CCustomCodeEditDlg::PreTranslateMessage(MSG* msg) {
    // The message is passed on even after a toggle; OnGetDefId keeps Enter from pressing OK then.
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_SPACE) &&
        IsGridFocused())
        ToggleCurrentCode();
    return CDialog::PreTranslateMessage(msg);
}

// The grid reports a double click on a cell as its own event.
void CCustomCodeEditDlg::OnGridDblClick() {
    ToggleCurrentCode();
}

void CCustomCodeEditDlg::OnOK() {
    for (int code = 0; code < kCodes; ++code) {
        std::uint8_t& value = (*m_codes)[static_cast<std::size_t>(code / 4)];
        const auto bit = static_cast<std::uint8_t>(1u << (code % 4));
        // Only the code's own bit changes, so the upper four bits of each byte keep what they
        // held. For code 6 the mask is 4, applied to byte 1.
        value = static_cast<std::uint8_t>(IsCodeOn(code) ? value | bit : value & ~bit);
    }
    CDialog::OnOK();
}

LRESULT CCustomCodeEditDlg::OnGetDefId(WPARAM, LPARAM) {
    // Names 0 as the default button, so the dialog manager finds no real button to press when
    // Enter is hit in the grid.
    return MAKELRESULT(0, DC_HASDEFID);
}

BOOL CCustomCodeEditDlg::OnHelpInfo(HELPINFO*) {
    ShowScreenHelp(IDD, this);
    return TRUE;
}

void CCustomCodeEditDlg::OnHelpButton() {
    ShowControlHelp(this, IDD, 0);
}

void CCustomCodeEditDlg::OnCancelButton() {
    OnCancel();
}

void CCustomCodeEditDlg::OnDestroy() {
    // Saved here because the window still exists and its position can be read, whichever way the
    // dialog was closed.
    SaveWindowPlacement(kProfileSection, this, kPlacementPosition);
}
