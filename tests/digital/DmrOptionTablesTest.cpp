// The option tables of the DMR screens: each ends with key -1 and an empty
// label and gives back each row's key for its label; the rows the screens
// rely on; the call key lists built per contact; the contact list's TX ID
// types in the display language.

#include "digital/DmrOptionTables.h"
#include "data/image/RadioImageHolder.h"
#include "share/language/DisplayLanguage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Holds the function that returns the table, not the table, so a table is first asked for when a
// test runs. The name is only there for the failure message.
struct NamedTable {
    const char* name;
    OptionTable& (*table)();
};

// A table is checked by the general test only if it is listed here, so a new one has to be added
// by hand. DmrCallKeyTypeList is left out because it starts without an end row and gets one only
// when it is built.
constexpr NamedTable kTables[] = {
    {"DmrPrivacyTypeOptions", DmrPrivacyTypeOptions},
    {"DmrTxPreambleOptions", DmrTxPreambleOptions},
    {"DmrHangTimeOptions", DmrHangTimeOptions},
    {"DmrCallKeyTypeOptions", DmrCallKeyTypeOptions},
    {"DmrWakeupTotOptions", DmrWakeupTotOptions},
    {"DmrWakeupMsgLimitOptions", DmrWakeupMsgLimitOptions},
    {"DmrCaiNetworkOptions", DmrCaiNetworkOptions},
    {"DmrCaiGroupNetworkOptions", DmrCaiGroupNetworkOptions},
    {"DmrMaxPduSizeOptions", DmrMaxPduSizeOptions},
    {"DmrRemoteMonitorDurationOptions", DmrRemoteMonitorDurationOptions},
    {"DmrLedModeOptions", DmrLedModeOptions},
    {"DmrLedColorOptions", DmrLedColorOptions},
    {"DmrLedColorBlank", DmrLedColorBlank},
    {"DmrAlertModeOptions", DmrAlertModeOptions},
    {"DmrAlertRepeatOptions", DmrAlertRepeatOptions},
    {"DmrAlertRepeatBlank", DmrAlertRepeatBlank},
    {"DmrAlertBeepLevelOptions", DmrAlertBeepLevelOptions},
    {"DmrAckDecodeTimeOptions", DmrAckDecodeTimeOptions},
    {"DmrBasicPrivacyKeyOptions", DmrBasicPrivacyKeyOptions},
    {"DmrCurrentKeyOptions", DmrCurrentKeyOptions},
    {"DmrContactCallTypeOptions", DmrContactCallTypeOptions},
    {"DmrContactToneOptions", DmrContactToneOptions},
    {"DmrRxGroupNumberOptions", DmrRxGroupNumberOptions},
    {"DmrDisableNumberOptions", DmrDisableNumberOptions},
    {"DmrSilentModeOptions", DmrSilentModeOptions},
    {"DmrNormalVoiceOptions", DmrNormalVoiceOptions},
    {"DmrChannelScopeOptions", DmrChannelScopeOptions},
    {"DmrPrivacyStandardOptions", DmrPrivacyStandardOptions},
    {"DmrEncryptionModeOptions", DmrEncryptionModeOptions},
};

using Rows = std::vector<std::pair<int, std::string>>;

// Copies the whole vector, end row included, so a comparison also covers where the table ends and
// whether anything follows.
Rows KeysAndLabels(const OptionTable& table) {
    Rows rows;
    for (const OptionItem& row : table)
        rows.emplace_back(row.key, row.label);
    return rows;
}

// Stops at the first end row, as code that is handed only a pointer to the rows must do.
// DmrCallKeyTypeList needs this, since it has further rows behind its end row. A table without an
// end row would be read past its end.
std::vector<std::string> Labels(const OptionTable& table) {
    std::vector<std::string> labels;
    for (const OptionItem* row = table.data(); row->key != kOptionEnd; ++row)
        labels.push_back(row->label);
    return labels;
}

TEST(DmrOptionTables, EveryTableEndsWithTheEndRowAndItsLabelsGiveBackTheirKeys) {
    for (const NamedTable& named : kTables) {
        SCOPED_TRACE(named.name);
        const OptionTable& table = named.table();
        // Must be an ASSERT, as back() on an empty vector is undefined.
        ASSERT_FALSE(table.empty());
        EXPECT_EQ(table.back().key, kOptionEnd);
        EXPECT_EQ(table.back().label, "");
        std::set<std::string> seen;
        // Leaves out the last row, the end row. Writing i + 1 < size() avoids subtracting from an
        // unsigned size.
        for (std::size_t i = 0; i + 1 < table.size(); ++i) {
            const OptionItem& row = table[i];
            // An end key in the middle would cut the list short for each reader that walks to the
            // end row.
            EXPECT_NE(row.key, kOptionEnd) << "row " << i;
            EXPECT_FALSE(row.label.empty()) << "row " << i;
            // Labels must be unique because the key is looked up by label: with two equal labels
            // the lookup could give only one of their keys.
            EXPECT_TRUE(seen.insert(row.label).second) << "label twice: " << row.label;
            EXPECT_EQ(FindOptionKeyByLabel(table.data(), row.label), row.key) << row.label;
        }
    }
}

