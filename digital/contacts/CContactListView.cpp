/*
 * Shows the contact records of a radio image in a grid, lets the user edit, paste, drag and
 * preview them, and turns them into HTML for printing. Edits and pastes take the same path:
 * StoreRow writes a cell to m_image, LeaveRxGroupsUnlessGroupContact then checks the stored
 * contact, and RefreshPanes shows the image again. OnInitialUpdate has to fill m_snapshot before
 * the first LoadGrid, because loading may already change the image; SaveAllCells later compares
 * the grid with it. Cell colour is state as well as looks, as IsLocked reads the grey back.
 * Printing keeps its place in m_printPage between calls of GetHtml.
 */
#include "digital/contacts/CContactListView.h"

#include "data/digital/ContactQueries.h"
#include "data/digital/ContactRecords.h"
#include "data/image/QVTagString.h"
#include "data/image/RadioDataImage.h"
#include "digital/DmrOptionTables.h"
#include "digital/contacts/ContactListColumns.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/graphics/Colors.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/messages/Clipboard.h"
#include "platform/win/messages/WinMessages.h"
#include "settings/tones/CPhrase.h"
#include "settings/tones/ToneSample.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "share/tables/OptionItem.h"
#include "share/text/TextHelpers.h"
#include "share/text/TextNormalizers.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/floating/CDialogDmy.h"
#include "ui/floating/ContactDragState.h"
#include "ui/floating/FloatingItemHelp.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridContextMenu.h"
#include "ui/grid/GridPictures.h"
#include "ui/grid/GridScreenCommands.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/print/HtmlTag.h"
#include "ui/print/PrintHost.h"

#include <algorithm>
#include <cstdlib>

HS_IMPLEMENT_DYNCREATE(CContactListView, ContactPaneView);

namespace {

constexpr int kRows = kContactListRows;
constexpr UINT kContextMenu = 161;
constexpr int kPrintRowsPerPage = 50;
constexpr int kNoSnapshotKey = 255;
constexpr int kFirstSampleTone = 1;
constexpr int kLastSampleTone = 10;
constexpr int kPrintColumns = 5; // the Play column is never printed

// Grid properties, methods and cell settings by dispatch id.
constexpr int kSelectionColorProperty = 22;
constexpr int kFrozenColsProperty = 189;
constexpr int kSelectMethod = 146;
constexpr long kCellPicture = 3;
constexpr long kCellPictureAlignment = 4;
constexpr long kLeftCenter = 1;

constexpr GridColor kWhite = 0xFFFFFF;
// Besides being the look of a locked cell, this colour is the lock itself: IsLocked compares a
// cell's back colour with it, so a locked cell painted over becomes editable.
constexpr GridColor kLocked = 0xAAAAAA;

// The column is clamped, since the mouse column can be -1 outside the cells: -1 gives the
// description of column 0. The row is not looked at, so callers check it themselves.
const GridColumnDesc& Desc(long column) {
    return ContactListColumnTable()[std::clamp<long>(column, 0, kContactListColumns - 1)];
}

// The key of a label of the table; -1 for a text that is no label of it.
int KeyOf(const OptionItem* table, const std::string& text) {
    return FindOptionKeyByLabel(table, text);
}

// The key as the row snapshot keeps it: a cell showing no label (a stored
// value beyond the table) is the snapshot's 255, so an untouched row
// compares equal.
int SnapshotKeyOf(const OptionItem* table, const std::string& text) {
    const int key = KeyOf(table, text);
    return key < 0 ? kNoSnapshotKey : key;
}

} // namespace

CContactListView::CContactListView() : CContactListView(nullptr) {}

// m_readOnly follows from the argument alone and is not changed later, so a view built with
// nullptr stays writable whatever m_image is set to afterwards.
CContactListView::CContactListView(RadioDataImage* image)
    : ContactPaneView(kContactListTemplate, kContactListGridId, kRows, kContactListSection,
                      ClassHtmlCache<CContactListView>::Cache(), image),
      m_readOnly(image != nullptr), m_phrase(std::make_unique<CPhrase>()) {
    ON_WM_CONTEXTMENU(&CContactListView::OnContextMenu);
    ON_WM_INITMENU(&CContactListView::OnInitMenu);
    ON_COMMAND(ID_EDIT_COPY, &CContactListView::OnEditCopy);
    ON_COMMAND(ID_EDIT_PASTE, &CContactListView::OnEditPaste);
}

