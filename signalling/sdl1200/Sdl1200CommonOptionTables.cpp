/*
 * Builds the option tables of the Common pages, pairing stored values with labels. Short lists are
 * written out, while long numeric ones come from Generated, which puts special rows such as
 * "Disable" ahead of computed ones. Each accessor keeps its table in a local static, built at the
 * first call and returned by a reference that lets callers change it. Row order is display order
 * and need not follow the keys, so a stored value has to be looked up by key, not used as a row
 * index.
 */
#include "signalling/sdl1200/Sdl1200CommonOptionTables.h"

#include "platform/sys/core/TextUtil.h"

namespace {

// A table of fixed rows, then the generated rows key -> label, then the end row.
template <typename Label> OptionTable Generated(OptionTable rows, int first, int last, Label label) {
    // Both ends are included, and label gets the key itself. The rows passed in must not hold an
    // end row, as the one added below has to come last.
    for (int key = first; key <= last; ++key)
        rows.push_back({key, label(key), ""});
    rows.push_back({kOptionEnd, "", ""});
    return rows;
}

// Returned by value, so a label changed in one accessor's table leaves the other's alone.
OptionTable EnableDisable() {
    return MakeOptionTable({{0, "Enable"}, {1, "Disable"}});
}

OptionTable EmergencyMinutes() {
    return MakeOptionTable({{0, "0 min"}, {1, "1 min"}, {2, "2 min"}, {3, "3 min"}});
}

constexpr int kByteMax = 255;
constexpr int kNoLimit = 255;
constexpr int kAutoResetSteps = 255;
constexpr double kAutoResetUnit = 0.5;
// One step fewer than the auto reset time, because 255 is taken by "No Limit"; the longest time is
// 254 * 0.1 = 25.4 s.
constexpr int kClearToTranspondSteps = 254;
constexpr double kClearToTranspondUnit = 0.1;
constexpr int kAckSeconds = 15;
// Turns seconds into the stored unit: 15 s is stored as 150, which still fits a byte.
constexpr int kAckTenthsPerSecond = 10;
constexpr int kRepeatMax = 15;
constexpr int kBeepLevelMax = 15;

} // namespace

OptionTable& Sdl1200CommonCallAlertDecodeOptions() {
    // Key and row differ here: the first row, "Disable", has key 2, and "Normal" with key 0 is the
    // second.
    static OptionTable table = MakeOptionTable({{2, "Disable"}, {0, "Normal"}, {1, "w/ Voice"}});
    return table;
}

OptionTable& Sdl1200CommonTxPttSideToneShortOptions() {
    static OptionTable table = EnableDisable();
    return table;
}

OptionTable& Sdl1200CommonCourtesyToneOptions() {
    static OptionTable table = EnableDisable();
    return table;
}

OptionTable& Sdl1200CommonLedModeOptions() {
    static OptionTable table = MakeOptionTable({{0, "-----"},
                                                {1, "Lighting"},
                                                {2, "Flash(Slow)"},
                                                {3, "Flash(Mid)"},
                                                {4, "Flash(Fast)"},
                                                {5, "User"}});
    return table;
}

OptionTable& Sdl1200CommonLedColourOptions() {
    static OptionTable table = MakeOptionTable(
        {{1, "Red"}, {2, "Green"}, {3, "Yellow"}, {4, "Blue"}, {5, "Magenta"}, {6, "Cyan"}, {7, "White"}});
    return table;
}

OptionTable& Sdl1200CommonLedOffOptions() {
    // Gives key 0 a label; the colour table itself starts at key 1.
    static OptionTable table = MakeOptionTable({{0, "-----"}});
    return table;
}

OptionTable& Sdl1200CommonAlertModeOptions() {
    static OptionTable table = MakeOptionTable({{0, "-----"}, {1, "Single"}, {2, "Step"}, {3, "Repeat"}});
    return table;
}

OptionTable& Sdl1200CommonDutyOptions() {
    static OptionTable table = MakeOptionTable({{0, "OFF Duty"}, {1, "ON Duty"}});
    return table;
}

OptionTable& Sdl1200CommonDosCriteriaOptions() {
    static OptionTable table = MakeOptionTable({{0, "1200 & 1800Hz"}, {1, "1200 or 1800Hz"}});
    return table;
}

OptionTable& Sdl1200CommonAlertRepeatOptions() {
    // Generation starts at 2, so key 1 has no row and "2 times" directly follows "Endless".
    static OptionTable table = Generated({{0, "Endless", ""}}, 2, kRepeatMax,
                                         [](int times) { return FormatString("%d times", times); });
    return table;
}

OptionTable& Sdl1200CommonBeepToneOptions() {
    static OptionTable table = MakeOptionTable({{0, "None"},
                                                {1, "A"},
                                                {2, "B"},
                                                {3, "C"},
                                                {4, "D"},
                                                {5, "E"},
                                                {6, "F"},
                                                {7, "G"},
                                                {8, "H"},
                                                {9, "I"},
                                                {10, "J"}});
    return table;
}

OptionTable& Sdl1200CommonAutoResetTimeOptions() {
    static OptionTable table = Generated({{0, "Disable", ""}}, 1, kAutoResetSteps, [](int step) {
        // Step 3 gives 3 * 0.5, shown as "1.5 sec". Step 0 is not generated because that key means
        // "Disable".
        return FormatString("%.1f sec", step * kAutoResetUnit);
    });
    return table;
}

OptionTable& Sdl1200CommonAlertBeepLevelOptions() {
    // Key 255 lies outside the generated 0-15, so "Normal" cannot clash with a level, and level 0
    // keeps a row of its own.
    static OptionTable table = Generated({{kByteMax, "Normal", ""}}, 0, kBeepLevelMax,
                                         [](int level) { return FormatString("%d", level); });
    return table;
}

OptionTable& Sdl1200CommonClearToTranspondOptions() {
    static OptionTable table =
        Generated({{0, "Disable", ""}, {kNoLimit, "No Limit", ""}}, 1, kClearToTranspondSteps,
                  [](int step) { return FormatString("%.1f sec", step * kClearToTranspondUnit); });
    return table;
}

OptionTable& Sdl1200CommonAckDecodeTimeOptions() {
    // Filled by its own loop because the keys advance by 10 where Generated advances by 1: 3
    // seconds gives key 30 and "3 sec". A stored value between two steps, such as 25, has no row.
    static OptionTable table = [] {
        OptionTable rows{{0, "Disable", ""}};
        for (int seconds = 1; seconds <= kAckSeconds; ++seconds)
            rows.push_back({seconds * kAckTenthsPerSecond, FormatString("%d sec", seconds), ""});
        rows.push_back({kOptionEnd, "", ""});
        return rows;
    }();
    return table;
}

OptionTable& Sdl1200CommonGlobalTimesTwoOptions() {
    static OptionTable table = MakeOptionTable({{0, "Normal"}, {1, "Twice"}});
    return table;
}

OptionTable& Sdl1200CommonEmergencyRxTimeOptions() {
    static OptionTable table = EmergencyMinutes();
    return table;
}

OptionTable& Sdl1200CommonEmergencyTxTimeOptions() {
    static OptionTable table = EmergencyMinutes();
    return table;
}
