#pragma once
// The PLL divider of a channel frequency. Every channel keeps, in its record
// of the flash channel area (block 88 on, 64 bytes a channel), a divider
// {N, F} for RX and one for TX that synthesise the frequency from a
// comparison frequency: the reference frequency over the divider byte the
// channel's divider index picks. The reference settings live in flash block 0.
#include "data/image/RadioDataImage.h"

#include <cstdint>

constexpr int kPllRx = 0;
constexpr int kPllTx = 1;

struct PllReference {
    std::uint32_t referenceHz = 0;
    std::int32_t ifHz = 0; // negative for low-side injection
    std::uint8_t injection = 0;
    std::uint8_t dividers[16] = {};
};

// The synthesised frequency is (N + signed F / 2^18) x comparison frequency.
struct PllDivider {
    std::uint32_t n = 0; // 15 bits
    std::uint32_t f = 0; // 18-bit two's complement: 0x20000 and above are negative
};

class CalcPLLFrequency {
public:
    virtual ~CalcPLLFrequency() = default;

    void LoadReference(const RadioDataImage* image, PllReference* reference) const;
    // Computes the divider of the channel's frequency for the direction (the
    // home-market band edge stands in for 406.0-406.1 MHz) and stores it when
    // it comes within 100 Hz or has to be clamped; then refreshes the
    // channel's same-frequency flag. False when nothing was stored.
    bool CalcDivider(RadioDataImage* image, int direction, int channel, const PllReference& reference,
                     double frequencyMhz) const;
    // In MHz; for RX the IF is taken off. 0 for an unknown direction.
    double GetSynthesizedFrequency(const PllDivider& divider, const PllReference& reference, int direction,
                                   double comparisonHz) const;
};

// The reference settings as flash block 0 stores them: the injection flag
// (bit 0 of byte 176: 1 high side), the reference frequency in kHz (bytes
// 181-182) and divider byte k (0-7: bits 4-11 of the big-endian word at
// 185 + 6k). The IF is GetFlashIfFrequencyKhz.
std::uint32_t GetPllInjection(const RadioDataImage* image);
std::uint32_t GetPllReferenceKhz(const RadioDataImage* image);
std::uint32_t GetPllDividerByte(const RadioDataImage* image, int k);

// floor(x + 0.5).
std::int64_t RoundHalfUp(double x);

void StorePllDivider(int direction, int channel, RadioDataImage* image, const PllDivider& divider);
PllDivider ReadPllDivider(int direction, int channel, const RadioDataImage* image);
// The channel's same-frequency flag (flash record byte 0 bit 4).
bool GetSameFrequencyFlag(const RadioDataImage* image, int channel);
