/*
 * Shows the emergency records as grid rows, with "Current" as record 0, and writes edited cells
 * back to the image. GetCellValue turns stored bytes into the value shown, FormatCell turns that
 * into text, and StoreCell goes the other way by matching text against the column's options.
 * FillRow uses the first two and locks cells whose conditions are not met. On OK, the parent
 * dialog first calls StoreDigitalChannelModes, then Validate, which stores the cells and checks
 * the selected channels. Editing and printing are handed to m_editor and m_print.
 */
#include "settings/emergency/CEmergencyGridDlg.h"

#include "data/fields/DirectField.h"
#include "data/fields/ErasedFieldValue.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/fields/settings/RecordAreaFields.h"
#include "data/groups/ZoneQueries.h"
#include "data/image/TagNames.h"
#include "data/image/TagText.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/menus/Accelerators.h"
#include "platform/win/messages/Keyboard.h"
#include "settings/emergency/EmergencyGridEditor.h"
#include "settings/emergency/EmergencyGridPrint.h"
#include "settings/emergency/EmergencyOptionTables.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/grid/GridCellState.h"
#include "ui/grid/GridPictures.h"
#include "ui/grid/GridScreenCommands.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/TranslatedMessageBox.h"
#include "ui/language/WindowTranslation.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/print/PrintHost.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace {

// Ctrl+C, Ctrl+Insert (Copy) and Ctrl+V, Shift+Insert (Paste) in the grid.
constexpr UINT kAccelerators = 162;
// These numbers select what SetCell changes; the group from kFontSizeProperty on is for
// SetProperty.
constexpr long kCellPicture = 3;
constexpr long kCellPictureAlignment = 4;
constexpr long kCellBackColor = 6;
constexpr long kCellForeColor = 7;
constexpr long kCenterCenter = 4;
constexpr long kMergeFixedOnly = 5;

constexpr int kFontSizeProperty = 2;
constexpr int kMergeCellsProperty = 62;
constexpr int kProperty65 = 65; // kept by the grid control, no visible effect here
constexpr int kColAlignmentProperty = 119;
constexpr int kMergeRowProperty = 122;
constexpr int kMergeColProperty = 123;
constexpr int kFixedAlignmentProperty = 138;
constexpr int kRowHeightMinProperty = 173;
constexpr long kRowHeightMin = 300;

// Added to the column number to form a translation key, so column 5 uses 3306.
constexpr int kOptionKeyBase = 3301;
// Stored as the channel position when none is chosen; the cell then reads "No CH".
constexpr int kNoChannelPosition = 0xFFFF;
// A stored tag number above this means that the system has no tag slot yet.
constexpr int kLastTagNumber = kCustomTagCount - 1;
// A system's own tag slot is the base plus its record number: record 4 gets 1907 for its emergency
// tag and 1940 for its RX tag.
constexpr int kEmergencyTagBase = 1903;
constexpr int kRxTagBase = 1936;
constexpr int kTagWidth = 8;
constexpr int kSelectChannelMode = 3;
// A value for display and choice, not one that is written to the mode. "OFF" is stored as mode
// kLedOffMode with colour 0, and GetCellValue turns that pair back into 255.
constexpr int kLedOff = 255;
constexpr int kLedOffMode = 1;
constexpr int kLedYellow = 3;
constexpr int kMaxContact = 128;
// Red sits in the lowest byte, so these read as blue, green, red from left to right.
constexpr GridColor kRed = 0x0000FF;
constexpr GridColor kBlack = 0x000000;
constexpr GridColor kSelectedRowColor = 0xFFFFE0;

GridVariant N(long value) {
    return GridVariant(value);
}

// Builds a set of columns as bits: columns 3 and 4 give 0x18. A column number must be below 64 to
// fit.
constexpr std::uint64_t Columns(std::initializer_list<int> columns) {
    std::uint64_t mask = 0;
    for (const int column : columns)
        mask |= std::uint64_t{1} << column;
    return mask;
}

// Both ends belong to the range, so 13 to 20 sets eight bits.
constexpr std::uint64_t ColumnRange(int first, int last) {
    std::uint64_t mask = 0;
    for (int column = first; column <= last; ++column)
        mask |= std::uint64_t{1} << column;
    return mask;
}

