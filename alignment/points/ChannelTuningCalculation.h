#pragma once
// The per-channel tuning values: the radio keeps tuning values for 16
// tuning points of its band (flash block 79) and needs each channel's own
// value, interpolated over frequency, in the channel's flash record.
#include <array>
#include <cstdint>

struct RadioDataImage;

constexpr int kTuningPoints = 16;

// The 16 point values of a kind 0-19 (kind 0: the point frequencies, in
// units of 100 kHz).
std::array<std::uint32_t, kTuningPoints> GetPointValues(int kind, const RadioDataImage* image);

// The value of kind 1-19 for the channel (0-1023), 0-255; -1 for any other
// kind. Kinds 15-18 follow the channel's RX frequency, the others its TX
// frequency; kinds 18 and 19 take the value of the point below the
// frequency, the others the straight line between the two points around it.
int InterpolateChannelValue(int kind, int channel, const RadioDataImage* image);

// Writes every channel's tuning values into its flash record; true. The
// data layer calls it as CalcChannelTuningAll once installed.
bool RecomputeChannelTuning(RadioDataImage* image);
// Installs RecomputeChannelTuning for the data layer (at program start).
void InstallChannelTuningRecompute();
