// The value lists of the 2-tone system list and of the two 2-tone choosers.
#include "signalling/TwoTonePopupOptionTables.h"
#include "signalling/TwoToneSystemOptionTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the option tables behind the system list and the choosers: which keys they hold, in which
// order and with which labels. Of splits a table into keys and labels so that short tables can be
// compared whole, while long ones are checked by size, end row and a sample row.
struct Rows {
    std::vector<int> keys;
    std::vector<std::string> labels;
};

Rows Of(const OptionTable& table) {
    Rows rows;
    for (const OptionItem& row : table) {
        rows.keys.push_back(row.key);
        rows.labels.push_back(row.label);
    }
    return rows;
}

// The order matters as well as the contents, since stepping to the next option follows the rows:
// the monitor switch runs 0, 3, 1, 2.
TEST(TwoToneSystemTables, RowsInOrderEachListEndedByTheEmptyRow) {
    const struct {
        const char* name;
        const OptionTable& table;
        std::vector<int> keys;
        std::vector<std::string> labels;
    } tables[] = {
        {"moni sw", TwoToneSystemMoniSwOptions(), {0, 3, 1, 2, -1}, {"-----", "Both", "Open", "Close", ""}},
        {"ch sw", TwoToneSystemChSwOptions(), {1, 2, -1}, {"Open", "Close", ""}},
        {"period", TwoToneSystemTonePeriodOptions(), {0, 1, -1}, {"------", "sec", ""}},
        {"titles 6", TwoToneAutoResetPopupTitles(), {6, -1}, {"2-Tone Auto Reset Time", ""}},
        {"titles 7-10",
         TwoToneCodeSelectPopupTitles(),
         {7, 8, 9, 10, -1},
         {"2-Tone Encode 1st Tone", "2-Tone Encode 2nd Tone", "2-Tone Decode 1st Tone",
          "2-Tone Decode 2nd Tone", ""}},
    };
    for (const auto& t : tables) {
        const Rows rows = Of(t.table);
        EXPECT_EQ(rows.keys, t.keys) << t.name;
        EXPECT_EQ(rows.labels, t.labels) << t.name;
    }
    // Sizes include the end row. The time lists have "Endless", 60 times and the end, which makes
    // 62. The code list has 16 codes, "Off" and the end, which makes 18. Times are keyed in half
    // seconds, so 60 sec is 120.
    const struct {
        const char* name;
        const OptionTable& table;
        std::size_t rows;
        int key;
        std::string label;
    } series[] = {
        {"call code 8", TwoToneSystemCallCodeOptions(), 9, 7, "Enc Code-8"},
        {"list time 60", TwoToneSystemAutoResetTimeOptions(), 62, 120, "60 sec"},
        {"popup time 1", TwoToneAutoResetTimeListOptions(), 62, 2, "1 sec"},
        {"numbers 16", TwoToneAutoResetNumberLabels(), 17, 16, "No.16"},
        {"code numbers 1", TwoToneCodeSelectNumberLabels(), 17, 1, "No.1"},
        {"codes F", TwoToneCodeSelectOptions(), 18, 15, "F"},
        {"codes Off", TwoToneCodeSelectOptions(), 18, 255, "Off"},
    };
    for (const auto& s : series) {
        EXPECT_EQ(s.table.size(), s.rows) << s.name;
        EXPECT_EQ(s.table.back().key, kOptionEnd) << s.name;
        EXPECT_EQ(GetOptionLabelOrEmpty(s.table.data(), s.key), s.label) << s.name;
    }
    EXPECT_EQ(TwoToneSystemAutoResetTimeOptions()[0].label, "Endless");
    // Key 7 would be 3.5 seconds, and the list goes in whole seconds.
    EXPECT_EQ(GetOptionLabelOrEmpty(TwoToneSystemAutoResetTimeOptions().data(), 7), "")
        << "odd keys have no row";
    const Rows sections = Of(TwoToneListProfileSections());
    // The section names are compared whole and, unlike the lists above, have no empty end row.
    EXPECT_EQ(sections.labels, (std::vector<std::string>{"Tone2_System", "Tone2_Encode", "Tone2_Decode"}));
}

} // namespace
