// The related-item rows of every screen folder, registered before any test
// looks a setting up, as the program registers them at start.
#include "digital/DigitalScreens.h"
#include "groups/GroupScreens.h"
#include "settings/SettingsScreens.h"
#include "signalling/SignallingScreens.h"

namespace {

const bool kRegistered = (RegisterSettingsRelatedItems(), RegisterSignallingRelatedItems(),
                          RegisterDigitalRelatedItems(), RegisterGroupRelatedItems(), true);

} // namespace
