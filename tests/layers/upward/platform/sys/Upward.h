#pragma once
// Wrong: the lowest layer reaches up to share.
#include "platform/sys/Clock.h"
#include "share/Translation.h"
