/*
 * Holds the fixed description of the channel grid's columns and answers, for a given radio,
 * whether a column is hidden. One array indexed by column number feeds the column descriptors, the
 * header captions and the restriction codes, so these agree as long as positions keep their
 * meaning. The descriptor table and the menu groups are built on first use and handed out by
 * mutable reference, so a caller's change is seen by every later caller. A hidden check goes from
 * the radio's variant to a code, and for one code value on to a rule that reads the radio data.
 */
#include "channels/cells/ChannelColumnTable.h"

#include "channels/options/ChannelDigitalOptionTables.h"
#include "channels/options/ChannelGridOptionTables.h"
#include "channels/options/ChannelRadioOptionTables.h"
#include "channels/options/CheckOptionTables.h"
#include "data/fields/settings/CommonFields.h"
#include "data/radio/FirmwareVersions.h"
#include "data/radio/RadioVariantRules.h"
#include "resources/ResourceIds.h"

#include <cstdint>

namespace {

using TableFn = OptionTable& (*)();

// One row of kColumns. Rows are filled by position, so a new member or a changed order here means
// editing each row with it.
struct ColumnSpec {
    const char* caption0;
    // Text of the second header row. A column with a single heading repeats the same text in both
    // members; a paired one splits it, as "Frequency" over "RX".
    const char* caption1;
    int width;
    int kind;
    int maxLength;
    // A function rather than a table, so the option list is fetched only when MakeDesc builds the
    // descriptor, not while kColumns is initialised.
    TableFn options;
    // Action codes for the three ways to act on a cell. They may differ within a row: the TX
    // frequency has 4 for space but 2 for double click and enter.
    int space, doubleClick, enter;
    // Indexed by variant. Save RX has {0, 0, 0, 3, 3} and D-SUB AF OUT {3, 3, 3, 0, 0}, so each
    // variant shows exactly one of the two.
    std::array<std::uint8_t, 5> codes; // radio variants 0-4
};

// Gives all five variants the same code: C(3) hides a column on each of them, C(0) shows it on
// each.
constexpr std::array<std::uint8_t, 5> C(std::uint8_t code) {
    return {code, code, code, code, code};
}

constexpr TableFn kNone = nullptr;
constexpr TableFn kInv = CheckOptionsInverted;

const ColumnSpec kColumns[kChannelGridColumns] = {
    {"CH\nNo.", "CH\nNo.", 615, kEditNone, 0, kNone, 1, 1, 1, C(0)},
    {"P2", "P2", 405, kEditCheck, 0, CheckOptions, 5, 5, 5, C(5)},
    {"Dig/\nAna", "Dig/\nAna", 615, kEditNone, 0, DigitalAnalogCodeOptions, 4, 4, 4, C(0)},
    {"W/N", "W/N", 510, kEditNone, 0, ChannelGridWidthOptions, 4, 4, 4, C(0)},
    {"TAG", "TAG", 1560, kEditText, 8, kNone, 2, 2, 2, C(5)},
    {"CH\nInfo", "CH\nInfo", 615, kEditNone, 0, kNone, 6, 6, 6, C(0)},
    {"Frequency", "RX", 1140, kEditText, 9, kNone, 2, 2, 2, C(0)},
    {"Frequency", "TX", 1140, kEditText, 9, kNone, 4, 2, 2, C(0)},
    {"Color\nCode", "Color\nCode", 720, kEditList, 0, ColorCodeOptions, 3, 3, 3, C(0)},
    {"Direct\nMode", "Direct\nMode", 825, kEditCheck, 0, kInv, 5, 5, 5, C(5)},
    {"Rpt/Time\nSlot", "Rpt/Time\nSlot", 1035, kEditNone, 0, TimeSlotOptions, 5, 5, 5, C(0)},
    // Wide enough for its labels ("Ineligible", "Preferred") in the screen font.
    {"Timing\nLeader", "Timing\nLeader", 1140, kEditList, 0, TimingLeaderOptions, 3, 3, 3, C(5)},
    {"Sel Call", "RX", 930, kEditCheck, 0, kInv, 5, 5, 5, C(3)},
    {"Sel Call", "TX", 930, kEditCheck, 0, kInv, 5, 5, 5, C(3)},
    {"RX Grp\nList", "RX Grp\nList", 825, kEditList, 0, RxGroupListOptions, 3, 3, 3, C(0)},
    {"Priv\nCfm", "Priv\nCfm", 615, kEditCheck, 0, kInv, 5, 5, 5, C(0)},
    {"Contact\nNo.", "Contact\nNo.", 930, kEditText, 3, ContactNumberOptions, 6, 6, 6, C(0)},
    {"Sub Audio", "Dec", 930, kEditText, 7, SubAudioTypeOptions, 4, 6, 6, C(0)},
    {"Sub Audio", "Enc", 930, kEditText, 7, SubAudioTypeOptions, 4, 6, 6, C(0)},
    {"ANI", "ANI", 510, kEditNone, 0, kNone, 6, 6, 6, C(0)},
    {"Signaling", "Type", 615, kEditList, 0, SignalingTypeCodeOptions, 3, 3, 3, C(0)},
    {"Signaling", "No.", 510, kEditNone, 0, SignalingNumberOptions, 6, 6, 6, C(0)},
    {"SQL", "SQL", 510, kEditList, 0, SquelchLevelOptions, 3, 3, 3, C(0)},
    {"PRXS", "PRXS", 615, kEditNone, 0, PrxsCodeOptions, 6, 6, 6, C(0)},
    {"SC\nGrp", "SC\nGrp", 510, kEditNone, 0, ScanGroupCodeOptions, 0, 6, 6, C(3)},
    {"SC", "SC", 405, kEditCheck, 0, kInv, 5, 5, 5, C(0)},
    {"Auto\nScan", "Auto\nScan", 615, kEditList, 0, AutoScanCodeOptions, 3, 3, 3, C(0)},
    {"Auto\nSearch", "Auto\nSearch", 930, kEditList, 0, AutoSearchGroupOptions, 3, 3, 3, C(5)},
    {"Save", "RX", 405, kEditCheck, 0, kInv, 5, 5, 5, {0, 0, 0, 3, 3}},
    {"Save", "TX", 405, kEditCheck, 0, kInv, 5, 5, 5, C(0)},
    {"TX PWR", "1", 405, kEditNone, 0, TxPowerHighOptions, 4, 4, 4, C(3)},
    {"TX PWR", "2", 405, kEditNone, 0, TxPowerLowOptions, 4, 4, 4, C(3)},
    {"TX\nPWR", "TX\nPWR", 405, kEditNone, 0, TxPowerOptions, 4, 4, 4, C(0)},
    {"TOT", "TOT", 510, kEditNone, 0, kNone, 6, 6, 6, C(0)},
    {"EMG\nSYS", "EMG\nSYS", 510, kEditNone, 0, EmergencySystemCodeOptions, 0, 6, 6, C(0)},
    {"Pri\nMIC", "Pri\nMIC", 510, kEditNone, 0, PriorityMicCodeOptions, 5, 5, 5, C(0)},
    {"VOX", "VOX", 510, kEditNone, 0, VoxCodeOptions, 6, 6, 6, C(0)},
    {"Allow\nInterruption", "Allow\nInterruption", 1455, kEditCheck, 0, kInv, 5, 5, 5, C(5)},
    {"PVCY\nENCR", "PVCY\nENCR", 615, kEditNone, 0, PrivacyCodeOptions, 6, 6, 6, C(5)},
    {"ENCR\nCode", "ENCR\nCode", 615, kEditList, 0, EncryptionCodeOptions, 3, 3, 3, C(3)},
    {"TA", "TA", 405, kEditCheck, 0, kInv, 5, 5, 5, C(0)},
    {"Lock\nOut", "Lock\nOut", 615, kEditList, 0, LockOutCodeOptions, 3, 3, 3, C(0)},
    {"COMP", "COMP", 615, kEditCheck, 0, kInv, 5, 5, 5, C(3)},
    {"Surveillance", "Light", 720, kEditFlag, 0, SurveillanceCodeOptions, 4, 4, 4, {0, 0, 0, 3, 3}},
    {"Surveillance", "Beep", 615, kEditFlag, 0, SurveillanceCodeOptions, 4, 4, 4, C(0)},
    {"Announce", "Type", 615, kEditNone, 0, AnnounceTypeOptions, 4, 4, 4, C(3)},
    {"Announce", "No.", 510, kEditNone, 0, AnnounceNumberOptions, 6, 6, 6, C(3)},
    {"Clock Shift", "RX", 405, kEditCheck, 0, kInv, 5, 5, 5, C(4)},
    {"Clock Shift", "TX", 405, kEditCheck, 0, kInv, 5, 5, 5, C(4)},
    {"INT AF\nShift", "INT AF\nShift", 825, kEditCheck, 0, kInv, 5, 5, 5, C(3)},
    {"D-SUB\nAF OUT", "D-SUB\nAF OUT", 825, kEditCheck, 0, kInv, 5, 5, 5, {3, 3, 3, 0, 0}},
    {"Flat Audio", "RX", 1245, kEditCheck, 0, kInv, 5, 5, 5, C(4)},
    {"Flat\nTX", "Flat\nTX", 615, kEditCheck, 0, kInv, 5, 5, 5, C(0)},
    {"Emphasis", "De", 405, kEditCheck, 0, kInv, 5, 5, 5, C(0)},
    {"Emphasis", "Pre", 510, kEditCheck, 0, kInv, 5, 5, 5, C(0)},
    {"HPF", "RX", 405, kEditNone, 0, HpfCodeOptions, 4, 4, 4, C(0)},
    {"HPF", "TX", 405, kEditNone, 0, HpfCodeOptions, 4, 4, 4, C(0)},
    {"SPL", "RX", 405, kEditNone, 0, SplRxCodeOptions, 4, 4, 4, C(0)},
    {"SPL", "TX", 510, kEditNone, 0, SplTxCodeOptions, 4, 4, 4, C(0)},
    {"EQ", "RX", 480, kEditCheck, 2, EqRxCheckOptions, 4, 4, 4, C(5)},
    {"EQ", "INT MIC", 930, kEditCheck, 2, EqIntMicCheckOptions, 5, 5, 5, C(5)},
};

// Positions in kColumns, written by hand; nothing checks them against the array when rows move.
constexpr int kEqRxColumn = 59;
constexpr int kAllowInterruptionColumn = 37;
constexpr int kEqIntMicColumn = 60;
constexpr int kAnnounceTypeColumn = 45;
constexpr int kAnnounceNumberColumn = 46;
constexpr int kVariants = 5;
// Codes per column in the restriction engine's layout: variant v at v * 3,
// each followed by two bytes (service levels) that hold the same code.
constexpr int kCodesPerColumn = 15;
// Codes 3 and 4 hide a column outright, and 5 leaves the decision to IsHiddenByRule. Any other
// code, such as 0, shows it.
constexpr int kCodeHide = 3;
constexpr int kCodeHideToo = 4;
constexpr int kCodeRule = 5;

// Turns a kColumns row into a descriptor. The descriptor keeps a bare pointer into the option
// table, taken once, so it does not follow the table if its storage moves later.
GridColumnDesc MakeDesc(int column) {
    const ColumnSpec& spec = kColumns[column];
    GridColumnDesc desc;
    desc.column = column;
    desc.widthGroup = 0;
    desc.defaultWidth = spec.width;
    // Columns without a list carry a null function, which must not be called; their descriptor
    // gets a null option pointer.
    desc.options = spec.options != nullptr ? spec.options().data() : nullptr;
    desc.editKind = spec.kind;
    desc.maxLength = spec.maxLength;
    desc.spaceAction = spec.space;
    desc.doubleClickAction = spec.doubleClick;
    desc.enterAction = spec.enter;
    desc.clickAction = kActionNone;
    return desc;
}

// Spreads the per-variant codes into the flat layout once, on first call. Save RX on variant 3
// starts at 28 * 15 + 3 * 3 = 429, so entries 429 to 431 all hold 3.
const std::array<std::uint8_t, kChannelGridColumns * kCodesPerColumn>& RestrictionCodes() {
    static const auto codes = [] {
        std::array<std::uint8_t, kChannelGridColumns * kCodesPerColumn> all{};
        for (int column = 0; column < kChannelGridColumns; ++column)
            for (int variant = 0; variant < kVariants; ++variant)
                for (int level = 0; level < 3; ++level)
                    all[static_cast<std::size_t>(column * kCodesPerColumn + variant * 3 + level)] =
                        kColumns[column].codes[static_cast<std::size_t>(variant)];
        return all;
    }();
    return codes;
}

bool IsDspOlderThan(const RadioDataImage* image, int a, int b, int c, int d) {
    return CompareDspVersion(a, b, c, d, image) < 0;
}

// The radio-dependent rule of the code-5 columns.
bool IsHiddenByRule(const RadioDataImage* image, int column) {
    // A code-5 column without a case here, such as P2 or TAG, stays visible on every radio.
    switch (column) {
    case kAllowInterruptionColumn:
        return IsDspOlderThan(image, 0, 3, 0, 5);
    case kAnnounceTypeColumn:
    case kAnnounceNumberColumn:
        return GetCommonWordBit8(image) != 0;
    case kEqIntMicColumn:
        return IsDspOlderThan(image, 1, 14, 0, 0);
    default:
        return false;
    }
}

} // namespace

