/*
 * Moves the system records into grid cells and back, and keeps dependent cells consistent between
 * the two. Filling writes the raw value as text and then runs the same normalising rules as a
 * user's edit, so loaded and typed values look alike. Most settings live only in the cells, and
 * saving finds a list's key again from its label; the four time columns also keep a working value
 * in m_values, and that is what gets saved. The LED and alert modes are recognised by comparing
 * cell text with m_words, so those words must equal the labels of the lists in use.
 */
#include "signalling/sdl1200/Sdl1200SysGridState.h"

#include "data/fields/signalling/Sdl1200Fields.h"
#include "platform/sys/core/TextUtil.h"
#include "share/language/Translation.h"
#include "signalling/sdl1200/Sdl1200SysOptionTables.h"
#include "ui/edits/HEditBase.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using Getter = std::uint32_t (*)(const RadioDataImage*, int);
using Setter = int (*)(RadioDataImage*, int, std::uint32_t);

// A column and the record field behind it.
struct ColumnField {
    int column;
    Getter get;
    Setter set;
};

// Check cells over flags stored inverted: the bit set means the function
// is off and the cell clear. Stun/Revive is read from bit 19 and written to
// bits 19 and 20; the Call Alert high bit (column 20) is written before
// Call Alert Decode (column 21), which then decides it.
constexpr ColumnField kOffFlags[] = {
    {5, GetSdl1200SysByte4Bit4, SetSdl1200SysByte4Bit4},
    {6, GetSdl1200SysByte4Bit5, SetSdl1200SysByte4Bit5},
    {7, GetSdl1200SysByte4Bit6, SetSdl1200SysByte4Bit6},
    {kSysStunReviveMenuColumn, GetSdl1200SysByte6Bit3, SetSdl1200SysRemoteMonitorEmg},
    {9, GetSdl1200SysByte4Bit7, SetSdl1200SysByte4Bit7},
    {10, GetSdl1200SysByte5Bit0, SetSdl1200SysByte5Bit0},
    {11, GetSdl1200SysByte5Bit1, SetSdl1200SysByte5Bit1},
    {12, GetSdl1200SysByte5Bit2, SetSdl1200SysByte5Bit2},
    {13, GetSdl1200SysByte5Bit3, SetSdl1200SysByte5Bit3},
    {15, GetSdl1200SysByte5Bit4, SetSdl1200SysByte5Bit4},
    {16, GetSdl1200SysByte5Bit5, SetSdl1200SysByte5Bit5},
    {17, GetSdl1200SysByte5Bit6, SetSdl1200SysByte5Bit6},
    {18, GetSdl1200SysByte5Bit7, SetSdl1200SysByte5Bit7},
    {19, GetSdl1200SysByte6Bit0, SetSdl1200SysByte6Bit0},
    {kSysCallAlertHighColumn, GetSdl1200SysByte6Bit1, SetSdl1200SysByte6Bit1},
    {kSysTransLedColumn, GetSdl1200SysByte6Bit6, SetSdl1200SysByte6Bit6},
    {kSysComplementColumn, GetSdl1200SysByte6Bit5, SetSdl1200SysByte6Bit5},
    {kSysAutoResetBeepColumn, GetSdl1200SysAutoResetBeep, SetSdl1200SysAutoResetBeep},
};

// List cells over fields that store the key of their label as it is (the
// setters turn a key out of range into the field's default).
constexpr ColumnField kListFields[] = {
    {kSysAniTransColumn, GetSdl1200SysByte4Bits0to1, SetSdl1200SysByte4Bits0to1},
    {kSysPttSideToneColumn, GetSdl1200SysByte4Bits2to3, SetSdl1200SysByte4Bits2to3},
    {kSysReleaseAniColumn, GetSdl1200SysByte20, SetSdl1200SysByte20},
    {kSysAlertModeColumn, GetSdl1200SysAlertMode, SetSdl1200SysAlertMode},
    {kSysBeepToneColumn, GetSdl1200SysByte11, SetSdl1200SysByte11},
    {kSysAlertBeepLevelColumn, GetSdl1200SysAlertBeepLevel, SetSdl1200SysAlertBeepLevel},
    {kSysPreambleColumn, GetSdl1200SysPreambleBitSync, SetSdl1200SysPreambleBitSync},
    {kSysClearToTransColumn, GetSdl1200SysClearToTranspond, SetSdl1200SysClearToTranspond},
};

