/*
 * Carries out what the user does in the grid: key and click actions, cell editing, copy and paste,
 * tone preview, and telling the related-items pane which cell is current. Grid rows are turned
 * into record numbers by Record, and IsRecordRow turns away the rows that hold no record. A new
 * value goes to the dialog's StoreCell as label text, and Redraw then refreshes the row.
 * OnEditStarting must run before OnEditSetup, because it clears the list the latter fills; a paste
 * joins the path of a typed edit at OnAfterEdit.
 */
#include "settings/emergency/EmergencyGridEditor.h"

#include "channels/options/CheckOptionTables.h"
#include "data/fields/DirectField.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/groups/ZoneQueries.h"
#include "data/image/TagText.h"
#include "platform/win/dialogs/MessageBox.h"
#include "settings/SettingsDialog.h"
#include "settings/emergency/CEmergencyGridDlg.h"
#include "settings/tones/ToneSample.h"
#include "share/language/LanguageTable.h"
#include "share/language/TranslatedFormat.h"
#include "share/language/Translation.h"
#include "share/text/MultiLangTagCharRule.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridCellOperations.h"

namespace {

constexpr int kEditMaxLengthProperty = 116;
constexpr long kCellForeColor = 7;
constexpr unsigned long kEditorBackColor = 0xFFFFFF;
// A record with this position, or with group 255, names no channel, so OnCellEntered tests for
// both before it asks the zone list.
constexpr int kNoChannelPosition = 0xFFFF;
constexpr int kNoGroup = 255;
constexpr int kChannelCount = 1024;
// Each beep column stands directly left of its play column: 28 beside 29 and 34 beside 35.
// PlayAlertTone relies on this, so the numbers must move with the column table.
constexpr int kAlertBeepColumn = 28;
constexpr int kRxAlertBeepColumn = 34;
constexpr int kSilentBeep = 0;
// The kinds whose cells hold a value of their own (1 to 6; 0 is the row name).
constexpr int kLastStoredKind = 6;

const GridColumnDesc& Desc(long column) {
    return EmergencyGridColumns()[column];
}

// The result is negative for a header row, so test the row with IsRecordRow before using the
// number on a record.
int Record(long row) {
    return static_cast<int>(row - CEmergencyGridDlg::kFirstRecordRow);
}

bool IsRecordRow(long row) {
    return Record(row) >= 0 && Record(row) < kEmgRecordCount;
}

// The row after the one labelled text, the first row after the last; a
// search ends at the first empty label.
int NextKey(const OptionItem* options, const std::string& text) {
    for (const OptionItem* row = options; row->key != kOptionEnd; ++row) {
        if (row->label.empty())
            break;
        // The last choice wraps round: with OFF, EMG TAG, EMG CH and -----, the text ----- is
        // followed by the end row and so gives the key of OFF.
        if (row->label == text)
            return row[1].key != kOptionEnd ? row[1].key : options[0].key;
    }
    // Text that matches no label starts again at the first choice.
    return options[0].key;
}

// A stored 0 means digital here, while the emergency record marks a digital system with 1. The
// channel must already be known to be below 1024.
bool IsDigitalChannel(const RadioDataImage* image, std::uint32_t channel) {
    return ReadStoredField(kField_ChannelDigAna, image->bytes, channel) == 0;
}

} // namespace

EmergencyGridEditor::EmergencyGridEditor(CEmergencyGridDlg& grid) : m_dialog(grid) {}

CVSFlexGrid& EmergencyGridEditor::Grid() {
    return *m_dialog.Grid();
}

bool EmergencyGridEditor::IsGridFocused() {
    CWnd* focus = CWnd::GetFocus();
    return focus && focus->GetSafeHwnd() == Grid().GetSafeHwnd();
}

// The closing step of NextOption, NextCheckOption and OnAfterEdit; it has to follow StoreCell, or
// the row would show the old value.
void EmergencyGridEditor::Redraw(int record) {
    m_dialog.FillRow(record);
    m_dialog.ColorSelectedRows();
}

// ---- cell actions -----------------------------------------------------------

