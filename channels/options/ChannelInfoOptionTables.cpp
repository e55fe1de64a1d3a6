/*
 * Provides the option lists for a channel's settings and narrows some of them to what the radio
 * image allows. Fixed lists are built once on first use and shared by reference. The width,
 * signalling type, contact and auto-search lists keep storage of a set size, and their fill
 * functions must run before they are read and again when the image changes. The scan group,
 * auto-scan and PLL lists are instead returned as copies, so cutting or relabelling them leaves
 * the shared tables as they are.
 */
#include "channels/options/ChannelInfoOptionTables.h"

#include "channels/options/ChannelDigitalOptionTables.h"
#include "channels/options/ChannelGridOptionTables.h"
#include "channels/options/OptionRows.h"
#include "data/digital/ContactQueries.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/groups/ZoneQueries.h"

namespace {

constexpr std::size_t kWidthRows = 5;
constexpr std::size_t kSignalingTypeRows = 6;
constexpr std::size_t kContactRows = 34;
// Room for the off row, 32 groups and the end row.
constexpr std::size_t kAutoSearchRows = 34;
constexpr int kOfferedContacts = 32;
constexpr int kPageSignalingType = 3;
constexpr std::uint16_t kRadioInformation = 5; // the display type
constexpr int kDigitalSearchKind = 6;
constexpr int kGroupCount = 32;
// An announcement key is the type times 256 plus the number: type 2 with number key 17 gives 529.
constexpr int kAnnounceUserFirstKey = 512 + 17;

OptionTable MakeModeTable() {
    return MakeOptionTable({{0, "-:OFF"}, {1, "1:Key ON"}, {2, "2:Power ON"}, {3, "3:ON"}});
}

OptionTable MakeLowerUpper() {
    return MakeOptionTable({{0, "Lower"}, {1, "Upper"}});
}

OptionTable MakePllRef() {
    OptionTable rows;
    AppendNumberedRows(rows, 0, 7, 1, "REF ");
    EndOptionTable(rows);
    return rows;
}

// The display types whose radios page. Data that lack the radio
// information cannot tell the display, so they leave no row out: a blank
// display type would drop "Page", and a channel holding it would show
// blank and take another type the user never chose (the grid's cell offers
// "Page" on every radio).
bool OffersPage(const RadioDataImage* image) {
    // This test must come before the display type is read, or missing data would be taken for a
    // display without paging.
    if (!image->Holds(kRadioInformation))
        return true;
    const std::uint32_t type = GetRadioInfoDisplayType(image);
    return type == 2 || type == 3 || type == 5 || type == 6;
}

} // namespace

// The current-group row comes first, so the first n groups are rows 1 to n; InfoScanGroupList cuts
// the table by that order.
OptionTable& ScanGroupOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        AppendOptionRow(rows, kScanGroupCurrent, "CurrentGrp");
        AppendNumberedRows(rows, 0, 31, 1, "Group-");
        EndOptionTable(rows);
        return rows;
    }();
    return table;
}

OptionTable& VoxModeOptions() {
    static OptionTable table = MakeModeTable();
    return table;
}

OptionTable& EncryptionModeOptions() {
    static OptionTable table = MakeModeTable();
    return table;
}

OptionTable& SignalingTypeOptions() {
    static OptionTable table = MakeOptionTable({{0, "-------"}, {1, "2-Tone"}, {2, "5-Tone"}, {3, "Page"}});
    return table;
}

OptionTable& AutoScanOptions() {
    static OptionTable table = MakeOptionTable({{0, "-"}, {1, "Scan"}, {2, "Group Scan"}});
    return table;
}

OptionTable& LockoutEmptyOptions() {
    static OptionTable table = MakeOptionTable({});
    return table;
}

OptionTable& ToneLockoutOptions() {
    static OptionTable table = MakeOptionTable({{0, "-"}, {1, "BCLO"}, {2, "BTLO"}, {3, "Invert BCLO"}});
    return table;
}

// A walk that stops at the first end key sees only the three rows "-", "BCLO" and "CCLO". Both "TX
// Interrupt" rows carry the end key and lie behind that point, so the table's size is not the
// number of choices.
OptionTable& ColorCodeLockoutOptions() {
    static OptionTable table = {{0, "-", ""},
                                {1, "BCLO", ""},
                                {2, "CCLO", ""},
                                {kOptionEnd, "TX Interrupt", ""},
                                {kOptionEnd, "TX Interrupt", ""},
                                {kOptionEnd, "", ""}};
    return table;
}