// The conditions that make a cell available; a column must meet all of its own.
enum class Condition {
    ChannelSelected,   // the record's EMG CH is not "CUR"
    DisplayOnProduct2, // product type 2 only with a display
    DisplayOnProduct0, // product type 0 only with a display
    NoSurveillance,    // the record's surveillance mode is off
    AnalogSystem,      // "Current", or an analog system
    DigitalSystem,     // a digital system other than "Current"
};
struct AvailabilityRule {
    Condition condition;
    std::uint64_t columns;
};
// A column may stand in several rows. Column 8, for instance, needs the display condition of both
// product types as well as a digital system.
constexpr AvailabilityRule kAvailability[] = {
    {Condition::ChannelSelected, Columns({3, 4})},
    {Condition::DisplayOnProduct2, Columns({6, 7, 8, 17, 18, 26})},
    {Condition::DisplayOnProduct0, Columns({7, 8, 26})},
    {Condition::NoSurveillance, Columns({17, 18, 19, 20})},
    {Condition::AnalogSystem, ColumnRange(13, 20)},
    {Condition::DigitalSystem, Columns({8}) | ColumnRange(21, 36)},
};

// The restriction code of each column, the same for every radio variant
// and service level: 3 always hides, 5 hides without a display.
constexpr std::uint64_t kAlwaysHidden = Columns({3, 11, 26});
constexpr std::uint64_t kHiddenWithoutDisplay = Columns({6, 7, 8, 17, 18});
constexpr std::uint64_t kShownWithDisplayOnly = ColumnRange(26, 29) | ColumnRange(31, 35);

bool Has(std::uint64_t mask, int column) {
    return (mask >> column & 1) != 0;
}

// The codes feed IsColumnVisible, which decides about whole columns; kAvailability decides about
// single cells in the columns that remain.
int ColumnCode(int column) {
    if (Has(kAlwaysHidden, column))
        return 3;
    return Has(kHiddenWithoutDisplay, column) ? 5 : 0;
}

bool IsPlayColumn(int column) {
    return column == kEmgAlertPlayColumn || column == kEmgRxAlertPlayColumn;
}

bool IsLedModeColumn(int column) {
    return column == kEmgLedModeColumn || column == kEmgRxLedModeColumn;
}

bool IsLedColorColumn(int column) {
    return column == kEmgLedColorColumn || column == kEmgRxLedColorColumn;
}

// The emergency and RX LEDs have separate tables, since each is translated under its own column's
// key.
const OptionItem* NoColorTable(int colorColumn) {
    return (colorColumn == kEmgLedColorColumn ? EmergencyLedNoColorTable() : EmergencyRxLedNoColorTable())
        .data();
}

const GridColumnDesc& Desc(int column) {
    return EmergencyGridColumns()[column];
}

// The column must have a binding, for the result is used unchecked. GetCellValue turns the play
// columns away before it gets here.
std::uint32_t Stored(int column, const RadioDataImage* image, int record) {
    return FindEmgColumnBinding(column)->get(image, record);
}

// Does nothing for a column without a binding or without a setter, so callers need not test for
// read-only columns.
void Store(int column, RadioDataImage* image, int record, int value) {
    if (const EmgColumnBinding* binding = FindEmgColumnBinding(column); binding && binding->set)
        binding->set(image, record, static_cast<std::uint32_t>(value));
}

// 0 is analog and 1 is digital. A record with another value, apart from "Current", meets neither
// system condition.
int SystemType(const RadioDataImage* image, int record) {
    return static_cast<int>(GetEmergencyByte40(image, record));
}

// Cells are recognised by this text when they are stored and coloured, so writing, storing and
// colouring must all use the same translated word.
std::string NoChannelText() {
    return GetCommonWordText("No CH");
}

} // namespace

CEmergencyGridDlg::CEmergencyGridDlg(RadioDataImage* image, CWnd* parent)
    : CDialog(IDD, parent), ClassHtmlCache<CEmergencyGridDlg>(IDD, nullptr), m_image(image),
      m_parameter(EmgDlgParameter::FromImage(image)), m_editor(std::make_unique<EmergencyGridEditor>(*this)),
      m_print(std::make_unique<EmergencyGridPrint>(*this)) {
    ON_WM_SIZE(&CEmergencyGridDlg::OnSize);
    ON_WM_DESTROY(&CEmergencyGridDlg::OnDestroy);
    ON_EVENT(kGridId, kGridEventSelChange, &CEmergencyGridDlg::OnCellEntered);
    ON_EVENT(kGridId, kGridEventBeforeEdit, &CEmergencyGridDlg::OnEditStarting);
    ON_EVENT(kGridId, kGridEventStartEdit, &CEmergencyGridDlg::OnEditSetup);
    ON_EVENT(kGridId, kGridEventAfterEdit, &CEmergencyGridDlg::OnAfterEdit);
    ON_EVENT(kGridId, kGridEventKeyPressEdit, &CEmergencyGridDlg::OnEditKeyPress);
    ON_COMMAND(ID_EDIT_COPY, &CEmergencyGridDlg::OnEditCopy);
    ON_COMMAND(ID_EDIT_PASTE, &CEmergencyGridDlg::OnEditPaste);
    ON_COMMAND(kAutoGridWidthCommand, &CEmergencyGridDlg::OnAutoGridWidth);
    ON_WM_CONTEXTMENU(&CEmergencyGridDlg::OnContextMenu);
    ON_WM_INITMENU(&CEmergencyGridDlg::OnInitMenu);
    ON_WM_HELPINFO(&CEmergencyGridDlg::OnHelpInfo);
}

