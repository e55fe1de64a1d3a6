/*
 * Builds the key lists for the power-on password and picks the one that fits a radio. Three lists
 * are put together from shared groups of rows and closed by Ended; the others come from
 * MakeOptionTable. Each is a local static, so the references stay valid and all callers share the
 * table.
 */
#include "settings/password/PasswordOptions.h"

#include <string>

namespace {

constexpr std::uint8_t kProductType0 = 0;
constexpr std::uint8_t kKeypad4Key = 1;
constexpr std::uint8_t kKeypadSimple = 3;

// The radio's side keys and A-D come first on every keypad with letters.
void AddSideKeys(OptionTable& table) {
    table.push_back({16, "Top SEL", ""});
    table.push_back({20, "PTT", ""});
    table.push_back({17, "Side 1", ""});
    table.push_back({18, "Side 2", ""});
}

// A digit's key is its own value, so "7" is stored as 7.
void AddDigits(OptionTable& table) {
    for (int digit = 0; digit <= 9; ++digit)
        table.push_back({digit, std::to_string(digit), ""});
}

void AddLetters(OptionTable& table) {
    table.push_back({10, "A", ""});
    table.push_back({11, "B", ""});
    table.push_back({12, "C", ""});
    table.push_back({13, "D", ""});
}

// The end row must come last, since readers of a table stop at kOptionEnd; add further rows before
// this call.
OptionTable Ended(OptionTable table) {
    table.push_back({kOptionEnd, "", ""});
    return table;
}

} // namespace

OptionTable& PowerOnKey4KeyOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        AddSideKeys(rows);
        AddLetters(rows);
        return Ended(rows);
    }();
    return table;
}

OptionTable& PowerOnKey16KeyOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        AddSideKeys(rows);
        AddDigits(rows);
        AddLetters(rows);
        rows.push_back({14, "*", ""});
        rows.push_back({15, "#", ""});
        return Ended(rows);
    }();
    return table;
}

OptionTable& PowerOnKeySimpleOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        AddDigits(rows);
        return Ended(rows);
    }();
    return table;
}

// These codes differ from the other lists: PTT is 135 here but 20 there, so a stored code can be
// read only with its own radio's list.
OptionTable& PowerOnKeyType0Options() {
    static OptionTable table = MakeOptionTable(
        {{129, "P1"}, {130, "P2"}, {131, "P3"}, {132, "P4"}, {133, "UP"}, {134, "DOWN"}, {135, "PTT"}});
    return table;
}

OptionTable& ProgrammingPasswordOptions() {
    static OptionTable table = MakeOptionTable({{0, "Disable"}, {1, "Enable"}});
    return table;
}

// The product type is tested first, so type 0 ignores the keypad. A keypad value other than 1 or 3
// gets the 16-key list.
OptionTable& PowerOnKeyOptionsFor(std::uint8_t productType, std::uint8_t keypad) {
    if (productType == kProductType0)
        return PowerOnKeyType0Options();
    if (keypad == kKeypad4Key)
        return PowerOnKey4KeyOptions();
    if (keypad == kKeypadSimple)
        return PowerOnKeySimpleOptions();
    return PowerOnKey16KeyOptions();
}