CContactListView::~CContactListView() = default;

// ---- set-up and loading ----------------------------------------------------------

void CContactListView::OnInitialUpdate() {
    m_phrase->SetOwner(this);
    CFormView::OnInitialUpdate();
    AttachGrid();
    SetUpGrid();
    // Read from the image before LoadGrid runs, since LoadRow may set the tone of an All Call
    // contact to 0. Such a contact with a stored tone 3 keeps 3 in its snapshot while the grid
    // shows key 0, so RowEqualsSnapshot takes it for changed even without an edit.
    for (int row = 1; row <= kRows; ++row) {
        RowSnapshot& snapshot = m_snapshot[static_cast<std::size_t>(row - 1)];
        snapshot.name = ContactNameText(m_image, row);
        const int type = ContactTxIdType(m_image, row);
        snapshot.type = type > kContactTypeAllCall ? kNoSnapshotKey : type;
        snapshot.callId = ContactCallId(m_image, row);
        const int tone = ContactToneType(m_image, row);
        snapshot.tone = tone > kLastSampleTone ? kNoSnapshotKey : tone;
    }
    LoadGrid();
    TranslatePane();
    ScaleGridFont();
    const QPixmap play = GridPictures::Load(GridPictures::kPlayButton);
    for (long row = 1; row <= kRows; ++row) {
        m_grid.SetCell(kCellPictureAlignment, N(row), N(kContactPlayColumn), N(row), N(kContactPlayColumn),
                       N(kCenterCenter));
        m_grid.SetCell(kCellPicture, N(row), N(kContactPlayColumn), N(row), N(kContactPlayColumn),
                       GridVariant(play));
    }
    FitToView();
}

void CContactListView::SetUpGrid() {
    // The type labels are translated before any cell is filled, because cells are turned back into
    // keys by comparing their text with these labels.
    TranslateDmrContactCallTypeOptions();
    m_grid.SetRows(kRows + 1);
    m_grid.SetCols(kContactListColumns);
    m_grid.SetFixedRows(1);
    // No column is fixed; the first one is only frozen further down. It stays in view when the
    // grid scrolls, yet the cursor can stand on it, which OnEditCopy and OnEditPaste take as the
    // sign for whole rows.
    m_grid.SetFixedCols(0);
    for (long column = 0; column < kContactListColumns; ++column)
        m_grid.SetTextMatrix(0, column, ContactListHeader(static_cast<int>(column)));
    m_grid.SetCell(kCellAlignment, N(0), N(0), N(kRows), N(kContactListColumns - 1), N(kCenterCenter));
    // Has to follow the call above, which centres the whole grid and would otherwise undo the left
    // alignment of the names.
    m_grid.SetCell(kCellAlignment, N(1), N(kContactNameColumn), N(kRows), N(kContactNameColumn),
                   N(kLeftCenter));
    m_grid.SetProperty(kFrozenColsProperty, N(1));
    for (long row = 1; row <= kRows; ++row)
        m_grid.SetTextMatrix(row, kContactNumberColumn, std::to_string(row));
    m_grid.SetProperty(kRowHeightMinProperty, N(300));
    GridColumnWidth widths[kContactListColumns + 1];
    for (int column = 0; column < kContactListColumns; ++column)
        widths[column].width = ContactListColumnTable()[column].defaultWidth;
    LoadGridWidths(&m_grid, kContactListSection, widths);
    m_selectionColor = m_grid.GetProperty(kSelectionColorProperty).ToColor();
    m_grid.InvokeMethod(kSelectMethod, {N(1), N(0), N(1), N(0)});
    SetRangeColor(1, 0, kContactListColumns - 1, m_selectionColor);
}

void CContactListView::LoadGrid() {
    if (!m_grid.GetSafeHwnd() || !m_image)
        return;
    for (int row = 1; row <= kRows; ++row)
        LoadRow(row);
    m_grid.SetColHidden(kContactNameColumn, false);
}

