/*
 * Moves the 16 calls between their image records and the grid cells, and applies the ID rules
 * while cells are edited. FillGrid loads a record, colours its row, fills the cells and applies
 * the type rule; SaveGrid reads the cells back and hands them to StoreCallCell. Cell colours carry
 * state: grey text marks a vacant call and the disabled back colour a locked cell, and the editing
 * checks test those colours, not the record. Edits wait in the cells for SaveGrid, except the
 * vacant flag, which SetCallInUse writes at once.
 */
#include "signalling/sdl1200/Sdl1200CallGridState.h"

#include "data/fields/signalling/Sdl1200CallFields.h"
#include "data/image/QVTagString.h"
#include "platform/sys/core/SystemColors.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/grid/GridCellState.h"

using namespace sdl1200call;

namespace {

// The mark of a vacant row: ShowRowInUse paints it, and IsCellEditable and SetCheckCell compare
// against it, so painting and testing must use the same colour.
GridColor GreyText() {
    return SystemColor(COLOR_GRAYTEXT);
}

bool IsCheckColumn(long column) {
    return column == kAckColumn || (column >= kFirstSystemColumn && column < kColumns);
}

} // namespace

// Keeps references to the cells and locks and a plain pointer to the image, so these must outlive
// the object.
Sdl1200CallGridState::Sdl1200CallGridState(GridCellModel& cells, RadioDataImage* image, GridCellState& locks)
    : m_cells(cells), m_image(image), m_locks(locks) {}

void Sdl1200CallGridState::FillGrid() {
    for (int call = 0; call < kCalls; ++call) {
        const CallRow row = LoadCallRow(m_image, call);
        const long gridRow = GridRow(call);
        // Must come before the check cells, because SetCheckCell picks the grey or normal picture
        // from the number cell's text colour.
        ShowRowInUse(call, !row.vacant);
        for (int column = 0; column < kColumns; ++column) {
            const std::string& text = row.text[static_cast<std::size_t>(column)];
            if (IsCheckColumn(column))
                SetCheckCell(column, gridRow, IsCheckCellSet(text));
            else if (column != kIdStatusColumn && column != kTonePlayColumn)
                m_cells.SetText(gridRow, column, text);
        }
        // Needs the type and ID texts in place: it reformats the ID and sets the final status
        // colour, which ShowRowInUse above worked out before they were filled.
        ApplyCallType(CallTypeOfLabel(row.text[kTypeColumn]), call);
    }
}

CallRow Sdl1200CallGridState::ReadRow(int call) const {
    CallRow row;
    for (int column = 0; column < kColumns; ++column)
        row.text[static_cast<std::size_t>(column)] = m_cells.Text(GridRow(call), column);
    return row;
}

void Sdl1200CallGridState::SaveGrid(const CellWords& words) {
    for (int call = 0; call < kCalls; ++call) {
        const CallRow row = ReadRow(call);
        for (const int column : kStoredColumns) {
            // Lives for one pass of the loop, so the words cover just the store that follows.
            const NamedDirectEdit named(m_image, words ? words(GridRow(call), column) : std::string());
            StoreCallCell(m_image, call, column, row.text[static_cast<std::size_t>(column)]);
        }
    }
}

bool Sdl1200CallGridState::IsCallInUse(int call) const {
    // A number outside 0-15 counts as in use, and the image is not read for it.
    return call < 0 || call >= kCalls || GetSdl1200CallVacant(m_image, call) == 0;
}

void Sdl1200CallGridState::SetCallInUse(int call, bool inUse) {
    if (call < 0 || call >= kCalls)
        return;
    SetSdl1200CallVacant(m_image, call, inUse ? 0 : 1);
    ShowRowInUse(call, inUse);
}

void Sdl1200CallGridState::ShowRowInUse(int call, bool inUse) {
    const GridColor colour = inUse ? SystemColor(COLOR_BTNTEXT) : GreyText();
    for (int column = 0; column < kColumns; ++column)
        m_cells.SetForeColor(GridRow(call), column, colour);
    // The loop has painted the ID status cell as well, so its black or red is put back.
    ApplyIdStatusColour(call);
}

bool Sdl1200CallGridState::IsCellEditable(long column, long row) const {
    return IsCallRow(row) && m_cells.BackColor(row, column) != GridCellModel::kDisabledColor &&
           m_cells.ForeColor(row, column) != GreyText();
}

void Sdl1200CallGridState::SetCheckCell(long column, long row, bool set) {
    const bool vacant = m_cells.ForeColor(row, kNumberColumn) == GreyText();
    m_cells.SetChecked(row, column, set, vacant ? kGreyCheckPicture : GridCellModel::kCheckPicture);
}

void Sdl1200CallGridState::ToggleCheck(long column, long row) {
    SetCheckCell(column, row, !m_cells.IsChecked(row, column));
}

int Sdl1200CallGridState::CallType(int call) const {
    return CallTypeOfLabel(m_cells.Text(GridRow(call), kTypeColumn));
}

// The lock shows at once, so a row pasted after its type finds its ID cell
// as the new type leaves it.
void Sdl1200CallGridState::ApplyCallType(int typeKey, int call) {
    // Example: Individual "0012" changed to ALL Call becomes "FFFF" and locks. Changed back to
    // Individual it unlocks but keeps "FFFF", which is above DFFF, so the status turns red until a
    // new ID is entered.
    const bool locked = EffectiveCallType(typeKey) == kAllCall;
    if (locked)
        m_locks.LockCell(call, kIdColumn);
    else
        m_locks.UnlockCell(call, kIdColumn);
    // The locks count by call, the cell model by grid row: call 0 is row 2.
    m_cells.SetEnabled(GridRow(call), kIdColumn, !locked);
    FormatIdCell(typeKey, call);
}

void Sdl1200CallGridState::FormatIdCell(int typeKey, int call) {
    const long row = GridRow(call);
    m_cells.SetText(row, kIdColumn, FormatCallId(typeKey, m_cells.Text(row, kIdColumn)));
    ApplyIdStatusColour(call);
}

void Sdl1200CallGridState::ApplyIdStatusColour(int call) {
    const long row = GridRow(call);
    const bool fits = CallIdFits(CallType(call), m_cells.Text(row, kIdColumn));
    m_cells.SetForeColor(row, kIdStatusColumn, fits ? kIdFitsColour : kIdWrongColour);
}

void Sdl1200CallGridState::CellEdited(long row, long column) {
    // The status cell is named apart because its black or red hides the grey that would mark a
    // vacant row as not editable.
    if (column == kIdStatusColumn || !IsCellEditable(column, row))
        return;
    const int call = CallOf(row);
    switch (column) {
    case kTypeColumn:
        ApplyCallType(CallType(call), call);
        break;
    case kIdColumn:
        FormatIdCell(CallType(call), call);
        break;
    case kTagColumn:
        m_cells.SetText(row, column, QVTagString(m_cells.Text(row, column), kSdl1200CallNameLength).text);
        break;
    default:
        break;
    }
}

int Sdl1200CallGridState::FilterIdKey(long row, int key) const {
    return IsCellEditable(kIdColumn, row) ? FilterCallIdKey(key) : 0;
}
