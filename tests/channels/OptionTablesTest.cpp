// The channel vocabulary row for row: keys, labels and order of every table,
// end rows included, and the tables' translation in place.
#include "channels/options/ChannelDigitalOptionTables.h"
#include "channels/options/ChannelGridOptionTables.h"
#include "channels/options/ChannelInfoOptionTables.h"
#include "channels/options/ChannelPopupOptionTables.h"
#include "channels/options/ChannelRadioOptionTables.h"
#include "channels/options/CheckOptionTables.h"
#include "channels/rows/ChannelGridTranslation.h"
#include "channels/rows/EmergencyDataRepair.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/RecordAreaFields.h"
#include "data/image/RadioImageHolder.h"
#include "platform/sys/files/ProgramFolder.h"
#include "share/language/LanguageTable.h"
#include "share/program/XmlProfile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<int, std::string>>;

// Rows for the keys from first to last, both included, each labelled with its key plus the offset.
// Numbered(529, 575, -529, "No.") gives 47 rows, from "No.0" to "No.46".
Rows Numbered(int first, int last, int labelOffset, const std::string& prefix = "") {
    Rows rows;
    for (int key = first; key <= last; ++key)
        rows.emplace_back(key, prefix + std::to_string(key + labelOffset));
    return rows;
}

// Keeps the order of the parts, which matters because tables are compared row by row.
Rows Join(std::initializer_list<Rows> parts) {
    Rows all;
    for (const Rows& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Every row of the table, the end row (key -1, empty label) last; every
// base text still empty.
Rows AllRows(const OptionTable& table) {
    // Walks the table by its size and not up to the first key of -1, so rows hidden behind an
    // early end row are compared as well.
    Rows rows;
    for (const OptionItem& item : table)
        rows.emplace_back(item.key, item.label);
    return rows;
}

// Works on its own copy, so the expected rows of a case stay as written. A case without rows turns
// into a lone end row.
Rows Ended(Rows rows) {
    rows.emplace_back(-1, "");
    return rows;
}

// The table is held as a function and not as a copy, so the test looks at the live table that the
// program uses.
struct TableCase {
    const char* name;
    OptionTable& (*table)();
    Rows rows; // without the end row
};

// Built once, on the first call. The order of rows within a table is part of what is expected:
// lookups take the first match, and some tables hold the same key twice.
const std::vector<TableCase>& Cases() {
    static const std::vector<TableCase> cases = {
        // Check and switch tables.
        {"CheckOptions", CheckOptions, {{0, "-"}, {1, " "}}},
        {"CheckMarkOptions", CheckMarkOptions, {{0, "-"}, {1, "v"}}},
        {"CheckOptionsInverted", CheckOptionsInverted, {{1, "-"}, {0, " "}}},
        {"CheckMarkOptionsInverted", CheckMarkOptionsInverted, {{1, "-"}, {0, "v"}}},
        {"EqRxCheckOptions", EqRxCheckOptions, {{255, "-"}, {0, " "}}},
        {"EqIntMicCheckOptions", EqIntMicCheckOptions, {{15, "-"}, {0, " "}}},
        {"EnableDisableOptions", EnableDisableOptions, {{0, "Enable"}, {1, "Disable"}}},
        {"EnableFlagOptions", EnableFlagOptions, {{0, "Disable"}, {1, "Enable"}}},
        {"EqRxEnableOptions", EqRxEnableOptions, {{255, "Disable"}, {0, "Enable"}}},
        {"MicEqualizerOptions", MicEqualizerOptions, {{15, "Disable"}, {0, "Enable"}}},
        // Radio settings.
        {"ChannelWidthCodeOptions", ChannelWidthCodeOptions, {{0, "W5"}, {1, "W4"}, {2, "N"}}},
        {"TxPowerHighOptions", TxPowerHighOptions, {{0, "H"}, {1, "L3"}, {2, "L2"}, {3, "L1"}, {256, "-"}}},
        {"TxPowerLowOptions", TxPowerLowOptions, {{1, "L3"}, {2, "L2"}, {3, "L1"}}},
        {"TxPowerOptions", TxPowerOptions, {{0, "H"}, {2, "L"}}},
        {"StandardTxPowerModeOptions", StandardTxPowerModeOptions, {{1, "Mode-1"}, {0, "Mode-2"}}},
        {"SquelchLevelOptions", SquelchLevelOptions, {{0, "Open"}, {1, "TH"}, {2, "Nom"}, {3, "TI"}}},
        {"SubAudioTypeOptions", SubAudioTypeOptions, {{0, "------"}, {1, "C-"}, {2, "D-"}}},
        {"VoxCodeOptions", VoxCodeOptions, {{0, "-"}, {1, "1"}, {2, "2"}, {3, "3"}}},
        {"LockOutCodeOptions",
         LockOutCodeOptions,
         {{0, "-"}, {1, "BC"}, {2, "BT"}, {3, "INV"}, {0, "-"}, {1, "BC"}, {2, "CC"}, {-1, "TX INT"}}},
        {"SurveillanceCodeOptions", SurveillanceCodeOptions, {{0, "Nor"}, {1, "Suv"}}},
        {"HpfCodeOptions", HpfCodeOptions, {{0, "Low"}, {1, "Up"}}},
        {"SplRxCodeOptions", SplRxCodeOptions, {{0, "Low"}, {1, "Up"}}},
        {"SplTxCodeOptions", SplTxCodeOptions, {{0, "Low"}, {1, "Up"}}},
        {"EqualizerFilterOptions", EqualizerFilterOptions, Join({{{255, "-"}}, Numbered(0, 15, 0)})},
        {"PriorityMicCodeOptions", PriorityMicCodeOptions, {{0, "INT"}, {1, "EXT"}}},
        {"MicCodeOptions", MicCodeOptions, {{0, "Int"}, {1, "Ext"}}},
        {"EmergencySystemCodeOptions", EmergencySystemCodeOptions,
         Join({{{0, "CUR"}}, Numbered(1, 16, 0), {{240, "-"}}})},
        {"PrxsCodeOptions", PrxsCodeOptions, {{0, "---"}, {1, "1"}, {2, "2"}}},
        {"SelectableToneCodeOptions", SelectableToneCodeOptions, {{0, "-"}, {2, "A"}, {3, "B"}}},
        {"DataPolarityOptions", DataPolarityOptions, {{0, "Nor"}, {1, "Inv"}}},
        {"LtrIdOptions", LtrIdOptions, Join({{{0, "Disable"}}, Numbered(1, 250, 0)})},
        {"LightOptions",
         LightOptions,
         {{0, "------"},
          {16, "OFF"},
          {1, "Light"},
          {2, "Flash(S)"},
          {3, "Flash(M)"},
          {4, "Flash(F)"},
          {5, "User"}}},
        // Digital, scan and signalling.
        {"DigitalAnalogCodeOptions", DigitalAnalogCodeOptions, {{0, "D"}, {1, "A"}}},
        {"DigitalAnalogOptions", DigitalAnalogOptions, {{0, "Digital"}, {1, "Analog"}}},
        {"ColorCodeOptions", ColorCodeOptions, Numbered(0, 15, 0)},
        {"TimeSlotOptions", TimeSlotOptions, {{0, "1"}, {1, "2"}}},
        {"RxGroupListOptions", RxGroupListOptions, Join({{{255, "-"}}, Numbered(0, 15, 1)})},
        {"ContactNumberOptions", ContactNumberOptions, Join({{{65535, "-"}}, Numbered(0, 31, 1)})},
        {"TimingLeaderOptions", TimingLeaderOptions, {{1, "Ineligible"}, {2, "Eligible"}, {3, "Preferred"}}},
        {"PrivacyCodeOptions", PrivacyCodeOptions, {{0, "-"}, {1, "1"}, {2, "2"}, {3, "3"}}},
        {"EncryptionCodeOptions", EncryptionCodeOptions, Join({{{0, "-"}}, Numbered(1, 16, 0)})},
        {"SignalingTypeCodeOptions",
         SignalingTypeCodeOptions,
         {{0, "-"}, {1, "2T"}, {2, "5T"}, {3, "Page"}, {4, "SDL"}, {5, "OP"}, {6, "MSK"}}},
        {"SignalingNumberOptions", SignalingNumberOptions,
         Join({Numbered(0, 31, 1), {{0, "0:OFF"}, {1, "1:GE-Star"}, {2, "2:SDL1200"}, {3, "3:DTMF"}}})},
        {"SignalingNumberOptions2", SignalingNumberOptions2,
         Join({Numbered(0, 31, 1), {{0, "0:OFF"}, {1, "1:GE-Star"}, {2, "2:SDL1200"}, {3, "3:DTMF"}}})},
        {"ScanGroupCodeOptions", ScanGroupCodeOptions, Join({{{255, "CG"}}, Numbered(0, 31, 1)})},
        {"AutoScanCodeOptions", AutoScanCodeOptions, {{0, "-"}, {1, "SC"}, {2, "GS"}}},
        {"AutoSearchGroupOptions", AutoSearchGroupOptions,
         Join({{{256, "-"}}, Numbered(0, 31, 1, "Group ")})},
        // Grid-only tables.
        {"AnnounceTypeOptions", AnnounceTypeOptions, {{0, "--"}, {1, "CH"}, {2, "User"}, {3, "Beep"}}},
        {"AnnounceNumberOptions", AnnounceNumberOptions, Numbered(17, 63, -17)},
        {"AnnounceNumberNoneOptions", AnnounceNumberNoneOptions, {{0, "-"}}},
        {"LtrSignalingTypeOptions",
         LtrSignalingTypeOptions,
         {{0, "-"}, {1, "2T"}, {2, "5T"}, {4, "SDL"}, {7, "OP"}, {6, "MSK"}}},
        {"DecodeLedColorOptions",
         DecodeLedColorOptions,
         {{0, "------"}, {3, "Yellow"}, {2, "Green"}, {1, "Red"}}},
        {"LtrAnnounceTypeOptions", LtrAnnounceTypeOptions, {{0, "CH"}, {1, "User"}, {255, "--"}}},
        {"LtrAnnounceNumberOptions", LtrAnnounceNumberOptions, Join({{{255, "-"}}, Numbered(0, 16, 0)})},
        {"EmgAlarmTypeOptions",
         EmgAlarmTypeOptions,
         {{0, "Disable"}, {1, "Normal"}, {2, "Silent"}, {3, "S w/Voice"}}},
        // Channel popups.
        {"AniTypeOptions", AniTypeOptions, {{0, "Disable"}, {1, "DTMF"}, {2, "SDL1200"}, {3, "Telvex"}}},
        {"Sdl1200AniOptions", Sdl1200AniOptions, Numbered(0, 15, 1, "Call ")},
        {"LtrAniTypeOptions", LtrAniTypeOptions, {{0, "Disable"}, {2, "SDL1200"}}},
        {"LtrSdl1200AniOptions", LtrSdl1200AniOptions, Numbered(0, 127, 1, "Call ")},
        {"PopupVoxModeOptions",
         PopupVoxModeOptions,
         {{0, "-:OFF"}, {1, "1:Key ON"}, {2, "2:Power ON"}, {3, "3:ON"}}},
        {"PopupEncryptionModeOptions",
         PopupEncryptionModeOptions,
         {{0, "-:OFF"}, {1, "1:Key ON"}, {2, "2:Power ON"}, {3, "3:ON"}}},
        {"EmergencySystemOptions", EmergencySystemOptions,
         Join({{{240, "Disable"}, {0, "Current"}}, Numbered(1, 16, 0, "Emergency System-")})},
        {"TimeOutTimerOptions",
         TimeOutTimerOptions,
         {{0, "Disable"},  {1, "0.5 min"},  {2, "1.0 min"},  {3, "1.5 min"},  {4, "2.0 min"},
          {5, "2.5 min"},  {6, "3.0 min"},  {7, "3.5 min"},  {8, "4.0 min"},  {9, "4.5 min"},
          {10, "5.0 min"}, {11, "5.5 min"}, {12, "6.0 min"}, {13, "6.5 min"}, {14, "7.0 min"},
          {15, "7.5 min"}, {16, "8.0 min"}, {17, "8.5 min"}, {18, "9.0 min"}, {19, "9.5 min"},
          {20, "10.0 min"}}},
        {"PenaltyTimerOptions",
         PenaltyTimerOptions,
         {{0, "0 sec"}, {1, "6 sec"}, {2, "20 sec"}, {3, "60 sec"}}},
        {"ReleaseTimerOptions",
         ReleaseTimerOptions,
         {{0, "0 sec"}, {1, "2 sec"}, {2, "3 sec"}, {3, "5 sec"}}},
        {"SubAudioCaptionOptions",
         SubAudioCaptionOptions,
         {{0, "CTCSS Frequency(Decode)"},
          {1, "CTCSS Frequency(Encode)"},
          {2, "DCS Code(Decode)"},
          {3, "DCS Code(Encode)"},
          {4, "CTCSS Frequency Table"},
          {5, "DCS Code Table"}}},
        {"ScanGroupOptions", ScanGroupOptions, Join({{{255, "CurrentGrp"}}, Numbered(0, 31, 1, "Group-")})},
        // The channel information page's own lists.
        {"VoxModeOptions", VoxModeOptions, {{0, "-:OFF"}, {1, "1:Key ON"}, {2, "2:Power ON"}, {3, "3:ON"}}},
        {"EncryptionModeOptions",
         EncryptionModeOptions,
         {{0, "-:OFF"}, {1, "1:Key ON"}, {2, "2:Power ON"}, {3, "3:ON"}}},
        {"SignalingTypeOptions",
         SignalingTypeOptions,
         {{0, "-------"}, {1, "2-Tone"}, {2, "5-Tone"}, {3, "Page"}}},
        {"AutoScanOptions", AutoScanOptions, {{0, "-"}, {1, "Scan"}, {2, "Group Scan"}}},
        {"LockoutEmptyOptions", LockoutEmptyOptions, {}},
        {"ToneLockoutOptions", ToneLockoutOptions, {{0, "-"}, {1, "BCLO"}, {2, "BTLO"}, {3, "Invert BCLO"}}},
        {"PreEmphasisOptions", PreEmphasisOptions, {{1, "Disable"}, {0, "Enable"}}},
        {"DeEmphasisOptions", DeEmphasisOptions, {{1, "Disable"}, {0, "Enable"}}},
        {"FlatTxOptions", FlatTxOptions, {{0, "Flat"}, {1, "Normal"}}},
        {"FlatRxOptions", FlatRxOptions, {{1, "Normal"}, {0, "Flat"}}},
        {"TxHpfOptions", TxHpfOptions, {{0, "Lower"}, {1, "Upper"}}},
        {"TxSplOptions", TxSplOptions, {{0, "Lower"}, {1, "Upper"}}},
        {"RxHpfOptions", RxHpfOptions, {{0, "Lower"}, {1, "Upper"}}},
        {"RxSplOptions", RxSplOptions, {{0, "Lower"}, {1, "Upper"}}},
        {"ChannelTxPllRefOptions", ChannelTxPllRefOptions, Numbered(0, 7, 1, "REF ")},
        {"ChannelRxPllRefOptions", ChannelRxPllRefOptions, Numbered(0, 7, 1, "REF ")},
        {"StandardLabelOptions", StandardLabelOptions, {{3901, "Standard"}}},
        {"DsubAfTxSelectOptions", DsubAfTxSelectOptions, {{0, "Internal"}, {1, "External"}}},
        {"SurveillanceOptions", SurveillanceOptions, {{0, "Normal"}, {1, "Surveil"}}},
        {"PrxsOptions", PrxsOptions, {{0, "---"}, {1, "PRXS-1"}}},
        {"DsubAfInputLevelOptions", DsubAfInputLevelOptions, {{0, "Hi"}, {1, "MIC"}}},
        {"PriorityMicOptions", PriorityMicOptions, {{0, "Front Mic"}, {1, "D-Sub Mic"}}},
        {"ChannelStatusOptions", ChannelStatusOptions, {{1, "Not Used"}, {0, "Used"}}},
        {"AnnounceOptions", AnnounceOptions,
         Join({{{0, "--"}, {256, "CH No."}}, Numbered(529, 575, -529, "No."), {{768, "BEEP"}}})},
        {"InfoEmergencySystemOptions", InfoEmergencySystemOptions,
         Join({{{0, "Current"}}, Numbered(1, 16, 0, "Emg Sys-"), {{240, "Disable"}}})},
    };
    return cases;
}

TEST(OptionTablesTest, EveryTableHoldsItsRowsInOrder) {
    // Has to be changed along with the list above, so a case cannot drop out of it unnoticed.
    ASSERT_EQ(Cases().size(), 92u);
    for (const TableCase& c : Cases()) {
        // Names the table in a failure, since the comparison itself shows nothing but rows.
        SCOPED_TRACE(c.name);
        // Compares keys, labels, order and row count in one go, the end row included.
        EXPECT_EQ(AllRows(c.table()), Ended(c.rows));
        for (const OptionItem& item : c.table())
            EXPECT_EQ(item.baseText, "") << item.label;
    }
    // Made a std::string so that the characters are compared and not two pointers.
    EXPECT_EQ(std::string(TxInhibitFrequencyText), "---.-----");
}

TEST(OptionTablesTest, TwoListsInOneTableAreFoundByTheirFirstRows) {
    // The table has keys 0 to 31 and then 0 to 3 again. Looking up key 1 stops at the first match,
    // the plain number "2".
    EXPECT_EQ(GetOptionLabel(SignalingNumberOptions().data(), 1), "2") << "never 1:GE-Star";
    // By label the second list can be reached, and it gives key 1 as well. The key alone therefore
    // does not tell which of the two lists is meant.
    EXPECT_EQ(FindOptionKeyByLabel(SignalingNumberOptions().data(), "1:GE-Star"), 1);
    // Four rows of the first list and three of the second come before "TX INT", whose key of -1
    // makes it the end row.
    EXPECT_EQ(OptionRowCount(LockOutCodeOptions().data()), 7) << "TX INT ends the digital list";
    EXPECT_EQ(GetOptionLabel(TxPowerHighOptions().data(), 256), "-");
    // The low list begins at key 1, so high power, key 0, is not found in it.
    EXPECT_EQ(FindOptionRowByKey(TxPowerLowOptions().data(), 0), -1);
}

// The first case has both values that drop W4. The next two change one of them at a time, and the
// last changes both.
TEST(OptionTablesTest, GridWidthListLeavesOutW4OnlyForBandType4WithFrequencyType3) {
    struct Case {
        std::uint32_t bandType, frequencyType;
        Rows rows;
    } cases[] = {
        {4, 3, {{0, "W5"}, {2, "N"}}},
        {4, 2, {{0, "W5"}, {1, "W4"}, {2, "N"}}},
        {3, 3, {{0, "W5"}, {1, "W4"}, {2, "N"}}},
        {2, 0, {{0, "W5"}, {1, "W4"}, {2, "N"}}},
    };
    RadioImageHolder holder;
    // Remembered before any fill, to be compared with the address after the last one.
    const OptionItem* before = ChannelGridWidthOptions().data();
    for (const Case& c : cases) {
        SetRadioInfoBandType(holder.Image(), c.bandType);
        SetRadioInfoFrequencyType(holder.Image(), c.frequencyType);
        // Reads both settings from the image, so they must be written before this call.
        FillChannelGridWidthOptions(holder.Image());
        const OptionItem* table = ChannelGridWidthOptions().data();
        Rows shown;
        // Stops at the first end row. The two-row list is shorter than the table, and what lies
        // behind its end is not part of it.
        for (int i = 0; table[i].key != -1; ++i)
            shown.emplace_back(table[i].key, table[i].label);
        EXPECT_EQ(shown, c.rows) << c.bandType << "/" << c.frequencyType;
    }
    // Three widths and an end row need four of these rows; the size does not follow the length of
    // the list.
    EXPECT_EQ(ChannelGridWidthOptions().size(), 5u);
    // Code that took the address before a refill goes on reading the current list, which would
    // break if the table were allocated anew.
    EXPECT_EQ(ChannelGridWidthOptions().data(), before) << "rewritten in place";
}

TEST(OptionTablesTest, PopupTablesHaveTheirRowCountsAndSeparateRows) {
    // 16 calls and the end row.
    EXPECT_EQ(Sdl1200AniOptions().size(), 17u);
    EXPECT_EQ(LtrSdl1200AniOptions().size(), 129u);
    // "Disable", "Current", 16 systems and the end row.
    EXPECT_EQ(EmergencySystemOptions().size(), 19u);
    // "Disable", 20 steps of half a minute up to 10 minutes, and the end row.
    EXPECT_EQ(TimeOutTimerOptions().size(), 22u);
    EXPECT_EQ(ScanGroupOptions().size(), 34u);
    // The two have the same rows. Translation writes the labels in the table itself, so one shared
    // table would give both lists the same texts.
    EXPECT_NE(&PopupVoxModeOptions(), &PopupEncryptionModeOptions()) << "each is translated on its own";
    // The keys are 0 to 15, so a stored 255 gives -1, and a caller must be ready for that before
    // using the result as an index.
    EXPECT_EQ(FindOptionRowByKey(Sdl1200AniOptions().data(), 255), -1) << "a byte with bit 7 set has no row";
}

// Contacts 1-32 in use (TX ID type 0-2, call ID neither 0 nor all ones), in
// place: the table keeps its room and its last fill.
TEST(OptionTablesTest, ValidContactsAreTheContactsInUseAmongTheFirst32) {
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
    // Writes the two fields that decide whether a contact is in use. Contacts are counted from 0
    // here.
    auto contact = [image](int c, std::uint32_t callId, std::uint32_t txIdType) {
        SetContactCallId(image, c, callId);
        WriteStoredField(kField_ContactTxIdType, image->bytes, txIdType, static_cast<std::uint32_t>(c));
    };
    // Type 0 is the lowest type accepted, and contact 4 below has type 2, the highest.
    contact(0, 1001, 0);
    // Has a proper call ID, so the type alone keeps it out. The next two have a proper type and
    // fail on the call ID.
    contact(1, 1002, 3);       // TX ID type 3
    contact(2, 0, 1);          // no call ID
    contact(3, 0xFFFFFFFF, 1); // blank call ID
    contact(4, 1005, 2);
    // The last index still listed; it appears under the label "32".
    contact(31, 1032, 1);
    // Good in both fields, so it is left out for its position alone.
    contact(32, 1033, 0); // beyond the first 32
    const OptionItem* before = PopupValidContactOptions().data();
    FillPopupValidContactOptions(image);
    Rows shown;
    // Follows the rows up to the end row, as the table is longer than the list in it.
    for (const OptionItem* row = PopupValidContactOptions().data(); row->key != -1; ++row)
        shown.emplace_back(row->key, row->label);
    // The key is the contact's index and the label one more. Contacts that are skipped leave gaps
    // in the numbers, so 4 still reads "5".
    EXPECT_EQ(shown, (Rows{{0, "1"}, {4, "5"}, {31, "32"}}));
    // Room for all 32 contacts with two rows to spare, of which the end row needs one.
    EXPECT_EQ(PopupValidContactOptions().size(), 34u);
    EXPECT_EQ(PopupValidContactOptions().data(), before);

    // A second image without contacts shows that a fill wipes the rows of the one before: the very
    // first row is then the end row.
    RadioImageHolder empty;
    FillPopupValidContactOptions(empty.Image());
    EXPECT_EQ(PopupValidContactOptions()[0].key, -1);
}

TEST(OptionTablesTest, GridTablesTranslateUnderScreen134AndKeepTheirEnglishBase) {
    TempDir dir;
    // Profile and module paths are set for the whole process. They point into the temporary folder
    // here and are emptied again at the end, so that later tests do not use a folder that is gone.
    SetProfilePath(dir.File("HS730.xml"));
    SetModulePathOverride(dir.File("HS730"));
    // An entry's name joins the screen number 134 and the number of the text, as in 134 and 3306
    // for "Open". The third entry has a number that the grid does not look up.
    const std::string path = dir.Write("de.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<Language xml:lang="de" screenfont="A" printfont="B">
  <Grid>
    <RID_1343306><base>Open</base><string>Offen</string></RID_1343306>
    <RID_1343309><base>BC</base><string>BK</string></RID_1343309>
    <RID_1343311><base>A</base><string>never</string></RID_1343311>
  </Grid>
</Language>
)");
    // The tables take their texts from the loaded language, so the file must be in before they are
    // translated. Without it the checks below would mean nothing.
    ASSERT_TRUE(LoadLanguageFile(path));
    TranslateChannelGridOptionTables();
    // The translation replaces the label in the table, and callers of SquelchLevelOptions see it
    // at once.
    EXPECT_EQ(SquelchLevelOptions()[0].label, "Offen");
    // The English text moves to baseText, where it stays at hand while the label is in another
    // language.
    EXPECT_EQ(SquelchLevelOptions()[0].baseText, "Open");
    // The file has no entry for this text, so the English label stays.
    EXPECT_EQ(SquelchLevelOptions()[1].label, "TH");
    // "BC" stands in both lists of this table, in rows 1 and 5, and its single entry has to reach
    // both.
    EXPECT_EQ(LockOutCodeOptions()[1].label, "BK");
    EXPECT_EQ(LockOutCodeOptions()[5].label, "BK");
    // The file does offer "never" for this label, so a lookup that went by the English text alone
    // would show up here.
    EXPECT_EQ(SelectableToneCodeOptions()[1].label, "A") << "3311 is not the grid's";

    // Clearing the language does not touch the tables by itself. Labels already translated go back
    // to English when the tables are translated again.
    ClearLanguageTables();
    TranslateChannelGridOptionTables();
    EXPECT_EQ(SquelchLevelOptions()[0].label, "Open");
    // A row that had been translated, so this checks the way back and not just an untouched label.
    EXPECT_EQ(LockOutCodeOptions()[1].label, "BC");
    SetModulePathOverride("");
    SetProfilePath("");
}

TEST(OptionTablesTest, SubAudioCaptionsTranslateUnderTheirOwnKey) {
    TempDir dir;
    SetProfilePath(dir.File("HS730.xml"));
    SetModulePathOverride(dir.File("HS730"));
    // The two entries differ in how their names begin. The captions are looked up under the first
    // form, so the text "never" must not turn up.
    const std::string path = dir.Write("de.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<Language xml:lang="de" screenfont="A" printfont="B">
  <Popups>
    <RID_772273901><base>DCS Code(Decode)</base><string>DCS-Code (Empfang)</string></RID_772273901>
    <RID_002273901><base>CTCSS Frequency(Decode)</base><string>never</string></RID_002273901>
  </Popups>
</Language>
)");
    ASSERT_TRUE(LoadLanguageFile(path));
    TranslateSubAudioCaptionOptions();
    // Row 2 is the caption whose English text the first entry carries.
    EXPECT_EQ(SubAudioCaptionOptions()[2].label, "DCS-Code (Empfang)");
    EXPECT_EQ(SubAudioCaptionOptions()[2].baseText, "DCS Code(Decode)");
    // An entry with this very base text is in the file, but under a name that the captions do not
    // use.
    EXPECT_EQ(SubAudioCaptionOptions()[0].label, "CTCSS Frequency(Decode)");

    ClearLanguageTables();
    // Needed after the clearing, because the table keeps the translated caption until it is gone
    // through again.
    TranslateSubAudioCaptionOptions();
    EXPECT_EQ(SubAudioCaptionOptions()[2].label, "DCS Code(Decode)");
    // Undoes both settings from the start of the test, since they would otherwise last into the
    // next one.
    SetModulePathOverride("");
    SetProfilePath("");
}

} // namespace