// Loading gives an All Call contact tone 0, in the screen's working copy
// (an unnamed contact gets its tag with the first name typed); a view made
// on the document's image to be printed or fitted only reads it, so that
// it never changes the document.
void CContactListView::LoadRow(int row) {
    const int type = ContactTxIdType(m_image, row);
    if (!m_readOnly && type == kContactTypeAllCall)
        StoreContactTone(m_image, row, 0);
    m_grid.SetTextMatrix(row, kContactNameColumn, ContactNameText(m_image, row));
    m_grid.SetTextMatrix(row, kContactTypeColumn,
                         GetOptionLabelOrEmpty(DmrContactCallTypeOptions().data(), type));
    m_grid.SetTextMatrix(row, kContactCallIdColumn, ContactCallIdText(m_image, row));
    // A read-only view leaves the stored tone alone but still shows key 0 for an All Call contact:
    // a stored 3 stays 3 in the image.
    const int tone = type == kContactTypeAllCall ? 0 : ContactToneType(m_image, row);
    m_grid.SetTextMatrix(row, kContactToneColumn,
                         GetOptionLabelOrEmpty(DmrContactToneOptions().data(), tone));
    m_grid.SetTextMatrix(row, kContactPlayColumn, "");
    PaintListCells(row);
}

// Call ID and tone of an All Call row are grey and locked; otherwise they
// follow the row's selection.
void CContactListView::PaintListCells(int row) {
    GridColor color = m_grid.GetIsSelected(row) ? m_selectionColor : kWhite;
    if (ContactTxIdType(m_image, row) == kContactTypeAllCall)
        color = kLocked;
    SetRangeColor(row, kContactCallIdColumn, kContactToneColumn, color);
}

void CContactListView::PaintRowColors() {
    for (int row = 1; row <= kRows; ++row) {
        // Painted in two steps: the whole row first, then the grey from call ID to tone of an All
        // Call row. The other way round, the row colour would wipe out the grey and with it the
        // lock.
        SetRangeColor(row, 0, kContactListColumns - 1, m_grid.GetIsSelected(row) ? m_selectionColor : kWhite);
        if (ContactTxIdType(m_image, row) == kContactTypeAllCall)
            SetRangeColor(row, kContactCallIdColumn, kContactToneColumn, kLocked);
    }
}

void CContactListView::SetRangeColor(long row, long col1, long col2, GridColor color) {
    m_grid.SetCell(kCellBackColor, N(row), N(col1), N(row), N(col2), GridVariant::FromColor(color));
}

// ---- storing ---------------------------------------------------------------------

void CContactListView::StoreRow(const std::string& text, int row, int column) {
    // Writes to the image and not to the grid, so a caller that pastes has to reload the grid
    // afterwards. The header row and a missing image are passed over.
    if (!IsDataRow(row) || !m_image)
        return;
    switch (column) {
    case kContactNameColumn:
        StoreContactName(m_image, row, text);
        break;
    case kContactTypeColumn:
        // A text that is no label, such as one pasted from elsewhere, is handed on as key -1.
        StoreContactTxIdType(m_image, row, KeyOf(DmrContactCallTypeOptions().data(), text));
        break;
    case kContactCallIdColumn:
        StoreContactCallId(m_image, row, text);
        break;
    case kContactToneColumn:
        StoreContactTone(m_image, row, KeyOf(DmrContactToneOptions().data(), text));
        break;
    // The number and Play columns hold nothing to store; SaveAllCells and PasteRows count on being
    // able to pass them in.
    default:
        break;
    }
}

// Judges the stored record and not the cell, so it has to run after StoreRow. The contact number
// comes from the row's number cell, which SetUpGrid filled.
void CContactListView::LeaveRxGroupsUnlessGroupContact(int row) {
    const int number = std::atoi(m_grid.GetTextMatrix(row, kContactNumberColumn).c_str());
    if (!IsValidGroupContact(m_image, number))
        RemoveContactFromRxGroups(number, m_image);
}

