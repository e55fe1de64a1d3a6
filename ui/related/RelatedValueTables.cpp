/*
 * Supplies option tables, rows that pair a stored key with the label shown for it. An accessor
 * either builds its table in a function-local static on the first call, or passes on a table that
 * another option source owns. Either way the caller gets a non-const reference to shared rows, so
 * a change made through it, such as a translated label, is what the next caller sees. Fixed lists
 * go through MakeOptionTable, evenly stepped ones through Series, and the two signed level lists
 * build their rows in a loop. The keys must match the stored values exactly, including the
 * unsigned form of negative ones.
 */
#include "ui/related/RelatedValueTables.h"

#include "platform/sys/core/TextUtil.h"
#include "ui/options/DtmfAniOptionTables.h"
#include "ui/options/EmergencyOptionTables.h"
#include "ui/options/Sdl1200AniOptionTables.h"

#include <functional>

namespace {

// Rows for the keys first, first + step, ... last, labelled by label(key),
// after the head rows given; then the end row.
OptionTable Series(int first, int last, int step, const std::function<std::string(int)>& label,
                   std::initializer_list<std::pair<int, const char*>> head = {}) {
    // The step must be positive or the loop below does not end, and last gets a row only when the
    // steps land on it: 5 to 75 by 5 gives 15 rows.
    OptionTable table = MakeOptionTable(head);
    // The head table arrives closed by its own end row, even with no head rows. That row comes off
    // here, or the series would stand behind the end mark.
    table.pop_back();
    for (int key = first; key <= last; key += step)
        table.push_back({key, label(key), ""});
    table.push_back({kOptionEnd, "", ""});
    return table;
}

// Half-second steps: 5 "0.5 sec", 10 "1.0 sec" ... 75 "7.5 sec" after 0 "Disable".
OptionTable HalfSeconds() {
    // The key counts tenths of a second. Dividing by 10.0 keeps the half: key 5 gives 0.5, where
    // integer division would give 0.
    return Series(5, 75, 5, [](int key) { return FormatString("%.1f sec", key / 10.0); }, {{0, "Disable"}});
}

} // namespace

// An inverted flag: a stored 0 means enabled. EnableDisable holds the same pairs and differs only
// in row order, so a lookup by key gives the same label from both.
OptionTable& RelatedValueTables::DisableEnable() {
    static OptionTable table = MakeOptionTable({{1, "Disable"}, {0, "Enable"}});
    return table;
}

OptionTable& RelatedValueTables::EnableDisable() {
    static OptionTable table = MakeOptionTable({{0, "Enable"}, {1, "Disable"}});
    return table;
}

// The plain flag, with 0 as "Disable". Swapping it with either of the two tables above reverses
// the shown state.
OptionTable& RelatedValueTables::OffOn() {
    static OptionTable table = MakeOptionTable({{0, "Disable"}, {1, "Enable"}});
    return table;
}

// The label is the key itself, unlike PrivacyKeyNumber, which shows the key plus one.
OptionTable& RelatedValueTables::Numbers0To15() {
    static OptionTable table = Series(0, 15, 1, [](int key) { return std::to_string(key); });
    return table;
}

OptionTable& RelatedValueTables::LedColor() {
    static OptionTable table = MakeOptionTable({{0, "OFF"}, {1, "Red"}, {2, "Green"}, {3, "Yellow"}});
    return table;
}

OptionTable& RelatedValueTables::PriCheckTime() {
    static OptionTable table = HalfSeconds();
    return table;
}

// Key 4 has no row, so from there on a row's position and its key differ.
OptionTable& RelatedValueTables::DisplayType() {
    static OptionTable table = MakeOptionTable(
        {{0, "None"}, {1, "Reserve"}, {2, "13Seg"}, {3, "7Seg"}, {5, "5*7Dot"}, {6, "Full Dot"}});
    return table;
}

OptionTable& RelatedValueTables::ChannelStep(std::uint8_t selector) {
    // Both tables are built on the first call, whichever is asked for, and stay separate objects:
    // relabelling one leaves the other as it was. They differ only in the row of key 4.
    static OptionTable coarse = MakeOptionTable({{0, "5/6.25 kHz"},
                                                 {1, "5/6.25 kHz"},
                                                 {2, "1.25/2.5/5/6.25 kHz"},
                                                 {3, "1.25/2.5/5/6.25 kHz"},
                                                 {4, "5/6.25 kHz"}});
    static OptionTable fine = MakeOptionTable({{0, "5/6.25 kHz"},
                                               {1, "5/6.25 kHz"},
                                               {2, "1.25/2.5/5/6.25 kHz"},
                                               {3, "1.25/2.5/5/6.25 kHz"},
                                               {4, "2.5/5/6.25 kHz"}});
    return selector != 0 ? coarse : fine;
}