// The time columns, in the order of their working values.
constexpr ColumnField kTimeFields[] = {
    {kSysAutoResetTimeColumn, GetSdl1200SysByte12, SetSdl1200SysByte12},
    {kSysTranspondDelayColumn, GetSdl1200SysByte23, SetSdl1200SysByte23},
    {kSysLeadInDelayColumn, GetSdl1200SysByte16, SetSdl1200SysByte16},
    {kSysAckDecTimeColumn, GetSdl1200SysByte17, SetSdl1200SysByte17},
};

// Stands in for a stored LED colour above 7, so that FormatOptionCell handles it as a key without
// a label.
constexpr std::uint32_t kNoLabel = 255;
constexpr std::uint32_t kErasedByte = 0xFF;
// The working value of a time cell over an erased byte.
constexpr int kErasedValue = -1;
// The largest colour FillLedColour passes on as it is.
constexpr std::uint32_t kLedColourMax = 7;
constexpr int kByteMax = 255;
// Far above any time a byte holds; keeps a long typed number a number.
constexpr double kTenthsCeiling = 1e6;

// The position in kTimeFields is also the first index of m_values, so reordering that table moves
// the working values with it. A column that holds no time gives -1.
int TimeIndex(int column) {
    for (std::size_t i = 0; i < std::size(kTimeFields); ++i)
        if (kTimeFields[i].column == column)
            return static_cast<int>(i);
    return -1;
}

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The text as a number of tenths, commas read as points, cut towards zero;
// 0 for a text that is no number.
long long ReadTenths(std::string text) {
    // "1,5" becomes "1.5" and then 15 tenths; "2.34" gives 23.
    std::replace(text.begin(), text.end(), ',', '.');
    double x = 0;
    // Written as !(x > 0) so that a NaN is refused along with zero and negative numbers.
    if (!ParseWholeDouble(text, &x) || !(x > 0))
        return 0;
    // The ceiling is applied before the conversion, because converting a double too large for long
    // long is undefined. The callers cut the result further, to what a byte holds.
    return static_cast<long long>(std::trunc(std::min(x * 10.0, kTenthsCeiling)));
}

// The text as a decimal whole number; 0 for a text that is no number.
long long ReadWhole(const std::string& text) {
    long long value = 0;
    return ParseWholeLong(text, 10, &value) ? value : 0;
}

// The last count characters of the text after count zeros.
std::string PadWithZeros(const std::string& text, std::size_t count) {
    // With count 4, "12" becomes "000012" and then "0012", while "12345" loses its front and
    // becomes "2345". An empty text gives all zeros.
    const std::string padded = std::string(count, '0') + text;
    return padded.substr(padded.size() - count);
}

} // namespace

Sdl1200SysGridState::Sdl1200SysGridState(GridCellModel& cells) : Sdl1200SysGridState(cells, Words{}) {}

// The cells are held by reference and must outlive this object; the words are its own copy, so a
// later change of language does not reach them.
Sdl1200SysGridState::Sdl1200SysGridState(GridCellModel& cells, Words words)
    : m_cells(cells), m_words(std::move(words)) {}

// Reads the labels out of the shared lists, so it has to run after those lists are translated;
// otherwise the comparisons with m_words miss. The "no LED" label is expected in row 0 of the LED
// mode list and "Repeat" in row 3 of the alert mode list, and a reordered list needs a change
// here.
Sdl1200SysGridState::Words Sdl1200SysGridState::TranslatedWords() {
    constexpr int kRepeatRow = 3;
    return {GetCommonWordText("Disable"), GetCommonWordText("sec"), GetCommonWordText("msec"),
            Sdl1200LedModeOptions()[0].label, Sdl1200AlertModeOptions()[kRepeatRow].label};
}

// Row 3 is system 0 and row 18 is system 15. The header rows, the number column 0 and anything
// beyond the grid give -1.
int Sdl1200SysGridState::GridCellToSystem(long row, long column) {
    if (row < kSdl1200SysHeaderRows || row >= kSdl1200SysHeaderRows + kSdl1200SysGridSystems || column < 1 ||
        column >= kSdl1200SysColumns)
        return -1;
    return static_cast<int>(row - kSdl1200SysHeaderRows);
}

