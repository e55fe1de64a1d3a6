#include "ui/options/RelatedItemTables.h"

namespace {

constexpr IdTextPair kEndRow{-1, ""};

// One array per run of equal lists, named after the run's first number.
#define HS_RELATED_LISTS(first, last, ...)                                                                   \
    constexpr IdTextPair kRows##first[] = {__VA_ARGS__ __VA_OPT__(, ) kEndRow};
#define HS_RELATED_TYPE(rid, list)
#include "ui/options/RelatedItemLists.inc"
#undef HS_RELATED_LISTS

struct ListRun {
    int first;
    int last;
    const IdTextPair* rows;
};

#define HS_RELATED_LISTS(first, last, ...) {first, last, kRows##first},
constexpr ListRun kListRuns[] = {
#include "ui/options/RelatedItemLists.inc"
};
#undef HS_RELATED_LISTS
#undef HS_RELATED_TYPE

constexpr bool RunsNumberEveryListOnce() {
    int next = 0;
    for (const ListRun& run : kListRuns) {
        if (run.first != next || run.last < run.first) {
            return false;
        }
        next = run.last + 1;
    }
    return next == RelatedItemTables::kListCount;
}
static_assert(RunsNumberEveryListOnce(), "the list runs must number the lists 0-368 in order, each once");

constexpr std::array<const IdTextPair*, RelatedItemTables::kListCount> NumberLists() {
    std::array<const IdTextPair*, RelatedItemTables::kListCount> lists{};
    for (const ListRun& run : kListRuns) {
        for (int n = run.first; n <= run.last; ++n) {
            lists[n] = run.rows;
        }
    }
    return lists;
}
constexpr auto kRelatedItemLists = NumberLists();

#define HS_RELATED_LISTS(first, last, ...)
#define HS_RELATED_TYPE(rid, list) {rid, list},
constexpr RelatedItemTypeRow kRelatedItemTypeTable[] = {
#include "ui/options/RelatedItemLists.inc"
    {-1, 0}};
#undef HS_RELATED_LISTS
#undef HS_RELATED_TYPE

// The LED option and the key-function option that drives it (option labels in
// the comments). The LED options None (0) and RFC (15) have no key.
constexpr PanelLedKeyRow kPanelLedKeyTable[] = {
    {1, 1, "Monitor Key"},      // Monitor - Monitor
    {2, 48, "Scan Key"},        // Scan CH - Scan
    {4, 4, "Low Power Key"},    // Low Power - Low Power
    {5, 56, "Talk Around Key"}, // TA - Talk Around
    {6, 5, "Pvcy/Encr Key"},    // Privacy/Encryption - Privacy
    {7, 24, "Emergency Key"},   // Emergency - Emergency
    {9, 17, "Horn Alert Key"},  // Horn Alert - Horn Alert
    {10, 18, "PA Key"},         // PA - PA
    {12, 102, "Lock Key"},      // Lock - Lock
    {13, 20, "Ext ACC2 Key"},   // ACC2 - EXT ACC 2
    {-1, -1, ""},
};

// Key-function options (labels in the comments) and the settings each uses.
constexpr KeyFunctionNamesRow kKeyFunctionRelatedNames[] = {
    {3, {"Lighting", "LCD/Key BackLight"}}, // Lamp
    {4, {"Low Power(LED)"}},                // Low Power
    {5, {"Pvcy/Encr(LED)"}},                // Privacy
    {8, {"Analog RX(LED)"}},                // SQL OFF
    {10, {"Beep Level"}},                   // Beep OFF
    {15, {"AF Minimum Volume Level"}},      // AF Min Volume
    {24, {"Emergency Key Holding Time"}},   // Emergency
    {25, {"Lone Worker Timer"}},            // Lone Worker
    {38, {"PRI-1 CH"}},                     // PRI-1
    {39, {"PRI-2 CH Beep"}},                // PRI-2
    {48, {"Scan(LED)"}},                    // Scan
    {50,                                    // Dual Watch
     {"Dual Watch Time", "Dual Watch Talk Back", "Dual Watch Revert CH", "Dual Watch Beep"}},
    {51, {"FM Scan PRI-2 Overwrite"}}, // Follow Me Scan
    {73,                               // Speed Dial
     {"DTMF Code 1", "DTMF Code 2", "DTMF Code 3", "DTMF Code 4", "DTMF Code 5", "DTMF Code 6", "DTMF Code 7",
      "DTMF Code 8", "DTMF Code 9", "DTMF Code 10"}},
    {102, {"PTT Lock", "Key Lock"}}, // Lock
    {-1, {}},
};

// ANI type options (labels in the comments) and the settings each uses.
constexpr AniTypeNamesRow kAniTypeRelatedNames[] = {
    {1, // DTMF
     {"ANI Type", "ANI Monitor", "DTMF ANI Transmit", "DTMF ANI Delay Time", "DTMF ANI Speed",
      "DTMF ANI Code", "DTMF ID Record"}},
    {2, // SDL1200
     {"ANI Type", "SDL1200 ANI", "Call ID", "TAG", "ANI Trans Type", "PTT Side Tone", "Courtesy Tone",
      "Sub-Audio Transmit"}},
    {3, {"ANI Type", "Fleet", "ID", "ANI Trans", "PTT Sidetone", "Lead In Delay Time"}}, // Telvex
    {-1, {}},
};

constexpr std::string_view kRelatedKeyNames[] = {"Top SEL", "Side1", "Side2", "A", "B", "C", "D", "*", "#"};
constexpr std::string_view kRelatedMicKeyNames[] = {"Up",    "Down",  "P1",    "P2",    "P3",    "P4",
                                                    "MIC A", "MIC B", "MIC C", "MIC D", "MIC *", "MIC #"};
constexpr std::string_view kRelatedPressKinds[] = {"Press", "Press & Hold"};

constexpr int kRelatedChannelOptionRows = 1276;
constexpr int kRelatedScratchOptionRows = 6;

// Scans a side table up to its end row for the row whose first field is key.
template <typename Row> const Row* FindRow(std::span<const Row> table, int Row::*field, int key) {
    for (const Row& row : table) {
        if (row.*field == -1) {
            return nullptr;
        }
        if (row.*field == key) {
            return &row;
        }
    }
    return nullptr;
}

OptionTable BlankOptions(int rows) {
    return OptionTable(rows, OptionItem{0, "", ""});
}

} // namespace

