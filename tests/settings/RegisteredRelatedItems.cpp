// The related-item rows of the folder's screens, registered before any test
// looks a setting up, as the program registers them at start.
#include "settings/SettingsScreens.h"

namespace {

const bool kRegistered = (RegisterSettingsRelatedItems(), true);

} // namespace
