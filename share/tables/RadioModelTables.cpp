/*
 * Supplies the tables of the radio's model properties, each a function-local static that callers
 * share and may change. Most are option tables built by Labels, which appends the terminator that
 * the OptionItem finders need. The frequency band table is a plain vector without one, so
 * FindFreqBand walks it by its size and the two type getters read the row it finds.
 */
#include "share/tables/RadioModelTables.h"

#include <initializer_list>
#include <utility>

namespace {

OptionTable Labels(std::initializer_list<std::pair<int, const char*>> rows) {
    OptionTable table;
    for (const auto& [key, label] : rows)
        table.push_back({key, label, ""});
    table.push_back({kOptionEnd, "", ""});
    return table;
}

const FreqBandItem* FindFreqBand(int key) {
    for (const FreqBandItem& row : FreqBandTable())
        if (row.key == key)
            return &row;
    return nullptr;
}

} // namespace

std::vector<FreqBandItem>& FreqBandTable() {
    static std::vector<FreqBandItem> table = [] {
        // The key and the two types are typed in separately and must agree: 778 is 3 * 256 + 10,
        // 1032 is 4 * 256 + 8.
        const struct {
            int key;
            const char* label;
            int band;
            int frequency;
        } rows[] = {
            {770, "VHF", 3, 2},    {1024, "UHF A", 4, 0}, {1027, "UHF D", 4, 3},
            {1032, "UHF I", 4, 8}, {256, "Low A", 1, 0},  {257, "Low B", 1, 1},
            {778, "VHF K", 3, 10}, {1031, "UHF H", 4, 7}, {1034, "UHF K", 4, 10},
        };
        std::vector<FreqBandItem> items;
        for (const auto& row : rows) {
            FreqBandItem item;
            item.key = row.key;
            item.label = row.label;
            item.bandType = row.band;
            item.frequencyType = row.frequency;
            items.push_back(item);
        }
        return items;
    }();
    return table;
}

// Only band type 4 has a row for each frequency type. VHF key 770 has none and must be reduced to
// 3 * 256 = 768 before the lookup, while 1027 is found as it stands.
OptionTable& BandNameTable() {
    static OptionTable table = Labels({{0, "HF"},
                                       {256, "VHF(D0)"},
                                       {512, "VHF(D0)"},
                                       {768, "VHF(D0)"},
                                       {1024, "UHF-A(G6)"},
                                       {1025, "UHF-B"},
                                       {1026, "UHF-C"},
                                       {1027, "UHF-D(G7)"},
                                       {1028, "UHF-E"},
                                       {1029, "UHF-F"},
                                       {1030, "UHF-G"},
                                       {1031, "UHF-H"},
                                       {1032, "UHF-I(F6)"},
                                       {1033, "UHF-J"},
                                       {1034, "UHF-K(F5)"},
                                       {1035, "UHF-L"}});
    return table;
}

OptionTable& NewBandTable() {
    static OptionTable table = Labels({{770, "VHF(D0)"}, {1024, "UHF-A(G6)"}, {1027, "UHF-D(G7)"}});
    return table;
}

OptionTable& NewProductTable() {
    static OptionTable table = Labels({{0, "Mobile"}, {2, "Portable"}});
    return table;
}

// Key 2 occurs twice, so a lookup by key stops at row 1, "LCD(KPR-7000)"; the last row is reached
// only by position or by its label.
OptionTable& NewPanelTable() {
    static OptionTable table =
        Labels({{3, "LED(KPR-6000)"}, {2, "LCD(KPR-7000)"}, {0, "None(KPR-610)"}, {2, "LCD"}});
    return table;
}

// The leading space of " 4 Key(KPR-640)" is part of the label, and a search by label must include
// it.
OptionTable& NewKeypadTable() {
    static OptionTable table = Labels({{0, "No Key"}, {1, " 4 Key(KPR-640)"}, {2, "16 Key(KPR-690)"}});
    return table;
}

// Row and key run opposite ways: row 0 holds key 1. A list position must be turned into its key
// before it is stored as a value.
OptionTable& EnableDisableTable() {
    static OptionTable table = Labels({{1, "Disable"}, {0, "Enable"}});
    return table;
}

int GetFreqBandType(int key) {
    const FreqBandItem* row = FindFreqBand(key);
    return row != nullptr ? row->bandType : -1;
}

int GetFreqBandFrequencyType(int key) {
    const FreqBandItem* row = FindFreqBand(key);
    return row != nullptr ? row->frequencyType : -1;
}
