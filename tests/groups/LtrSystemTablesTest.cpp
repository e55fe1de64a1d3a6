// The value lists of the LTR system information pane: keys, labels and
// their order, the rows made by rule, and the run-time time lists with
// their unit word.
#include "groups/ltr/LtrSystemOptionTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<int, std::string>>;

// Copies keys and labels up to the first end row and leaves that row out, so the expected lists
// below need not name it; the last row is checked on its own. A table without an end row is copied
// whole.
Rows RowsOf(const OptionTable& table) {
    Rows rows;
    for (const OptionItem& row : table) {
        if (row.key == kOptionEnd)
            break;
        rows.emplace_back(row.key, row.label);
    }
    return rows;
}

// Rows first..last labelled by the rule.
Rows Rule(Rows head, int first, int last, const std::function<std::string(int)>& label) {
    // Both ends are included, and the made rows go after whatever head holds. A head row so stays
    // on top even with a larger key: revert starts with key 31 and goes on with 0 to 19.
    for (int key = first; key <= last; ++key)
        head.emplace_back(key, label(key));
    return head;
}

TEST(LtrSystemTablesTest, EveryFixedTableHoldsItsRowsInDisplayOrder) {
    // The key counts half minutes: 5 gives 5 / 2 = 2 and, being odd, "2.5 min"; 15 gives "7.5
    // min". Key 0 has a word instead of a time.
    const Rows timeout = Rule({{0, "Disable"}}, 1, 15, [](int k) {
        return std::to_string(k / 2) + "." + (k % 2 ? "5" : "0") + " min";
    });
    const Rows penalty = {{0, "0 sec"}, {1, "6 sec"}, {2, "20 sec"}, {3, "60 sec"}};
    const Rows release = {{0, "0 sec"}, {1, "2 sec"}, {2, "3 sec"}, {3, "5 sec"}};
    const Rows deviation = {{0, "High"}, {1, "Mid"}, {2, "Low"}};
    // The label is one above the key and padded to two digits: key 8 is "CH-09", key 9 is "CH-10".
    const Rows revert = Rule({{31, "Disable"}}, 0, 19, [](int k) {
        return std::string("CH-") + (k < 9 ? "0" : "") + std::to_string(k + 1);
    });
    const Rows universal =
        Rule({{255, "Disable"}}, 0, 31, [](int k) { return "No." + std::to_string(k + 1); });
    const Rows digits = Rule({}, 0, 9, [](int k) { return std::to_string(k); });
    Rows disconnect = digits;
    disconnect.insert(disconnect.end(), {{10, "A"}, {11, "B"}, {12, "C"}, {13, "D"}, {14, "*"}, {15, "#"}});

    // Each case holds the accessor itself, which the loop calls for its table. The rows stand in
    // display order, not key order, as with power high, where key 4 comes first.
    const std::vector<std::tuple<const char*, OptionTable& (*)(), Rows>> cases = {
        {"area code", LtrAreaCodeOptions, {{0, "0"}, {1, "1"}}},
        {"TX timeout", LtrTxTimeoutOptions, timeout},
        {"interconnect TX timeout", LtrIcTxTimeoutOptions, timeout},
        {"TOT penalty", LtrTotPenaltyOptions, penalty},
        {"interconnect TOT penalty", LtrIcTotPenaltyOptions, penalty},
        {"TOT release", LtrTotReleaseOptions, release},
        {"interconnect TOT release", LtrIcTotReleaseOptions, release},
        {"power high", LtrPowerHighOptions, {{4, "-"}, {0, "High"}, {1, "L3"}, {2, "L2"}, {3, "L1"}}},
        {"power low", LtrPowerLowOptions, {{0, "High"}, {1, "L3"}, {2, "L2"}, {3, "L1"}}},
        {"data rise", LtrDataRiseTimeOptions,
         Rule({}, 1, 10, [](int k) { return std::to_string(5 * k) + " msec"; })},
        {"deviation wide", LtrDeviationWideOptions, deviation},
        {"deviation narrow", LtrDeviationNarrowOptions, deviation},
        {"interconnect", LtrInterconnectOptions, {{3, "Disable"}, {0, "Enable"}, {1, "RX Only"}}},
        {"DTMF speed", LtrDisconnectSpeedOptions,
         Rule({}, 1, 15, [](int k) { return std::to_string(100 * k) + " msec"; })},
        {"revert CH", LtrRevertChannelOptions, revert},
        {"universal ID list", LtrUniversalIdListOptions, universal},
        {"decode LED colour", LtrDecodeLedColorOptions, {{3, "Yellow"}, {2, "Green"}, {1, "Red"}}},
        {"hang unit", LtrHangTimeUnit, {{0, "sec"}}},
        {"fade unit", LtrFadeTimeUnit, {{0, "sec"}}},
        {"disconnect code", LtrDisconnectDigitOptions, disconnect},
        {"no colour", LtrNoColorOptions, {{0, "------"}}},
    };
    for (const auto& [name, table, rows] : cases) {
        SCOPED_TRACE(name);
        // Comparing vectors checks the order and the number of rows along with their keys and
        // labels.
        EXPECT_EQ(RowsOf(table()), rows);
        EXPECT_EQ(table().back().key, kOptionEnd);
        EXPECT_EQ(table().back().label, "");
    }
    // The interconnect lists are tables of their own, translated apart.
    EXPECT_NE(&LtrTxTimeoutOptions(), &LtrIcTxTimeoutOptions());
}

