#pragma once
// Frequency entry of the channel grid. A frequency typed in MHz is limited to
// 100-555 MHz, rounded up to the nearest channel step the radio allows, and
// checked against the radio's band: outside it the user is warned ("Out of
// Frequency Range!") and, on a home-market radio, the band edge is taken.
#include "data/channels/ChannelDATA.h"

#include <cstdint>

// The frequencies a channel can hold, in MHz: what entry limits a typed
// frequency to.
constexpr double kLowestChannelMhz = 100.0;
constexpr double kHighestChannelMhz = 555.0;

// 1 when the band (the lower and upper edge in 0.1 MHz) holds the frequency;
// else 0, and the frequency becomes the edge it passed unless the radio is
// not for the home market.
int ClampToBandLimits(const ChannelDATA& row, double* frequencyMhz);

// Step classes 1 (12.5 and 10 kHz), 2 (6.25 and 5 kHz), 4 (2.5 kHz) and 8
// (1.25 kHz): the mask of the classes the destination and band type do not
// allow. Class 1 is never allowed: its steps are multiples of class 2's.
int GetDisallowedStepClasses(const RadioDataImage* image);
// The frequency unchanged when it is a multiple of an allowed step, else
// rounded up to the allowed step that needs the smallest move up (the finer
// step on a tie).
std::int64_t RoundToChannelStep(const RadioDataImage* image, std::int64_t frequencyHz);

// Limit, step and band check of a typed frequency; on a band failure shows
// the warning (unless show is 0) and sets inBand to 0 (else 1).
double NormalizeRxFrequency(const ChannelDATA& row, int* inBand, double frequencyMhz, int show = 1);
// The same, with the warning only when show is not 0.
double NormalizeChannelFrequency(const ChannelDATA& row, double frequencyMhz, int show);
