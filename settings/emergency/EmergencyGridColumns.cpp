/*
 * Describes the columns of the emergency grid in two parallel tables: one for how a column looks
 * and is edited, one for the functions that read and store its value. A column's number is its
 * position in both tables, so adding, removing or moving a column means changing both in step. The
 * layout table is turned into grid descriptors and header captions on first use and kept for the
 * rest of the run. Bindings are constant and are looked up by column number.
 */
#include "settings/emergency/EmergencyGridColumns.h"

#include "channels/options/CheckOptionTables.h"
#include "channels/rows/EmergencyDataRepair.h"
#include "data/fields/settings/EmergencyAlertTone.h"
#include "data/fields/settings/EmergencyFields.h"
#include "settings/emergency/EmergencyOptionTables.h"
#include "ui/options/EmergencyOptionTables.h"

namespace {

using TableFn = OptionTable& (*)();

// Source row for one column, from which both the grid descriptor and the header captions are made.
// Members are filled by position, so their order here must match the initializers in the table
// below.
struct ColumnSpec {
    const char* captions[kEmgHeaderRows]; // a null caption repeats the one above
    // 1440 twips make an inch, so a width of 1080 is three quarters of an inch.
    int width;                            // twips
    // Goes with the action below: list columns use 3, text 2, check 5 and the label 0. Cycle
    // columns use 4, except the two "Play" columns, which use 1.
    int kind;
    // Nonzero only for the two TAG columns.
    int maxLength;
    int action; // Space, double-click and Enter alike
    // Kept as a function, not as a table, so no option table is asked for until the descriptors
    // are built. Null for the TAG and "Play" columns.
    TableFn options;
};

// Marks a column without an option list; the descriptor then gets a null options pointer.
constexpr TableFn kNone = nullptr;
constexpr int kTagLength = 8;

// clang-format off
const ColumnSpec kColumns[kEmgColumnCount] = {
    {{" "}, 1080, kEmgKindLabel, 0, 0, EmergencySystemNameTable},
    {{"EMG\nSys\nSEL"}, 960, kEmgKindCycle, 0, 4, EmergencySystemSelectTable},
    {{"Common", "EMG\nCH"}, 600, kEmgKindCycle, 0, 4, EmergencyChannelTable},
    {{"Common", "Select CH", "Group"}, 1440, kEmgKindList, 0, 3, EmergencyGroupNumberTable},
    {{"Common", "Select CH", "CH"}, 1440, kEmgKindList, 0, 3, EmergencyChannelNumberTable},
    {{"Common", "Revert\nCH"}, 960, kEmgKindList, 0, 3, EmergencyRevertChannelTable},
    {{"Common", "EMG\nDisp"}, 960, kEmgKindList, 0, 3, EmergencyDisplayTable},
    {{"Common", "TAG", "Emergency"}, 1080, kEmgKindText, kTagLength, 2, kNone},
    {{"Common", "TAG", "EMG RX"}, 1080, kEmgKindText, kTagLength, 2, kNone},
    {{"Common", "Emergency LED", "Mode"}, 960, kEmgKindCycle, 0, 4, EmergencyLedModeTable},
    {{"Common", "Emergency LED", "Color"}, 960, kEmgKindCycle, 0, 4, EmergencyLedColorTable},
    {{"Common", "Emergency LED", "Intensity"}, 1020, kEmgKindCycle, 0, 4, EmergencyLedIntensityTable},
    {{"Common", "MIC\nLevel"}, 750, kEmgKindList, 0, 3, EmergencyMicLevelTable},
    {{"Analog", "Emergency Time", "CONT."}, 960, kEmgKindList, 0, 3, EmergencyContinuousTimeTable},
    {{"Analog", "Emergency Time", "RX"}, 960, kEmgKindList, 0, 3, EmergencyRxTimeTable},
    {{"Analog", "Emergency Time", "TX"}, 960, kEmgKindList, 0, 3, EmergencyTxTimeTable},
    {{"Analog", "Surveil\nMode"}, 900, kEmgKindCheck, 0, 5, CheckOptions},
    {{"Analog", "RX\nFlash"}, 750, kEmgKindCheck, 0, 5, CheckOptions},
    {{"Analog", "LCD\nBacklight"}, 1020, kEmgKindList, 0, 3, EmergencyLcdBacklightTable},
    {{"Analog", "Alert\nTone"}, 960, kEmgKindList, 0, 3, EmergencyAlertToneTable},
    {{"Analog", "EMG\nAF"}, 1080, kEmgKindList, 0, 3, EmergencyAfTable},
    {{"Digital", "Emergency Cycle", "TRX"}, 960, kEmgKindList, 0, 3, EmergencyCycleTrxTable},
    {{"Digital", "Emergency Cycle", "RX Time"}, 960, kEmgKindList, 0, 3, EmergencyCycleRxTimeTable},
    {{"Digital", "Emergency Cycle", "TX Time"}, 960, kEmgKindList, 0, 3, EmergencyCycleTxTimeTable},
    {{"Digital", "Alarm\nType"}, 1080, kEmgKindList, 0, 3, EmgAlarmTypeOptions},
    {{"Digital", "Emergency\nMode"}, 1500, kEmgKindList, 0, 3, EmergencyModeTable},
    {{"Digital", "Pri MIC\nDuration"}, 960, kEmgKindList, 0, 3, PriMicDurationTable},
    {{"Digital", "EMG Alert", "Mode"}, 750, kEmgKindList, 0, 3, EmergencyAlertModeTable},
    {{"Digital", "EMG Alert", "Beep"}, 750, kEmgKindList, 0, 3, EmergencyAlertBeepTable},
    {{"Digital", "EMG Alert", "Play"}, 540, kEmgKindCycle, 0, 1, kNone},
    {{"Digital", "Call\nRetry"}, 750, kEmgKindList, 0, 3, EmergencyCallRetryTable},
    {{"Digital", "EMG RX LED", "Mode"}, 960, kEmgKindCycle, 0, 4, EmergencyRxLedModeTable},
    {{"Digital", "EMG RX LED", "Color"}, 960, kEmgKindCycle, 0, 4, EmergencyRxLedColorTable},
    {{"Digital", "EMG RX Alert", "Mode"}, 750, kEmgKindList, 0, 3, EmergencyRxAlertModeTable},
    {{"Digital", "EMG RX Alert", "Beep"}, 960, kEmgKindList, 0, 3, EmergencyRxAlertBeepTable},
    {{"Digital", "EMG RX Alert", "Play"}, 540, kEmgKindCycle, 0, 1, kNone},
    {{"Digital", "ACK Dec\nTime"}, 960, kEmgKindList, 0, 3, AckDecodeTimeTable},
};
// clang-format on

std::uint32_t RecordNumber(const RadioDataImage*, int record) {
    // The image is not used; the parameter is there so the function fits the binding's getter
    // slot. Record 16 gives 16.
    return static_cast<std::uint32_t>(record);
}

// "Current" keeps the radio's own system type.
int SetSystemType(RadioDataImage* image, int record, std::uint32_t value) {
    // For record 0 the value is dropped and 0 is returned without touching the image; for record
    // 3, say, it goes on to the byte 40 setter and that setter's result is returned.
    return record == 0 ? 0 : SetEmergencyByte40(image, record, value);
}

// clang-format off
const EmgColumnBinding kBindings[kEmgColumnCount] = {
    {0, RecordNumber, nullptr},
    {1, GetEmergencyByte40, SetSystemType},
    {2, GetEmergencyChannel, SetEmergencyChannel, &kField_EmergencyChannel},
    {3, GetEmergencyByte2, SetEmergencyByte2, &kField_EmergencyByte2},
    {4, GetEmergencySelectCh, SetEmergencySelectCh, &kField_EmergencySelectCh},
    {5, GetEmergencyByte0, SetEmergencyByte0, &kField_EmergencyByte0},
    {6, GetEmergencyByte15, SetEmergencyByte15, &kField_EmergencyByte15},
    {7, GetEmergencyWord18, SetEmergencyWord18, &kField_EmergencyWord18},
    {8, GetEmergencyWord36, SetEmergencyWord36, &kField_EmergencyWord36},
    {9, GetEmergencyByte10, SetEmergencyByte10, &kField_EmergencyByte10},
    {10, GetEmergencyByte11, SetEmergencyByte11, &kField_EmergencyByte11},
    {11, GetEmergencyByte12Bit0, SetEmergencyByte12Bit0, &kField_EmergencyByte12Bit0},
    {12, GetEmergencyByte12Bit4, SetEmergencyByte12Bit4, &kField_EmergencyByte12Bit4},
    {13, GetEmergencyByte7, SetEmergencyByte7, &kField_EmergencyByte7},
    {14, GetEmergencyByte9, SetEmergencyByte9, &kField_EmergencyByte9},
    {15, GetEmergencyByte8, SetEmergencyByte8, &kField_EmergencyByte8},
    {16, GetEmergencyByte12Bit5, SetEmergencyByte12Bit5, &kField_EmergencyByte12Bit5},
    {17, GetEmergencyByte12Bit2, SetEmergencyByte12Bit2, &kField_EmergencyByte12Bit2},
    {18, GetEmergencyByte14, SetEmergencyByte14, &kField_EmergencyByte14},
    {19, GetEmergencyAlertTone, SetEmergencyAlertTone},
    {20, GetEmergencyByte13, SetEmergencyByte13, &kField_EmergencyByte13},
    {21, GetEmergencyByte33, SetEmergencyByte33, &kField_EmergencyByte33},
    {22, GetEmergencyByte35, SetEmergencyByte35, &kField_EmergencyByte35},
    {23, GetEmergencyByte34, SetEmergencyByte34, &kField_EmergencyByte34},
    {24, GetEmergencyByte20, SetEmergencyByte20, &kField_EmergencyByte20},
    {25, GetEmergencyByte21, SetEmergencyByte21, &kField_EmergencyByte21},
    {26, GetEmergencyByte23, SetEmergencyByte23, &kField_EmergencyByte23},
    {27, GetEmergencyByte26, SetEmergencyByte26, &kField_EmergencyByte26},
    {28, GetEmergencyByte27, SetEmergencyByte27, &kField_EmergencyByte27},
    {29, nullptr, nullptr},
    {30, GetEmergencyByte22, SetEmergencyByte22, &kField_EmergencyByte22},
    {31, GetEmergencyByte29, SetEmergencyByte29, &kField_EmergencyByte29},
    {32, GetEmergencyByte28, SetEmergencyByte28, &kField_EmergencyByte28},
    {33, GetEmergencyByte30, SetEmergencyByte30, &kField_EmergencyByte30},
    {34, GetEmergencyByte31, SetEmergencyByte31, &kField_EmergencyByte31},
    {35, nullptr, nullptr},
    {36, GetEmergencyByte24, SetEmergencyByte24, &kField_EmergencyByte24},
};
// clang-format on

} // namespace

