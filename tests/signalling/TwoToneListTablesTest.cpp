// The value lists of the 2-tone encode and decode lists.
#include "signalling/TwoToneListOptionTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the option tables behind the 2-tone lists in two passes. The short tables are compared
// whole, with keys and labels copied out row by row so that order, content and the closing empty
// row must all match. The longer ones are spot-checked by row count, by the key of the last row
// and by the label found for one key. The tables are read as they stand, with no build step before
// them.
TEST(TwoToneListTables, RowsInOrderEachListEndedByTheEmptyRow) {
    const struct {
        const char* name;
        const OptionTable& table;
        std::vector<int> keys;
        std::vector<std::string> labels;
    } tables[] = {
        {"call display",
         TwoToneDecodeCallDisplayOptions(),
         {0, 1, 2, 3, -1},
         {"-----", "OFF", "Blink", "ON", ""}},
        {"af mute", TwoToneDecodeAfMuteOptions(), {0, 1, 3, -1}, {"-----", "Close", "Open", ""}},
        {"led mode",
         TwoToneDecodeLedModeOptions(),
         {0, 255, 1, 2, 3, 4, 5, -1},
         {"------", "OFF", "Lighting", "Flash(Slow)", "Flash(Mid)", "Flash(Fast)", "User", ""}},
        {"led colour", TwoToneDecodeLedColorOptions(), {1, 2, 3, -1}, {"Red", "Green", "Yellow", ""}},
        {"colour blank", TwoToneDecodeLedColorBlank(), {0, -1}, {"------", ""}},
        {"alert mode",
         TwoToneDecodeAlertModeOptions(),
         {0, 1, 2, 3, -1},
         {"OFF", "Single", "Step", "Repeat", ""}},
    };
    for (const auto& t : tables) {
        std::vector<int> keys;
        std::vector<std::string> labels;
        for (const OptionItem& row : t.table) {
            keys.push_back(row.key);
            labels.push_back(row.label);
        }
        EXPECT_EQ(keys, t.keys) << t.name;
        EXPECT_EQ(labels, t.labels) << t.name;
    }
    // The row counts include the end row. For the repeat table, 16 fits Endless, 2 to 15 times (14
    // rows) and the end row, which is why key 1 has no label.
    const struct {
        const char* name;
        const OptionTable& table;
        std::size_t rows;
        int key;
        std::string label;
    } series[] = {
        {"encode no tone", TwoToneEncodeToneOptions(), 18, 255, "-"},
        {"encode F", TwoToneEncodeToneOptions(), 18, 15, "F"},
        {"decode A", TwoToneDecodeToneOptions(), 18, 10, "A"},
        {"repeat endless", TwoToneDecodeAlertRepeatOptions(), 16, 0, "Endless"},
        {"repeat 15", TwoToneDecodeAlertRepeatOptions(), 16, 15, "15 times"},
        {"repeat 1 has no row", TwoToneDecodeAlertRepeatOptions(), 16, 1, ""},
        {"beep none", TwoToneDecodeAlertBeepOptions(), 12, 0, "-"},
        {"beep J", TwoToneDecodeAlertBeepOptions(), 12, 10, "J"},
    };
    for (const auto& s : series) {
        EXPECT_EQ(s.table.size(), s.rows) << s.name;
        EXPECT_EQ(s.table.back().key, kOptionEnd) << s.name;
        // The lookup gets a bare pointer and no count, so the end row checked just above is what
        // can stop it when a key such as 1 is absent.
        EXPECT_EQ(GetOptionLabelOrEmpty(s.table.data(), s.key), s.label) << s.name;
    }
    // A lookup by key says nothing about position, so the first row is checked by index.
    EXPECT_EQ(TwoToneDecodeToneOptions()[0].label, "-") << "no tone comes first";
    EXPECT_EQ(TwoToneDecodeBlankText(), "------");
}

} // namespace
