/*
 * Holds the grid's option tables and the row label prefix as function-local statics, built on
 * first use and handed out by reference, so a caller's change is seen by later callers. The two
 * row stores have their size from the start but blank rows until their Fill function runs.
 */
#include "groups/search/SearchSettingTables.h"

#include "platform/sys/core/TextUtil.h"

namespace {

constexpr int kRssiRows = 22;
constexpr int kResearchTimeRows = 256;

} // namespace

OptionTable& DigitalSearchOptions() {
    static OptionTable table = MakeOptionTable({{0, "Disable"}, {kDigitalSearchKind, "Enable"}});
    return table;
}

OptionTable& SearchRssiRows() {
    static OptionTable rows(kRssiRows);
    return rows;
}

void FillSearchRssiRows() {
    OptionTable& rows = SearchRssiRows();
    for (int r = 0; r < kRssiRows - 1; ++r)
        rows[static_cast<std::size_t>(r)] = OptionItem{r, FormatString(" %d", r), {}};
    rows.back() = OptionItem{kOptionEnd, {}, {}};
}

OptionTable& SearchResearchTimeRows() {
    static OptionTable rows(kResearchTimeRows);
    return rows;
}

void FillSearchResearchTimeRows() {
    OptionTable& rows = SearchResearchTimeRows();
    // Tenths written with integers: the label never depends on the C
    // library's decimal separator.
    for (int r = 0; r < kResearchTimeRows - 1; ++r) {
        // Row 0 holds key 1: r = 9 gives 10 tenths and "1.0 sec", r = 254 gives "25.5 sec".
        const int tenths = r + 1;
        rows[static_cast<std::size_t>(r)] =
            OptionItem{tenths, FormatString("%d.%d sec", tenths / 10, tenths % 10), {}};
    }
    rows.back() = OptionItem{kOptionEnd, {}, {}};
}

OptionTable& SearchCheckTexts() {
    static OptionTable table = MakeOptionTable({{0, " - "}, {1, ""}});
    return table;
}

std::string& SearchRowLabelPrefix() {
    static std::string prefix = "No.";
    return prefix;
}