// Compares what the grid shows, because edits have already gone into the image. Type and tone go
// from label to key, and an empty call ID cell counts as kContactNoCallId. Row 1 belongs to
// m_snapshot[0].
bool CContactListView::RowEqualsSnapshot(int row) {
    const RowSnapshot& snapshot = m_snapshot[static_cast<std::size_t>(row - 1)];
    const std::string callId = m_grid.GetTextMatrix(row, kContactCallIdColumn);
    const std::uint32_t shownId = callId.empty()
                                      ? kContactNoCallId
                                      : static_cast<std::uint32_t>(std::strtoul(callId.c_str(), nullptr, 10));
    return m_grid.GetTextMatrix(row, kContactNameColumn) == snapshot.name &&
           SnapshotKeyOf(DmrContactCallTypeOptions().data(), m_grid.GetTextMatrix(row, kContactTypeColumn)) ==
               snapshot.type &&
           shownId == snapshot.callId &&
           SnapshotKeyOf(DmrContactToneOptions().data(), m_grid.GetTextMatrix(row, kContactToneColumn)) ==
               snapshot.tone;
}

// Each store is named as the grid shows it: a cell by its column and row
// ("Name of No. 3"), what follows from a row's cells by the row ("No. 3"),
// for the box that tells an OK not taken.
void CContactListView::SaveAllCells() {
    if (!m_grid.GetSafeHwnd() || !m_image)
        return;
    // The first pass clears the edited flag where it is set and the row differs from its snapshot.
    // A name that was changed and then typed back compares equal, so its row keeps the flag.
    for (int row = 1; row <= kRows; ++row) {
        const NamedDirectEdit named(m_image, m_grid.CellWords(row, kContactNumberColumn));
        if (IsContactEditedFlagSet(m_image, row) && !RowEqualsSnapshot(row))
            ClearContactEditedFlag(m_image, row);
    }
    // The second pass stores the cells as shown. The RX groups are checked once per row, after its
    // last cell, so the check sees the row complete.
    for (int row = 1; row <= kRows; ++row) {
        for (int column = kContactNameColumn; column <= kContactPlayColumn; ++column) {
            const NamedDirectEdit named(m_image, m_grid.CellWords(row, column));
            StoreRow(m_grid.GetTextMatrix(row, column), row, column);
        }
        const NamedDirectEdit named(m_image, m_grid.CellWords(row, kContactNumberColumn));
        LeaveRxGroupsUnlessGroupContact(row);
    }
}

// ---- editing ---------------------------------------------------------------------

bool CContactListView::IsLocked(long row, long column) {
    return m_grid.GetCell(kCellBackColor, N(row), N(column)).ToColor() == kLocked;
}

// Editing needs a data row, a cell that is not grey and a column of the text or list kind. The
// colour is read at the moment of asking, so a row must be repainted after its type changes.
bool CContactListView::CanEdit(long row, long column) {
    const int kind = Desc(column).editKind;
    return IsDataRow(row) && !IsLocked(row, column) && (kind == kColumnText || kind == kColumnList);
}

void CContactListView::OnBeforeEdit(long row, long column, BOOL* cancel) {
    if (!CanEdit(row, column))
        *cancel = TRUE;
    // Resets the combo list left by an earlier edit; OnStartEdit puts options in for list columns
    // only, so a text column gets a plain editor.
    m_grid.SetComboList("");
}

void CContactListView::OnStartEdit(long row, long column, BOOL*) {
    const GridColumnDesc& desc = Desc(column);
    if (desc.editKind != kColumnList)
        return;
    SetGridColumnComboList(desc.options, &m_grid);
    SetRangeColor(row, column, column, kWhite);
}

void CContactListView::OnEditorCreated(long, long column, HWND editor, BOOL isList) {
    // List editors are left alone. One editor is attached at a time, and DetachEditor has to set
    // m_attachedEdit back to null before the next can be taken.
    if (isList || m_attachedEdit || !editor)
        return;
    HEditBase* edit = column == kContactNameColumn ? static_cast<HEditBase*>(&m_nameEdit) : &m_numberEdit;
    if (edit->SubclassWindow(editor)) {
        edit->SetFormat(ContactListEditFormat(static_cast<int>(column)));
        m_attachedEdit = edit;
    }
}

