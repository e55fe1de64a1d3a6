/*
 * Edits one RX group at a time: m_group, kept in range by ClampedGroup, picks the group, and the
 * grid shows its slots with contact numbers and names read from m_image. Typing, the contact
 * popup, deleting and dropping change the image and then call ShowCurrentGroup, so the grid shows
 * what was really stored. Typed and picked numbers pass through StoreMember, which takes them from
 * the grid cell. Slots count from 0 and stand in the grid row one higher. Printing reads the
 * members from the image, but headings and column visibility from the window, which must exist
 * first.
 */
#include "digital/contacts/CRxGroupListView.h"

#include "data/digital/ContactQueries.h"
#include "data/digital/ContactRecords.h"
#include "data/digital/RxGroupMembers.h"
#include "data/image/RadioDataImage.h"
#include "digital/DmrOptionTables.h"
#include "digital/contacts/ContactListColumns.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "platform/win/messages/Keyboard.h"
#include "platform/win/messages/WinMessages.h"
#include "resources/ResourceIds.h"
#include "share/language/LanguageTable.h"
#include "share/text/TextHelpers.h"
#include "share/text/TextNormalizers.h"
#include "ui/controls/CPopupDlg.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/floating/CDialogDmy.h"
#include "ui/floating/ContactDragState.h"
#include "ui/floating/FloatingItemHelp.h"
#include "ui/grid/GridScreenCommands.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/print/HtmlTag.h"
#include "ui/print/PrintHost.h"

#include <algorithm>
#include <cstdlib>

HS_IMPLEMENT_DYNCREATE(CRxGroupListView, ContactPaneView);

