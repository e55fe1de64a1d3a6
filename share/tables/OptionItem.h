#pragma once
// One row of an option table: every value list of the user interface is such
// a table. A table ends with the row whose key is -1; that row's label is the
// text shown for any key the table does not hold. The base text is the
// untranslated label that the display language matches against.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

struct OptionItem {
    int key = -1;
    std::string label;
    std::string baseText;
};

// Tables are vectors that include their terminating row, so a pointer to the
// first row can be walked as the screens walk a static array.
using OptionTable = std::vector<OptionItem>;

constexpr int kOptionEnd = -1;

// A table of (key, label) rows with empty base texts and its terminator.
OptionTable MakeOptionTable(std::initializer_list<std::pair<int, const char*>> rows);

// Key of the first row whose label equals text exactly; -1 when none.
int FindOptionKeyByLabel(const OptionItem* table, const std::string& text);
// Label of the first row with the key; the terminating row's label when none.
std::string GetOptionLabel(const OptionItem* table, int key);
// Label of the first row with the key; empty when none.
std::string GetOptionLabelOrEmpty(const OptionItem* table, int key);
// Label of the first row with the key; the first row's label when none.
std::string GetOptionLabelOrFirst(const OptionItem* table, int key);
// Index of the first row with the key; -1 when none.
int FindOptionRowByKey(const OptionItem* table, int key);
// Index of the first row whose label equals text; -1 when none.
int FindOptionRowByLabel(const OptionItem* table, const std::string& text);
// Number of rows before the terminator.
int OptionRowCount(const OptionItem* table);
// Whether the table's row for the key of erased bytes (0xFF or 0xFFFF) may
// show for them: a row that names "no value" in words ("OFF", "Disable",
// "------"), or the negative number all-ones bytes are in two's complement
// ("-1 dB"); not a number the erased bytes merely happen to equal.
bool IsRowForErasedValue(const OptionItem* table, std::uint32_t key);
