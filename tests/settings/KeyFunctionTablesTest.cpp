// The key-function tables: the master table's rows and order, the variant
// blocks with their sizes and differences, and each dialog's own copy.
#include "settings/keyfunction/KeyFunctionTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// The functions of a block, up to its end row.
std::vector<int> BlockCodes(const OptionTable& table, int blockRows, int block) {
    // Block n starts at row n * blockRows, so block 1 of the portable table starts at row 80. The
    // loop has no other bound than the end row: a block without one would run on into the next
    // block or past the table.
    std::vector<int> codes;
    for (auto row = static_cast<std::size_t>(block * blockRows); table[row].key != kOptionEnd; ++row)
        codes.push_back(table[row].key);
    return codes;
}

// A row's English label, whether or not a dialog translated its table.
std::string English(const OptionItem& row) {
    return row.baseText.empty() ? row.label : row.baseText;
}

// A code the table lacks gives an empty string, so a comparison with a real label fails instead of
// indexing with a negative row.
std::string EnglishLabel(const OptionTable& table, int code) {
    const int row = FindOptionRowByKey(table.data(), code);
    return row < 0 ? std::string() : English(table[static_cast<std::size_t>(row)]);
}

// What the second list has that the first lacks; both must keep master order.
std::set<int> Added(const std::vector<int>& from, const std::vector<int>& to) {
    // Codes found only in the first list are ignored, so one call shows one direction. The variant
    // test calls it both ways: an empty result the other way round proves that the smaller block
    // is a subset.
    std::set<int> added(to.begin(), to.end());
    for (int code : from)
        added.erase(code);
    return added;
}

TEST(KeyFunctionTables, TheMasterTablesNameEveryCodeOnceInDisplayOrder) {
    for (const OptionTable* master : {&KeyFunctionTable(), &KeyFunctionTableM()}) {
        // 140 functions and the end row. It is an ASSERT because the loops below index the rows
        // directly.
        ASSERT_EQ(master->size(), 141U);
        EXPECT_EQ(master->back().key, kOptionEnd);
        std::set<int> codes;
        int reserved = 0;
        for (int row = 0; row < kKeyFunctionCodes; ++row) {
            codes.insert((*master)[row].key);
            reserved += English((*master)[row]) == "!!RESERVED!!";
        }
        // 140 rows giving 140 distinct codes means that none repeats; with 139 as the highest,
        // they are exactly 0 to 139 as long as none is negative.
        EXPECT_EQ(codes.size(), 140U);
        EXPECT_EQ(*codes.rbegin(), 139);
        EXPECT_EQ(reserved, 48);
        // Display order is not code order: row 6 holds code 23, and code 8 comes before code 7.
        const std::vector<int> firstRows = {0,  1,  2,  3,  4,  5,  23, 6,  8,  7,  9,  10, 15, 21,
                                            11, 12, 13, 22, 14, 16, 17, 18, 19, 20, 24, 25, 26};
        for (std::size_t row = 0; row < firstRows.size(); ++row)
            EXPECT_EQ((*master)[row].key, firstRows[row]) << row;
        // These labels are looked up by code, not by row, so a moved row does not break them but a
        // changed label does.
        const struct {
            int code;
            const char* label;
        } labels[] = {{6, "SET"},
                      {23, "Privacy Set"},
                      {26, "!!RESERVED!!"},
                      {52, "!!RESERVED!!"},
                      {74, "DTMF Code Set"},
                      {131, "!!RESERVED!!"},
                      {139, "Tx Type Std-C1 Pattern ON/OFF"}};
        for (const auto& l : labels)
            EXPECT_EQ(EnglishLabel(*master, l.code), l.label) << l.code;
    }
}