std::string Sdl1200SysGridState::Text(int column, int system) const {
    return m_cells.Text(GridRow(system), column);
}

void Sdl1200SysGridState::SetText(int column, int system, const std::string& text) {
    m_cells.SetText(GridRow(system), column, text);
}

// Sending the system through GridRow and back checks its range: system -1 lands on header row 2
// and is refused.
bool Sdl1200SysGridState::IsCellEditable(int column, int system) const {
    if (GridCellToSystem(GridRow(system), column) < 0 || !m_cells.IsEnabled(GridRow(system), column))
        return false;
    // A dash cell stays enabled in the model, so its text is the only sign that it does not apply.
    if (column == kSysLedColourColumn || column == kSysAlertRepeatColumn)
        return Text(column, system) != kDashText;
    return true;
}

// For time columns and systems 0 to 15 only, as the indexes are used unchecked; WorkingValue is
// the reading form that answers 0 for anything else.
int& Sdl1200SysGridState::Value(int column, int system) {
    return m_values[static_cast<std::size_t>(TimeIndex(column))][static_cast<std::size_t>(system)];
}

int Sdl1200SysGridState::WorkingValue(int column, int system) const {
    const int index = TimeIndex(column);
    if (index < 0 || system < 0 || system >= kSdl1200SysGridSystems)
        return 0;
    return m_values[static_cast<std::size_t>(index)][static_cast<std::size_t>(system)];
}

// ---- filling -----------------------------------------------------------------------

void Sdl1200SysGridState::LoadGrid(const RadioDataImage* image) {
    // The fill itself enables only the LED colour and repeat time cells, so the others are enabled
    // here first.
    for (int system = 0; system < kSdl1200SysGridSystems; ++system)
        for (int column = 1; column < kSdl1200SysColumns; ++column)
            m_cells.SetEnabled(GridRow(system), column, true);
    FillGrid(image);
    // Blanking has to wait until the fill is over, because the dependent cells are decided from
    // the mode texts. The empty text then finds no key in SaveSystem, which leaves the stored list
    // value alone. After FillGrid alone the first label would still stand there and be saved in
    // its place.
    for (const auto& [row, column] : m_invalidCells)
        m_cells.SetText(row, column, "");
}

void Sdl1200SysGridState::FillGrid(const RadioDataImage* image) {
    // The list describes the latest fill only; without this, cells from an earlier image would be
    // blanked as well.
    m_invalidCells.clear();
    for (int system = 0; system < kSdl1200SysGridSystems; ++system)
        FillSystem(image, system);
    // Needs the LED mode texts that FillSystem has just written.
    for (int system = 0; system < kSdl1200SysGridSystems; ++system)
        FillLedColour(image, system);
    for (int system = 0; system < kSdl1200SysGridSystems; ++system)
        if (Text(kSysAlertModeColumn, system) != m_words.repeat)
            SetDashCell(kSysAlertRepeatColumn, system);
}

// A stored key the column's list has no label for shows the list's first
// label until the fill is over, then nothing.
void Sdl1200SysGridState::FormatOptionCell(int system, int column, int key) {
    // The column must have a value list, since its first row is read without a null check.
    const OptionItem* options = Sdl1200SysColumnOptions(column);
    std::string label = GetOptionLabelOrEmpty(options, key);
    if (label.empty()) {
        // The placeholder keeps the mode comparisons working. An unknown LED mode, for example,
        // shows the first label, which is the "no LED" text, so its colour cell gets a dash.
        label = options[0].label;
        m_invalidCells.emplace_back(GridRow(system), column);
    }
    SetText(column, system, label);
}

