#include "digital/messages/CTextMessageDlg.h"

#include "data/digital/TextMessages.h"
#include "digital/messages/TextMessageCells.h"
#include "platform/win/messages/WinMessages.h"
#include "share/text/MultiLangTagCharRule.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/print/PagedGridHtml.h"
#include "ui/print/PrintHost.h"

namespace {

using Dlg = CTextMessageDlg;

constexpr long kRows = 1 + Dlg::kMessages;
constexpr long kCols = 2;

constexpr int kNumberWidth = 525;   // twips
constexpr int kMessageWidth = 4320; // twips
const char* const kHeaders[kCols] = {"No.", "Text Message"};

long MessageRow(int message) {
    return message + 1;
}

} // namespace

CTextMessageDlg::CTextMessageDlg(RadioDataImage* image, CWnd* parent)
    : GridDialog(IDD, image, parent,
                 {.profileSection = kProfileSection,
                  .minTrackSize = {kMinWidth, kMinHeight},
                  .editMenu = EditMenu::CellsOnly}),
      ClassHtmlCache<CTextMessageDlg>(IDD, nullptr) {}

CTextMessageDlg::~CTextMessageDlg() = default;

BOOL CTextMessageDlg::OnInitDialog() {
    GridDialog::OnInitDialog();
    SetUpGrid();
    InitDialogControls(this, 0, IDD);
    ApplyScreenFontToGrid(&m_grid);
    PlaceWindow(kPlacementSize);
    LoadMessages();
    return TRUE;
}

void CTextMessageDlg::SetUpGrid() {
    m_grid.SetProperty(kRedrawProperty, GridVariant(false));
    m_grid.SetFixedRows(1);
    m_grid.SetFixedCols(0);
    m_grid.SetRows(kRows);
    m_grid.SetCols(kCols);
    GridCaptions captions(1);
    for (const char* header : kHeaders)
        captions[0].emplace_back(header);
    TranslateGridHeader(&m_grid, IDD, &captions);
    for (int message = 0; message < kMessages; ++message)
        m_grid.SetTextMatrix(MessageRow(message), kNumberColumn, std::to_string(message + 1));

    GridColumnWidth widths[kCols + 1] = {{0, kNumberWidth}, {0, kMessageWidth}};
    LoadGridWidths(&m_grid, kProfileSection, widths);
    for (long column = 0; column < kCols; ++column) {
        m_grid.SetProperty(kColAlignmentProperty, {N(column)}, N(kCenterCenter));
        m_grid.SetProperty(kFixedAlignmentProperty, {N(column)}, N(kCenterCenter));
    }
    m_grid.SetCell(kCellAlignment, N(1), N(kMessageColumn), N(kRows - 1), N(kMessageColumn), N(kLeftCenter));
    m_grid.SetProperty(kRedrawProperty, GridVariant(true));
}

// Exactly the characters the message holds, up to its length or its first
// empty slot; those of 128 and above show as blanks.
void CTextMessageDlg::LoadMessages() {
    m_grid.SetProperty(kRedrawProperty, GridVariant(false));
    for (int message = 0; message < kMessages; ++message) {
        m_loaded[static_cast<std::size_t>(message)] = GetTextMessageText(m_image, message);
        m_grid.SetTextMatrix(MessageRow(message), kMessageColumn,
                             m_loaded[static_cast<std::size_t>(message)]);
    }
    m_grid.SetProperty(kRedrawProperty, GridVariant(true));
}

// Only a message whose text the user changed is stored: one left alone keeps
// its stored characters, those the grid shows as blanks among them, and its
// flags word. Each is named by its column and row ("Text Message of No. 1") for
// the box that tells a refused OK.
void CTextMessageDlg::SaveMessages() {
    for (int message = 0; message < kMessages; ++message) {
        const std::string text = m_grid.GetTextMatrix(MessageRow(message), kMessageColumn);
        if (text == m_loaded[static_cast<std::size_t>(message)])
            continue;
        const NamedDirectEdit named(
            m_image, SettingOfRow(m_grid.GetTextMatrix(0, kMessageColumn),
                                  HeadingWords(m_grid.GetTextMatrix(0, kNumberColumn),
                                               m_grid.GetTextMatrix(MessageRow(message), kNumberColumn))));
        SetTextMessageText(m_image, message, text);
        ClearTextMessageFlag(m_image, message);
    }
}

void CTextMessageDlg::OnOK() {
    SaveMessages();
    CDialog::OnOK();
}

