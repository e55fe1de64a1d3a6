/*
 * Hands the table to the base combo and turns a stored 2 into 1, while other values pass
 * unchanged.
 */
#include "settings/option/OptionPowerOnMandownCombo.h"

namespace {

constexpr std::uint32_t kOtherBackup = 2;
constexpr std::uint32_t kBackup = 1;

} // namespace

void OptionPowerOnMandownCombo::Attach(const OptionItem* table) {
    SetTable(table);
}

std::uint32_t OptionPowerOnMandownCombo::ShownValue(std::uint32_t stored) {
    return stored == kOtherBackup ? kBackup : stored;
}
