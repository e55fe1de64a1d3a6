/*
 * Keeps the label tables and the row prefix as function-local statics, each built on its first
 * call. They are handed out by reference, so a translation written into one is what later lookups
 * of labels and keys see.
 */
#include "groups/allocation/AllocationTables.h"

OptionTable& AllocationUsedOptions() {
    static OptionTable table = MakeOptionTable({{0, "Used"}, {1, "Not Used"}});
    return table;
}

OptionTable& AllocationKindOptions() {
    static OptionTable table = MakeOptionTable({{0, "Conventional"}});
    return table;
}

OptionTable& AllocationFlagTexts() {
    static OptionTable table = MakeOptionTable({{0, " "}, {1, " - "}});
    return table;
}

OptionTable& AllocationCheckTexts() {
    static OptionTable table = MakeOptionTable({{0, " - "}, {1, ""}});
    return table;
}

bool IsAllocationCheckText(const std::string& text) {
    return text != GetOptionLabel(AllocationCheckTexts().data(), 0);
}

std::string& AllocationRowLabelPrefix() {
    static std::string prefix = "No.";
    return prefix;
}