// Defined here, where the editor and print classes are complete types, as the pointers that own
// them require.
CEmergencyGridDlg::~CEmergencyGridDlg() = default;

BOOL CEmergencyGridDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_accelerators = LoadAccelerators(kAccelerators);
    // The controls must be attached before FillGrid, which works through them from its first
    // steps.
    m_grid.SubclassDlgItem(kGridId, this);
    m_group.SubclassDlgItem(kGroupComboId, this);
    m_channel.SubclassDlgItem(kChannelComboId, this);
    FillGrid();
    // These two rectangles are the reference from which LayoutGrid works out each later size, so
    // they are taken before the first layout.
    GetWindowRect(&m_layoutRect);
    m_grid.GetWindowRect(&m_gridRect);
    ScreenToClient(&m_gridRect);
    LayoutGrid();
    return TRUE;
}

// ---- building the grid -------------------------------------------------------

void CEmergencyGridDlg::FillGrid() {
    // Read again here, so a refill follows the image as it is now and not as it was when the
    // dialog was constructed.
    m_parameter = EmgDlgParameter::FromImage(m_image);
    // The option tables are filled before they are translated, and both happen before a cell is
    // formatted from them.
    FillEmergencyRunTimeTables(m_parameter.noDisplay);
    m_grid.SetProperty(kFontSizeProperty, GridVariant(8.25f * GetFontSizeRate()));
    SetUpHeader();
    InitDialogControls(this, 0, IDD);
    TranslateColumnTables();
    m_group.Attach(EmergencyGroupNumberTable(), EmergencyChannelNumberTable(), m_image);
    SetUpColumns();
    // The cell state object is global, so it has to be pointed at this grid before FillRow locks
    // cells or writes text through it.
    g_EmergencyGridCellState.Attach(&m_grid);

    m_grid.SetRedraw(false);
    HideColumns();
    for (int record = 0; record < kEmgRecordCount; ++record)
        FillRow(record);
    // Follows the filling of the rows, because the "No CH" and "No Group" colours are chosen from
    // the text already in the cells.
    ColorSelectedRows();
    m_grid.SetRedraw(true);
}

void CEmergencyGridDlg::SetUpHeader() {
    // Sets the row count that SetUpColumns later reads back to find the last data row.
    m_grid.SetRows(kFirstRecordRow + kEmgRecordCount);
    m_grid.SetCols(kEmgColumnCount);
    m_grid.SetFixedRows(kEmgHeaderRows);
    m_grid.SetFixedCols(0);
    // The row names scroll with the other columns; the grid starts at them.
    m_grid.SetLeftCol(0);
    GridCaptions captions;
    for (const auto& row : EmergencyGridCaptions())
        captions.emplace_back(row.begin(), row.end());
    TranslateGridHeader(&m_grid, IDD, &captions);
    ApplyScreenFontToGrid(&m_grid);
}

// Each list is translated under its column's key; the LED colour columns'
// no-colour tables go with their column.
void CEmergencyGridDlg::TranslateColumnTables() {
    auto translate = [](OptionItem* table, int column) {
        // The labels are saved before translation replaces them. From then on, StoreCell matches
        // cell text against the translated labels.
        SaveOptionBaseTexts(table);
        TranslateOptionTable(MakeRid(0, IDD, kOptionKeyBase + column), table);
    };
    // Check columns are left out, as their labels serve to tell checked from unchecked and are not
    // translated here.
    for (int column = 0; column < kEmgColumnCount; ++column)
        if (Desc(column).options && Desc(column).editKind != kEmgKindCheck)
            translate(Desc(column).options, column);
    // These tables are not the options of a column, so the loop above does not reach them.
    translate(EmergencyLedNoColorTable().data(), kEmgLedColorColumn);
    translate(EmergencyRxLedNoColorTable().data(), kEmgRxLedColorColumn);
}

