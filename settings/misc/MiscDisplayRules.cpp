#include "settings/misc/MiscDisplayRules.h"

#include "data/fields/settings/RadioInfoFields.h"

bool HasPri1Display(const RadioDataImage* image) {
    const std::uint32_t type = GetRadioInfoDisplayType(image);
    return type == 2 || type == 5 || type == 6;
}