void CContactListView::OnValidateEdit(long, long column, BOOL*) {
    if (!m_attachedEdit)
        return;
    // An empty call ID is left empty and not normalised, as empty means no call ID when the row is
    // compared at OK. A name takes the form QVTagString gives it.
    if (column == kContactCallIdColumn && !m_grid.GetEditText().empty()) {
        m_attachedEdit->NormalizeText();
    } else if (column == kContactNameColumn) {
        const std::string text = m_grid.GetEditText();
        m_grid.SetEditText(QVTagString(text, static_cast<int>(text.size())).GetText());
    }
}

void CContactListView::DetachEditor() {
    if (m_attachedEdit)
        m_attachedEdit->UnsubclassWindow();
    m_attachedEdit = nullptr;
}

void CContactListView::OnAfterEdit(long row, long column) {
    // The editor is released first, so that m_attachedEdit is free for the next edit. The order
    // after that matters too: store the cell, check the RX groups against the stored record, and
    // only then reload from the image.
    DetachEditor();
    StoreRow(m_grid.GetTextMatrix(row, column), static_cast<int>(row), static_cast<int>(column));
    // LoadRow repaints only from call ID to tone, so a type cell made white by OnStartEdit gets
    // its selection colour back here.
    if (Desc(column).editKind == kColumnList && m_grid.GetIsSelected(row))
        SetRangeColor(row, column, column, m_selectionColor);
    LeaveRxGroupsUnlessGroupContact(static_cast<int>(row));
    RefreshPanes();
}

// OnBeforeEdit is asked directly and its cancel flag decides. EditCell takes no position and opens
// the current cell, so row and column have to name that cell.
void CContactListView::OpenEditor(long row, long column) {
    BOOL cancel = FALSE;
    OnBeforeEdit(row, column, &cancel);
    if (!cancel)
        m_grid.EditCell();
}

// ---- keys and mouse --------------------------------------------------------------

bool CContactListView::PreTranslateGridInput(MSG* msg) {
    const long row = m_grid.GetRow();
    const long column = m_grid.GetCol();
    switch (msg->message) {
    case WM_LBUTTONDBLCLK: {
        const long mouseRow = m_grid.GetMouseRow();
        const long mouseCol = m_grid.GetMouseCol();
        return RunAction(mouseRow, mouseCol, Desc(mouseCol).doubleClickAction);
    }
    case WM_KEYDOWN:
        if (msg->wParam == VK_RETURN && Desc(column).enterAction == kActionEdit) {
            OpenEditor(row, column);
            return true;
        }
        // Backspace and Delete open the editor, but the message is passed on, so the key still
        // gets its usual handling.
        if ((msg->wParam == VK_BACK || msg->wParam == VK_DELETE) && Desc(column).editKind == kColumnText)
            OpenEditor(row, column);
        return false;
    default:
        return false;
    }
}

// The result says whether the action was taken up, not whether it did something: an edit refused
// by OnBeforeEdit and a Play cell without a sample still return true.
bool CContactListView::RunAction(long row, long column, int action) {
    if (action == kActionPlay && column == kContactPlayColumn) {
        PlayTone(row);
        return true;
    }
    if (action == kActionEdit) {
        OpenEditor(row, column);
        return true;
    }
    return false;
}

void CContactListView::OnSelChange() {
    PaintRowColors();
    ContactPaneView::OnSelChange();
}

// ---- clipboard -------------------------------------------------------------------

void CContactListView::CopyRows() {
    std::string text;
    // The line break goes in front of each line but the first, so the text does not end in one.
    // The test for an empty text works because a data row begins with its number.
    for (const long row : SelectedRows()) {
        if (!text.empty())
            text += "\r\n";
        for (long column = 0; column < kContactListColumns; ++column) {
            if (column > 0)
                text += '\t';
            text += m_grid.GetTextMatrix(row, column);
        }
    }
    PutClipboardText(text);
}

void CContactListView::OnEditCopy() {
    if (GridHasFocus()) {
        if (m_grid.GetCol() == kContactNumberColumn)
            CopyRows();
        else
            PutClipboardText(m_grid.GetTextMatrix(m_grid.GetRow(), m_grid.GetCol()));
    } else if (m_grid.GetEditWindow()) {
        CopyGridSelectionToClipboard(&m_grid);
    }
}

