/*
 * Supplies the rows behind the Front Panel combos as pairs of stored key and label. Each accessor
 * builds its table on the first call, in a function-local static, and hands out that same object
 * from then on. The reference is not const, so a change made through it lasts for the rest of the
 * run. The shared builders return by value, which keeps tables with equal rows independent of each
 * other.
 */
#include "settings/frontpanel/FrontPanelOptionTables.h"

#include <string>

namespace {

// Key 0 means "Enable" here, the reverse of the 1 Group Mode table, so the two cannot share a
// builder.
OptionTable EnableDisable() {
    return MakeOptionTable({{0, "Enable"}, {1, "Disable"}});
}

// Rows ascend by gain, not by key: a negative gain is stored as 65536 plus its value, so -6 dB is
// 65530 and comes before "Standard" at 0. A row's position therefore says nothing about its key.
OptionTable MicGain() {
    return MakeOptionTable({{65526, "-10 dB"},
                            {65530, "-6 dB"},
                            {65533, "-3 dB"},
                            {0, "Standard"},
                            {3, "+3 dB"},
                            {6, "+6 dB"},
                            {10, "+10 dB"}});
}

// Because some numbers have no row, key and position drift apart: "Low Power" is key 4 in row 3,
// and "RFC" is key 15 in row 11, counting from 0. Select by key, not by index.
OptionTable PanelLedFunction() {
    return MakeOptionTable({{0, "None"},
                            {1, "Monitor"},
                            {2, "Scan CH"},
                            {4, "Low Power"},
                            {5, "TA"},
                            {6, "Privacy/Encryption"},
                            {7, "Emergency"},
                            {9, "Horn Alert"},
                            {10, "PA"},
                            {12, "Lock"},
                            {13, "ACC2"},
                            {15, "RFC"}});
}

} // namespace

OptionTable& OneGroupModeOptions() {
    static OptionTable table = MakeOptionTable({{0, "Disable"}, {1, "Enable"}});
    return table;
}

OptionTable& PttLockOptions() {
    static OptionTable table = EnableDisable();
    return table;
}

OptionTable& DialLockOptions() {
    static OptionTable table = EnableDisable();
    return table;
}

OptionTable& KeyLockOptions() {
    static OptionTable table = EnableDisable();
    return table;
}

OptionTable& IntMicGainOptions() {
    static OptionTable table = MicGain();
    return table;
}

OptionTable& ExtMicGain1Options() {
    static OptionTable table = MicGain();
    return table;
}

OptionTable& ExtMicGain2Options() {
    static OptionTable table = MicGain();
    return table;
}

OptionTable& RotarySelectorModeOptions() {
    static OptionTable table = MakeOptionTable({{0, "Channel"}, {1, "Group"}});
    return table;
}

OptionTable& ChSelectorChModeOptions() {
    static OptionTable table = MakeOptionTable({{0, "Group"}, {1, "All Group"}});
    return table;
}

OptionTable& VoxMicSelectOptions() {
    static OptionTable table = MakeOptionTable({{0, "EXT MIC"}, {1, "Front MIC"}});
    return table;
}

OptionTable& VoxDelayOptions() {
    static OptionTable table = MakeOptionTable({{0, "Low"}, {1, "Mid"}, {2, "High"}});
    return table;
}

// The byte runs from -8 dB (248) up through 0 to +8 dB.
OptionTable& VoxOffsetOptions() {
    // The lambda runs once, when the static is initialised, and yields 17 value rows followed by
    // the end row.
    static OptionTable table = [] {
        OptionTable rows;
        for (int db = -8; db <= 8; ++db) {
            // std::to_string writes the minus sign but no plus, so the plus is added for positive
            // values only; zero becomes "0 dB".
            const std::string label = db > 0 ? "+" + std::to_string(db) + " dB" : std::to_string(db) + " dB";
            // The mask keeps the low eight bits: -8 becomes 248, -1 becomes 255, and 8 stays 8.
            rows.push_back({db & 0xFF, label, ""});
        }
        // Rows pushed by hand need their own closing row, since a table may be passed on as a bare
        // pointer without its length.
        rows.push_back({kOptionEnd, "", ""});
        return rows;
    }();
    return table;
}

OptionTable& VoxAntiTripOptions() {
    static OptionTable table = EnableDisable();
    return table;
}

OptionTable& PanelLedAOptions() {
    static OptionTable table = PanelLedFunction();
    return table;
}

OptionTable& PanelLedBOptions() {
    static OptionTable table = PanelLedFunction();
    return table;
}

OptionTable& PanelLedCOptions() {
    static OptionTable table = PanelLedFunction();
    return table;
}

OptionTable& FrontPanelLcdContrastOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        // Here key, label and position agree: row 7 has key 7 and reads "7".
        for (int key = 0; key <= 15; ++key)
            rows.push_back({key, std::to_string(key), ""});
        rows.push_back({kOptionEnd, "", ""});
        return rows;
    }();
    return table;
}

OptionTable& KeyHoldingTimeOptions() {
    static OptionTable table =
        MakeOptionTable({{5, "50 msec"}, {15, "150 msec"}, {30, "300 msec"}, {65, "650 msec"}});
    return table;
}

// Keys start at 1, so a stored 0 matches no row.
OptionTable& RotarySwActionOptions() {
    static OptionTable table = MakeOptionTable({{1, "SW"}, {2, "Encoder"}});
    return table;
}

// The steps are uneven: 6 seconds, for one, has no row, so a stored 60 matches nothing. The
// largest key, 250, still fits in a byte.
OptionTable& MenuHangUpTimeOptions() {
    static OptionTable table = MakeOptionTable({{0, "No Limit"},
                                                {10, "1 sec"},
                                                {20, "2 sec"},
                                                {30, "3 sec"},
                                                {40, "4 sec"},
                                                {50, "5 sec"},
                                                {70, "7 sec"},
                                                {100, "10 sec"},
                                                {150, "15 sec"},
                                                {200, "20 sec"},
                                                {250, "25 sec"}});
    return table;
}

OptionTable& MicGainCaptionOptions() {
    static OptionTable table = MakeOptionTable({{0, "Front MIC Gain"}, {1, "INT MIC Gain"}});
    return table;
}

OptionTable& LedColorOptions() {
    static OptionTable table = MakeOptionTable({{0, "OFF"}, {1, "Red"}, {2, "Green"}, {3, "Yellow"}});
    return table;
}

OptionTable& LedPatternOptions() {
    static OptionTable table = MakeOptionTable({{0, "OFF"}, {1, "Lighting"}, {2, "Flashing"}});
    return table;
}