// Order matters within a row: the list fields come before the repeat time, which looks at the
// alert mode text, and the plain time numbers come before their normalising.
void Sdl1200SysGridState::FillSystem(const RadioDataImage* image, int system) {
    const long row = GridRow(system);
    // Written without padding and completed by the normaliser: a stored 0x12 gives "12" and then
    // "0012".
    SetText(kSysPriIdColumn, system, FormatString("%x", GetSdl1200SysWord0(image, system)));
    NormalizePriIdCell(system);
    SetText(kSysGrpIdColumn, system, FormatString("%x", GetSdl1200SysGrpId(image, system)));
    NormalizeGrpIdCell(system);
    for (const ColumnField& field : kListFields)
        FormatOptionCell(system, field.column, static_cast<int>(field.get(image, system)));
    for (const ColumnField& flag : kOffFlags)
        m_cells.SetChecked(row, flag.column, flag.get(image, system) == 0);
    // Duty is stored the straight way round, bit set for a checked cell, and so stays out of
    // kOffFlags.
    m_cells.SetChecked(row, kSysDutyColumn, GetSdl1200SysByte7Bit2(image, system) != 0);
    // The functions with Record in their name are passed system + 1, the plain field functions the
    // system from 0.
    FormatOptionCell(system, kSysCallAlertDecodeColumn,
                     static_cast<int>(GetSdl1200RecordCallAlertDecode(image, system + 1)));

    // A lit LED without a colour is no LED.
    const std::uint32_t mode = GetSdl1200SysByte8(image, system);
    // The mode cell gets the "no LED" text although a mode is stored. FillLedColour then puts a
    // dash in the colour cell, and a save stores the key of the label shown.
    if (mode != 0 && GetSdl1200RecordLedColour(image, system + 1) == 0)
        SetText(kSysLedModeColumn, system, m_words.noLed);
    else
        FormatOptionCell(system, kSysLedModeColumn, static_cast<int>(mode));

    if (Text(kSysAlertModeColumn, system) == m_words.repeat) {
        m_cells.SetEnabled(row, kSysAlertRepeatColumn, true);
        FormatOptionCell(system, kSysAlertRepeatColumn, static_cast<int>(GetSdl1200SysByte10(image, system)));
    } else {
        SetDashCell(kSysAlertRepeatColumn, system);
    }

    // Bare numbers without a unit, because the normalisers read them back as if typed. A stored 3
    // becomes "1.5", is read as 15 tenths, gives the working value 3 again and ends as "1.5 sec".
    // A stored lead-in of 0 comes out as 10 msec, its lowest step.
    SetText(kSysAutoResetTimeColumn, system, FormatString("%.1f", GetSdl1200SysByte12(image, system) * 0.5));
    SetText(kSysTranspondDelayColumn, system, FormatString("%u", GetSdl1200SysByte23(image, system) * 10));
    SetText(kSysLeadInDelayColumn, system, FormatString("%u", GetSdl1200SysByte16(image, system) * 10));
    SetText(kSysAckDecTimeColumn, system, FormatString("%.1f", GetSdl1200SysByte17(image, system) / 10.0));
    for (const ColumnField& field : kTimeFields)
        NormalizeNumberCell(field.column, system);
    // An erased time is none anyone chose: blank, and left erased at OK.
    for (const ColumnField& field : kTimeFields)
        if (field.get(image, system) == kErasedByte) {
            // Has to follow the normalising, which has just set the working value to 255 and
            // written a time for it; both are replaced here.
            SetText(field.column, system, "");
            Value(field.column, system) = kErasedValue;
        }
}

// Takes the colour from the image, unlike RefreshLedColourCell, which has only the cell to go by
// after an edit.
void Sdl1200SysGridState::FillLedColour(const RadioDataImage* image, int system) {
    if (Text(kSysLedModeColumn, system) == m_words.noLed) {
        SetDashCell(kSysLedColourColumn, system);
        return;
    }
    m_cells.SetEnabled(GridRow(system), kSysLedColourColumn, true);
    std::uint32_t colour = GetSdl1200RecordLedColour(image, system + 1);
    if (colour > kLedColourMax)
        colour = kNoLabel;
    FormatOptionCell(system, kSysLedColourColumn, static_cast<int>(colour));
}

// Changes the text only and leaves the cell's enabled state as it was.
void Sdl1200SysGridState::SetDashCell(int column, int system) {
    SetText(column, system, kDashText);
}

// ---- saving ------------------------------------------------------------------------

void Sdl1200SysGridState::SaveGrid(RadioDataImage* image) const {
    // Writes into the image given, system by system; fields a cell has no usable value for keep
    // what that image already holds.
    for (int system = 0; system < kSdl1200SysGridSystems; ++system)
        SaveSystem(image, system);
}

