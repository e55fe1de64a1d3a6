// The related-item rows of the folder's screens, registered before any test
// looks a setting up, as the program registers them at start.
#include "digital/DigitalScreens.h"

namespace {

const bool kRegistered = (RegisterDigitalRelatedItems(), true);

} // namespace