// Ends with an extra entry whose column is -1, so the vector is one longer than the grid has
// columns. Loops over it must stop at or skip that entry before using the column as an index.
std::vector<GridColumnDesc>& ChannelColumnTable() {
    static std::vector<GridColumnDesc> table = [] {
        std::vector<GridColumnDesc> rows;
        for (int column = 0; column < kChannelGridColumns; ++column)
            rows.push_back(column == kEqRxColumn ? GetEqRxColumnDesc() : MakeDesc(column));
        GridColumnDesc end;
        end.column = -1;
        end.widthGroup = -1;
        rows.push_back(end);
        return rows;
    }();
    return table;
}

// Column 59 gets its descriptor from here, not from MakeDesc. Changing the width, actions or
// options in its kColumns row therefore has no effect on the table; only the captions and codes
// are read from that row.
GridColumnDesc GetEqRxColumnDesc() {
    GridColumnDesc desc;
    desc.column = kEqRxColumn;
    desc.widthGroup = 0;
    desc.defaultWidth = 480;
    desc.options = EqRxCheckOptions().data();
    desc.editKind = kEditCheck;
    desc.maxLength = 2;
    desc.spaceAction = kActionNextValue;
    desc.doubleClickAction = kActionNextValue;
    desc.enterAction = kActionNextValue;
    desc.clickAction = kActionNone;
    return desc;
}