// Negative when the cell's text is not a label of the list, as with a blanked or dash cell; the
// callers take that as "do not store".
int Sdl1200SysGridState::OptionKey(int column, int system) const {
    return FindOptionKeyByLabel(Sdl1200SysColumnOptions(column), Text(column, system));
}

void Sdl1200SysGridState::SaveSystem(RadioDataImage* image, int system) const {
    const long row = GridRow(system);
    long long id = 0;
    const std::string priId = Text(kSysPriIdColumn, system);
    // An empty cell does not parse, so the stored ID stays. A value beyond 16 bits is stored as 0
    // here but held at 0xFFFF for the group ID below; normalised cells, at most four digits long,
    // reach neither limit.
    if (ParseWholeLong(priId, 16, &id))
        SetSdl1200SysWord0(image, system, id > 0xFFFF ? 0 : static_cast<std::uint32_t>(id));
    if (ParseWholeLong(Text(kSysGrpIdColumn, system), 16, &id))
        SetSdl1200SysGrpId(image, system, static_cast<std::uint32_t>(std::min(id, 0xFFFFLL)));
    for (const ColumnField& flag : kOffFlags)
        flag.set(image, system, m_cells.IsChecked(row, flag.column) ? 0 : 1);
    SetSdl1200SysByte7Bit2(image, system, m_cells.IsChecked(row, kSysDutyColumn) ? 1 : 0);
    // Kept after the flags loop, which writes the Call Alert high bit from its hidden cell; in the
    // other order that cell would override the choice made here.
    const int callAlert = OptionKey(kSysCallAlertDecodeColumn, system);
    if (callAlert >= 0)
        SetSdl1200RecordCallAlertDecode(image, system + 1, callAlert);
    for (const ColumnField& field : kListFields) {
        const int key = OptionKey(field.column, system);
        if (key >= 0)
            field.set(image, system, static_cast<std::uint32_t>(key));
    }

    const int mode = OptionKey(kSysLedModeColumn, system);
    if (mode >= 0)
        SetSdl1200SysByte8(image, system, static_cast<std::uint32_t>(mode));
    // With no LED the colour cell holds a dash and the stored colour is left untouched.
    if (Text(kSysLedModeColumn, system) != m_words.noLed) {
        // The colour list's keys are the stored colours 1-7.
        const int colour = OptionKey(kSysLedColourColumn, system);
        if (colour >= 0)
            SetSdl1200RecordLedColour(image, system + 1, static_cast<std::uint8_t>(colour));
    }
    if (Text(kSysAlertModeColumn, system) == m_words.repeat) {
        const int repeat = OptionKey(kSysAlertRepeatColumn, system);
        if (repeat >= 0)
            SetSdl1200SysByte10(image, system, static_cast<std::uint32_t>(repeat));
    } else {
        // In the other alert modes the repeat time is written as 0 and not kept, so a stored time
        // is gone once the system is saved under such a mode.
        SetSdl1200SysByte10(image, system, 0);
    }
    // An erased time that nobody edited still has the working value -1 and is skipped, so its byte
    // stays 0xFF.
    for (const ColumnField& field : kTimeFields)
        if (WorkingValue(field.column, system) != kErasedValue)
            field.set(image, system, static_cast<std::uint32_t>(WorkingValue(field.column, system)));
}

// ---- cell rules ----------------------------------------------------------------------

std::string Sdl1200SysGridState::FilterText(int column, const std::string& text) {
    std::string kept;
    for (char c : text) {
        const int taken = FilterSdl1200SysChar(column, static_cast<unsigned char>(c));
        // Stops at the first refused character instead of skipping it: "1A-2B" in an ID cell gives
        // "1A", not "1A2B".
        if (taken == 0)
            break;
        kept += static_cast<char>(taken);
    }
    return kept;
}

// An ID with an F digit, or none at all, shows empty and is kept as stored;
// a first E becomes D.
void Sdl1200SysGridState::NormalizePriIdCell(int system) {
    std::string text = Upper(Text(kSysPriIdColumn, system));
    if (text.find('F') != std::string::npos) {
        text.clear();
    } else {
        // Padding comes before the test of the first digit, so "e12" becomes "0E12" and keeps its
        // E, while "e123" becomes "D123". A lone "0" grows to "0000" and is cleared.
        text = PadWithZeros(text, 4);
        if (text == "0000")
            text.clear();
        else if (text[0] == 'E')
            text[0] = 'D';
    }
    SetText(kSysPriIdColumn, system, text);
}