void CEmergencyGridDlg::SetUpColumns() {
    m_grid.SetProperty(kMergeCellsProperty, N(kMergeFixedOnly));
    // Rows 0 and 1 are header rows, where neighbouring cells with equal captions are joined. The
    // merge mode above limits this to fixed cells, so equal values in data rows stay apart.
    m_grid.SetProperty(kMergeRowProperty, {N(0)}, GridVariant(true));
    m_grid.SetProperty(kMergeRowProperty, {N(1)}, GridVariant(true));
    for (int column = 0; column < kEmgColumnCount; ++column)
        m_grid.SetProperty(kMergeColProperty, {N(column)}, GridVariant(true));
    const long firstRow = kFirstRecordRow;
    const long lastRow = m_grid.GetRows() - 1;
    // Loaded once and shared by the play columns.
    const QPixmap play = GridPictures::Load(GridPictures::kPlayButton);
    for (int column = 0; column < kEmgColumnCount; ++column) {
        m_grid.SetProperty(kFixedAlignmentProperty, {N(column)}, N(kCenterCenter));
        m_grid.SetProperty(kColAlignmentProperty, {N(column)}, N(kCenterCenter));
        if (Desc(column).editKind == kEmgKindCheck)
            m_grid.SetCell(kCellPictureAlignment, N(firstRow), N(column), N(lastRow), N(column),
                           N(kCenterCenter));
        if (IsPlayColumn(column)) {
            // "Current" has no tone to play.
            m_grid.SetCell(kCellPictureAlignment, N(firstRow + 1), N(column), N(lastRow), N(column),
                           N(kCenterCenter));
            m_grid.SetCell(kCellPicture, N(firstRow + 1), N(column), N(lastRow), N(column),
                           GridVariant(play));
        }
    }
    m_grid.SetProperty(kProperty65, GridVariant(true));
    m_grid.SetProperty(kRowHeightMinProperty, N(kRowHeightMin));
    GridColumnWidth widths[kEmgColumnCount + 1];
    for (int column = 0; column < kEmgColumnCount; ++column)
        widths[column] = {Desc(column).widthGroup, Desc(column).defaultWidth};
    // Runs after the columns exist and before HideColumns; the defaults collected above go in
    // together with the profile section that OnDestroy saves to.
    LoadGridWidths(&m_grid, kProfileSection, widths);
}

void CEmergencyGridDlg::HideColumns() {
    for (int column = 0; column < kEmgColumnCount; ++column)
        m_grid.SetColHidden(column, !IsColumnVisible(column));
}

// Turns a column's code into a yes or no for this radio. Column 3 has code 3 and is hidden
// everywhere; column 6 has code 5 and shows unless noDisplay is set; a column with code 0 shows.
bool CEmergencyGridDlg::IsColumnVisible(int column) const {
    switch (ColumnCode(column)) {
    case 1:
    case 3:
    case 4:
        return false;
    case 2:
    case 5:
        if (Has(kHiddenWithoutDisplay, column))
            return !m_parameter.noDisplay;
        if (Has(kShownWithDisplayOnly, column))
            return m_parameter.HasDisplay();
        return true;
    default:
        return true;
    }
}

// ---- the cells ---------------------------------------------------------------

bool CEmergencyGridDlg::IsCellAvailable(int record, int column) {
    // Goes through the rules that name the column and stops at the first one not met. Column 17 of
    // a digital system fails at AnalogSystem even with a display and surveillance off. A column
    // that no rule names is available.
    const bool hasDisplay = m_parameter.HasDisplay();
    for (const AvailabilityRule& rule : kAvailability) {
        if (!Has(rule.columns, column))
            continue;
        bool met = true;
        switch (rule.condition) {
        case Condition::ChannelSelected:
            // Uses the shown value, not the stored one. A digital system therefore counts as
            // having a selected channel even before StoreDigitalChannelModes has written that
            // mode.
            met = GetCellValue(record, kEmgChannelModeColumn) != 0;
            break;
        case Condition::DisplayOnProduct2:
            met = m_parameter.productType != 2 || hasDisplay;
            break;
        case Condition::DisplayOnProduct0:
            met = m_parameter.productType != 0 || hasDisplay;
            break;
        case Condition::NoSurveillance:
            met = Stored(kEmgSurveillanceColumn, m_image, record) == 0;
            break;
        case Condition::AnalogSystem:
            // "Current" counts as analog here whatever its type byte says, and DigitalSystem below
            // refuses it in the same way.
            met = record == 0 || SystemType(m_image, record) == 0;
            break;
        case Condition::DigitalSystem:
            met = record != 0 && SystemType(m_image, record) == 1;
            break;
        }
        if (!met)
            return false;
    }
    return true;
}

int CEmergencyGridDlg::GetCellValue(int record, int column) {
    // A play column holds a button picture and no value, so it must not reach Stored.
    if (IsPlayColumn(column))
        return 0;
    int value = static_cast<int>(Stored(column, m_image, record));
    switch (column) {
    case kEmgChannelModeColumn:
        // A digital system selects its channel: shown so, stored by the OK
        // (StoreDigitalChannelModes), for showing stores nothing.
        if (SystemType(m_image, record) == 1)
            value = kSelectChannelMode;
        break;
    case kEmgTagColumn:
    case kEmgRxTagColumn:
        // A system without a tag slot has its own one; it is stored with the
        // first tag typed into it.
        if (value > kLastTagNumber)
            value = (column == kEmgTagColumn ? kEmergencyTagBase : kRxTagBase) + record;
        break;
    case kEmgLedModeColumn:
    case kEmgRxLedModeColumn:
        // The colour lies in the column after the mode. A mode of 2 with colour 0 comes out as
        // 255, "OFF", while mode 0 stays 0 whatever the colour.
        if (value != 0 && Stored(column + 1, m_image, record) == 0)
            value = kLedOff;
        break;
    default:
        break;
    }
    return value;
}

