/*
 * Holds the choices of the 5-tone encode and decode list columns and converts the four transpond
 * bytes to and from a single key. Each table is a function-local static handed out by reference,
 * so a label translated in place is seen by every user of that table. The transpond key keeps the
 * kind in the part above 256 and the kind's detail in the low eight bits, which lets one column
 * stand for four bytes.
 */
#include "signalling/fivetone/FiveToneListOptionTables.h"

#include "platform/sys/core/TextUtil.h"

namespace {

constexpr int kTranspondKindStep = 256;
constexpr int kFirstEncodeCodeKey = kFiveToneTranspondEncodeCode * kTranspondKindStep;
constexpr int kFirstAlertToneKey = kFiveToneTranspondAlertTone * kTranspondKindStep;
constexpr int kEncodeEntries = 32;

// Closes a table built row by row with the kOptionEnd row, where walks over the rows stop.
OptionTable Ended(OptionTable table) {
    table.push_back({kOptionEnd, "", ""});
    return table;
}

OptionTable TranspondCodeTable() {
    OptionTable rows{{0, "------", ""}};
    for (int entry = 0; entry < kEncodeEntries; ++entry)
        rows.push_back({kFirstEncodeCodeKey + entry, FormatString("ENC Code %d", entry + 1), ""});
    // These three kinds carry no detail, so their keys are plain multiples of 256. Rows stand in
    // display order, not key order.
    rows.push_back({1 * kTranspondKindStep, "Call Code", ""});
    rows.push_back({2 * kTranspondKindStep, "ID Code", ""});
    rows.push_back({4 * kTranspondKindStep, "Caller ID", ""});
    // Tones A-C, each sounding 1, 3, 5 or 8 times.
    const int counts[] = {1, 3, 5, 8};
    // The low four bits hold the count less one and the next four the tone: tone B five times is
    // 1792 + 16 + 4 = 1812.
    for (int tone = 0; tone < 3; ++tone)
        for (int count : counts)
            rows.push_back({kFirstAlertToneKey + 16 * tone + count - 1,
                            FormatString("Alert Tone %c*%d", 'A' + tone, count), ""});
    return Ended(std::move(rows));
}

} // namespace

OptionTable& FiveToneEncodeMuteModeOptions() {
    static OptionTable table =
        MakeOptionTable({{kFiveToneEncodeMuteModeFirst, "-----"}, {1, "Open"}, {2, "Close"}});
    return table;
}

OptionTable& FiveToneDecodeTranspondCodeOptions() {
    static OptionTable table = TranspondCodeTable();
    return table;
}

OptionTable& FiveToneDecodeDecIdDispOptions() {
    static OptionTable table = MakeOptionTable({{0, "------"}, {2, "Decode"}, {1, "ID"}});
    return table;
}

OptionTable& FiveToneDecodeCallDispOptions() {
    static OptionTable table = MakeOptionTable({{0, "-----"}, {1, "OFF"}, {3, "ON"}, {2, "Blink"}});
    return table;
}

OptionTable& FiveToneDecodeMuteModeOptions() {
    static OptionTable table = MakeOptionTable({{0, "-----"}, {1, "Close"}, {3, "Open"}});
    return table;
}

OptionTable& FiveToneDecodeScanOptions() {
    static OptionTable table = MakeOptionTable({{0, "-----"}, {2, "Scan"}, {1, "Drop"}});
    return table;
}

OptionTable& FiveToneDecodeStunOptions() {
    static OptionTable table = MakeOptionTable({{0, "------"}, {2, "Kill"}, {1, "Stun"}, {3, "Revive"}});
    return table;
}

OptionTable& FiveToneDecodeLedModeOptions() {
    static OptionTable table = MakeOptionTable({{kFiveToneLedModeBlank, "------"},
                                                {kFiveToneLedModeOff, "OFF"},
                                                {kFiveToneLedModeLighting, "Lighting"},
                                                {2, "Flash(Slow)"},
                                                {3, "Flash(Mid)"},
                                                {4, "Flash(Fast)"},
                                                {5, "User"}});
    return table;
}