// Three digits, and unlike the other ID an all-zero one stays visible: "5" gives "005", and an
// emptied cell gives "000", which is saved as 0. Only an F digit blanks the cell and so keeps the
// stored value.
void Sdl1200SysGridState::NormalizeGrpIdCell(int system) {
    const std::string text = Upper(Text(kSysGrpIdColumn, system));
    SetText(kSysGrpIdColumn, system, text.find('F') != std::string::npos ? "" : PadWithZeros(text, 3));
}

// Sets text and working value together, since the save reads only the value: "Disable" is stored
// as 0, and a stored 0 comes back as "Disable" for the three times that allow it.
void Sdl1200SysGridState::ShowDisable(int column, int system) {
    SetText(column, system, m_words.disable);
    Value(column, system) = 0;
}

// Other columns fall through without effect, which CellEdited relies on when it sends the
// remaining columns here.
void Sdl1200SysGridState::NormalizeNumberCell(int column, int system) {
    switch (column) {
    case kSysAutoResetTimeColumn:
        NormalizeAutoResetTime(system);
        break;
    case kSysTranspondDelayColumn:
        NormalizeTranspondDelay(system, false);
        break;
    case kSysLeadInDelayColumn:
        NormalizeTranspondDelay(system, true);
        break;
    case kSysAckDecTimeColumn:
        NormalizeAckDecTime(system);
        break;
    default:
        break;
    }
}

// Steps of 0.5 s, rounded down.
void Sdl1200SysGridState::NormalizeAutoResetTime(int system) {
    // Five tenths make one step: "1.7" is 17 tenths, 3 steps, and shows as 1.5 sec. "0.4" is no
    // full step and becomes "Disable"; "200" would be 400 steps and is held at 255, shown as 127.5
    // sec.
    const long long steps = ReadTenths(Text(kSysAutoResetTimeColumn, system)) / 5;
    if (steps <= 0) {
        ShowDisable(kSysAutoResetTimeColumn, system);
        return;
    }
    const int value = static_cast<int>(std::min<long long>(steps, kByteMax));
    Value(kSysAutoResetTimeColumn, system) = value;
    SetText(kSysAutoResetTimeColumn, system, FormatString("%.1f ", value * 0.5) + m_words.sec);
}

// Steps of 10 ms, rounded down; the lead-in delay is at least one step.
void Sdl1200SysGridState::NormalizeTranspondDelay(int system, bool leadIn) {
    const int column = leadIn ? kSysLeadInDelayColumn : kSysTranspondDelayColumn;
    // "127" gives 12 steps and shows as 120 msec; "9999" is held at 255 steps, 2550 msec. "5"
    // gives no full step, which disables the transpond delay but sets the lead-in to 10 msec.
    long long steps = ReadWhole(Text(column, system)) / 10;
    if (steps <= 0 && !leadIn) {
        ShowDisable(column, system);
        return;
    }
    steps = std::clamp<long long>(steps, 1, kByteMax);
    Value(column, system) = static_cast<int>(steps);
    SetText(column, system, FormatString("%lld ", steps * 10) + m_words.msec);
}

// Steps of 0.1 s, rounded down.
void Sdl1200SysGridState::NormalizeAckDecTime(int system) {
    // A tenth is the stored unit, so no division is needed: "2,34" gives 23 and shows as 2.3 sec,
    // and "30" is held at 255, shown as 25.5 sec.
    const long long tenths = ReadTenths(Text(kSysAckDecTimeColumn, system));
    if (tenths <= 0) {
        ShowDisable(kSysAckDecTimeColumn, system);
        return;
    }
    const int value = static_cast<int>(std::min<long long>(tenths, kByteMax));
    Value(kSysAckDecTimeColumn, system) = value;
    SetText(kSysAckDecTimeColumn, system, FormatString("%.1f ", value / 10.0) + m_words.sec);
}