namespace {

constexpr int kCaptionId = IDC_CONTACT_PANE_CAPTION;
constexpr int kGroupLabelId = IDC_RX_GROUP_LIST_VIEW_GROUP_LIST_NO_LABEL;
constexpr int kSlots = kRxGroupShownSlots;
constexpr int kGroupsPerBlock = 4;
constexpr int kGroupsPerPage = 12;

constexpr int kFixedBackColorProperty = 20;
constexpr int kMergeCellsProperty = 62;
constexpr int kEditableProperty = 100;
constexpr int kAutoSizeMethod = 147;

// The text's number as the C library reads it; 0 for none.
long long NumberOf(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

} // namespace

CRxGroupListView::CRxGroupListView() : CRxGroupListView(nullptr) {}

CRxGroupListView::CRxGroupListView(RadioDataImage* image)
    : ContactPaneView(kRxGroupListTemplate, kRxGroupListGridId, kSlots, kRxGroupListSection,
                      ClassHtmlCache<CRxGroupListView>::Cache(), image) {
    ON_CBN_SELCHANGE(kRxGroupListCombo, &CRxGroupListView::OnGroupChange);
    ON_CBN_SETFOCUS(kRxGroupListCombo, &CRxGroupListView::OnComboFocus);
    ON_COMMAND(ID_ZONE_LIST_DELETE, &CRxGroupListView::OnDeleteCommand);
}

CRxGroupListView::~CRxGroupListView() = default;

// ---- set-up and showing ----------------------------------------------------------

void CRxGroupListView::OnInitialUpdate() {
    if (!m_combo.GetSafeHwnd())
        m_combo.SubclassDlgItem(kRxGroupListCombo, this);
    FillComboFromTable(&m_combo, DmrRxGroupNumberOptions().data(), 0);
    CFormView::OnInitialUpdate();
    AttachGrid();
    for (long row = 0; row < m_grid.GetFixedRows(); ++row)
        for (long column = 0; column < m_grid.GetCols(); ++column)
            m_grid.SetTextMatrix(row, column, NormalizeLineBreaks(m_grid.GetTextMatrix(row, column)));
    ScaleGridFont();
    TranslatePane();
    SetUpGrid();
    FitToView();
}

void CRxGroupListView::SetUpGrid() {
    m_grid.SetProperty(kMergeCellsProperty, N(1));
    // One fixed row is taken for granted: slot n has its number in row n + 1 and FillGroupRows
    // writes there, so another header row would put the members out of place.
    m_grid.SetRows(m_grid.GetFixedRows() + kSlots);
    for (long row = 1; row <= kSlots; ++row)
        m_grid.SetTextMatrix(row, 0, std::to_string(row));
    const long lastRow = m_grid.GetRows() - 1;
    const long lastCol = m_grid.GetCols() - 1;
    m_grid.SetCell(kCellAlignment, N(0), N(0), N(lastRow), N(lastCol), N(kCenterCenter));
    // Gives the header row the fixed colour, which OnBeforeEdit also takes as the mark of a cell
    // that must not be edited.
    m_grid.SetCell(kCellBackColor, N(0), N(0), N(0), N(lastCol), m_grid.GetProperty(kFixedBackColorProperty));
    m_grid.SetProperty(kEditableProperty, N(1));
    m_grid.SetProperty(kRowHeightMinProperty, N(300));
    GridColumnWidth widths[kRxGroupColumns + 1];
    for (int column = 0; column < kRxGroupColumns; ++column)
        widths[column].width = RxGroupListColumnTable()[column].defaultWidth;
    LoadGridWidths(&m_grid, kRxGroupListSection, widths);
    ShowCurrentGroup();
}

int CRxGroupListView::ClampedGroup() {
    // Corrects m_group itself and not just the result, so a 0 or a number past kRxGroupListCount
    // becomes group 1 for later calls too.
    if (m_group < 1 || m_group > kRxGroupListCount)
        m_group = 1;
    return m_group;
}

void CRxGroupListView::ShowCurrentGroup() {
    if (!m_grid.GetSafeHwnd() || !m_image)
        return;
    FillGroupRows(ClampedGroup());
    m_grid.SetColHidden(kRxGroupNameColumn, false);
}

void CRxGroupListView::FillGroupRows(int group) {
    for (int slot = 0; slot < kSlots; ++slot) {
        const int number = ShownRxGroupMember(m_image, group, slot);
        const long row = slot + 1;
        // A slot without a member gets a blank in both cells; NumberOf reads a blank as 0, the
        // same value that stands for no member here.
        m_grid.SetTextMatrix(row, kRxGroupMemberColumn, number ? std::to_string(number) : " ");
        m_grid.SetTextMatrix(row, kRxGroupNameColumn, number ? ContactNameText(m_image, number) : " ");
    }
}

void CRxGroupListView::SelectComboGroup(int index) {
    // Setting the selection from code does not send the combo's change notification, so
    // OnGroupChange is called by hand.
    m_combo.SetCurSel(index);
    OnGroupChange();
}

void CRxGroupListView::OnGroupChange() {
    const int index = m_combo.GetCurSel();
    if (index >= 0) {
        // The group is read from the entry's text and not from its index, so the text has to begin
        // with the group number. A number out of range, or no selection, leaves m_group as it was,
        // and the same group is shown again.
        const auto group = static_cast<int>(NumberOf(m_combo.GetLBText(index)));
        if (group >= 1 && group <= kRxGroupListCount)
            m_group = group;
    }
    ShowCurrentGroup();
}

void CRxGroupListView::NextGroup() {
    // Wraps at the end: with 10 entries, index 9 gives 10 % 10 = 0. No selection is -1 and also
    // gives 0. An empty combo is passed over, since the remainder would divide by zero.
    const int count = m_combo.GetCount();
    if (count > 0)
        SelectComboGroup((m_combo.GetCurSel() + 1) % count);
}

void CRxGroupListView::PreviousGroup() {
    // The count is added before 1 is taken away, so that index 0 does not go negative: with 10
    // entries it gives 9 % 10 = 9.
    const int count = m_combo.GetCount();
    if (count > 0)
        SelectComboGroup((m_combo.GetCurSel() + count - 1) % count);
}

// ---- members ---------------------------------------------------------------------

void CRxGroupListView::StoreMember(long row, bool duplicateTest) {
    if (!IsDataRow(row))
        return;
    // The number is taken from the grid, so the cell must hold the new value before the call. An
    // empty or unreadable cell counts as 0. Row 3 is slot 2.
    StoreRxGroupMember(m_image, ClampedGroup(), static_cast<int>(row - 1),
                       NumberOf(m_grid.GetTextMatrix(row, kRxGroupMemberColumn)), duplicateTest);
}

void CRxGroupListView::PickContact(long row) {
    if (!IsDataRow(row))
        return;
    const int group = ClampedGroup();
    const int slot = static_cast<int>(row - 1);
    const int current =
        static_cast<int>(NumberOf(TrimBlanks(m_grid.GetTextMatrix(row, kRxGroupMemberColumn))));
    // Keys are contact numbers less one: contact 7 has key 6 and label 7. The list offers valid
    // group contacts that IsRxGroupMemberFree accepts for this slot, and kOptionEnd closes the
    // table.
    OptionTable free;
    for (int number = 1; number <= kRxGroupHighestMember; ++number) {
        if (IsValidGroupContact(m_image, number) &&
            IsRxGroupMemberFree(m_image, group, static_cast<std::uint32_t>(number - 1), slot))
            free.push_back({number - 1, std::to_string(number), ""});
    }
    free.push_back({kOptionEnd, "", ""});
    OptionTable list;
    BuildOptionTableWithDisable(&list, free.data(), kRxGroupHighestMember, m_image);
    // Entry 0 stands for no member and the last entry is the end mark, so the search runs between
    // them. It stays at 0 when the slot is empty or its contact is not on offer.
    int initial = 0;
    for (std::size_t i = 1; current >= 1 && i + 1 < list.size(); ++i)
        initial = list[i].key == current - 1 ? static_cast<int>(i) : initial;
    CPopupDlg popup("Contact No.", list.data(), initial, this);
    if (popup.DoModal() != IDOK)
        return;
    // Entry 0 empties the slot. So does an index past the table, and a negative one, which the
    // cast turns into a huge value. Any other entry goes back from key to number, 6 + 1 = 7, and
    // StoreMember then reads it from the cell.
    const std::size_t chosen = static_cast<std::size_t>(popup.GetChosenIndex());
    const bool disable = chosen == 0 || chosen >= list.size();
    m_grid.SetTextMatrix(row, kRxGroupMemberColumn,
                         disable ? std::string() : std::to_string(list[chosen].key + 1));
    StoreMember(row, true);
    ShowCurrentGroup();
}

void CRxGroupListView::DeleteSelectedMembers() {
    const std::vector<long> rows = SelectedRows();
    if (rows.empty())
        return;
    // The slots are collected first and deleted in one call: rows 2 and 4 give slots 1 and 3.
    // Afterwards the other rows are deselected, so that a second Delete does not hit the old
    // selection again.
    std::vector<int> members;
    for (const long row : rows)
        members.push_back(static_cast<int>(row - 1));
    DeleteRxGroupMembers(m_image, ClampedGroup(), members);
    ShowCurrentGroup();
    const long current = m_grid.GetRow();
    for (long row = 1; row <= kSlots; ++row)
        if (row != current)
            m_grid.SetIsSelected(row, FALSE);
}

void CRxGroupListView::OnDeleteCommand() {
    DeleteSelectedMembers();
}

// ---- editing ---------------------------------------------------------------------

void CRxGroupListView::OnBeforeEdit(long row, long column, BOOL* cancel) {
    m_grid.SetComboList("");
    const GridColor fixed = m_grid.GetProperty(kFixedBackColorProperty).ToColor();
    if (!IsDataRow(row) || column != kRxGroupMemberColumn ||
        m_grid.GetCell(kCellBackColor, N(row), N(column)).ToColor() == fixed)
        *cancel = TRUE;
}

void CRxGroupListView::OnEditorCreated(long, long, HWND editor, BOOL isList) {
    if (isList || m_editAttached || !editor || !m_numberEdit.SubclassWindow(editor))
        return;
    m_editAttached = true;
    m_numberEdit.SetFormat(RxGroupListEditFormat());
    const std::string text = m_numberEdit.GetWindowText();
    if (text.empty())
        return;
    // The selection length is read before the text is rewritten, because setting the text loses
    // the selection; it is then widened to the whole text. Going through NumberOf turns 007 into
    // 7.
    const bool partlySelected = m_grid.GetEditSelLength() > 0;
    m_numberEdit.SetWindowText(std::to_string(NumberOf(text)));
    if (partlySelected)
        m_numberEdit.SetSel(0, -1);
}

void CRxGroupListView::OnValidateEdit(long, long, BOOL*) {
    if (!m_editAttached || m_numberEdit.GetWindowText().empty())
        return;
    // The contact check needs the normalised number, so this comes first. A number that is no
    // valid group contact empties the editor, and OnAfterEdit then stores 0.
    m_numberEdit.NormalizeText();
    if (!IsValidGroupContact(m_image, static_cast<int>(NumberOf(m_numberEdit.GetWindowText()))))
        m_numberEdit.SetWindowText("");
}

void CRxGroupListView::OnAfterEdit(long row, long) {
    if (m_editAttached)
        m_numberEdit.UnsubclassWindow();
    m_editAttached = false;
    if (IsDataRow(row))
        StoreMember(row, true);
    ShowCurrentGroup();
}

// ---- drag and drop ---------------------------------------------------------------

void CRxGroupListView::OnDragDrop(const FlexGridDragData*, long*, short, short, float, float) {
    ContactDragState* state = DragState();
    if (!state || !state->active)
        return;
    const long row = m_grid.GetMouseRow();
    if (IsDataRow(row)) {
        // The count is held within 0 to 128 before the numbers are copied; a drop on row 3 passes
        // slot 2. The state is emptied below even for a drop outside the data rows, so one drag
        // cannot be dropped twice.
        const std::vector<int> numbers(state->numbers, state->numbers + std::clamp(state->count, 0, 128));
        DropRxGroupMembers(m_image, ClampedGroup(), static_cast<int>(row - 1), numbers);
        ShowCurrentGroup();
    }
    *state = ContactDragState{};
}

// ---- keys ------------------------------------------------------------------------

BOOL CRxGroupListView::OnPageKey(WPARAM key) {
    key == VK_F2 ? NextGroup() : PreviousGroup();
    return TRUE;
}

bool CRxGroupListView::PreTranslatePaneKey(MSG* msg) {
    CWnd* focus = CWnd::GetFocus();
    // Catches Tab without Shift on the combo; 0x8000 is the bit of a key held down. WM_NEXTDLGCTL
    // with 1 and 0 asks for the previous control in the tab order.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && !(GetKeyState(VK_SHIFT) & 0x8000) && focus &&
        focus->GetSafeHwnd() == m_combo.GetSafeHwnd()) {
        PostMessage(WM_NEXTDLGCTL, 1, 0);
        return true;
    }
    return false;
}

