#pragma once
// Frequency entry of the channel grid. A frequency typed in MHz is limited to
// 100-555 MHz, rounded up to the nearest channel step the radio allows, and
// checked against the radio's band: outside it the user is warned ("Out of
// Frequency Range!") and, on a home-market radio, the band edge is taken.
// All of it is decided on the band rules of the data (RadioBand.h): an entry
// on data that lack them decides nothing and is refused.
#include "data/channels/ChannelDATA.h"
#include "data/radio/RadioBand.h"

#include <cstdint>

// The frequencies a channel can hold, in MHz: what entry limits a typed
// frequency to.
constexpr double kLowestChannelMhz = 100.0;
constexpr double kHighestChannelMhz = 555.0;

// 1 when the band holds the frequency; else 0, and the frequency becomes the
// edge it passed unless the radio is not for the home market.
int ClampToBandLimits(const BandRules& rules, double* frequencyMhz);

// Step classes 1 (12.5 and 10 kHz), 2 (6.25 and 5 kHz), 4 (2.5 kHz) and 8
// (1.25 kHz): the mask of the classes the destination and band type do not
// allow. Class 1 is never allowed: its steps are multiples of class 2's.
int GetDisallowedStepClasses(const BandRules& rules);
// The frequency unchanged when it is a multiple of an allowed step, else
// rounded up to the allowed step that needs the smallest move up (the finer
// step on a tie).
std::int64_t RoundToChannelStep(const BandRules& rules, std::int64_t frequencyHz);

// The radio cannot use 406.0-406.1 MHz (ends included): a home-market radio
// takes its band's lower edge for a frequency there. Any other frequency, or
// another radio's, comes back as it is.
bool InFrequencyGap(std::int64_t frequencyHz);
std::int64_t AvoidFrequencyGap(const BandRules& rules, std::int64_t frequencyHz);

// A frequency in MHz to the nearest Hz, as a channel record holds it.
std::uint32_t ChannelFrequencyHz(double frequencyMhz);

// Limit, step and band check of a typed frequency; on a band failure shows
// the warning (unless show is 0) and sets inBand to 0 (else 1).
double NormalizeRxFrequency(const BandRules& rules, int* inBand, double frequencyMhz, int show = 1);
// The same, with the warning only when show is not 0.
double NormalizeChannelFrequency(const BandRules& rules, double frequencyMhz, int show);