void CContactListView::PasteRows(const std::string& text) {
    const std::vector<long> selected = SelectedRows();
    if (selected.empty())
        return;
    std::vector<std::string> lines;
    SplitString(text, "\r\n", lines);
    if (lines.empty())
        return;
    // Rows are filled consecutively from the first selected one. Several lines take one row each
    // as far as the last row: five lines from row 30 give min(5, 33 - 30) = 3. A single line is
    // repeated for as many rows as are selected: with rows 4 to 6 that is 3, and k % 1 is 0 each
    // time.
    const long first = selected.front();
    const long lineCount = static_cast<long>(lines.size());
    const long rows =
        lineCount < 2 ? static_cast<long>(selected.size()) : std::min(lineCount, kRows + 1 - first);
    for (long k = 0; k < rows && IsDataRow(first + k); ++k) {
        std::vector<std::string> parts;
        SplitString(lines[static_cast<std::size_t>(k % lineCount)], "\t", parts);
        // Part 0 is the number a copied row came with; StoreRow ignores that column, so a row can
        // be pasted at another number. A short line leaves the remaining cells as they were.
        for (std::size_t i = 0; i < parts.size() && i < kContactListColumns; ++i)
            StoreRow(parts[i], static_cast<int>(first + k), static_cast<int>(i));
        LeaveRxGroupsUnlessGroupContact(static_cast<int>(first + k));
    }
}

void CContactListView::OnEditPaste() {
    if (GridHasFocus()) {
        const std::string text = GetClipboardText();
        const long row = m_grid.GetRow();
        if (m_grid.GetCol() == kContactNumberColumn) {
            PasteRows(text);
        } else {
            StoreRow(text, static_cast<int>(row), static_cast<int>(m_grid.GetCol()));
            LeaveRxGroupsUnlessGroupContact(static_cast<int>(row));
        }
        RefreshPanes();
    } else if (m_grid.GetEditWindow()) {
        PasteClipboardToGrid(&m_grid);
    }
}

// ---- menus and layout -----------------------------------------------------------

void CContactListView::OnContextMenu(CWnd* window, CPoint point) {
    if (!window || window->GetSafeHwnd() != m_grid.GetSafeHwnd())
        return;
    CMenu menu;
    if (!menu.LoadMenu(kContextMenu))
        return;
    ShowGridContextMenu(menu.GetSubMenu(0), this, point.x, point.y, &m_grid);
}

void CContactListView::OnInitMenu(CMenu* menu) {
    UpdateEditMenu(menu, this);
}

void CContactListView::OnFitColumns() {
    OnViewAutoGridWidth(this);
}

// ---- print -----------------------------------------------------------------------

int CContactListView::CountDefinedContacts() {
    int count = 0;
    for (int row = 1; row <= kRows; ++row)
        count += ContactCallId(m_image, row) != kContactNoCallId ? 1 : 0;
    return count;
}

// The grid row of the index-th contact (from 0) whose call ID is set; past
// the last row when there are fewer.
int CContactListView::RowOfDefinedContact(int index) {
    // The index falls only on rows with a call ID, because && skips the decrement for the others.
    // With call IDs in rows 2, 5 and 7, index 1 becomes 0 at row 2 and stops at row 5; index 3
    // runs through and returns 33.
    int row = 1;
    for (; row <= kRows; ++row) {
        if (ContactCallId(m_image, row) != kContactNoCallId && index-- == 0)
            break;
    }
    return row;
}

void CContactListView::GetHtml(std::string& out, RadioDataImage*, bool* more, bool) {
    // Page 0 starts a new print: the view is created first, as the printed rows are read from its
    // grid, and the title is written once.
    if (m_printPage == 0) {
        CreateAndInitialise();
        HtmlTag table(&out, "table", "width=\"100%\"");
        { HtmlTag group(&out, "colgroup", "span=\"1\""); }
        HtmlTag row(&out, "tr");
        HtmlTag header(&out, "th", "colspan=\"1\"");
        out += "[" + GetCommonWordText("Contact List/RX Group List") + "]";
    }
    BuildContactTableHtml(out, RowOfDefinedContact(m_printPage * kPrintRowsPerPage), kPrintRowsPerPage, true);
    // With 32 rows and 50 to a page the test below is at most 32 > 50, so one call prints them all
    // and m_printPage returns to 0 for the next print. printPart is not reset here.
    ++m_printPage;
    ++printPart;
    *more = CountDefinedContacts() > m_printPage * kPrintRowsPerPage;
    if (!*more)
        m_printPage = 0;
}