bool EmergencyGridEditor::RunCellAction(long row, long column, int action) {
    // The row test comes first because IsCellAvailable is to get only record numbers from 0 to 16.
    if (!IsRecordRow(row) || !m_dialog.IsCellAvailable(Record(row), static_cast<int>(column)))
        return false;
    switch (action) {
    // Playing changes no cell, so the key or click is still passed on to the grid.
    case kPlayTone:
        PlayAlertTone(column, row);
        return false;
    case kOpenEditor:
        Grid().EditCell();
        Grid().SetCellBackColor(kEditorBackColor);
        return true;
    case kGridList:
    case kGridHandles:
        return false;
    case kNextOption:
        NextOption(row, column);
        return true;
    case kNextCheck:
        NextCheckOption(row, column);
        return true;
    // kSwallow ends here, as does an unknown number: the key counts as used though nothing
    // happens.
    default:
        return true;
    }
}

void EmergencyGridEditor::NextOption(long row, long column) {
    const int record = Record(row);
    // The dialog is asked instead of the column table because the choices can depend on the
    // record, as in the channel and LED colour columns.
    const OptionItem* options = m_dialog.GetCellOptions(static_cast<int>(column), record);
    if (!options)
        return;
    const int key = NextKey(options, Grid().GetTextMatrix(row, column));
    m_dialog.StoreCell(record, static_cast<int>(column), GetOptionLabel(options, key));
    Redraw(record);
}

void EmergencyGridEditor::NextCheckOption(long row, long column) {
    const int record = Record(row);
    const OptionItem* options = Desc(column).options;
    const int found = FindOptionRowByLabel(options, Grid().GetTextMatrix(row, column));
    // Steps by row position, so the order of the keys does not matter. In a table of two rows, row
    // 0 leads to row 1, and row 1 leads back to row 0 because the end row follows it; unknown text
    // also gives row 0.
    const int next = found >= 0 && options[found + 1].key != kOptionEnd ? found + 1 : 0;
    m_dialog.StoreCell(record, static_cast<int>(column), GetOptionLabel(options, options[next].key));
    Redraw(record);
}

// ---- the cell editor --------------------------------------------------------

void EmergencyGridEditor::OnEditStarting(long, long, BOOL*) {
    // The combo list belongs to the whole grid, so the list of the cell edited before would
    // otherwise turn up in a text cell.
    Grid().SetComboList("");
}

void EmergencyGridEditor::OnEditSetup(long row, long column, BOOL* cancel) {
    const int record = Record(row);
    if (!IsRecordRow(row) || !m_dialog.IsCellAvailable(record, static_cast<int>(column))) {
        *cancel = TRUE;
        return;
    }
    const GridColumnDesc& desc = Desc(column);
    if (desc.editKind == kEmgKindText) {
        Grid().SetProperty(kEditMaxLengthProperty, GridVariant(desc.maxLength));
        Grid().SetEditSelStart(0);
        // Selecting as many characters as the cell may hold marks the whole text, so the first
        // typed character replaces it.
        Grid().SetEditSelLength(desc.maxLength);
        return;
    }
    // Cycle and check cells take no typing; their values step through the cell actions, so the
    // editor is refused.
    if (desc.editKind != kEmgKindList) {
        *cancel = TRUE;
        return;
    }
    const OptionItem* options = m_dialog.GetCellOptions(static_cast<int>(column), record);
    // The editor is also refused when there is nothing to choose: no table, a table with only its
    // end row, or no channel left by the filter. The table must be known to exist before its first
    // row is read.
    if (!options || options[0].key == kOptionEnd || !SetCellComboList(options, row, column)) {
        *cancel = TRUE;
        return;
    }
    Grid().SetCellBackColor(kEditorBackColor);
}

