#pragma once
// Right: a header beside its user, a lower layer and a toolkit header.
#include "platform/sys/devices/Clock.h"
#include <QString>