OptionTable& RelatedValueTables::TxIdType() {
    static OptionTable table = MakeOptionTable({{0, "Group"}, {1, "Private"}, {2, "All Call"}});
    return table;
}

OptionTable& RelatedValueTables::ContactTone() {
    // Letters count from key 1: 1 gives "A" and 10 gives "J", while 0 is the head row "-".
    static OptionTable table = Series(
        1, 10, 1, [](int key) { return std::string(1, static_cast<char>('A' + key - 1)); }, {{0, "-"}});
    return table;
}

OptionTable& RelatedValueTables::CtcssTailElimination() {
    static OptionTable table =
        MakeOptionTable({{0, "Disable"}, {1, "No Tone"}, {2, "120/240 deg"}, {3, "180 deg"}});
    return table;
}

// The key counts half minutes: 1 is "0.5 min", 3 is "1.5 min" and 20 is "10.0 min".
OptionTable& RelatedValueTables::TimeOutTimer() {
    static OptionTable table =
        Series(1, 20, 1, [](int key) { return FormatString("%.1f min", key / 2.0); }, {{0, "Disable"}});
    return table;
}

// Key 2 is listed twice; the first row, "CH Position", is the one found.
OptionTable& RelatedValueTables::ScanRevertCh() {
    static OptionTable table = MakeOptionTable({{0, "PRI-1 CH"},
                                                {1, "PRI-2 CH"},
                                                {2, "CH Position"},
                                                {2, "Current CH"},
                                                {3, "Last Busy CH"},
                                                {4, "Select CH"},
                                                {5, "Vote"}});
    return table;
}

// Hands out the emergency options' table itself and not a copy, so the labels cannot drift apart
// from it.
OptionTable& RelatedValueTables::EmergencyChannel() {
    return EmergencyChannelTable();
}

// Cuts are keyed by their unsigned 16-bit form: 65536 - 10 = 65526 is "-10 dB". A value
// sign-extended to -10 matches no row, so the caller must pass it zero-extended.
OptionTable& RelatedValueTables::MicGain() {
    static OptionTable table = MakeOptionTable({{65526, "-10 dB"},
                                                {65530, "-6 dB"},
                                                {65533, "-3 dB"},
                                                {0, "Standard"},
                                                {3, "+3 dB"},
                                                {6, "+6 dB"},
                                                {10, "+10 dB"}});
    return table;
}

OptionTable& RelatedValueTables::VoxOffset() {
    // A signed byte: 248 "-8 dB" ... 255 "-1 dB", 0 "0 dB", 1 "+1 dB" ... 8 "+8 dB".
    static OptionTable table = [] {
        OptionTable rows;
        // Negative levels wrap at 256, so -8 becomes key 248. Zero is labelled apart because "%+d"
        // would print it as "+0 dB".
        for (int db = -8; db <= 8; ++db)
            rows.push_back({db < 0 ? 0x100 + db : db, db == 0 ? "0 dB" : FormatString("%+d dB", db), ""});
        rows.push_back({kOptionEnd, "", ""});
        return rows;
    }();
    return table;
}

// Key 1 has no row; the keys go from 0 straight to 2.
OptionTable& RelatedValueTables::EncrCarrierFrequency() {
    static OptionTable table =
        MakeOptionTable({{0, "2850 Hz"}, {2, "3290 Hz"}, {3, "3339 Hz"}, {4, "3388 Hz"}});
    return table;
}

OptionTable& RelatedValueTables::PrivacyType() {
    static OptionTable table = MakeOptionTable({{0, "None"}, {1, "Basic Privacy"}});
    return table;
}

OptionTable& RelatedValueTables::PrxsMode() {
    static OptionTable table = MakeOptionTable({{0, "TRX"}, {1, "RX"}, {2, "TX"}});
    return table;
}

OptionTable& RelatedValueTables::PrxsTxTime() {
    static OptionTable table = MakeOptionTable({{0, "25 sec"}, {1, "55 sec"}});
    return table;
}

OptionTable& RelatedValueTables::AfOutputLevel() {
    // A signed 16-bit level: 65526 "-10 dB" ... 65535 "-1 dB", 0 "Standard", 1 "+1 dB" ... 10 "+10 dB".
    static OptionTable table = [] {
        OptionTable rows;
        // The wrap here is at 65536, not 256 as in VoxOffset: -1 is key 65535, and 255 has no row.
        // A level must therefore be read at 16 bits before it is looked up.
        for (int db = -10; db <= 10; ++db)
            rows.push_back(
                {db < 0 ? 0x10000 + db : db, db == 0 ? "Standard" : FormatString("%+d dB", db), ""});
        rows.push_back({kOptionEnd, "", ""});
        return rows;
    }();
    return table;
}

// Steps of 500 msec from zero: key 0 is "0 msec", 3 is "1500 msec" and 14 is "7000 msec".
OptionTable& RelatedValueTables::TaHangTime() {
    static OptionTable table = Series(0, 14, 1, [](int key) { return FormatString("%d msec", key * 500); });
    return table;
}