// Row 0 selects the first captions and any other value the second, so an odd row number cannot
// index outside the array.
const std::array<std::string, kChannelGridColumns>& ChannelHeaderCaptions(int headerRow) {
    static const auto rows = [] {
        std::array<std::array<std::string, kChannelGridColumns>, kChannelGridHeaderRows> captions;
        for (std::size_t column = 0; column < kChannelGridColumns; ++column) {
            captions[0][column] = kColumns[column].caption0;
            captions[1][column] = kColumns[column].caption1;
        }
        return captions;
    }();
    return rows[headerRow == 0 ? 0 : 1];
}

// Lists the check box columns in ascending order, starting 1, 9, 12, 13, 15, and fills the rest
// with -1. The array has one slot more than there are columns, so a closing -1 remains even if
// every column were a check box. It is worked out anew on each call and so follows changes to the
// descriptor table.
std::array<int, kChannelGridColumns + 1> ListCheckBoxColumns() {
    std::array<int, kChannelGridColumns + 1> out;
    out.fill(-1);
    std::size_t at = 0;
    for (const GridColumnDesc& desc : ChannelColumnTable())
        if (desc.column >= 0 && desc.editKind == kEditCheck)
            out[at++] = desc.column;
    return out;
}

// Each entry ties a menu command to up to three columns. Unused slots hold 0, so column 0 cannot
// be told from an empty slot and belongs to no group; column 24 is in none either. The entry with
// command -1 closes the list and must stay last, since the search stops there.
std::vector<ChannelColumnGroup>& ChannelColumnVisibility() {
    static std::vector<ChannelColumnGroup> groups = {
        {ID_MAIN_ITEM_P2, 1, {1, 0, 0}, "&P2"},
        {ID_MAIN_ITEM_DIGITAL_ANALOG, 1, {2, 0, 0}, "&Digital/Analog"},
        {ID_MAIN_ITEM_W_N, 1, {3, 0, 0}, "&W/N"},
        {ID_MAIN_ITEM_TAG, 1, {4, 0, 0}, ""},
        {ID_MAIN_ITEM_FREQUENCY, 1, {6, 7, 0}, "&Frequency"},
        {ID_MAIN_ITEM_COLOR_CODE, 1, {8, 0, 0}, "&Color Code"},
        {ID_MAIN_ITEM_DIRECT_MODE, 1, {9, 0, 0}, "Direct &Mode"},
        {ID_MAIN_ITEM_REPEATER_SLOT, 1, {10, 0, 0}, "&Repeater Slot"},
        {ID_MAIN_ITEM_TIMING_LEADER, 1, {11, 0, 0}, "Timing &Leader"},
        {ID_MAIN_ITEM_SEL_CALL, 1, {12, 13, 0}, ""},
        {ID_MAIN_ITEM_RX_GROUP_LIST, 1, {14, 0, 0}, "RX &Group List"},
        {ID_MAIN_ITEM_PRIVATE_CONFIRM, 1, {15, 0, 0}, "Private Confirm"},
        {ID_MAIN_ITEM_CONTACT_NO, 1, {16, 0, 0}, "Contact &No."},
        {ID_MAIN_ITEM_SUB_AUDIO, 1, {17, 18, 0}, "Su&b Audio"},
        {ID_MAIN_ITEM_ANI, 1, {19, 0, 0}, "AN&I"},
        {ID_MAIN_ITEM_SIGNALING, 1, {20, 21, 0}, "Signaling"},
        {ID_MAIN_ITEM_SQUELCH, 1, {22, 0, 0}, "Squelch"},
        {ID_MAIN_ITEM_PRXS, 1, {23, 0, 0}, "&PRXS"},
        {ID_MAIN_ITEM_SCAN_ALLOCATION, 1, {25, 0, 0}, "&Scan Allocation"},
        {ID_MAIN_ITEM_AUTO_SCAN, 1, {26, 0, 0}, "A&uto Scan"},
        {ID_MAIN_ITEM_AUTO_SEARCH, 1, {27, 0, 0}, "Auto Search"},
        {ID_MAIN_ITEM_POWER_SAVE, 1, {28, 29, 0}, "Power &Save"},
        {ID_MAIN_ITEM_TX_POWER, 1, {30, 31, 32}, "TX &Power"},
        {ID_MAIN_ITEM_TOT, 1, {33, 0, 0}, "&TOT"},
        {ID_MAIN_ITEM_PRIORITY_MIC, 1, {35, 0, 0}, "Priority MIC"},
        {ID_MAIN_ITEM_VOX, 1, {36, 0, 0}, "VO&X"},
        {ID_MAIN_ITEM_PRIVACY_ENCRYPTION, 1, {38, 0, 0}, "&Privacy/Encryption"},
        {ID_MAIN_ITEM_ENCR_CODE, 1, {39, 0, 0}, ""},
        {ID_MAIN_ITEM_ALLOW_TA, 1, {40, 0, 0}, "Allow TA"},
        {ID_MAIN_ITEM_LOCK_OUT, 1, {41, 0, 0}, "&Lock Out"},
        {ID_MAIN_ITEM_COMP, 1, {42, 0, 0}, ""},
        {ID_MAIN_ITEM_SURVEILLANCE, 1, {43, 44, 0}, "Surveillance"},
        {ID_MAIN_ITEM_ANNOUNCE, 1, {45, 46, 0}, ""},
        {ID_MAIN_ITEM_CLOCK_SHIFT, 1, {47, 48, 49}, ""},
        {ID_MAIN_ITEM_FLAT_TX, 1, {51, 52, 0}, "Flat TX"},
        {ID_MAIN_ITEM_EMPHASIS, 1, {53, 54, 0}, "Emphasis"},
        {ID_MAIN_ITEM_HPF, 1, {55, 56, 0}, "HPF"},
        {ID_MAIN_ITEM_SPL, 1, {57, 58, 0}, "SPL"},
        {ID_MAIN_ITEM_CH_INFORMATION, 1, {5, 0, 0}, "&CH Information"},
        {ID_MAIN_ITEM_DSUB_AF_OUT, 1, {50, 0, 0}, ""},
        {ID_MAIN_ITEM_EMERGENCY_SYSTEM, 1, {34, 0, 0}, "&Emergency System"},
        {ID_MAIN_ITEM_EQUALIZER, 1, {59, 60, 0}, "Equalizer"},
        {ID_MAIN_ITEM_ALLOW_INTERRUPTION, 1, {37, 0, 0}, "Allow Interruption"},
        {-1, 0, {0, 0, 0}, ""},
    };
    return groups;
}

