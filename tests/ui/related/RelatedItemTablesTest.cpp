/*
 * Checks the constant tables that lead from a setting's id to a numbered list of related rows, and
 * the small tables that supply key and ANI names for them. Lists are read up to their end row,
 * whose id is -1, by helpers that copy the rows so that whole lists can be compared. Some tests
 * fix counts over all lists, so a change to any list shows up, and others compare chosen lists row
 * by row. The type table is the merged one, so the screen folders' rows must be registered before
 * the tests run. The last test needs working tables that nothing has filled yet and therefore runs
 * its check in a new process.
 */
#include "ui/options/RelatedItemTables.h"
#include "ui/related/RelatedItemRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Tables = RelatedItemTables;

// The rows of a list before its end row; stops after 16 rows so that a list
// without an end row shows up as too long instead of running off.
std::vector<IdTextPair> RowsOf(int listNumber) {
    std::vector<IdTextPair> rows;
    // The list number must be a valid one: Rows gives null outside the tables, and the first row
    // is read at once. A list lacking its end row comes back with more than 12 rows, which the
    // test of list lengths rejects.
    for (const IdTextPair* row = Tables::Rows(listNumber); row->id != -1 && rows.size() <= 16; ++row) {
        rows.push_back(*row);
    }
    return rows;
}

std::vector<std::string> NamesOf(int listNumber) {
    std::vector<std::string> names;
    for (const IdTextPair& row : RowsOf(listNumber)) {
        names.emplace_back(row.text);
    }
    return names;
}

// Several settings may share a list, as 391341063 and 1432151 share list 27, so the set is smaller
// than the type table: 367 lists for 405 settings.
std::set<int> SelectedLists() {
    std::set<int> lists;
    for (const RelatedItemTypeRow& row : RelatedItemTypeRows()) {
        lists.insert(row.listNumber);
    }
    return lists;
}

TEST(RelatedItemTables, TypeTableHasOneRowPerSettingAndNeverSelectsTheTwoUnusedLists) {
    const auto own = Tables::RelatedItemTypeTable();
    // The program's own table closes with the row {-1, 0}. The merged table has no such row, so
    // the 102 counted below are 101 settings and the end row, and the other 304 of the 405
    // settings come from the screen folders.
    EXPECT_EQ(own.back().rid, -1);
    EXPECT_EQ(own.back().listNumber, 0);
    // The program's own rows and those of the screens' folders, once each.
    const auto& table = RelatedItemTypeRows();
    ASSERT_EQ(table.size(), 405u);
    EXPECT_EQ(own.size(), 102u);

    std::set<int> rids;
    int selectingList0 = 0;
    for (const RelatedItemTypeRow& row : table) {
        // The insertion reports false when the id is already there. An id must be unique, since a
        // lookup by id can give only one list.
        EXPECT_TRUE(rids.insert(row.rid).second) << "rid " << row.rid << " twice";
        EXPECT_GE(row.listNumber, 0);
        EXPECT_LT(row.listNumber, Tables::kListCount);
        selectingList0 += row.listNumber == 0;
    }
    // The end row also carries list number 0. If it slipped into the merged table, this count
    // would be 9.
    EXPECT_EQ(selectingList0, 8);

    const std::set<int> lists = SelectedLists();
    EXPECT_EQ(lists.size(), 367u);
    EXPECT_FALSE(lists.contains(295));
    EXPECT_FALSE(lists.contains(312));
}

// These totals act as a fingerprint of all selected lists. When a list is changed on purpose, the
// counts must be worked out again together: the list counts by size add up to 367, and size times
// count adds up to the 1067 rows.
TEST(RelatedItemTables, SelectedListsHaveTheirSizesAndVocabulary) {
    std::map<std::size_t, int> listsBySize;
    std::size_t rowCount = 0;
    std::set<std::vector<std::pair<int, std::string>>> distinctLists;
    std::set<std::string> distinctNames;
    for (int list : SelectedLists()) {
        const std::vector<IdTextPair> rows = RowsOf(list);
        ++listsBySize[rows.size()];
        rowCount += rows.size();
        std::vector<std::pair<int, std::string>> contents;
        for (const IdTextPair& row : rows) {
            contents.emplace_back(row.id, std::string(row.text));
            // Blank names, such as the eight in list 12, count as rows but not as words of the
            // vocabulary.
            if (!row.text.empty()) {
                distinctNames.insert(std::string(row.text));
            }
        }
        distinctLists.insert(contents);
    }
    const std::map<std::size_t, int> expected = {{0, 5}, {1, 203}, {2, 41}, {3, 47},  {4, 7},  {5, 14},
                                                 {6, 4}, {8, 2},   {9, 1},  {11, 22}, {12, 21}};
    EXPECT_EQ(listsBySize, expected);
    EXPECT_EQ(rowCount, 1067u);
    // Many lists repeat the same contents under different numbers, for example 79 and 113, so 367
    // lists hold only 129 different ones.
    EXPECT_EQ(distinctLists.size(), 129u);
    EXPECT_EQ(distinctNames.size(), 158u);
}

