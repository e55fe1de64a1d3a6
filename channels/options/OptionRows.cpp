/*
 * Appends rows to a table under construction; EndOptionTable has to come last, because its key
 * marks where the rows stop.
 */
#include "channels/options/OptionRows.h"

void AppendOptionRow(OptionTable& table, int key, const std::string& label) {
    table.push_back({key, label, ""});
}

void AppendNumberedRows(OptionTable& table, int first, int last, int labelOffset, const std::string& prefix) {
    // Includes last, and adds nothing when last is below first.
    for (int key = first; key <= last; ++key)
        AppendOptionRow(table, key, prefix + std::to_string(key + labelOffset));
}

void EndOptionTable(OptionTable& table) {
    AppendOptionRow(table, kOptionEnd, "");
}
