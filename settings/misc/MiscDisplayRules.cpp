/*
 * Reads the radio data to decide what the page's controls may offer. The two clone rules are not
 * opposites: both give false when the data lack the password.
 */
#include "settings/misc/MiscDisplayRules.h"

#include "data/fields/settings/EmergencyFields.h"
#include "data/fields/settings/RadioInfoFields.h"

#include <cstdint>

namespace {

constexpr std::uint16_t kPasswordId = 24;

} // namespace

bool HasPri1Display(const RadioDataImage* image) {
    const std::uint32_t type = GetRadioInfoDisplayType(image);
    return type == 2 || type == 5 || type == 6;
}

bool PasswordLocksClone(const RadioDataImage* image) {
    return image->Holds(kPasswordId) && GetPasswordProgrammingPassword(image) != 0;
}

bool CloneCanBeChosen(const RadioDataImage* image) {
    return image->Holds(kPasswordId) && GetPasswordProgrammingPassword(image) == 0;
}
