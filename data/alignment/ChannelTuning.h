#pragma once
// The per-channel tuning values are interpolated from the alignment points by
// the alignment code, which sits above this library; it installs its
// recompute here so that the image rules below it can ask for one.
#include "data/image/RadioDataImage.h"

#include <functional>

// Recomputes the tuning values of all channels; true when all succeeded.
using ChannelTuningRecompute = std::function<bool(RadioDataImage* image)>;

// Installs the recompute (an empty function removes it).
void SetChannelTuningRecompute(ChannelTuningRecompute recompute);

// Runs the installed recompute. While none is installed (a program or test
// without the alignment code) nothing is recomputed, the tuning values stay
// as they are, and the call reports success so that the callers' own work
// goes on.
bool CalcChannelTuningAll(RadioDataImage* image);