// Pins row counts, chosen labels and missing keys, because the key is what the image stores and a
// shifted row would change the meaning of stored values.
TEST(DmrOptionTables, RowsTheScreensRelyOn) {
    // The count leaves out the end row: keys 0 to 255 make 256 rows.
    EXPECT_EQ(OptionRowCount(DmrTxPreambleOptions().data()), 256);
    EXPECT_EQ(OptionRowCount(DmrCaiNetworkOptions().data()), 126);
    EXPECT_EQ(OptionRowCount(DmrBasicPrivacyKeyOptions().data()), 255);
    // The rows sample the rule behind each table. The preamble goes in steps of 60 msec, so key
    // 255 is 15300 msec; wakeup key 4 is 4 * 30 = 120 msec; acknowledge key 10 is 1.0 sec. In some
    // tables the label is one above the key: message limit 3 reads "4" and current key 15 reads
    // "16".
    const struct {
        OptionTable& (*table)();
        int key;
        const char* label;
    } rows[] = {
        {DmrTxPreambleOptions, 0, "0 msec"},       {DmrTxPreambleOptions, 1, "60 msec"},
        {DmrTxPreambleOptions, 255, "15300 msec"}, {DmrHangTimeOptions, 14, "7000 msec"},
        {DmrWakeupTotOptions, 4, "120 msec"},      {DmrWakeupTotOptions, 20, "600 msec"},
        {DmrWakeupMsgLimitOptions, 3, "4"},        {DmrCaiGroupNetworkOptions, 239, "239"},
        {DmrMaxPduSizeOptions, 1500, "1500 byte"}, {DmrRemoteMonitorDurationOptions, 12, "120 sec"},
        {DmrAlertRepeatOptions, 0, "Endless"},     {DmrAlertRepeatOptions, 15, "15 times"},
        {DmrAckDecodeTimeOptions, 1, "0.1 sec"},   {DmrAckDecodeTimeOptions, 10, "1.0 sec"},
        {DmrAckDecodeTimeOptions, 30, "3.0 sec"},  {DmrCurrentKeyOptions, 0, "1"},
        {DmrCurrentKeyOptions, 15, "16"},          {DmrContactToneOptions, 0, "-"},
        {DmrContactToneOptions, 10, "J"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(GetOptionLabelOrEmpty(row.table().data(), row.key), row.label) << row.label;
    // Values the screens show without a selection.
    const struct {
        OptionTable& (*table)();
        int key;
    } missing[] = {
        {DmrPrivacyTypeOptions, 2},     {DmrPrivacyTypeOptions, 3},     {DmrCallKeyTypeOptions, 2},
        {DmrHangTimeOptions, 15},       {DmrWakeupTotOptions, 3},       {DmrRemoteMonitorDurationOptions, 0},
        {DmrAlertRepeatOptions, 1},     {DmrAlertBeepLevelOptions, 16}, {DmrAckDecodeTimeOptions, 0},
        {DmrBasicPrivacyKeyOptions, 0}, {DmrContactCallTypeOptions, 3}, {DmrMaxPduSizeOptions, 1000}};
    // A result of -1 means that no row has the key.
    for (const auto& row : missing)
        EXPECT_EQ(FindOptionRowByKey(row.table().data(), row.key), -1) << row.key;
    // The first row has key 255, so the row number must not be taken for the key in this table.
    EXPECT_EQ(DmrAlertBeepLevelOptions()[0].key, 255);
    EXPECT_EQ(DmrAlertBeepLevelOptions()[0].label, "Normal");
    EXPECT_EQ(Labels(DmrRxGroupNumberOptions()),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13",
                                        "14", "15", "16"}));
    EXPECT_EQ(Labels(DmrCallKeyTypeOptions()),
              (std::vector<std::string>{"Group Call", "Private Call", "Group/Private Call", "Call Alert",
                                        "Radio Check", "Radio Enable", "Radio Disable", "Radio Monitor"}));
}