// ---- keys and editing ------------------------------------------------------------

bool CTextMessageDlg::IsEditorFocused() {
    CWnd* focus = GetFocus();
    return focus && m_grid.GetEditWindow() && m_grid.IsChild(focus);
}

// Enter and Space open the editor on a message cell (a double click below
// the header, OnDblClick); the edit set-up refuses the number column.
bool CTextMessageDlg::OpensEditor(const MSG* msg) {
    return IsEnterOrSpace(*msg) && m_grid.GetCol() == kMessageColumn && m_grid.GetRow() >= 1;
}

// The main window's keys come first, so Copy and Paste keep their keys in
// the editor too; the others go on to the focused window (HOwnKeyDialog).
BOOL CTextMessageDlg::PreTranslateMessage(MSG* msg) {
    if (TranslateOwnMainKeys(msg))
        return TRUE;
    if (IsGridFocused()) {
        if (OpensEditor(msg)) {
            m_grid.EditCell();
            return TRUE;
        }
        if (TranslateOwnGridKeys(msg))
            return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void CTextMessageDlg::OnDblClick() {
    if (m_grid.GetMouseRow() >= 1 && m_grid.GetCol() == kMessageColumn)
        m_grid.EditCell();
}

void CTextMessageDlg::OnStartEdit(long, long column, BOOL* cancel) {
    if (column != kMessageColumn) {
        *cancel = TRUE;
        return;
    }
    LimitEditText(kTextMessageLength);
}

// Tab stays in the editor; every character is what the tag rule makes of
// it. Control characters (Backspace, Enter, Esc and the editor's own Ctrl
// keys) pass as they are.
void CTextMessageDlg::OnKeyPressEdit(long, long column, short* key) {
    if (*key == VK_TAB) {
        *key = 0;
        return;
    }
    if (*key < ' ')
        return;
    if (column == kMessageColumn && g_TagCharRule)
        *key = static_cast<short>(g_TagCharRule->Filter(static_cast<unsigned char>(*key)));
}

// ---- clipboard -------------------------------------------------------------------

// The message texts of the selected rows, one a line.
void CTextMessageDlg::OnEditCopy() {
    if (IsEditorFocused()) {
        CopyGridSelectionToClipboard(&m_grid);
        return;
    }
    if (!IsGridFocused() || m_grid.GetCol() == kNumberColumn)
        return;
    std::string text;
    const char* separator = "";
    for (long i = 0; i < m_grid.GetSelectedRows(); ++i) {
        const long row = m_grid.GetSelectedRow(i);
        if (row < 1)
            continue;
        text.append(separator).append(m_grid.GetTextMatrix(row, m_grid.GetCol()));
        separator = "\r\n";
    }
    CopyTextToClipboard(this, text);
}

void CTextMessageDlg::OnEditPaste() {
    if (IsEditorFocused()) {
        const std::string text = FilterTextMessage(PasteTextFromClipboard(this));
        m_grid.SetEditSelText(text);
        return;
    }
    if (IsGridFocused())
        PasteText(PasteTextFromClipboard(this));
}

void CTextMessageDlg::PasteText(const std::string& text) {
    const std::vector<std::string> lines = SplitPastedLines(text);
    if (lines.empty())
        return;
    const long current = m_grid.GetRow();
    if (current < 1)
        return;
    if (SplitPastedCells(lines.front()).size() != 1) {
        if (m_grid.GetCol() == kMessageColumn)
            m_grid.SetTextMatrix(current, kMessageColumn, FilterTextMessage(text));
        return;
    }
    for (std::size_t i = 0; i < lines.size() && current + static_cast<long>(i) < kRows; ++i) {
        const std::vector<std::string> cells = SplitPastedCells(lines[i]);
        if (!cells.empty())
            m_grid.SetTextMatrix(current + static_cast<long>(i), kMessageColumn,
                                 FilterTextMessage(cells.front()));
    }
}

// ---- off-screen jobs ---------------------------------------------------------------

// The caption and the 24 messages: one page.
void CTextMessageDlg::GetHtml(std::string& out, RadioDataImage*, bool* more, bool createWindow) {
    AppendPagedGridHtml(*this, m_grid, out, more, createWindow);
}

void CTextMessageDlg::AutoFitColumns() {
    CreateScreenWindow(this);
    if (m_grid.GetSafeHwnd())
        FitAndSaveColumnWidths(&m_grid, kProfileSection);
}