void CContactListView::BuildContactTableHtml(std::string& out, int firstRow, int rows, bool withHeader) {
    HtmlTag table(&out, "table", "width=\"100%\"");
    if (withHeader)
        BuildGridHeaderHtml(out, &m_grid);
    int written = 0;
    for (int row = firstRow; row <= kRows && written < rows; ++row) {
        if (ContactCallId(m_image, row) == kContactNoCallId)
            continue;
        BuildGridRowHtml(out, &m_grid, row);
        ++written;
    }
}

void CContactListView::BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid) {
    const bool nameHidden = grid->GetColHidden(kContactNameColumn);
    {
        HtmlTag row(&out, "tr");
        HtmlTag cell = HtmlTag::Borderless(&out, "th", FormatString("colspan=\"%d\"", nameHidden ? 4 : 5));
        const std::string caption = m_caption.GetSafeHwnd() ? m_caption.GetWindowText() : std::string();
        out += caption.empty() ? "&nbsp;" : caption;
    }
    HtmlTag row(&out, "tr");
    for (long column = 0; column < kPrintColumns; ++column) {
        if (grid->GetColHidden(column))
            continue;
        HtmlTag cell = HtmlTag::Borderless(&out, "th");
        out += grid->GetTextMatrix(0, column);
    }
}

void CContactListView::BuildGridRowHtml(std::string& out, CVSFlexGrid* grid, long dataRow) {
    HtmlTag row(&out, "tr");
    for (long column = 0; column < kPrintColumns; ++column) {
        if (grid->GetColHidden(column))
            continue;
        HtmlTag cell(&out, "td");
        const std::string text = grid->GetTextMatrix(dataRow, column);
        // An empty cell prints as a dash. Escaping comes last, so it also covers what
        // DashBlankText returns.
        out += text.empty() ? "-" : EscapeHtml(DashBlankText(text));
    }
}

// ---- drag source -----------------------------------------------------------------

// The numbers of the dragged rows go to the screen, where the RX group list
// takes them when they are dropped on it.
void CContactListView::OnStartDrag(const FlexGridDragData*, long*) {
    ContactDragState* state = DragState();
    if (!state)
        return;
    *state = ContactDragState{};
    // The state was emptied above, so no numbers of an earlier drag remain; active is set last,
    // once the list is complete. Selected rows 2 and 5 give count 2 with the numbers 2 and 5.
    const std::vector<long> rows = SelectedRows();
    for (std::size_t i = 0; i < rows.size() && i < kContactListRows; ++i)
        state->numbers[state->count++] =
            std::atoi(m_grid.GetTextMatrix(rows[i], kContactNumberColumn).c_str());
    state->active = 1;
}

// ---- the owning screen -----------------------------------------------------------

// The screen reloads both panes; a view made for printing reloads itself.
void CContactListView::RefreshPanes() {
    if (CDialogDmy* owner = Owner())
        owner->RefreshContactPanes();
    else
        LoadGrid();
}

// ---- tone preview ----------------------------------------------------------------

// Only the tone labels A-J name a sample: "-", an empty cell and the header
// text play nothing.
void CContactListView::PlayTone(long row) {
    if (!IsDataRow(row))
        return;
    const OptionItem* tones = DmrContactToneOptions().data();
    // The tone comes from the label shown in the grid, not from the image, so an All Call row,
    // which shows key 0, stays silent.
    const int key = KeyOf(tones, m_grid.GetTextMatrix(row, kContactToneColumn));
    if (key < kFirstSampleTone || key > kLastSampleTone)
        return;
    const std::string path = ToneSamplePath(tones, key);
    if (!path.empty())
        PreviewToneSample(m_phrase.get(), this, path);
}