TEST(LtrSystemTablesTest, KeysWithoutARowShowTheEmptyText) {
    // These keys lie between the last channel row, 19, and "Disable", 31.
    for (int key = 20; key <= 30; ++key)
        EXPECT_EQ(GetOptionLabel(LtrRevertChannelOptions().data(), key), "") << key;
    EXPECT_EQ(GetOptionLabel(LtrRevertChannelOptions().data(), 31), "Disable");
    EXPECT_EQ(GetOptionLabel(LtrUniversalIdListOptions().data(), 0), "No.1");
    // A label without a row gives -1, which is no key of this table, so it can't be taken for key
    // 0, the digit "0".
    EXPECT_EQ(FindOptionKeyByLabel(LtrDisconnectDigitOptions().data(), "Z"), -1);
}

TEST(LtrSystemTablesTest, TheTimeListsRunOverEveryByteWithTheirUnitWord) {
    BuildLtrTimeTables();
    // Sample rows only: a hang time step is 0.05 sec, so 200 gives 10.00, and a fade time step is
    // 0.5 sec, so 255 gives 127.5.
    const struct {
        OptionTable& table;
        std::vector<std::pair<int, std::string>> rows;
    } cases[] = {
        {LtrHangTimeOptions(),
         {{0, "0.00 sec"}, {1, "0.05 sec"}, {7, "0.35 sec"}, {200, "10.00 sec"}, {255, "12.75 sec"}}},
        {LtrFadeTimeOptions(), {{0, "0.0 sec"}, {1, "0.5 sec"}, {255, "127.5 sec"}}},
    };
    for (const auto& c : cases) {
        // One row for each of the 256 byte values and the end row. A failure must stop the test
        // here, as the lines below index up to 256.
        ASSERT_EQ(c.table.size(), 257u);
        // Each key equals its row's index, which is what lets the labels be read by index below.
        for (int key = 0; key < 256; ++key)
            ASSERT_EQ(c.table[static_cast<std::size_t>(key)].key, key);
        EXPECT_EQ(c.table[256].key, kOptionEnd);
        for (const auto& [key, label] : c.rows)
            EXPECT_EQ(c.table[static_cast<std::size_t>(key)].label, label);
    }

    // A translated unit word is in every row made afterwards.
    LtrHangTimeUnit().front().label = "s";
    BuildLtrTimeTables();
    EXPECT_EQ(LtrHangTimeOptions()[255].label, "12.75 s");
    // The fade list takes its word from a unit table of its own, so the hang unit's change leaves
    // it alone.
    EXPECT_EQ(LtrFadeTimeOptions()[255].label, "127.5 sec");
    // The unit table outlives this test, and the fixed table test expects "sec" in it. The checks
    // above are EXPECTs, so a failure there still gets to this line.
    LtrHangTimeUnit().front().label = "sec";
    BuildLtrTimeTables();
    EXPECT_EQ(LtrHangTimeOptions()[255].label, "12.75 sec");
}

} // namespace
