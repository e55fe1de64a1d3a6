/*
 * Searches option tables row by row up to the kOptionEnd terminator and builds such tables. The
 * label and key lookups rest on the two row finders, which return the first match, so the earlier
 * of two duplicates wins. A table without its terminating row would be read past its end.
 */
#include "share/tables/OptionItem.h"

#include <algorithm>

int FindOptionRowByKey(const OptionItem* table, int key) {
    if (!table)
        return -1;
    for (int i = 0; table[i].key != kOptionEnd; ++i)
        if (table[i].key == key)
            return i;
    return -1;
}

int FindOptionRowByLabel(const OptionItem* table, const std::string& text) {
    if (!table)
        return -1;
    for (int i = 0; table[i].key != kOptionEnd; ++i)
        if (table[i].label == text)
            return i;
    return -1;
}

int FindOptionKeyByLabel(const OptionItem* table, const std::string& text) {
    int row = FindOptionRowByLabel(table, text);
    return row < 0 ? -1 : table[row].key;
}

std::string GetOptionLabel(const OptionItem* table, int key) {
    if (!table)
        return {};
    int row = FindOptionRowByKey(table, key);
    // The row count is also the index of the terminator, whose label is the fallback text.
    return row >= 0 ? table[row].label : table[OptionRowCount(table)].label;
}

std::string GetOptionLabelOrEmpty(const OptionItem* table, int key) {
    int row = FindOptionRowByKey(table, key);
    return row >= 0 ? table[row].label : std::string();
}

std::string GetOptionLabelOrFirst(const OptionItem* table, int key) {
    const int row = FindOptionRowByKey(table, key);
    // The table is indexed even without a match, so it must not be null; in an empty table row 0
    // is the terminator.
    return table[row >= 0 ? row : 0].label;
}

int OptionRowCount(const OptionItem* table) {
    if (!table)
        return 0;
    int n = 0;
    while (table[n].key != kOptionEnd)
        ++n;
    return n;
}

OptionTable MakeOptionTable(std::initializer_list<std::pair<int, const char*>> rows) {
    OptionTable table;
    for (const auto& [key, label] : rows)
        table.push_back({key, label, ""});
    table.push_back({kOptionEnd, "", ""});
    return table;
}

bool IsRowForErasedValue(const OptionItem* table, std::uint32_t key) {
    if (key != 0xFF && key != 0xFFFF)
        return false;
    const int row = table ? FindOptionRowByKey(table, static_cast<int>(key)) : -1;
    if (row < 0)
        return false;
    const std::string& label = table[row].label;
    // Searching from position 0 tests the prefix only: "-1 dB" passes, "-10 dB" does not.
    const bool negativeOne = label.rfind("-1 ", 0) == 0 || label == "-1";
    // Otherwise a single digit rejects the label: "OFF" passes, "255" does not.
    return negativeOne || (!label.empty() && std::none_of(label.begin(), label.end(),
                                                          [](char c) { return c >= '0' && c <= '9'; }));
}
