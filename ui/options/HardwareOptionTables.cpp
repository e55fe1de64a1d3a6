/*
 * Supplies the choice lists for hardware settings. Each function owns a static table, built on
 * first use and returned by reference, so callers share one writable object. Tables come either
 * from written-out rows or from Series, which numbers a range of keys and labels them with a
 * function.
 */
#include "ui/options/HardwareOptionTables.h"

#include <functional>

namespace {

// Keys first..last, each labelled label(key).
OptionTable Series(int first, int last, const std::function<std::string(int)>& label) {
    OptionTable table;
    for (int key = first; key <= last; ++key)
        table.push_back({key, label(key), ""});
    table.push_back({kOptionEnd, "", ""});
    return table;
}

std::string Decimal(int key) {
    return std::to_string(key);
}

// Labels count from 1 while keys count from 0: key 0 is "REF1", key 7 is "REF8".
std::string PllRef(int key) {
    return "REF" + std::to_string(key + 1);
}

// Rows 0 to 3 are common to both channel step tables; only the label of key 4 comes from the
// caller.
OptionTable ChStep(const char* bandType4) {
    return MakeOptionTable({{0, "5/6.25 kHz"},
                            {1, "5/6.25 kHz"},
                            {2, "1.25/2.5/5/6.25 kHz"},
                            {3, "1.25/2.5/5/6.25 kHz"},
                            {4, bandType4}});
}

OptionTable NormalInvert() {
    return MakeOptionTable({{0, "Normal"}, {1, "Invert"}});
}

} // namespace

OptionTable& ChStepOptions() {
    static OptionTable table = ChStep("2.5/5/6.25 kHz");
    return table;
}

OptionTable& ChStepFlagSetOptions() {
    static OptionTable table = ChStep("5/6.25 kHz");
    return table;
}

// "Upper" comes first although its key is 1, so a row has to be found by key and not by index.
OptionTable& LocalOffsetOptions() {
    static OptionTable table = MakeOptionTable({{1, "Upper"}, {0, "Lower"}});
    return table;
}

// Has the same rows as the Tx table but is a separate object, so changing a label in one leaves
// the other alone.
OptionTable& RxDcsDataOptions() {
    static OptionTable table = NormalInvert();
    return table;
}

OptionTable& TxDcsDataOptions() {
    static OptionTable table = NormalInvert();
    return table;
}

// Holds nothing but the end row, so a loop over it finds no choices.
OptionTable& SqlHysteresisOptions() {
    static OptionTable table{{kOptionEnd, "", ""}};
    return table;
}

OptionTable& VoxHysteresisOptions() {
    static OptionTable table = Series(0, 15, Decimal);
    return table;
}

// The label is one above the key: 0 shows "1" and 15 shows "16".
OptionTable& VoxOffsetStepOptions() {
    static OptionTable table = Series(0, 15, [](int key) { return Decimal(key + 1); });
    return table;
}

OptionTable& TxPllRefOptions() {
    static OptionTable table = Series(0, 7, PllRef);
    return table;
}

OptionTable& RxPllRefOptions() {
    static OptionTable table = Series(0, 7, PllRef);
    return table;
}

OptionTable& ProductNameOptions() {
    static OptionTable table = MakeOptionTable({{1, "KPR-480"}, {15, "Other"}});
    return table;
}

// Keys jump from 0 to 9 and from 12 to 255; a value between them has no row.
OptionTable& SafetyTypeOptions() {
    static OptionTable table =
        MakeOptionTable({{0, "Normal"}, {9, "IS"}, {10, "FM"}, {11, "ATEX"}, {12, "CQST"}, {255, "Other"}});
    return table;
}

OptionTable& BandTypeOptions() {
    static OptionTable table =
        MakeOptionTable({{0, "HF"}, {1, "VHF-Low"}, {2, "VHF"}, {3, "VHF-High"}, {4, "UHF"}});
    return table;
}

OptionTable& FrequencyTypeOptions() {
    static OptionTable table = MakeOptionTable({{0, "A(G6)"},
                                                {1, "B"},
                                                {2, "C(D0)"},
                                                {3, "D(G7)"},
                                                {4, "E"},
                                                {5, "F"},
                                                {6, "G"},
                                                {7, "H"},
                                                {8, "I(F6)"},
                                                {9, "J"},
                                                {10, "K(F5)"}});
    return table;
}

// There is no row for key 4, so "5*7Dot" has key 5 but index 4.
OptionTable& DisplayTypeOptions() {
    static OptionTable table = MakeOptionTable(
        {{0, "None"}, {1, "Reserve"}, {2, "13Seg"}, {3, "7Seg"}, {5, "5*7Dot"}, {6, "Full Dot"}});
    return table;
}

OptionTable& KeypadOptions() {
    static OptionTable table = MakeOptionTable({{0, "None"}, {1, "4 Key"}, {2, "16 Key"}, {3, "Simple"}});
    return table;
}

OptionTable& ChSelectorOptions() {
    static OptionTable table =
        MakeOptionTable({{0, "None"}, {1, "Up/Down Key"}, {2, "Position SW"}, {3, "Rotary Encoder"}});
    return table;
}

OptionTable& OptionBoardOptions() {
    static OptionTable table = MakeOptionTable({{0, "None"}, {1, "Possible"}});
    return table;
}

// Starts at 1, so key 0 has no row and each index is one below its key.
OptionTable& DisplayDigitOptions() {
    static OptionTable table = Series(1, 15, Decimal);
    return table;
}

// The static string keeps the returned reference valid after the call.
const std::string& DisableText() {
    static const std::string text = "Disable";
    return text;
}