const IdTextPair* RelatedItemTables::Rows(int listNumber) {
    if (listNumber < 0 || listNumber >= kListCount) {
        return nullptr;
    }
    return kRelatedItemLists[listNumber];
}

std::span<const RelatedItemTypeRow> RelatedItemTables::RelatedItemTypeTable() {
    return kRelatedItemTypeTable;
}

std::span<const PanelLedKeyRow> RelatedItemTables::PanelLedKeyTable() {
    return kPanelLedKeyTable;
}

std::span<const KeyFunctionNamesRow> RelatedItemTables::KeyFunctionRelatedNames() {
    return kKeyFunctionRelatedNames;
}

std::span<const AniTypeNamesRow> RelatedItemTables::AniTypeRelatedNames() {
    return kAniTypeRelatedNames;
}

const PanelLedKeyRow* RelatedItemTables::FindPanelLedKey(int ledFunction) {
    return FindRow(PanelLedKeyTable(), &PanelLedKeyRow::ledFunction, ledFunction);
}

const KeyFunctionNamesRow* RelatedItemTables::FindKeyFunctionNames(int keyFunction) {
    return FindRow(KeyFunctionRelatedNames(), &KeyFunctionNamesRow::keyFunction, keyFunction);
}

const AniTypeNamesRow* RelatedItemTables::FindAniTypeNames(int aniType) {
    return FindRow(AniTypeRelatedNames(), &AniTypeNamesRow::aniType, aniType);
}

std::span<const std::string_view> RelatedItemTables::RelatedKeyNames() {
    return kRelatedKeyNames;
}

std::span<const std::string_view> RelatedItemTables::RelatedMicKeyNames() {
    return kRelatedMicKeyNames;
}

std::span<const std::string_view> RelatedItemTables::RelatedPressKinds() {
    return kRelatedPressKinds;
}

OptionTable& RelatedItemTables::RelatedChannelOptions() {
    static OptionTable table = BlankOptions(kRelatedChannelOptionRows);
    return table;
}

OptionTable& RelatedItemTables::RelatedScratchOptions() {
    static OptionTable table = BlankOptions(kRelatedScratchOptionRows);
    return table;
}
