#pragma once
// What the channel information page stores when the user leaves one of its
// text fields: a typed RX or TX frequency and a typed sub-audio setting,
// with the texts the page shows for them. Kept apart from the page's window
// so the rules can be checked on an image alone.
#include "data/image/RadioDataImage.h"
#include "data/radio/RadioBand.h"

#include <cstdint>
#include <optional>
#include <string>

// A typed frequency after entry, by the channel grid's rule: limited to
// 100-555 MHz, rounded up to a channel step the radio allows, held in the
// band on a radio that keeps to its band limits (the edge it passed) and
// moved to the band's lower edge when it falls into 406.0-406.1 MHz there.
// inBand is false when the band does not hold the stepped value (the user is
// warned; another radio's value is kept).
struct InfoFrequencyEntry {
    std::uint32_t hz = 0;
    bool inBand = true;
};
// The MHz value of a typed text; none when the text is not one number as a
// whole (a comma reads as the decimal point): the page then stores nothing.
std::optional<double> ParseInfoFrequency(const std::string& text);
// The entry of a typed value on the band rules of the data.
InfoFrequencyEntry EnterInfoFrequency(const BandRules& rules, double mhz);

// The RX frequency: the INT AF shift flag follows it and the TX frequency
// becomes RX plus the default split (entered as typed values are, without
// the warning).
void StoreInfoRxFrequency(RadioDataImage* image, const BandRules& rules, int channel, std::uint32_t hz);
// The TX frequency, stored as it is; a transmitter that was inhibited is
// enabled. A channel under the narrowband rule becomes narrow.
void StoreInfoTxFrequency(RadioDataImage* image, int channel, std::uint32_t hz);

// "%.5f" of the frequency in MHz.
std::string InfoFrequencyText(std::uint32_t hz);

// The sub-audio text of the decoder or the encoder: "------" for none, the
// prefix "C-" or "D-" and the code ("C-67.0", "D-023N").
std::string InfoSubAudioText(const RadioDataImage* image, int channel, bool decoder);
// Stores a typed sub-audio text: the prefix picks the kind (none when it is
// neither), a tone reads in 0.1 Hz limited to 60.0-254.1, a DCS code in
// octal limited to 777 with its polarity letter (B only on the decoder).
void StoreInfoSubAudioText(RadioDataImage* image, int channel, bool decoder, const std::string& text);