// The same three visible rows, with one "TX Interrupt" row behind them instead of two.
OptionTable& ColorCodeLockoutBaseOptions() {
    static OptionTable table = {{0, "-", ""},
                                {1, "BCLO", ""},
                                {2, "CCLO", ""},
                                {kOptionEnd, "TX Interrupt", ""},
                                {kOptionEnd, "", ""}};
    return table;
}

// Key 1 is listed first, so the row index is the reverse of the stored value; the same holds for
// the de-emphasis, flat receive and channel status lists.
OptionTable& PreEmphasisOptions() {
    static OptionTable table = MakeOptionTable({{1, "Disable"}, {0, "Enable"}});
    return table;
}

OptionTable& DeEmphasisOptions() {
    static OptionTable table = MakeOptionTable({{1, "Disable"}, {0, "Enable"}});
    return table;
}

OptionTable& FlatTxOptions() {
    static OptionTable table = MakeOptionTable({{0, "Flat"}, {1, "Normal"}});
    return table;
}

OptionTable& FlatRxOptions() {
    static OptionTable table = MakeOptionTable({{1, "Normal"}, {0, "Flat"}});
    return table;
}

OptionTable& TxHpfOptions() {
    static OptionTable table = MakeLowerUpper();
    return table;
}

OptionTable& TxSplOptions() {
    static OptionTable table = MakeLowerUpper();
    return table;
}

OptionTable& RxHpfOptions() {
    static OptionTable table = MakeLowerUpper();
    return table;
}

OptionTable& RxSplOptions() {
    static OptionTable table = MakeLowerUpper();
    return table;
}

OptionTable& ChannelTxPllRefOptions() {
    static OptionTable table = MakePllRef();
    return table;
}

OptionTable& ChannelRxPllRefOptions() {
    static OptionTable table = MakePllRef();
    return table;
}

OptionTable& StandardLabelOptions() {
    static OptionTable table = MakeOptionTable({{kStandardLabelKey, "Standard"}});
    return table;
}

OptionTable& DsubAfTxSelectOptions() {
    static OptionTable table = MakeOptionTable({{0, "Internal"}, {1, "External"}});
    return table;
}

OptionTable& SurveillanceOptions() {
    static OptionTable table = MakeOptionTable({{0, "Normal"}, {1, "Surveil"}});
    return table;
}

OptionTable& PrxsOptions() {
    static OptionTable table = MakeOptionTable({{0, "---"}, {1, "PRXS-1"}});
    return table;
}

OptionTable& DsubAfInputLevelOptions() {
    static OptionTable table = MakeOptionTable({{0, "Hi"}, {1, "MIC"}});
    return table;
}

OptionTable& PriorityMicOptions() {
    static OptionTable table = MakeOptionTable({{0, "Front Mic"}, {1, "D-Sub Mic"}});
    return table;
}

OptionTable& ChannelStatusOptions() {
    static OptionTable table = MakeOptionTable({{1, "Not Used"}, {0, "Used"}});
    return table;
}

// Type and number share one key here. Key 256 is type 1 with number 0, key 529 shows "No.0", key
// 575 shows "No.46", and key 768 is type 3.
OptionTable& AnnounceOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        AppendOptionRow(rows, 0, "--");
        AppendOptionRow(rows, 256, "CH No.");
        AppendNumberedRows(rows, kAnnounceUserFirstKey, kAnnounceUserFirstKey + 46, -kAnnounceUserFirstKey,
                           "No.");
        AppendOptionRow(rows, 768, "BEEP");
        EndOptionTable(rows);
        return rows;
    }();
    return table;
}

OptionTable& InfoEmergencySystemOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        AppendOptionRow(rows, 0, "Current");
        AppendNumberedRows(rows, 1, 16, 0, "Emg Sys-");
        AppendOptionRow(rows, kInfoEmergencyDisable, "Disable");
        EndOptionTable(rows);
        return rows;
    }();
    return table;
}

// Holds default rows until FillInfoWidthOptions has run. The size must match the five rows that
// FillWidthOptionsFor may write.
OptionTable& InfoWidthOptions() {
    static OptionTable table(kWidthRows);
    return table;
}

void FillInfoWidthOptions(const RadioDataImage* image) {
    FillWidthOptionsFor(image, InfoWidthOptions());
}

OptionTable& InfoSignalingTypeOptions() {
    static OptionTable table(kSignalingTypeRows);
    return table;
}

