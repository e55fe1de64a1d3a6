// Wrong: a layer includes a tool.
#include "Local.h"
#include "tools/radiosim/RadioSimulator.h"