bool CRxGroupListView::PreTranslateGridInput(MSG* msg) {
    switch (msg->message) {
    case WM_LBUTTONDBLCLK:
        if (IsDataRow(m_grid.GetMouseRow()) && m_grid.GetMouseCol() == kRxGroupMemberColumn) {
            PickContact(m_grid.GetMouseRow());
            return true;
        }
        return false;
    case WM_KEYDOWN:
        if (msg->wParam == VK_RETURN && IsDataRow(m_grid.GetRow()) &&
            m_grid.GetCol() == kRxGroupMemberColumn) {
            PickContact(m_grid.GetRow());
            return true;
        }
        // Works on the selected rows whatever the current column is, and lets the key pass on.
        if (msg->wParam == VK_BACK || msg->wParam == VK_DELETE)
            DeleteSelectedMembers();
        return false;
    default:
        return false;
    }
}

void CRxGroupListView::OnComboFocus() {
    ShowItemHelp(0, kRxGroupListCombo);
}

void CRxGroupListView::OnFitColumns() {
    if (m_grid.GetSafeHwnd())
        m_grid.InvokeMethod(kAutoSizeMethod, {N(0), N(m_grid.GetCols() - 1)});
}

// ---- print -----------------------------------------------------------------------

void CRxGroupListView::GetHtml(std::string& out, RadioDataImage*, bool* more, bool) {
    if (m_printPage == 0)
        CreateAndInitialise();
    // A page holds three blocks of four groups: page 1 starts at 12 and builds the blocks 12, 16
    // and 20 while they lie below kRxGroupShownGroups. A block prints four groups regardless, so
    // that limit has to be a multiple of 4.
    const int first = kGroupsPerPage * m_printPage;
    for (int block = first; block < first + kGroupsPerPage && block < kRxGroupShownGroups;
         block += kGroupsPerBlock)
        BuildGroupBlockHtml(out, block);
    ++m_printPage;
    ++printPart;
    *more = kGroupsPerPage * m_printPage < kRxGroupShownGroups;
    if (!*more)
        m_printPage = 0;
}