// The channel list offers only the group's channels of the system's kind:
// digital ones for a digital system, analog ones for an analog one.
bool EmergencyGridEditor::SetCellComboList(const OptionItem* options, long row, long column) {
    if (column != kEmgChannelColumn)
        return SetGridColumnComboList(options, &Grid());
    const RadioDataImage* image = m_dialog.Image();
    const int record = Record(row);
    const bool digitalSystem = GetEmergencyByte40(image, record) == 1;
    const int group = static_cast<int>(GetEmergencyByte2(image, record));
    std::string list;
    bool any = false;
    for (const OptionItem* item = options; item->key != kOptionEnd; ++item) {
        // The option key is a position in the group, which the zone list turns into a channel
        // number. Numbers from 1024 up are dropped before the channel's own field is read. In a
        // digital system, positions holding channels 5 (field 0), 9 (field 1) and 65535 list only
        // the first.
        const std::uint32_t channel = GetZoneListEntry(image, group, item->key);
        if (channel >= static_cast<std::uint32_t>(kChannelCount) ||
            IsDigitalChannel(image, channel) != digitalSystem)
            continue;
        // The bar goes only between labels: the flex grid takes a list that begins with a bar as a
        // box the user can also type into.
        list += (any ? "|" : "") + item->label;
        any = true;
    }
    Grid().SetCell(kCellForeColor, GridVariant(row), GridVariant(column), GridVariant(row),
                   GridVariant(column), GridVariant::FromColor(0x000000));
    Grid().SetComboList(list);
    return any;
}

void EmergencyGridEditor::OnAfterEdit(long row, long column) {
    if (!IsRecordRow(row))
        return;
    const int record = Record(row);
    const int kind = Desc(column).editKind;
    // A row name has kind 0 and is not stored, but the redraw below still runs, so the cell goes
    // back to what the record holds.
    if (kind >= kEmgKindCycle && kind <= kLastStoredKind)
        m_dialog.StoreCell(record, static_cast<int>(column), Grid().GetTextMatrix(row, column));
    Redraw(record);
}

// A tag takes only what the radio can show: each typed character becomes
// the one the tag rule makes of it.
void EmergencyGridEditor::OnEditKeyPress(long, long column, short* key) {
    // Editing keys bypass the tag rule, which is for characters. Tab is turned into 0 so that it
    // enters no character.
    switch (*key) {
    case VK_BACK:
    case VK_RETURN:
    case VK_ESCAPE:
        return;
    case VK_TAB:
        *key = 0;
        return;
    default:
        break;
    }
    // The cast to unsigned char keeps high characters positive: a key that arrives as -23 is
    // filtered as 233. Without a tag rule the key stays as typed.
    if ((column == kEmgTagColumn || column == kEmgRxTagColumn) && g_TagCharRule)
        *key =
            static_cast<short>(g_TagCharRule->Filter(static_cast<TagChar>(static_cast<unsigned char>(*key))));
}

// ---- clipboard --------------------------------------------------------------

void EmergencyGridEditor::Copy() {
    // While a cell is being edited the focus is in the edit window and not in the grid, so the
    // second branch serves the open editor.
    if (IsGridFocused()) {
        const long column = Grid().GetCol();
        if (column == kEmgNameColumn)
            return;
        std::string text = Grid().GetTextMatrix(Grid().GetRow(), column);
        if (Desc(column).editKind == kEmgKindCheck) {
            // The cell's text is looked up in one table and the mark taken from the same row of
            // the other, so both must keep their rows in the same order. Text not found is copied
            // as it stands.
            const int found = FindOptionRowByLabel(CheckOptions().data(), text);
            if (found >= 0)
                text = CheckMarkOptions()[static_cast<std::size_t>(found)].label;
        }
        CopyTextToClipboard(&m_dialog, text);
    } else if (Grid().GetEditWindow()) {
        CopyGridSelectionToClipboard(&Grid());
    }
}

void EmergencyGridEditor::Paste() {
    if (IsGridFocused() && Grid().GetCol() >= 1)
        PasteIntoCell(Grid().GetRow(), Grid().GetCol(), PasteTextFromClipboard(&m_dialog));
    else if (Grid().GetEditWindow())
        PasteClipboardToGrid(&Grid());
}