// The result points into the shared list, so writing through it changes the group for everyone. It
// stays valid only while no entries are added or removed.
ChannelColumnGroup* FindChannelColumnGroup(int command) {
    for (ChannelColumnGroup& group : ChannelColumnVisibility()) {
        // Tested before the match, so looking up -1 gives null rather than the closing entry.
        if (group.command == -1)
            break;
        if (group.command == command)
            return &group;
    }
    return nullptr;
}

// A column or variant out of range, such as variant 5, gives 0, which the hidden check reads as
// shown.
int GetChannelColumnRestrictionCode(int column, int variant) {
    if (column < 0 || column >= kChannelGridColumns || variant < 0 || variant >= kVariants)
        return 0;
    // Reads the first of the three equal level entries. D-SUB AF OUT on variant 2 is entry 50 * 15
    // + 2 * 3 = 756, which holds 3.
    return RestrictionCodes()[static_cast<std::size_t>(column * kCodesPerColumn + variant * 3)];
}

// The variant's code decides first. Allow Interruption has code 5 on all variants, so its
// visibility depends on the DSP version alone, while D-SUB AF OUT is hidden on variants 0 to 2
// whatever the firmware.
bool IsChannelColumnHidden(const RadioDataImage* image, int column) {
    const int code = GetChannelColumnRestrictionCode(column, GetRadioVariant(image));
    if (code == kCodeHide || code == kCodeHideToo)
        return true;
    return code == kCodeRule && IsHiddenByRule(image, column);
}