// Writes the mode that GetCellValue already shows for digital systems. Records that hold it are
// skipped, so no needless write is made.
void CEmergencyGridDlg::StoreDigitalChannelModes() {
    for (int record = 0; record < kEmgRecordCount; ++record)
        if (SystemType(m_image, record) == 1 &&
            Stored(kEmgChannelModeColumn, m_image, record) != static_cast<std::uint32_t>(kSelectChannelMode))
            Store(kEmgChannelModeColumn, m_image, record, kSelectChannelMode);
}

// No colour can be chosen while the LED has no mode or no colour.
bool CEmergencyGridDlg::IsNoColorShown(int record, int colorColumn) {
    // The mode lies in the column before the colour. "OFF" is caught by the second test, since it
    // is stored with colour 0.
    return GetCellValue(record, colorColumn - 1) == 0 || GetCellValue(record, colorColumn) == 0;
}

// Some lists depend on the record: channels come from the record's own group, and colours from the
// one-row table while no colour can be chosen. Ask again after a change to the group, mode or
// colour.
const OptionItem* CEmergencyGridDlg::GetCellOptions(int column, int record) {
    switch (column) {
    case kEmgGroupColumn:
        return m_group.GetZoneRows();
    case kEmgChannelColumn:
        return m_group.ShowGroupChannels(GetCellValue(record, kEmgGroupColumn));
    case kEmgLedColorColumn:
    case kEmgRxLedColorColumn:
        return IsNoColorShown(record, column) ? NoColorTable(column) : Desc(column).options;
    default:
        return Desc(column).options;
    }
}

// The order of the tests matters: "No CH" and erased fields are settled before the option lookup,
// which might otherwise find a label for their raw bytes.
std::string CEmergencyGridDlg::FormatCell(int record, int column) {
    if (IsPlayColumn(column))
        return {};
    const int value = GetCellValue(record, column);
    if (column == kEmgChannelColumn && value == kNoChannelPosition)
        return NoChannelText();
    // A setting the system never had shows blank, though its bytes may read as a row.
    const EmgColumnBinding* binding = FindEmgColumnBinding(column);
    if (binding && binding->field && Desc(column).editKind == kEmgKindList &&
        IsErasedDirectField(*binding->field, m_image, static_cast<std::uint32_t>(record)))
        return {};
    if (Desc(column).editKind == kEmgKindText) {
        if (value > kLastTagNumber)
            return std::string(kTagWidth, ' ');
        // For a tag, the value is the number of its slot, and the text is read from there.
        std::uint8_t bytes[kTagNameSize];
        const int count = GetCustomTagText(m_image, value, bytes);
        return PadText(count, bytes, kTagWidth);
    }
    // The no-colour table shows its one row whatever the stored colour.
    if (IsLedColorColumn(column) && IsNoColorShown(record, column))
        return NoColorTable(column)[0].label;
    const OptionItem* options = GetCellOptions(column, record);
    // A value with no row in the list gives an empty text, and so does a column without options.
    return options ? GetOptionLabelOrEmpty(options, value) : std::string();
}

void CEmergencyGridDlg::StoreCell(int record, int column, const std::string& text) {
    // The text the cell shows already keeps the record's bytes as they are,
    // erased ones included.
    if (IsPlayColumn(column) || text == FormatCell(record, column))
        return;
    // Tags are free text and go to a tag slot; the other columns must match an option label.
    if (Desc(column).editKind == kEmgKindText) {
        std::uint8_t bytes[kTagTextBytes];
        // A text too long for a tag would blank the user's tag: it stores nothing.
        if (!EncodeTagText(text, bytes))
            return;
        // For a system without a tag, GetCellValue supplies its own slot. Storing that number
        // first links the record to the slot before the text is written there.
        const int slot = GetCellValue(record, column);
        Store(column, m_image, record, slot);
        SetCustomTagText(m_image, slot, bytes, static_cast<int>(text.size()));
        return;
    }
    const OptionItem* options = GetCellOptions(column, record);
    int key = kOptionEnd;
    // Tested ahead of the list, so "No CH" is stored as 0xFFFF without needing a row among the
    // channels.
    if (column == kEmgChannelColumn && text == NoChannelText())
        key = kNoChannelPosition;
    else if (options)
        key = FindOptionKeyByLabel(options, text);
    // The mode may also change the colour, so it takes its own path. A text that matches no option
    // counts as key 0 here, unlike in other columns.
    if (IsLedModeColumn(column)) {
        StoreLedMode(record, column, key == kOptionEnd ? 0 : key);
        return;
    }
    // Text that matches no option leaves the stored value as it was.
    if (key != kOptionEnd)
        Store(column, m_image, record, key);
}

