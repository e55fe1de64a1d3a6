// The related-item rows of the folder's screens, registered before any test
// looks a setting up, as the program registers them at start.
#include "signalling/SignallingScreens.h"

namespace {

const bool kRegistered = (RegisterSignallingRelatedItems(), true);

} // namespace
