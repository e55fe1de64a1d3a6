#pragma once
// Wrong: the lowest layer reaches up to share.
#include "platform/sys/devices/Clock.h"
#include "share/language/Translation.h"