// Goes through every list number, including lists 295 and 312 that no setting selects.
TEST(RelatedItemTables, EveryListEndsWithItsEndRowWithinTwelveRows) {
    for (int list = 0; list < Tables::kListCount; ++list) {
        const std::vector<IdTextPair> rows = RowsOf(list);
        // This has to stop the test before the next line, because the index there is the end row
        // only if the list ended in time.
        ASSERT_LE(rows.size(), 12u) << "list " << list;
        const IdTextPair& end = Tables::Rows(list)[rows.size()];
        EXPECT_EQ(end.id, -1) << "list " << list;
        EXPECT_TRUE(end.text.empty()) << "list " << list;
    }
}

// A name stands for one related setting, so it keeps one code wherever it
// appears; only these three are held by two screens.
TEST(RelatedItemTables, EachNameKeepsOneCodeButTheThreeSharedOnes) {
    std::map<std::string, std::set<int>> codesByName;
    for (int list = 0; list < Tables::kListCount; ++list) {
        for (const IdTextPair& row : RowsOf(list)) {
            codesByName[std::string(row.text)].insert(row.id);
        }
    }
    // "TAG" and "Call ID" occur in lists 9 and 13 with a different code in each. "RX GRP List" has
    // code 0 as a placeholder in list 7 and a real code in lists such as 362. Names are compared
    // exactly, so "Tag" is a different name from "TAG" and must keep a single code of its own.
    const std::map<std::string, std::set<int>> shared = {
        {"TAG", {16501013, 46151013}},
        {"Call ID", {26151013, 36501013}},
        {"RX GRP List", {0, 141341063}},
    };
    // The blank name goes through the second branch like any other, so all blank rows must agree
    // on one code too.
    for (const auto& [name, codes] : codesByName) {
        if (shared.contains(name)) {
            EXPECT_EQ(codes, shared.at(name)) << name;
        } else {
            EXPECT_EQ(codes.size(), 1u) << "\"" << name << "\" has " << codes.size() << " codes";
        }
    }
}

struct SpotRow {
    int rid;
    int list;
    std::vector<std::pair<int, std::string>> rows;
};

TEST(RelatedItemTables, SettingsSelectTheirListsAndRows) {
    // The full twelve rows of a key that is held: two fixed rows, then ten placeholders with code
    // 0 whose names depend on the function chosen for the key.
    const std::vector<std::pair<int, std::string>> keyRows = {
        {3562114, "Key Holding Time"}, {6112104, "Key Beep"}, {0, "Key Function"}, {0, "Key Function"},
        {0, "Key Function"},           {0, "Key Function"},   {0, "Key Function"}, {0, "Key Function"},
        {0, "Key Function"},           {0, "Key Function"},   {0, "Key Function"}, {0, "Key Function"}};
    // The cases include all five lists without rows (27, 71, 72, 82 and 83). A setting that
    // selects one of them is still known, unlike an id that selects no list.
    const SpotRow cases[] = {
        {161341063,
         9,
         {{16501013, "TAG"}, {26501013, "TX ID Type"}, {36501013, "Call ID"}, {46501013, "Tone"}}},
        {6430000, 13, {{26151013, "Call ID"}, {46151013, "TAG"}}},
        {3652108, 167, {{4082218, "ACC Default Port 2"}}},
        {3582104, 71, {}},
        {391341063, 27, {}},
        {1432151, 27, {}},
        {3582105, 72, {}},
        {3582120, 82, {}},
        {3582121, 83, {}},
        {3582117, 79, keyRows},
        {6062128, 113, keyRows},
        {1340000, 0, {{3522302, "Max CH"}, {6111100, "PRI-1"}}},
        {11401013, 0, {{3522302, "Max CH"}, {6111100, "PRI-1"}}},
        {121341063,
         5,
         {{81341063, "Color Code"},
          {6472213, "T102 Compatible Mode"},
          {6482215, "Maufacture ID Check"},
          {6482216, "Selcall Mute Setting"},
          {3572113, "Digital RX(LED)"}}},
        {3562117, 52, {{0, "VOX Anti-Trip key"}}},
        {3662101, 172, {{41341063, "Tag"}, {61341063, "RX Freq"}, {71341063, "TX Freq"}}},
        {3662132, 203, {{41341063, "Tag"}, {61341063, "RX Freq"}, {71341063, "TX Freq"}}},
        {3662117, 173, {{41341063, "Tag"}, {61341063, "RX Freq"}, {71341063, "TX Freq"}}},
        {6572336, 361, {{0, "Pvcy/Encr Key"}}},
        {6572103, 329, {{0, "Pvcy/Encr Key"}}},
        {2092226, 238, {{0, "Lock Key"}}},
        {16501013, 362, {{141341063, "RX GRP List"}, {161341063, "Contact No"}}},
        {6502101, 366, {{141341063, "RX GRP List"}}},
        {26501014, 368, {{141341063, "RX GRP List"}}},
    };
    for (const SpotRow& spot : cases) {
        SCOPED_TRACE(spot.rid);
        // A wrong list number stops the test here, before rows of some other list are compared.
        ASSERT_EQ(RelatedListOf(spot.rid), spot.list);
        std::vector<std::pair<int, std::string>> rows;
        for (const IdTextPair& row : RowsOf(spot.list)) {
            rows.emplace_back(row.id, std::string(row.text));
        }
        EXPECT_EQ(rows, spot.rows);
    }
}

