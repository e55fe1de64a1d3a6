#include "settings/option/OptionUnitCombo.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kOfferedUnits[] = {0, 10, 11, 136, 137, 138};

} // namespace

bool OptionUnitCombo::IsOffered(int unit) {
    return std::find(std::begin(kOfferedUnits), std::end(kOfferedUnits), unit) != std::end(kOfferedUnits);
}

void OptionUnitCombo::Attach(const OptionItem* table) {
    SetTable(table);
    for (int row = 0; table[row].key != kOptionEnd; ++row)
        if (!IsOffered(table[row].key))
            EnableRow(row, false);
    Rebuild();
}