// The unit is left off because the normaliser expects a bare number once the edit ends. "Disable"
// turns into "0.0" or "0", which normalises back to "Disable" if left unchanged.
void Sdl1200SysGridState::PrepareNumberEdit(int column, int system) {
    const int value = WorkingValue(column, system);
    switch (column) {
    case kSysAutoResetTimeColumn:
        SetText(column, system, FormatString("%.1f", value * 0.5));
        break;
    case kSysTranspondDelayColumn:
    case kSysLeadInDelayColumn:
        SetText(column, system, FormatString("%d", value * 10));
        break;
    case kSysAckDecTimeColumn:
        SetText(column, system, FormatString("%.1f", value / 10.0));
        break;
    default:
        break;
    }
}

// To be called after a change of the LED mode text. Switching to "no LED" overwrites the colour in
// the cell, so switching back offers the list's first colour, not the earlier one.
void Sdl1200SysGridState::RefreshLedColourCell(int system) {
    if (Text(kSysLedModeColumn, system) == m_words.noLed) {
        SetDashCell(kSysLedColourColumn, system);
        return;
    }
    m_cells.SetEnabled(GridRow(system), kSysLedColourColumn, true);
    // Only a dash is replaced; a colour already chosen survives a change from one lit mode to
    // another.
    if (Text(kSysLedColourColumn, system) == kDashText)
        SetText(kSysLedColourColumn, system, Sdl1200LedColourOptions()[0].label);
}

// The same pattern for the alert mode: leaving "Repeat" drops the chosen time from the cell, and
// returning to it starts from the first label of the list.
void Sdl1200SysGridState::RefreshRepeatTimeCell(int system) {
    if (Text(kSysAlertModeColumn, system) != m_words.repeat) {
        SetDashCell(kSysAlertRepeatColumn, system);
        return;
    }
    m_cells.SetEnabled(GridRow(system), kSysAlertRepeatColumn, true);
    if (Text(kSysAlertRepeatColumn, system) == kDashText)
        SetText(kSysAlertRepeatColumn, system, Sdl1200AlertRepeatOptions()[0].label);
}

// Only the cell changes; the record's bit, inverted for most columns, is written by SaveSystem.
void Sdl1200SysGridState::ToggleCheckCell(int column, int system) {
    const long row = GridRow(system);
    m_cells.SetChecked(row, column, !m_cells.IsChecked(row, column));
}

// The label after the cell's; the first after the last, or after a text
// that is no label.
void Sdl1200SysGridState::SelectNextOption(int column, int system) {
    const OptionItem* options = Sdl1200SysColumnOptions(column);
    if (!options)
        return;
    const int at = FindOptionRowByLabel(options, Text(column, system));
    // The row after the last label carries kOptionEnd as its key, so reading one row past a found
    // label stays inside the table. A cell blanked by LoadGrid finds no row and starts at the
    // first label.
    const int next = at < 0 || options[at + 1].key == kOptionEnd ? 0 : at + 1;
    SetText(column, system, options[next].label);
    // The two mode columns decide whether a neighbouring cell applies, so that cell is brought
    // into line at once.
    if (column == kSysLedModeColumn)
        RefreshLedColourCell(system);
    else if (column == kSysAlertModeColumn)
        RefreshRepeatTimeCell(system);
}

// Works on the text already in the cell, so the new text must be set first. A cell that is not
// editable keeps its text without being normalised.
void Sdl1200SysGridState::CellEdited(int column, int system) {
    if (!IsCellEditable(column, system))
        return;
    switch (column) {
    case kSysPriIdColumn:
        // Filtering before padding matters: "12G4" is cut to "12" and then padded to "0012". An F
        // is cut off here too, so the F test in the normaliser does not see one typed by the user.
        SetText(column, system, FilterText(column, Text(column, system)));
        NormalizePriIdCell(system);
        break;
    case kSysGrpIdColumn:
        SetText(column, system, FilterText(column, Text(column, system)));
        NormalizeGrpIdCell(system);
        break;
    case kSysLedModeColumn:
        RefreshLedColourCell(system);
        break;
    case kSysAlertModeColumn:
        RefreshRepeatTimeCell(system);
        break;
    default:
        // Times arrive unfiltered: a text that is no number counts as 0 and gives "Disable", or 10
        // msec for the lead-in.
        NormalizeNumberCell(column, system);
        break;
    }
}