TEST(RelatedItemTables, ListsWhoseNamesComeFromElsewhereKeepTheirPlaceholderRows) {
    // The name in list 7 is only a stem: the filled table adds the number of the channel's list,
    // as in "RX GRP List3". Code 0 marks such rows as leading to no fixed setting.
    EXPECT_EQ(NamesOf(7), std::vector<std::string>(9, "RX GRP List"));
    for (const IdTextPair& row : RowsOf(7)) {
        EXPECT_EQ(row.id, 0);
    }
    EXPECT_EQ(NamesOf(12), std::vector<std::string>(8, ""));
    for (int list : {53, 54, 55}) {
        EXPECT_EQ(NamesOf(list), std::vector<std::string>{"Key Function"}) << list;
    }
}

TEST(RelatedItemTables, AnIdOutsideTheTablesSelectsNothing) {
    // Several of these lie right beside ids that exist, 1340001 after 1340000 and 3582106 after
    // 3582105, so the lookup must match exactly. The -1 is the id of the end row, which must not
    // be found as a setting.
    for (int rid : {0, -1, 1340001, 3582106, 2092211, 999999999}) {
        EXPECT_EQ(RelatedListOf(rid), Tables::kNoList) << rid;
    }
    EXPECT_EQ(Tables::Rows(-1), nullptr);
    // The count itself is the first number past the last list.
    EXPECT_EQ(Tables::Rows(Tables::kListCount), nullptr);
}

TEST(RelatedItemTables, PanelLedKeysAreFoundByLedOption) {
    const auto table = Tables::PanelLedKeyTable();
    // Ten LED options and the end row.
    ASSERT_EQ(table.size(), 11u);
    EXPECT_EQ(table.back().ledFunction, -1);
    EXPECT_EQ(table.back().keyFunction, -1);

    struct Case {
        int led;
        int keyFunction;
        const char* keyName;
    };
    // An LED option and the key function it stands for are numbered separately: option 2 belongs
    // to function 48, the Scan Key. Only option 1 has equal numbers here.
    for (const Case& c : {Case{1, 1, "Monitor Key"}, Case{2, 48, "Scan Key"}, Case{6, 5, "Pvcy/Encr Key"},
                          Case{12, 102, "Lock Key"}, Case{13, 20, "Ext ACC2 Key"}}) {
        const PanelLedKeyRow* row = Tables::FindPanelLedKey(c.led);
        ASSERT_NE(row, nullptr) << c.led;
        EXPECT_EQ(row->keyFunction, c.keyFunction);
        EXPECT_EQ(row->keyName, c.keyName);
    }
    // Options 3 and 15 have no row, and -1 would match the end row if the search did not stop
    // before it.
    for (int led : {0, 3, 15, -1}) {
        EXPECT_EQ(Tables::FindPanelLedKey(led), nullptr) << led;
    }
}

