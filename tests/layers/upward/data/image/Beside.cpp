// Wrong: a layer includes a tool.
#include "Local.h"
#include "tools/radiosim/link/RadioSimulator.h"
