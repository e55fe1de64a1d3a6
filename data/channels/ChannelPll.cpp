/*
 * Calculates PLL dividers for channels and decides when all of them need it. Each calculation
 * takes two images: the reference settings come from the one that receives the divider, the
 * channel frequencies from the other, and they may be the same image. The refresh first compares
 * the settings of both images and does nothing when they match.
 */
#include "data/channels/ChannelPll.h"

#include "data/channels/CalcPLLFrequency.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/FlashAreaFields.h"

#include <array>
#include <cstring>

namespace {

constexpr int kStoredDividers = 8;
constexpr std::size_t kReferenceBytesOffset = RadioDataImage::kFlashOffset + 176;
constexpr std::size_t kReferenceBytesSize = 57;

// The reference settings in the one order the two images are compared in:
// reference kHz, IF kHz, injection, the eight divider bytes, zeros.
using PllReferenceRecord = std::array<std::uint8_t, 28>;

void PutWord(PllReferenceRecord& record, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        record[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The settings fill bytes 0 to 16; the rest stay zero from the initialiser, so they never make two
// records differ.
PllReferenceRecord MakeReferenceRecord(const RadioDataImage* image) {
    PllReferenceRecord record{};
    PutWord(record, 0, GetPllReferenceKhz(image));
    PutWord(record, 4, GetFlashIfFrequencyKhz(image));
    record[8] = static_cast<std::uint8_t>(GetPllInjection(image));
    for (int k = 0; k < kStoredDividers; ++k)
        record[9 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(GetPllDividerByte(image, k));
    return record;
}

// The reference is loaded anew from image on each call, so changed settings must be in image
// before this runs. The calculator takes MHz, hence the division.
int CalcChannelPll(RadioDataImage* image, int channel, int direction, std::uint32_t frequencyHz) {
    CalcPLLFrequency calculator;
    PllReference reference;
    calculator.LoadReference(image, &reference);
    return calculator.CalcDivider(image, direction, channel, reference, frequencyHz / 1000000.0) ? 1 : 0;
}

} // namespace

int CalcChannelTxPLL(RadioDataImage* image, int channel, const RadioDataImage* frequencies) {
    if (!IsChannel(channel))
        return 0;
    return CalcChannelPll(image, channel, kPllTx, GetChannelTxFrequency(frequencies, channel));
}

int CalcChannelRxPLL(RadioDataImage* image, int channel, const RadioDataImage* frequencies) {
    if (!IsChannel(channel))
        return 0;
    return CalcChannelPll(image, channel, kPllRx, GetChannelRxFrequency(frequencies, channel));
}

int UpdateChannelPllData(RadioDataImage* image, const RadioDataImage* other) {
    if (MakeReferenceRecord(image) == MakeReferenceRecord(other))
        return 0;
    // Only the RX result of channel 1023 survives the loop, so 1 does not say that every divider
    // was found, and 0 does not say that nothing changed.
    int result = 0;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        CalcChannelTxPLL(image, channel, other);
        result = CalcChannelRxPLL(image, channel, other);
    }
    return result;
}

// Stricter than the comparison in UpdateChannelPllData: a difference in a byte between the
// settings counts here, but not there.
bool SamePllReferenceBytes(const RadioDataImage* a, const RadioDataImage* b) {
    return std::memcmp(a->bytes + kReferenceBytesOffset, b->bytes + kReferenceBytesOffset,
                       kReferenceBytesSize) == 0;
}