TEST(RelatedItemTables, KeyFunctionAndAniTypeNamesAreFoundByKeyWithEmptyUnusedSlots) {
    // Both counts include the end row, which leaves 15 key functions and 3 ANI types.
    ASSERT_EQ(Tables::KeyFunctionRelatedNames().size(), 16u);
    ASSERT_EQ(Tables::AniTypeRelatedNames().size(), 4u);
    EXPECT_EQ(Tables::KeyFunctionRelatedNames().back().keyFunction, -1);
    EXPECT_EQ(Tables::AniTypeRelatedNames().back().aniType, -1);

    const KeyFunctionNamesRow* speedDial = Tables::FindKeyFunctionNames(73);
    ASSERT_NE(speedDial, nullptr);
    EXPECT_EQ(speedDial->names[0], "DTMF Code 1");
    EXPECT_EQ(speedDial->names[9], "DTMF Code 10");
    const KeyFunctionNamesRow* lamp = Tables::FindKeyFunctionNames(3);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->names[1], "LCD/Key BackLight");
    // A function with fewer than ten names leaves the remaining slots empty, so a reader has to
    // look at each slot and must not count on ten rows.
    EXPECT_TRUE(lamp->names[2].empty());
    EXPECT_TRUE(lamp->names[9].empty());
    EXPECT_EQ(Tables::FindKeyFunctionNames(102)->names[1], "Key Lock");
    // Function 1 is Monitor, which has no related settings. That is why its key page shows only
    // the fixed rows.
    for (int key : {1, 0, -1}) {
        EXPECT_EQ(Tables::FindKeyFunctionNames(key), nullptr) << key;
    }

    const AniTypeNamesRow* sdl = Tables::FindAniTypeNames(2);
    ASSERT_NE(sdl, nullptr);
    // Type 2 uses the eighth slot, while types 1 and 3 leave it or an earlier one empty.
    EXPECT_EQ(sdl->names[7], "Sub-Audio Transmit");
    const AniTypeNamesRow* telvex = Tables::FindAniTypeNames(3);
    ASSERT_NE(telvex, nullptr);
    EXPECT_EQ(telvex->names[5], "Lead In Delay Time");
    EXPECT_TRUE(telvex->names[6].empty());
    EXPECT_TRUE(Tables::FindAniTypeNames(1)->names[7].empty());
    EXPECT_EQ(Tables::FindAniTypeNames(0), nullptr);
}

// Compared as whole sequences, so a key that is added, lost or moved fails the test. The fill
// tests show these names joined with a press kind, as in "P1(Press)".
TEST(RelatedItemTables, KeyNameArraysHoldTheKeysInOrder) {
    const auto keys = Tables::RelatedKeyNames();
    EXPECT_EQ(std::vector<std::string_view>(keys.begin(), keys.end()),
              (std::vector<std::string_view>{"Top SEL", "Side1", "Side2", "A", "B", "C", "D", "*", "#"}));
    const auto micKeys = Tables::RelatedMicKeyNames();
    EXPECT_EQ(std::vector<std::string_view>(micKeys.begin(), micKeys.end()),
              (std::vector<std::string_view>{"Up", "Down", "P1", "P2", "P3", "P4", "MIC A", "MIC B", "MIC C",
                                             "MIC D", "MIC *", "MIC #"}));
    const auto kinds = Tables::RelatedPressKinds();
    EXPECT_EQ(std::vector<std::string_view>(kinds.begin(), kinds.end()),
              (std::vector<std::string_view>{"Press", "Press & Hold"}));
}

// Gives a plain bool instead of using test macros, because it runs in a child process that reports
// back only through its exit code.
bool WorkingOptionTablesAreBlank() {
    // The tables are taken by pointer, so the program's own tables are looked at and not copies.
    for (auto [table, size] : {std::pair{&Tables::RelatedChannelOptions(), 1276u},
                               std::pair{&Tables::RelatedScratchOptions(), 6u}}) {
        if (table->size() != size)
            return false;
        for (const OptionItem& row : *table)
            if (row.key != 0 || !row.label.empty() || !row.baseText.empty())
                return false;
    }
    return true;
}

// The other tests of this program fill the working tables, so they are
// looked at in a fresh copy of the program (the thread-safe death-test style
// starts one) where nothing has used them yet.
TEST(RelatedItemTablesDeathTest, WorkingOptionTablesStartBlank) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits with 0 only if both tables are blank. The call to exit ends the child alone,
    // and the parent process goes on with the other tests.
    EXPECT_EXIT(std::exit(WorkingOptionTablesAreBlank() ? 0 : 1), testing::ExitedWithCode(0), "");
}

} // namespace
