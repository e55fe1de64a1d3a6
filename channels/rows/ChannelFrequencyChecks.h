#pragma once
// A channel's frequencies in MHz, and the checks that store the PLL divider
// of a new RX or TX frequency and refresh the channel's clock-shift flag for
// that side. The group list panes show and edit channel frequencies through
// them. The channel number is not range-tested (callers pass 0-1023); none
// of them shows a message.
#include "data/image/RadioDataImage.h"

// The stored Hz divided by 1,000,000, unrounded; an erased field (all bits
// set) reads 4294.967295.
double GetChannelTxFreqMHz(const RadioDataImage* image, int channel);
double GetChannelRxFreqMHz(const RadioDataImage* image, int channel);

// Works out and stores the divider for the frequency; true when it was
// stored. The clock-shift flag (word 0 bit 7 for TX, bit 6 for RX) is then
// refreshed from the frequency the record holds, whatever the divider step
// answered.
bool CheckChannelTxFrequency(RadioDataImage* image, int channel, double frequencyMhz);
bool CheckChannelRxFrequency(RadioDataImage* image, int channel, double frequencyMhz);