// Keys 6 to 15 have no row. "Scan" stands at position 6 but has key 16, so rows must be found by
// key and not by index.
OptionTable& RelatedValueTables::PowerOnCondition() {
    static OptionTable table = MakeOptionTable({{0, "Backup"},
                                                {1, "CH Position"},
                                                {2, "PRI-1 CH"},
                                                {3, "PRI-2 CH"},
                                                {4, "Power ON CH"},
                                                {5, "Group01"},
                                                {16, "Scan"},
                                                {17, "Group Scan"},
                                                {18, "DW"},
                                                {19, "Follow Me Scan"}});
    return table;
}

OptionTable& RelatedValueTables::LcdKeyBackLight() {
    static OptionTable table = MakeOptionTable({{0, "Lamp Key ON"}, {1, "All Key ON"}});
    return table;
}

// This table and the lone worker timer's come from the emergency options too, and are shared in
// the same way.
OptionTable& RelatedValueTables::EmergencyKeyHoldTime() {
    return EmergencyKeyHoldTimeTable();
}

OptionTable& RelatedValueTables::LoneWorkerTimer() {
    return LoneWorkerTimerTable();
}

OptionTable& RelatedValueTables::DualWatchRevertCh() {
    static OptionTable table = MakeOptionTable({{0, "PRI-1"}, {1, "PRI-2"}, {2, "Start CH"}});
    return table;
}

OptionTable& RelatedValueTables::AniType() {
    static OptionTable table = MakeOptionTable({{0, "Disable"}, {1, "DTMF"}, {2, "SDL1200"}, {3, "Telvex"}});
    return table;
}

// The DTMF ANI dialog's own lists.
OptionTable& RelatedValueTables::DtmfAniTransmit() {
    return DtmfAniTransmitOptions();
}

OptionTable& RelatedValueTables::DtmfAniDelayTime() {
    return DtmfAniDelayTimeOptions();
}

OptionTable& RelatedValueTables::DtmfAniSpeed() {
    return DtmfAniSpeedOptions();
}

// Calls are stored from 0 and shown from 1: key 0 is "Call 1" and key 15 is "Call 16".
OptionTable& RelatedValueTables::Sdl1200Call() {
    static OptionTable table = Series(0, 15, 1, [](int key) { return FormatString("Call %d", key + 1); });
    return table;
}

OptionTable& RelatedValueTables::Sdl1200AniTransType() {
    return AniTransTypeOptions();
}

OptionTable& RelatedValueTables::Sdl1200PttSideTone() {
    return Sdl1200PttSideToneOptions();
}

// The rows are not in key order: "Pressed" is key 2 and stands before "Released", key 1. Sorting
// them would change the listed order, and renumbering them would change what a stored value means.
OptionTable& RelatedValueTables::TelvexAniTrans() {
    static OptionTable table =
        MakeOptionTable({{0, "Disable"}, {2, "Pressed"}, {1, "Released"}, {3, "Both"}});
    return table;
}

// The key counts units of 10 msec, so 15 is "150 msec". Only these four values have a row; a
// stored 10, for instance, has none.
OptionTable& RelatedValueTables::KeyHoldingTime() {
    static OptionTable table =
        MakeOptionTable({{5, "50 msec"}, {15, "150 msec"}, {30, "300 msec"}, {65, "650 msec"}});
    return table;
}

OptionTable& RelatedValueTables::AccPortOutput() {
    static OptionTable table = MakeOptionTable({{0, "None"},
                                                {1, "Busy"},
                                                {2, "AF Mute"},
                                                {3, "ACC1"},
                                                {4, "ACC2"},
                                                {5, "Horn Alert"},
                                                {6, "PA"},
                                                {7, "PTT"},
                                                {8, "TX Power"},
                                                {9, "Emergency"},
                                                {10, "5Tone_ACC1"},
                                                {11, "5Tone_ACC2"},
                                                {12, "5Tone_ACC3"},
                                                {13, "5Tone_ACC4"},
                                                {14, "Direct CH 1"},
                                                {15, "Direct CH 2"},
                                                {16, "Direct CH 3"},
                                                {17, "Direct CH 4"}});
    return table;
}

// The key counts tens of seconds, from 1 "10 sec" to 12 "120 sec". Zero has no row.
OptionTable& RelatedValueTables::RemoteMonitorDuration() {
    static OptionTable table = Series(1, 12, 1, [](int key) { return FormatString("%d sec", key * 10); });
    return table;
}

// Key numbers are stored from 0 and shown from 1, so 0 reads "1" and 15 reads "16".
OptionTable& RelatedValueTables::PrivacyKeyNumber() {
    static OptionTable table = Series(0, 15, 1, [](int key) { return std::to_string(key + 1); });
    return table;
}