// A pasted text must be one the cell could hold: a label of its list, a
// check mark, or a tag text of at most 32 characters after the tag rule.
void EmergencyGridEditor::PasteIntoCell(long row, long column, const std::string& text) {
    const GridColumnDesc& desc = Desc(column);
    // Empty text is allowed for a text cell, where it clears the tag; for the other kinds it is
    // turned away before any lookup.
    if (!IsRecordRow(row) || (text.empty() && desc.editKind != kEmgKindText))
        return;
    const int record = Record(row);
    if (!m_dialog.IsCellAvailable(record, static_cast<int>(column)) || desc.editKind == kEmgKindLabel)
        return;
    std::string cellText;
    if (desc.editKind == kEmgKindText) {
        for (const char c : text)
            cellText +=
                g_TagCharRule ? static_cast<char>(g_TagCharRule->Filter(static_cast<unsigned char>(c))) : c;
        // The length is measured after the tag rule has run, since that is the text to be stored.
        // A text that is too long is refused whole, not cut.
        if (cellText.size() > static_cast<std::size_t>(kTagTextBytes)) {
            MessageBox(
                m_dialog.GetSafeHwnd(),
                FormatTranslatedString(kTagTooLongText, kTagTextBytes, static_cast<int>(cellText.size())), "",
                MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    } else if (desc.editKind == kEmgKindCheck) {
        // The column's table pointer tells which way round its check options run. The marks must
        // come from the matching table, because the row found there is used as an index into the
        // column's options.
        const bool inverted = desc.options == CheckOptionsInverted().data();
        const OptionTable& marks = inverted ? CheckMarkOptionsInverted() : CheckMarkOptions();
        const int found = FindOptionRowByLabel(marks.data(), text);
        if (found < 0)
            return;
        cellText = desc.options[found].label;
    } else {
        const OptionItem* options = m_dialog.GetCellOptions(static_cast<int>(column), record);
        const int found = options ? FindOptionRowByLabel(options, text) : -1;
        if (found < 0)
            return;
        cellText = options[found].label;
    }
    // The cell must be written first, because OnAfterEdit reads the text back from the grid to
    // store it.
    Grid().SetTextMatrix(row, column, cellText);
    OnAfterEdit(row, column);
}

// ---- tone preview and related items -----------------------------------------

// Only the tone rows of the beep list name a sample; "-" plays nothing.
void EmergencyGridEditor::PlayAlertTone(long column, long row) {
    // Any column other than 29 is taken for the second play column, so callers must pass one of
    // the two.
    const int beepColumn = column == kEmgAlertPlayColumn ? kAlertBeepColumn : kRxAlertBeepColumn;
    const OptionItem* beeps = Desc(beepColumn).options;
    const int key = FindOptionKeyByLabel(beeps, Grid().GetTextMatrix(row, beepColumn));
    if (key == kSilentBeep)
        return;
    // The player is a member and so outlives this call. An empty path means there is no sample to
    // play.
    const std::string path = ToneSamplePath(beeps, key);
    if (!path.empty())
        PreviewToneSample(&m_player, &m_dialog, path);
}

void EmergencyGridEditor::OnCellEntered() {
    m_dialog.ColorSelectedRows();
    // With another kind of parent, or without a pane, only the row colours are updated.
    auto* owner = dynamic_cast<SettingsDialog*>(m_dialog.GetParent());
    RelatedItemsPane* pane = owner ? owner->Related().Table() : nullptr;
    if (!pane)
        return;
    const long row = Grid().GetRow();
    const long column = Grid().GetCol();
    if (IsRecordRow(row)) {
        const RadioDataImage* image = m_dialog.Image();
        const int record = Record(row);
        const std::uint32_t position = GetEmergencySelectCh(image, record);
        const int group = static_cast<int>(GetEmergencyByte2(image, record));
        if (position != kNoChannelPosition && group != kNoGroup) {
            // The record holds a position within its group, so the zone list has to supply the
            // channel number the pane needs.
            const std::uint32_t channel = GetZoneListEntry(image, group, static_cast<int>(position));
            if (channel < static_cast<std::uint32_t>(kChannelCount))
                pane->SetCurrentChannel(static_cast<int>(channel));
        }
        pane->SetCurrentList(0);
        if (column == kEmgRevertColumn)
            pane->SetCurrentCode(FindOptionKeyByLabel(m_dialog.GetCellOptions(kEmgRevertColumn, record),
                                                      Grid().GetTextMatrix(row, column)));
    }
    // This comes last so that the pane already has the row's channel, list and code. A header row
    // gets here too, with none of them updated.
    owner->Related().ShowRelatedItems(
        MakeRid(static_cast<int>(column), CEmergencyGridDlg::IDD, CEmergencyGridDlg::kGridId));
}