// The lists no screen shows, row for row with their end rows; no base texts.
TEST(DmrOptionTables, TheListsNoScreenShowsHoldTheirRowsInOrder) {
    // Built in a loop: "Disable" with key 65535, then 1 to 511 with the number as label, then the
    // end row, 513 rows in all.
    Rows disableNumbers{{65535, "Disable"}};
    for (int key = 1; key <= 511; ++key)
        disableNumbers.emplace_back(key, std::to_string(key));
    disableNumbers.emplace_back(kOptionEnd, "");
    const struct {
        const char* name;
        OptionTable& (*table)();
        // The order counts, as whole vectors are compared. Two of the lists deliberately put key 1
        // before key 0, so sorting them by key would fail here.
        Rows rows;
    } cases[] = {
        {"DmrDisableNumberOptions", DmrDisableNumberOptions, disableNumbers},
        {"DmrSilentModeOptions",
         DmrSilentModeOptions,
         {{0, "Disable"}, {1, "Normal"}, {2, "Silent"}, {3, "Silent w/Voice"}, {kOptionEnd, ""}}},
        {"DmrNormalVoiceOptions",
         DmrNormalVoiceOptions,
         {{0, "Normal"}, {2, "Normal w/Voice"}, {kOptionEnd, ""}}},
        {"DmrChannelScopeOptions",
         DmrChannelScopeOptions,
         {{0, "CH Common"}, {1, "CH Individual"}, {kOptionEnd, ""}}},
        {"DmrPrivacyStandardOptions",
         DmrPrivacyStandardOptions,
         {{1, "Brennic"}, {0, "DMR Standard"}, {kOptionEnd, ""}}},
        {"DmrEncryptionModeOptions",
         DmrEncryptionModeOptions,
         {{1, "Simplex Only Encryption"}, {0, "Repeater Capable Encryption"}, {kOptionEnd, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeysAndLabels(c.table()), c.rows);
        for (const OptionItem& row : c.table())
            EXPECT_EQ(row.baseText, "") << row.label;
    }
}

// One shared list is rebuilt in place for each contact. The type of the contact decides the rows,
// and a contact without call types leaves only an end row.
TEST(DmrOptionTables, ACallKeyOffersTheCallTypesOfItsContact) {
    // Ten empty rows at start, of which a build writes at most two and the
    // end row: rows 3-9 stay as they started.
    OptionTable& list = DmrCallKeyTypeList();
    // A build must neither resize the list nor touch rows 3 to 9: the longest result is two call
    // types in rows 0 and 1 and the end row in row 2.
    const auto expectUnwrittenTail = [&list] {
        ASSERT_EQ(list.size(), 10U);
        for (std::size_t i = 3; i < list.size(); ++i)
            EXPECT_TRUE(list[i].key == 0 && list[i].label.empty() && list[i].baseText.empty()) << i;
    };
    expectUnwrittenTail();

    RadioImageHolder holder;
    // Erases the whole image, so that apart from the four type bytes written next no contact holds
    // data. The type is byte 4 of an 8-byte entry: for contact 3 that is 125408 + 24 + 4 = 125436.
    std::memset(holder.Image()->bytes, 0xFF, RadioDataImage::kSize);
    // Contacts 0-3: group, private, All Call, TX ID type 3.
    for (int contact = 0; contact < 4; ++contact)
        holder.Image()->bytes[125408 + 8 * contact + 4] = static_cast<std::uint8_t>(contact);
    const struct {
        int contact;
        std::vector<std::string> labels;
        // Keys count within the list of one contact, so key 0 is Group Call for a group and
        // Private Call for a private contact. A stored type has a meaning only together with its
        // contact.
        std::vector<int> keys;
    } cases[] = {
        {0, {"Group Call"}, {0}},
        {1, {"Private Call", "Call Alert"}, {0, 1}},
        {2, {"Group/Private Call", "Call Alert"}, {0, 1}},
        {3, {}, {}},
        {128, {}, {}},
        {0xFFFF, {}, {}},
        {-1, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contact);
        // The empty cases come after one with two call types. Rows left from that build may still
        // lie behind the new end row, which is why the list is read only up to it.
        BuildCallKeyTypeList(c.contact, holder.Image(), &list);
        EXPECT_EQ(Labels(list), c.labels);
        std::vector<int> keys;
        for (const OptionItem* row = list.data(); row->key != kOptionEnd; ++row)
            keys.push_back(row->key);
        EXPECT_EQ(keys, c.keys);
        expectUnwrittenTail();
        for (const char* never : {"Radio Check", "Radio Enable", "Radio Disable", "Radio Monitor"})
            EXPECT_EQ(std::count(c.labels.begin(), c.labels.end(), never), 0) << never;
    }
}

TEST(DmrOptionTables, TheContactListTranslatesItsTxIdTypesAndKeepsTheEnglish) {
    // An ASSERT, because without the language file the translated labels below cannot appear.
    ASSERT_TRUE(LoadDisplayLanguage(HS_DIGITAL_TEST_DIR "/language.xml"));
    // Loading a language does not change the table by itself; this call has to follow each load.
    // It replaces the labels and keeps the English text in baseText.
    TranslateDmrContactCallTypeOptions();
    EXPECT_EQ(DmrContactCallTypeOptions()[0].label, "Gruppe");
    EXPECT_EQ(DmrContactCallTypeOptions()[0].baseText, "Group");
    EXPECT_EQ(DmrContactCallTypeOptions()[1].label, "Private");
    // The table is shared, and its changed labels would stay for later tests in the same run. Both
    // steps are needed to get the English labels back: the load and a new translation.
    LoadDisplayLanguage("");
    TranslateDmrContactCallTypeOptions();
    EXPECT_EQ(DmrContactCallTypeOptions()[0].label, "Group");
}

} // namespace
