#pragma once
// The clock-shift flags of a channel (word 0 bits 6 and 7 of its record):
// set when a channel frequency lies within a window around a harmonic of a
// clock inside the radio, so that the radio shifts that clock away. RX looks
// at the RX frequency and its image frequency against half the DSP reference
// clock, TX at the TX frequency against the 115,200 Hz baud clock. The
// windows, in units of 10 ppm, are bytes 165-168 of flash block 1.
#include "data/image/RadioDataImage.h"

#include <cstdint>

class CalcClockShift {
public:
    explicit CalcClockShift(RadioDataImage* image) : m_image(image) {}
    virtual ~CalcClockShift() = default;

    void SetClockShiftBit(int channel);
    void SetBaudClockShiftBit(int channel);

private:
    RadioDataImage* m_image;
};

// The signed distance in ppm of the clock harmonic nearest to the frequency;
// a frequency or clock of 0 or less has none near and gives INT_MAX.
int GetHarmonicPpm(double frequencyHz, double clockHz);
// The RX frequency plus twice the IF for high-side injection, minus it for low-side.
std::int64_t GetImageFrequency(const RadioDataImage* image, int channel);
// The DSP reference clock in Hz (flash block 3 bytes 646-649; a blank field
// means 7,372,800 Hz).
std::uint32_t GetDspReferenceClock(const RadioDataImage* image);
// Half the DSP reference clock.
std::uint32_t GetReferenceClock(const RadioDataImage* image);