void CRxGroupListView::BuildGroupBlockHtml(std::string& out, int firstGroup) {
    std::vector<long> columns;
    for (long column = kRxGroupMemberColumn; column <= kRxGroupNameColumn; ++column)
        if (!m_grid.GetColHidden(column))
            columns.push_back(column);
    const auto span = static_cast<int>(columns.size());
    HtmlTag table(&out, "table", "width=\"100%\"");
    if (firstGroup == 0) {
        HtmlTag row(&out, "tr");
        // One column for the slot number plus the shown columns of four groups: 1 + 4 * 2 = 9, or
        // 5 when the name column is hidden.
        HtmlTag cell =
            HtmlTag::Borderless(&out, "th", FormatString("colspan=\"%d\"", 1 + kGroupsPerBlock * span));
        const std::string caption = GetDlgItemText(kCaptionId);
        out += caption.empty() ? "&nbsp;" : caption;
    }
    {
        HtmlTag row(&out, "tr");
        {
            HtmlTag corner = HtmlTag::Borderless(&out, "th");
            out += "&nbsp;";
        }
        const std::string label = GetDlgItemText(kGroupLabelId);
        for (int group = firstGroup + 1; group <= firstGroup + kGroupsPerBlock; ++group) {
            HtmlTag cell = HtmlTag::Borderless(&out, "th", FormatString("colspan=\"%d\"", span));
            out += FormatString("%s%d", label.c_str(), group);
        }
    }
    {
        HtmlTag row(&out, "tr");
        {
            HtmlTag cell = HtmlTag::Borderless(&out, "th");
            out += m_grid.GetTextMatrix(0, 0);
        }
        for (int group = 0; group < kGroupsPerBlock; ++group)
            for (const long column : columns) {
                HtmlTag cell = HtmlTag::Borderless(&out, "th");
                out += m_grid.GetTextMatrix(0, column);
            }
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        HtmlTag row(&out, "tr");
        {
            HtmlTag cell(&out, "td");
            out += m_grid.GetTextMatrix(slot + 1, 0);
        }
        for (int group = firstGroup + 1; group <= firstGroup + kGroupsPerBlock; ++group) {
            // Read from the image for each group, as the grid holds only the one chosen in the
            // combo.
            const int number = ShownRxGroupMember(m_image, group, slot);
            for (const long column : columns) {
                HtmlTag cell(&out, "td");
                const std::string text =
                    TrimBlanks(!number                          ? std::string()
                               : column == kRxGroupMemberColumn ? std::to_string(number)
                                                                : ContactNameText(m_image, number));
                out += text.empty() ? "&nbsp;" : EscapeHtml(text);
            }
        }
    }
}