// "OFF" is a mode without a colour; a mode chosen after "OFF" or "-----"
// starts yellow, so the LED has a colour to show.
void CEmergencyGridDlg::StoreLedMode(int record, int modeColumn, int key) {
    const int colorColumn = modeColumn + 1;
    // Mode 0 leaves the colour bytes alone.
    if (key == 0) {
        Store(modeColumn, m_image, record, 0);
        return;
    }
    if (key == kLedOff) {
        Store(colorColumn, m_image, record, 0);
        Store(modeColumn, m_image, record, kLedOffMode);
        return;
    }
    // Read before anything is stored, because writing the colour changes what GetCellValue
    // returns. From "OFF" to mode 2, the colour becomes 3 and then the mode 2; from one lit mode
    // to another, the colour is kept.
    const int shown = GetCellValue(record, modeColumn);
    if (shown == 0 || shown == kLedOff)
        Store(colorColumn, m_image, record, kLedYellow);
    Store(modeColumn, m_image, record, key);
}

// Brings one grid row in line with the image and writes nothing back. Since a value in one column
// can lock another or change its list, the whole row is gone through.
void CEmergencyGridDlg::FillRow(int record) {
    GridCellState& state = g_EmergencyGridCellState;
    for (int column = 0; column < kEmgColumnCount; ++column) {
        if (record == 0 && column == kEmgSystemTypeColumn) {
            // The system type of "Current" is the radio's and cannot be changed.
            state.LockCell(record, column);
            state.SetCellText(column, record, FormatCell(record, column));
            continue;
        }
        const bool available = IsCellAvailable(record, column);
        if (available)
            state.UnlockCell(record, column);
        else
            state.LockCell(record, column);
        if (IsPlayColumn(column))
            continue; // the button picture stays
        const bool check = Desc(column).editKind == kEmgKindCheck;
        // A cell that is not available is shown blank, though its stored value stays in the image.
        const std::string text = available ? FormatCell(record, column) : std::string();
        // The first option is the unchecked one, so any other text gets the check picture in place
        // of text.
        if (check && available && text != Desc(column).options[0].label) {
            state.SetCellPicture(record, column);
            continue;
        }
        state.SetCellText(column, record, text);
        // Removes a check picture left from an earlier fill when the cell is now unchecked or
        // locked.
        if (check)
            state.ClearCellPicture(column, record);
    }
}

// ---- OK ----------------------------------------------------------------------

