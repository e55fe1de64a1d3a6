/*
 * Generates the key and label rows for the 2-tone settings and for the standard paging tones.
 * MakeStandardFrequencies flattens kGroups into one list, taking a tone's label from its position
 * in the group through ToneCode and its key from its frequency. The smaller tables are filled by
 * AppendSeries, a short loop or a fixed set. All are function-local statics, built at the first
 * call of their accessor and handed out by reference from then on.
 */
#include "signalling/TwoToneOptionTables.h"

#include "platform/sys/core/TextUtil.h"

#include <functional>
#include <vector>

namespace {

// Keys first..last, each labelled label(key).
void AppendSeries(OptionTable& table, int first, int last, const std::function<std::string(int)>& label) {
    // Both ends are included, and a first above last adds nothing. Rows go after those already in
    // the table, so a special row placed beforehand stays on top.
    for (int key = first; key <= last; ++key)
        table.push_back({key, label(key), ""});
}

// Adds the closing row, so it has to be the last step of building a table.
OptionTable Ended(OptionTable table) {
    table.push_back({kOptionEnd, "", ""});
    return table;
}

std::string Decimal(int n) {
    return FormatString("%d", n);
}

// A group of standard tones: numbered codes count up from first; lettered
// codes are the prefix and a digit, and an eleventh tone is "DIA".
struct ToneGroup {
    const char* header;
    // Read just for groups with an empty prefix; the lettered groups leave it at 0.
    int first;
    const char* prefix;
    // A tone's code comes from its index here, so inserting, removing or reordering values
    // relabels the tones after them.
    std::vector<double> hertz;
};

// The values are not sorted: in the third group code 130 is 1092.4 and code 131 is 288.5. Keep the
// order as it stands. The vectors are filled during static initialization, so
// TwoToneStandardFrequencies must not be called from another source file's static initializers,
// which may run earlier.
const ToneGroup kGroups[] = {
    {"[CORVANE-1]", 110, "", {330.5, 349.0, 368.5, 389.0, 410.8, 433.7, 457.9, 483.5, 510.5, 539.0}},
    {"[CORVANE-2]", 120, "", {569.1, 600.9, 634.5, 669.9, 707.3, 746.8, 788.5, 832.5, 879.0, 928.1}},
    {"[CORVANE-3]", 130, "", {1092.4, 288.5, 296.5, 304.7, 313.0, 953.7, 979.9, 1006.9, 1034.7, 1063.2}},
    {"[CORVANE-4]", 140, "", {321.7, 339.6, 358.6, 378.6, 399.8, 422.1, 445.7, 470.5, 496.8, 524.6}},
    {"[CORVANE-5]", 150, "", {553.9, 584.8, 617.4, 651.9, 688.3, 726.8, 767.4, 810.2, 855.5, 903.2}},
    {"[CORVANE-6]",
     190,
     "",
     {1122.5, 1153.4, 1185.2, 1217.8, 1251.4, 1285.8, 1321.2, 1357.6, 1395.0, 1433.4}},
    {"[CORVANE-10]",
     170,
     "",
     {1472.9, 1513.5, 1555.2, 1590.0, 1642.0, 1687.2, 1733.7, 1781.5, 1830.5, 1881.0}},
    {"[CORVANE-11]",
     200,
     "",
     {1930.2, 1989.0, 2043.8, 2094.5, 2155.6, 2212.2, 2271.7, 2334.6, 2401.0, 2468.2}},
    {"[GE Type 99-A]", 0, "A", {682.5, 592.5, 757.5, 802.5, 847.5, 892.5, 937.5, 547.5, 727.5, 637.5, 742.5}},
    {"[GE Type 99-B]", 0, "B", {652.5, 607.5, 787.5, 832.5, 877.5, 922.5, 967.5, 517.5, 562.5, 697.5, 742.5}},
    {"[GE Type 99-C]", 0, "C", {667.5, 712.5, 772.5, 817.5, 862.5, 907.5, 952.5, 532.5, 577.5, 622.5, 742.5}},
    {"[REACH 2T-A]",
     0,
     "RA",
     {1980.0, 2704.0, 2612.0, 2523.0, 2437.0, 2354.0, 2274.0, 2196.0, 2121.0, 2049.0}},
    {"[REACH 2T-B]",
     0,
     "RB",
     {1400.0, 1912.0, 1847.0, 1784.0, 1723.0, 1664.0, 1606.0, 1553.0, 1500.0, 1449.0}},
    {"[REACH 2T-C]",
     0,
     "RC",
     {1177.0, 1608.0, 1553.0, 1500.0, 1449.0, 1400.0, 1352.0, 1306.0, 1261.0, 1219.0}},
    {"[REACH 2T-D]", 0, "RD", {832.0, 1137.0, 1093.0, 1061.0, 1025.0, 990.0, 956.0, 923.0, 892.0, 862.0}},
    {"[REACH 2T-E]", 0, "RE", {588.0, 804.0, 776.0, 750.0, 725.0, 700.0, 676.0, 653.0, 631.0, 609.0}},
};

// The empty prefix selects numbered codes: index 3 of the first group gives 110 + 3, so 389.0 is
// labelled "113". With a prefix, index 3 of the "RA" group gives "RA3".
std::string ToneCode(const ToneGroup& group, int i) {
    if (group.prefix[0] == '\0')
        return Decimal(group.first + i);
    // Index 10 is the eleventh tone, which would otherwise read "A10". The groups with ten tones
    // never get here.
    if (i == 10)
        return "DIA";
    return group.prefix + Decimal(i);
}

OptionTable MakeStandardFrequencies() {
    OptionTable table;
    // Headers count down through negative keys while tone keys are positive, so the sign tells a
    // header from a tone.
    int headerKey = -2;
    for (const ToneGroup& group : kGroups) {
        table.push_back({headerKey--, group.header, ""});
        for (int i = 0; i < static_cast<int>(group.hertz.size()); ++i) {
            const double hertz = group.hertz[static_cast<std::size_t>(i)];
            // Adding 0.5 before the cast rounds to the nearest tenth, because a product such as
            // 1092.4 * 10 may fall just below the whole number and would be truncated to one less.
            // Keys are not unique: 742.5 appears in three groups as "DIA", each time with key
            // 7425, so a key alone does not tell the group.
            const int key = static_cast<int>(hertz * 10 + 0.5);
            // The frequency is padded to six characters, which lines up the column: "110 - 330.5"
            // and "130 -1092.4".
            table.push_back({key, FormatString("%s -%6.1f", ToneCode(group, i).c_str(), hertz), ""});
        }
    }
    return Ended(std::move(table));
}

} // namespace

OptionTable& TwoToneDecodePrecisionOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        for (int key = 5; key <= 40; key += 5)
            rows.push_back({key, FormatString("%d.%d%%", key / 10, key % 10), ""});
        return Ended(std::move(rows));
    }();
    return table;
}

OptionTable& TwoToneGroupToneOptions() {
    // Rows stand in display order, with key 3 first, so a row's position is not its key.
    static OptionTable table = MakeOptionTable({{3, "Disable"}, {0, "1st Tone"}, {1, "2nd Tone"}});
    return table;
}

OptionTable& TwoToneGroupToneCodeOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        AppendSeries(rows, 0, 15, [](int key) { return FormatString("%X", static_cast<unsigned>(key)); });
        return Ended(std::move(rows));
    }();
    return table;
}

OptionTable& TwoToneBeepRepeatIntervalOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        // The steps are uneven, going by one up to 4 and by two after that, so the values are
        // listed one by one.
        for (const int seconds : {2, 3, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30})
            rows.push_back({seconds, FormatString("%d sec", seconds), ""});
        // Key 0 goes in after the loop to stand at the bottom of the list, although it is the
        // smallest key.
        rows.push_back({0, "Endless", ""});
        return Ended(std::move(rows));
    }();
    return table;
}

OptionTable& TwoToneCallBeepLevelOptions() {
    static OptionTable table = [] {
        // The special key 255 takes row 0, which puts level k in row k + 1.
        OptionTable rows{{255, "Normal", ""}};
        AppendSeries(rows, 0, 15, Decimal);
        return Ended(std::move(rows));
    }();
    return table;
}

OptionTable& TwoToneCallKeyCodeOptions() {
    static OptionTable table = [] {
        OptionTable rows{{255, "Disable", ""}};
        // Keys count from 0 but labels from 1, so key 7 reads "Enc-8".
        AppendSeries(rows, 0, 7, [](int key) { return FormatString("Enc-%d", key + 1); });
        return Ended(std::move(rows));
    }();
    return table;
}

OptionTable& TwoToneStandardFrequencies() {
    static OptionTable table = MakeStandardFrequencies();
    return table;
}

// Calls the accessors once so that their tables exist before a dialog asks for them; calling it
// again builds nothing new.
void BuildTwoToneTables() {
    TwoToneDecodePrecisionOptions();
    TwoToneGroupToneOptions();
    TwoToneGroupToneCodeOptions();
    TwoToneBeepRepeatIntervalOptions();
    TwoToneCallBeepLevelOptions();
    TwoToneCallKeyCodeOptions();
    TwoToneStandardFrequencies();
}
