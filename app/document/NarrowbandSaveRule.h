#pragma once
// The narrowband rule as a save applies it: a home-market radio saved from
// 2011 on may hold no wide channel in a narrowband range. The user is told
// once with the narrowband caution, and every wide channel there becomes
// narrow with its TX SPL off, so the file written holds the narrow channels.
// It looks only at what the data hold (IsHomeMarketData,
// NarrowbandRuleChannelCount, the channels whose records they hold).
#include "data/image/RadioDataImage.h"

// True when the caution was shown (and channels were narrowed).
bool ApplyNarrowbandRuleOnSave(RadioDataImage* image);