// Copies the rows up to the end row and leaves "Page" out where the display does not offer it. As
// "Page" is the last choice, the others keep their places either way: four choices put the end row
// at index 4, three put it at index 3.
void FillInfoSignalingTypeOptions(const RadioDataImage* image) {
    OptionTable& target = InfoSignalingTypeOptions();
    const bool page = OffersPage(image);
    std::size_t at = 0;
    for (const OptionItem& row : SignalingTypeOptions()) {
        if (row.key == kOptionEnd)
            break;
        if (row.key != kPageSignalingType || page)
            target[at++] = OptionItem{row.key, row.label, ""};
    }
    target[at] = OptionItem{kOptionEnd, "", ""};
}

OptionTable& InfoValidContactOptions() {
    static OptionTable table(kContactRows);
    return table;
}

OptionTable& InfoContactNumberOptions() {
    static OptionTable table(kContactRows);
    return table;
}

// Works in two steps: it first lists the contacts in use, then builds the list offered to the user
// from them. With contacts 0 and 4 in use, the first list holds key 0 as "1", key 4 as "5" and the
// end row at index 2. Even with all 32 in use the end row fits, at index 32.
void FillInfoContactOptions(const RadioDataImage* image) {
    OptionTable& valid = InfoValidContactOptions();
    std::size_t at = 0;
    for (int contact = 0; contact < kOfferedContacts; ++contact)
        if (IsContactInUse(image, static_cast<std::uint32_t>(contact)))
            valid[at++] = OptionItem{contact, std::to_string(contact + 1), ""};
    valid[at] = OptionItem{kOptionEnd, "", ""};
    OptionTable built;
    // The limit passed is 34 - 2 = 32, the number of contacts that can be offered.
    BuildOptionTableWithDisable(&built, valid.data(), static_cast<int>(kContactRows) - 2, image);
    OptionTable& target = InfoContactNumberOptions();
    // Row by row instead of assigning the whole table, so the target keeps its size and storage.
    // Rows past the built ones are reset, which clears what a longer earlier list left behind.
    for (std::size_t row = 0; row < target.size(); ++row)
        target[row] = row < built.size() ? built[row] : OptionItem{};
}

OptionTable& InfoAutoSearchOptions() {
    static OptionTable table(kAutoSearchRows);
    return table;
}

// Keeps the off row and adds only the groups of the digital search kind. Zone n is read from row n
// + 1 because the off row comes first: with zones 0 and 4 of that kind, the list is "-", "Group
// 1", "Group 5" and the end row.
void FillInfoAutoSearchOptions(const RadioDataImage* image) {
    const OptionTable& source = AutoSearchGroupOptions();
    OptionTable& target = InfoAutoSearchOptions();
    std::size_t at = 0;
    target[at++] = source[0];
    for (int zone = 0; zone < kGroupCount; ++zone)
        if (GetZoneKind(zone, image) == kDigitalSearchKind)
            target[at++] = source[static_cast<std::size_t>(zone) + 1];
    // The source's last row is its end row, so this closes the shorter list.
    target[at] = source.back();
}

OptionTable InfoScanGroupList(const RadioDataImage* image) {
    const int groups = static_cast<int>(GetRadioInfoMaxGroup(image));
    // The extra 1 takes in the current-group row: a maximum of 3 gives "CurrentGrp", "Group-1" to
    // "Group-3" and a fresh end row. The maximum must not exceed the 32 groups in the shared
    // table.
    OptionTable rows(ScanGroupOptions().begin(), ScanGroupOptions().begin() + groups + 1);
    EndOptionTable(rows);
    return rows;
}

OptionTable InfoAutoScanList(const RadioDataImage* image) {
    OptionTable rows = AutoScanOptions();
    // With a single group there is no group scan to offer. The last row is the end row, so the one
    // before it is "Group Scan"; a choice added behind it would be removed in its place.
    if (GetRadioInfoMaxGroup(image) == 1)
        rows.erase(rows.end() - 2);
    return rows;
}

// Only the label of key 0 changes, from "REF 1" to the given text; the key stays, so stored values
// keep their meaning. A source without key 0 comes back unchanged.
OptionTable InfoPllRefCopy(const OptionTable& source, const std::string& standardLabel) {
    OptionTable rows = source;
    if (const int row = FindOptionRowByKey(rows.data(), 0); row >= 0)
        rows[static_cast<std::size_t>(row)].label = standardLabel;
    return rows;
}