OptionTable& FiveToneDecodeLedColorOptions() {
    static OptionTable table =
        MakeOptionTable({{1, "Red"}, {2, "Green"}, {kFiveToneLedColorYellow, "Yellow"}});
    return table;
}

OptionTable& FiveToneDecodeAlertModeOptions() {
    static OptionTable table =
        MakeOptionTable({{0, "-----"}, {1, "Single"}, {2, "Step"}, {kFiveToneAlertModeRepeat, "Repeat"}});
    return table;
}

OptionTable& FiveToneDecodeAlertRepeatOptions() {
    // The lambda runs once, as the initialiser of the static; later calls return the same rows
    // with any translation still in them.
    static OptionTable table = [] {
        OptionTable rows{{kFiveToneAlertRepeatEndless, "Endless", ""}};
        for (int times = 2; times <= 15; ++times)
            rows.push_back({times, FormatString("%d times", times), ""});
        return Ended(std::move(rows));
    }();
    return table;
}

OptionTable& FiveToneDecodeAlertBeepOptions() {
    static OptionTable table = [] {
        OptionTable rows{{kFiveToneAlertBeepNone, "-", ""}};
        for (int beep = 1; beep <= 10; ++beep)
            rows.push_back({beep, std::string(1, static_cast<char>('A' + beep - 1)), ""});
        return Ended(std::move(rows));
    }();
    return table;
}

OptionTable& FiveToneDecodeAccControlOptions() {
    static OptionTable table = MakeOptionTable({{0, "----"}, {3, "ON"}, {2, "OFF"}});
    return table;
}

OptionTable& FiveToneDecodeLedOffOptions() {
    static OptionTable table = MakeOptionTable({{0, "------"}});
    return table;
}

const std::string& FiveToneDecodeNoRepeatText() {
    static const std::string text = "------";
    return text;
}

int FiveToneTranspondKey(const FiveToneTranspondBytes& bytes) {
    switch (bytes.kind) {
    case kFiveToneTranspondEncodeCode:
        // The value is added whole, so 5 gives 773, the row "ENC Code 6"; a value from 32 to 255
        // gives a key that has no row.
        return kFirstEncodeCodeKey + bytes.value;
    case kFiveToneTranspondAlertTone:
        // Taking both bytes modulo 16 limits the detail to 255, so it can't carry into the kind.
        // High 2 and low 7 give 1792 + 32 + 7 = 1831, "Alert Tone C*8".
        return kFirstAlertToneKey + 16 * (bytes.high % 16) + bytes.low % 16;
    default:
        return bytes.kind * kTranspondKindStep;
    }
}

// Bytes the new kind doesn't use keep their old values. That doesn't disturb the key, since
// FiveToneTranspondKey also picks the bytes it reads by kind.
void SetFiveToneTranspondKey(FiveToneTranspondBytes& bytes, int key) {
    bytes.kind = key / kTranspondKindStep % 8;
    if (bytes.kind == kFiveToneTranspondEncodeCode) {
        // 768 is a multiple of 32, so the remainder is the entry itself: 773 gives 5.
        bytes.value = key % kEncodeEntries;
    } else if (bytes.kind == kFiveToneTranspondAlertTone) {
        // Undoes the packing: 1831 / 16 is 114, whose remainder by 16 is tone 2, and 1831 modulo
        // 16 is 7, the count less one.
        bytes.high = key / 16 % 16;
        bytes.low = key % 16;
    }
}

// The calls are made only for their effect of constructing the statics. A table left out here
// would be built at its first use instead of at start-up.
void BuildFiveToneListTables() {
    FiveToneEncodeMuteModeOptions();
    FiveToneDecodeTranspondCodeOptions();
    FiveToneDecodeDecIdDispOptions();
    FiveToneDecodeCallDispOptions();
    FiveToneDecodeMuteModeOptions();
    FiveToneDecodeScanOptions();
    FiveToneDecodeStunOptions();
    FiveToneDecodeLedModeOptions();
    FiveToneDecodeLedColorOptions();
    FiveToneDecodeAlertModeOptions();
    FiveToneDecodeAlertRepeatOptions();
    FiveToneDecodeAlertBeepOptions();
    FiveToneDecodeAccControlOptions();
    FiveToneDecodeLedOffOptions();
}
