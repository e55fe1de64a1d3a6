/*
 * Builds the key and text lists behind the Option dialog's combos. Each public function keeps its
 * table in a local static, built on the first call and returned by reference, so callers share one
 * table and a change made through the reference is seen by all of them. Rows are not always in key
 * order, so a row index must not be taken for a stored value: in the mute list row 0 holds key 1.
 */
#include "settings/option/OptionOptions.h"

namespace {

// Here 1 means Disable and 0 means Enable, the reverse of the programming password list. It
// returns by value, so each list built from it is a separate table.
OptionTable DisableEnable() {
    return MakeOptionTable({{1, "Disable"}, {0, "Enable"}});
}

} // namespace

OptionTable& OptionUnitOptions() {
    // Keys jump from 11 to 128, so key and row part ways: key 136 sits in row 20. OptionUnitCombo
    // picks its offered units by these keys, so a changed key must be changed there too.
    static OptionTable table = MakeOptionTable({{0, "None"},
                                                {1, "SVM-52/64"},
                                                {2, "LNT-5"},
                                                {3, "W3M-8"},
                                                {4, "W6M-S"},
                                                {5, "JTR41Q"},
                                                {6, "PQL-1"},
                                                {7, "Bluetooth"},
                                                {8, "SVM-70"},
                                                {9, "LNT-7"},
                                                {10, "LNT-8"},
                                                {11, "LNT-9"},
                                                {128, "Not Used"},
                                                {129, "SDL1200"},
                                                {130, "SVM-62"},
                                                {131, "MZ48K"},
                                                {132, "MZ48KS"},
                                                {133, "RSE-300"},
                                                {134, "RSDE-400"},
                                                {135, "QSM-700"},
                                                {136, "Sub-CPU-A"},
                                                {137, "Sub-CPU-B"},
                                                {138, "SVM-74(QSM-750)"}});
    return table;
}

OptionTable& OptionSyncMuteOptions() {
    static OptionTable table = MakeOptionTable({{1, "Unmute"}, {0, "Mute"}});
    return table;
}

OptionTable& EncryptionPathOptions() {
    static OptionTable table = MakeOptionTable({{1, "Internal"}, {0, "External"}});
    return table;
}

OptionTable& EncryptionCarrierOptions() {
    static OptionTable table =
        MakeOptionTable({{0, "2850 Hz"}, {1, "3290 Hz"}, {2, "3339 Hz"}, {3, "3388 Hz"}});
    return table;
}

OptionTable& OptionBoardKeyOptions() {
    static OptionTable table = DisableEnable();
    return table;
}

OptionTable& RecModeOptions() {
    static OptionTable table = MakeOptionTable({{0, "Endless"}, {1, "Message"}});
    return table;
}

OptionTable& PlayPriorityOptions() {
    static OptionTable table = MakeOptionTable({{0, "MSG Play"}, {1, "RX Audio"}});
    return table;
}

OptionTable& PowerOnRecOptions() {
    static OptionTable table = DisableEnable();
    return table;
}

OptionTable& PowerOnMandownOptions() {
    // Key 2 has no row; OptionPowerOnMandownCombo::ShownValue turns a stored 2 into 1 so that a
    // row can be found.
    static OptionTable table = MakeOptionTable({{3, "Disable"}, {1, "Backup"}, {0, "Enable"}});
    return table;
}

OptionTable& RemoteControlHeadOptions() {
    static OptionTable table = DisableEnable();
    return table;
}

OptionTable& IsdVoiceMemoOptions() {
    static OptionTable table = DisableEnable();
    return table;
}

OptionTable& IsdMicRecOptions() {
    static OptionTable table = DisableEnable();
    return table;
}