// The array is built by the first call and shared by later ones, so the pointer stays valid and
// callers must not free it.
const GridColumnDesc* EmergencyGridColumns() {
    static const std::array<GridColumnDesc, kEmgColumnCount + 1> table = [] {
        // One row more than there are columns; the loop leaves that last row at its defaults, so a
        // reader can stop there without knowing the count.
        std::array<GridColumnDesc, kEmgColumnCount + 1> rows{};
        for (int column = 0; column < kEmgColumnCount; ++column) {
            const ColumnSpec& spec = kColumns[column];
            GridColumnDesc& row = rows[static_cast<std::size_t>(column)];
            row.column = column;
            row.widthGroup = 0;
            row.defaultWidth = spec.width;
            // The address is taken once and kept, so an option table may change its entries in
            // place later, but must not move or reallocate its storage.
            row.options = spec.options ? spec.options().data() : nullptr;
            row.editKind = spec.kind;
            row.maxLength = spec.maxLength;
            // One action serves all three triggers; giving a key its own action would need another
            // member in the column's source row.
            row.spaceAction = row.doubleClickAction = row.enterAction = spec.action;
        }
        return rows; // the last row keeps column -1
    }();
    return table.data();
}

// Expands the short caption lists so that each header row has a text in every column. Only
// pointers to the string literals are stored.
const EmgHeaderCaptions& EmergencyGridCaptions() {
    static const EmgHeaderCaptions captions = [] {
        EmgHeaderCaptions rows{};
        for (int column = 0; column < kEmgColumnCount; ++column) {
            // Starts afresh for each column, so a caption is carried downwards only, never over
            // from the column to the left. The first caption of a column must therefore be given,
            // or its top cell stays null.
            const char* above = nullptr;
            for (int row = 0; row < kEmgHeaderRows; ++row) {
                const char* own = kColumns[column].captions[row];
                // Column 5 gives "Common" and "Revert\nCH" only: its third entry is null, so the
                // third row repeats "Revert\nCH". Column 0 gives a single blank, which fills all
                // its header rows.
                above = own ? own : above;
                rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = above;
            }
        }
        return rows;
    }();
    return captions;
}

// Returns null for a number outside the table, including the -1 of the descriptor array's last
// row. A binding that is found can still hold null functions: the label has no setter, and the
// "Play" columns 29 and 35 have neither getter nor setter, so check before calling.
const EmgColumnBinding* FindEmgColumnBinding(int column) {
    if (column < 0 || column >= kEmgColumnCount)
        return nullptr;
    // Picks by position and does not compare the number written in the binding, so an entry out of
    // order would tie a column to another column's data.
    return &kBindings[column];
}