TEST(KeyFunctionTables, VariantBlocksHaveTheirSizesAndDifferences) {
    const OptionTable& portable = KeyFunctionVariantTable();
    const OptionTable& mobile = KeyFunctionVariantTableM();
    // Three blocks of 80 rows and two of 84. BlockCodes relies on these sizes, so a wrong one
    // stops the test here.
    ASSERT_EQ(portable.size(), 240U);
    ASSERT_EQ(mobile.size(), 168U);
    const std::vector<int> p0 = BlockCodes(portable, 80, 0), p1 = BlockCodes(portable, 80, 1),
                           p2 = BlockCodes(portable, 80, 2), m0 = BlockCodes(mobile, 84, 0),
                           m1 = BlockCodes(mobile, 84, 1);
    // The counts leave out the end row. With it, portable block 2 (79 + 1) and mobile block 1 (83
    // + 1) fill their blocks completely, so another function there needs a larger block.
    EXPECT_EQ(p0.size(), 41U);
    EXPECT_EQ(p1.size(), 78U);
    EXPECT_EQ(p2.size(), 79U);
    EXPECT_EQ(m0.size(), 61U);
    EXPECT_EQ(m1.size(), 83U);
    // Every block follows the master's order and labels.
    for (const auto* block : {&p0, &p1, &p2, &m0, &m1}) {
        // Walking the master and keeping the block's codes gives the order the block must have.
        // Equality also fails for a code that is repeated in the block or unknown to the master.
        std::vector<int> order;
        for (const OptionItem& row : KeyFunctionTable())
            if (std::find(block->begin(), block->end(), row.key) != block->end())
                order.push_back(row.key);
        EXPECT_EQ(order, *block);
    }
    // Unwritten rows have key 0, the same as function 0, so keys of 0 or less are passed over and
    // the label of function 0 is not compared here.
    for (const OptionItem& row : portable)
        EXPECT_TRUE(row.key <= 0 || row.label == EnglishLabel(KeyFunctionTable(), row.key)) << row.key;
    // The differences agree with the sizes above: 41 + 37 = 78 here, then 78 + 1 = 79 and 79 + 4 =
    // 83, and for the mobile blocks 61 + 22 = 83. Adding a function to a block means changing its
    // size and its set together.
    EXPECT_EQ(Added(p0, p1),
              (std::set<int>{3,  6,  9,  13, 15, 21, 23, 32, 33, 34, 35, 36, 37, 39, 42, 43, 44, 45, 46,
                             49, 54, 58, 68, 69, 70, 71, 72, 77, 78, 79, 80, 82, 83, 84, 85, 96, 97}));
    EXPECT_TRUE(Added(p1, p0).empty());
    EXPECT_EQ(Added(p1, p2), std::set<int>{74});
    EXPECT_TRUE(Added(p2, p1).empty());
    EXPECT_EQ(Added(p2, m1), (std::set<int>{17, 18, 19, 20}));
    EXPECT_TRUE(Added(m1, p2).empty());
    EXPECT_EQ(Added(m0, m1), (std::set<int>{6,  9,  13, 23, 32, 33, 36, 37, 46, 49, 54,
                                            70, 71, 72, 74, 77, 78, 79, 80, 82, 83, 84}));
    EXPECT_TRUE(Added(m1, m0).empty());
    // Portable block 0: end rows 41-58, unwritten rows 59-79.
    EXPECT_EQ(portable[41].key, kOptionEnd);
    EXPECT_EQ(portable[58].key, kOptionEnd);
    EXPECT_EQ(portable[59].key, 0);
    EXPECT_TRUE(portable[79].label.empty());
    // The last row of block 2: 2 * 80 + 79.
    EXPECT_EQ(portable[239].key, kOptionEnd);
    // Mobile block 0: its end row 61, unwritten rows 62-83; block 1 ends in its last row.
    EXPECT_EQ(mobile[61].key, kOptionEnd);
    EXPECT_EQ(mobile[62].key, 0);
    EXPECT_EQ(mobile[83].key, 0);
    EXPECT_EQ(mobile[167].key, kOptionEnd);
}

} // namespace
