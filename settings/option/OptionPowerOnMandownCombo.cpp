#include "settings/option/OptionPowerOnMandownCombo.h"

#include "data/fields/settings/FlashAreaFields.h"

namespace {

constexpr std::uint32_t kOtherBackup = 2;
constexpr std::uint32_t kBackup = 1;

} // namespace

void OptionPowerOnMandownCombo::Attach(const OptionItem* table, RadioDataImage* image) {
    if (GetFlashOptionPowerONMandown(image) == kOtherBackup)
        SetFlashOptionPowerONMandown(image, kBackup);
    SetTable(table);
}