bool CEmergencyGridDlg::Validate() {
    // Stores the cells of all records before the checks below, which read the image and not the
    // grid.
    for (int record = 0; record < kEmgRecordCount; ++record) {
        for (int column = 0; column < kEmgColumnCount; ++column) {
            // An unavailable cell is blank in the grid, and storing that could change the record.
            // Passing FormatCell's own text makes StoreCell see no change and leave the bytes
            // alone.
            const std::string text = IsCellAvailable(record, column)
                                         ? m_grid.GetTextMatrix(GridRow(record), column)
                                         : FormatCell(record, column);
            // A tag shows only its first characters: stored back unchanged it
            // would lose the rest of a longer tag (StoreCell keeps whatever
            // shows unchanged).
            StoreCell(record, column, text);
        }
    }
    // A failure here returns at once, so the user sees one message at a time.
    if (!CheckSelectChannels()) {
        TranslatedMessageBox(0, this, kNoChannelText, MB_OK | MB_ICONERROR);
        return false;
    }
    if (!CheckDigitalGroupCall()) {
        TranslatedMessageBox(0, this, kNotGroupCallText, MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

// A damaged position can point past the channel list: GetZoneListEntry then
// gives no channel, and neither check reads a channel record for it.
int CEmergencyGridDlg::SelectedChannel(int record) const {
    // Follows two steps: the record holds a position in its group's list, and the entry there is
    // the channel number. Returns -1 when no position is set or the entry is not a valid channel.
    const std::uint32_t position = GetEmergencySelectCh(m_image, record);
    if (position == kNoPosition)
        return -1;
    const int group = static_cast<int>(GetEmergencyByte2(m_image, record));
    const std::uint32_t channel = GetZoneListEntry(m_image, group, static_cast<int>(position));
    return channel < static_cast<std::uint32_t>(kChannelListLength) ? static_cast<int>(channel) : -1;
}

// Goes on after a mismatch, so that every wrong row is marked in one pass. A record with no
// channel, or whose channel cell is locked, is passed over.
bool CEmergencyGridDlg::CheckSelectChannels() {
    bool ok = true;
    for (int record = 0; record < kEmgRecordCount; ++record) {
        const int channel = SelectedChannel(record);
        if (channel < 0 || !IsCellAvailable(record, kEmgChannelColumn))
            continue;
        // A stored 0 marks a digital channel, the opposite way round from the system type, where
        // digital is 1.
        const bool digitalChannel =
            ReadStoredField(kField_ChannelDigAna, m_image->bytes, static_cast<std::uint32_t>(channel)) == 0;
        // System and channel must be of the same kind. An analog system on a digital channel
        // compares false with true and is marked.
        if ((SystemType(m_image, record) == 1) != digitalChannel) {
            // Changes the cell's text but not the record. If the user leaves it so, the next
            // Validate reads "No CH" from the grid and stores 0xFFFF.
            m_grid.SetTextMatrix(GridRow(record), kEmgChannelColumn, NoChannelText());
            ok = false;
        }
    }
    // Comes after the loop, so the cells just set to "No CH" turn red too.
    ColorNoChannelCells();
    return ok;
}

// Looks at digital systems with a selected channel and stops at the first one whose contact does
// not qualify.
bool CEmergencyGridDlg::CheckDigitalGroupCall() {
    for (int record = 0; record < kEmgRecordCount; ++record) {
        if (SystemType(m_image, record) != 1)
            continue;
        const int channel = SelectedChannel(record);
        if (channel < 0)
            continue;
        const std::uint32_t contact =
            ReadStoredField(kField_ChannelContactNo, m_image->bytes, static_cast<std::uint32_t>(channel));
        // The number is tested first, so a contact of 128 or more is refused without being looked
        // up. A contact whose transmit type is not 0 is refused too.
        if (contact >= kMaxContact || GetContactTxIdType(m_image, static_cast<int>(contact)) != 0)
            return false;
    }
    return true;
}

// ---- colours -----------------------------------------------------------------

void CEmergencyGridDlg::ColorSelectedRows() {
    GridCellState& state = g_EmergencyGridCellState;
    // Puts the normal colours back first, which clears the highlight of rows that are no longer
    // selected.
    state.ApplyColors();
    m_grid.SetRedraw(false);
    for (long i = 0; i < m_grid.GetSelectedRows(); ++i) {
        const long row = m_grid.GetSelectedRow(i);
        // Grid rows count the header, records do not, so the header rows are taken off.
        const int record = static_cast<int>(row - kFirstRecordRow);
        // Locked cells are left out and keep their own colour inside a selected row.
        for (int column = 0; column < kEmgColumnCount; ++column)
            if (state.IsEnabled(record, column))
                m_grid.SetCell(kCellBackColor, N(row), N(column), N(row), N(column),
                               GridVariant::FromColor(kSelectedRowColor));
    }
    ColorNoChannelCells();
    m_grid.SetRedraw(true);
}

void CEmergencyGridDlg::ColorNoChannelCells() {
    const std::string noChannel = NoChannelText();
    const std::string noGroup = GetCommonWordText("No Group");
    m_grid.SetRedraw(false);
    for (int record = 0; record < kEmgRecordCount; ++record) {
        const long row = GridRow(record);
        for (const int column : {kEmgGroupColumn, kEmgChannelColumn}) {
            // Works from the shown text, so it also finds cells that CheckSelectChannels changed
            // in the grid alone.
            const std::string text = m_grid.GetTextMatrix(row, column);
            const bool none = text == noChannel || text == noGroup;
            // Black is set as well as red, so a cell loses its red once a channel or group is
            // chosen.
            m_grid.SetCell(kCellForeColor, N(row), N(column), N(row), N(column),
                           GridVariant::FromColor(none ? kRed : kBlack));
        }
    }
    m_grid.SetRedraw(true);
}

// ---- window ------------------------------------------------------------------

void CEmergencyGridDlg::LayoutGrid() {
    // A size message can arrive while the window is being created, before OnInitDialog has
    // attached the grid and taken the reference rectangles.
    if (!m_grid.GetSafeHwnd() || m_layoutRect.Width() == 0)
        return;
    CRect now;
    GetWindowRect(&now);
    // The grid grows by as much as the dialog has grown since it opened: a grid 500 wide in a
    // dialog that went from 520 to 620 becomes 600.
    const int width = m_gridRect.Width() + now.Width() - m_layoutRect.Width();
    const int height = m_gridRect.Height() + now.Height() - m_layoutRect.Height();
    // A dialog much smaller than at the start would give a negative size, so each is held at 0 or
    // more.
    m_grid.MoveWindow(m_gridRect.left, m_gridRect.top, std::max(width, 0), std::max(height, 0));
    Invalidate();
}

void CEmergencyGridDlg::OnSize(UINT, int, int) {
    LayoutGrid();
}

void CEmergencyGridDlg::OnDestroy() {
    // WM_DESTROY reaches a window before its children are destroyed, so the column widths can
    // still be read here.
    if (m_grid.GetSafeHwnd())
        SaveGridWidths(&m_grid, kProfileSection);
}

void CEmergencyGridDlg::AutoFitColumns() {
    CreateScreenWindow(this);
    FitAndSaveColumnWidths(&m_grid, kProfileSection);
}

// ---- editing, clipboard, menus and help ---------------------------------------

bool CEmergencyGridDlg::IsGridFocused() {
    CWnd* focus = GetFocus();
    // True for the grid window itself. While another window has the focus, such as an edit control
    // inside the grid, Tab, Enter and Space are not taken over.
    return focus && focus->GetSafeHwnd() == m_grid.GetSafeHwnd();
}

// Tab leaves the grid for the Emergency dialog's next (Shift: previous)
// control; Enter, Space and a double click on a data row run the column's
// cell action, which may keep the key from the grid.
BOOL CEmergencyGridDlg::PreTranslateMessage(MSG* msg) {
    if (IsGridFocused()) {
        if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB) {
            if (CWnd* owner = GetParent())
                owner->SendMessage(WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0 ? 1 : 0, FALSE);
            // Tab is used up even without a parent, so it does not move about inside the grid.
            return TRUE;
        }
        if (RunKeyAction(*msg))
            return TRUE;
    }
    // Tried after the grid's own keys and whether or not the grid has the focus.
    if (m_accelerators && TranslateAccelerator(GetSafeHwnd(), m_accelerators, msg))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

// Returns what the cell action returns: true keeps the key or click from the grid, false lets it
// through. The action depends on the current column, whose description names one each for Enter,
// Space and double click.
bool CEmergencyGridDlg::RunKeyAction(const MSG& msg) {
    const long column = m_grid.GetCol();
    const GridColumnDesc& desc = Desc(static_cast<int>(column));
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN)
        return m_editor->RunCellAction(m_grid.GetRow(), column, desc.enterAction);
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_SPACE)
        return m_editor->RunCellAction(m_grid.GetRow(), column, desc.spaceAction);
    // The mouse row is compared with the number of fixed rows, so a double click on the header
    // starts no action.
    if (msg.message == WM_LBUTTONDBLCLK && m_grid.GetMouseRow() >= m_grid.GetFixedRows())
        return m_editor->RunCellAction(m_grid.GetRow(), column, desc.doubleClickAction);
    return false;
}

void CEmergencyGridDlg::OnCellEntered() {
    m_editor->OnCellEntered();
}

// The cancel flag is handed on, so the editor can refuse an edit before it starts.
void CEmergencyGridDlg::OnEditStarting(long row, long column, BOOL* cancel) {
    m_editor->OnEditStarting(row, column, cancel);
}

void CEmergencyGridDlg::OnEditSetup(long row, long column, BOOL* cancel) {
    m_editor->OnEditSetup(row, column, cancel);
}

void CEmergencyGridDlg::OnAfterEdit(long row, long column) {
    m_editor->OnAfterEdit(row, column);
}

void CEmergencyGridDlg::OnEditKeyPress(long row, long column, short* key) {
    m_editor->OnEditKeyPress(row, column, key);
}

void CEmergencyGridDlg::OnContextMenu(CWnd* window, CPoint point) {
    OnGridContextMenu(this, window, point);
}

void CEmergencyGridDlg::OnInitMenu(CMenu* menu) {
    UpdateEditMenu(menu, this);
}

// Reached from the grid's accelerators and from the Emergency dialog, which sends its menu
// commands here.
void CEmergencyGridDlg::OnEditCopy() {
    m_editor->Copy();
}

void CEmergencyGridDlg::OnEditPaste() {
    m_editor->Paste();
}

void CEmergencyGridDlg::OnAutoGridWidth() {
    OnViewAutoGridWidth(this);
}

BOOL CEmergencyGridDlg::OnHelpInfo(HELPINFO*) {
    ShowGridScreenHelp(this, IDD);
    return TRUE;
}

// ---- print -------------------------------------------------------------------

void CEmergencyGridDlg::GetHtml(std::string& out, RadioDataImage*, bool* more, bool header) {
    // The image passed in is not used: m_print was given this dialog and works through it.
    m_print->GetHtml(out, more, header);
}

// The grid argument is ignored, as this dialog has a single grid and m_print already knows the
// dialog.
void CEmergencyGridDlg::BuildGridRowHtml(std::string& out, CVSFlexGrid*, long dataRow) {
    m_print->BuildRowHtml(out, dataRow);
}

void CEmergencyGridDlg::BuildGridHeaderHtml(std::string& out, CVSFlexGrid*) {
    m_print->BuildHeaderHtml(out);
}
