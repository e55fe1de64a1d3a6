/*
 * Keeps the full unit table in the combo but disables the rows it does not offer.
 */
#include "settings/option/OptionUnitCombo.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kOfferedUnits[] = {0, 10, 11, 136, 137, 138};
constexpr std::uint32_t kNoUnit = 0;

} // namespace

bool OptionUnitCombo::IsOffered(int unit) {
    return std::find(std::begin(kOfferedUnits), std::end(kOfferedUnits), unit) != std::end(kOfferedUnits);
}

std::uint32_t OptionUnitCombo::ShownUnit(std::uint32_t stored) {
    // A stored 5 gives 0, while a stored 136 stays 136.
    return IsOffered(static_cast<int>(stored)) ? stored : kNoUnit;
}

void OptionUnitCombo::Attach(const OptionItem* table) {
    SetTable(table);
    // EnableRow takes a row, not a key; the scan needs the closing kOptionEnd row.
    for (int row = 0; table[row].key != kOptionEnd; ++row)
        if (!IsOffered(table[row].key))
            EnableRow(row, false);
    Rebuild();
}
