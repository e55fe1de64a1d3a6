#pragma once
// The narrowband rule: from 2011 on, a home-market radio may not use a wide
// channel in 150-174 MHz or 421-470 MHz (ends included). The rule forces such
// channels narrow and tells the user once with the narrowband caution. The
// year comes from the wall clock of platform/sys, so tests can fix it.
#include "data/image/RadioDataImage.h"
#include "resources/ResourceIds.h"

#include <cstdint>

// String resource of the narrowband caution.
constexpr unsigned kNarrowbandCautionStringId = IDS_NARROWBAND_CAUTION;

// Channel bandwidth codes (channel word 0 bits 2-3): 0 and 1 are wide kinds.
constexpr std::uint32_t kBandwidthNarrow = 2;

// A blank decides nothing here: the rule looks only at what the data hold.
// The data are a home-market radio's: they hold the PC programming
// information and its destination is 0.
bool IsHomeMarketData(const RadioDataImage* image);
// The channels the rule looks through over the whole image: Max CH when the
// data hold the radio information, else none.
int NarrowbandRuleChannelCount(const RadioDataImage* image);

bool IsInNarrowbandRange(std::uint64_t frequencyHz);
// The data hold the channel's record and its TX frequency lies in a
// narrowband range.
bool IsChannelInNarrowbandRange(const RadioDataImage* image, int channel);
// ... and the channel is wide.
bool IsChannelWideInNarrowbandRange(const RadioDataImage* image, int channel);

// The local year is 2011 or later (false when it cannot be read).
bool IsNarrowbandRuleYear();

// The rule does not apply: the data are not a home-market radio's, the
// local year is before 2011 or unknown, or the channel lies outside the
// narrowband ranges (a channel whose record the data do not hold too).
bool IsNarrowbandRuleExempt(const RadioDataImage* image, int channel);

// Stores the bandwidth, narrow whatever was asked while the rule applies (a
// value above 3 clears the bits when it does not). The channel's TX SPL
// (word 2 bit 4) follows: cleared when a wide channel becomes narrow, set
// when a narrow one becomes wide.
void SetChannelBandwidth(RadioDataImage* image, int channel, std::uint32_t bandwidth);

// Shows the narrowband caution once when a channel below the rule's channel
// count is wide and under the rule. Changes nothing.
void CheckNarrowbandRule(const RadioDataImage* image);

// The caution in a plain message box.
void ShowNarrowbandCaution();
