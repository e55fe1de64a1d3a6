/*
 * Reads the band limits, band type and destination from the image and reports whether their blocks
 * are held. DecideBandRules does the reading; GetBandRules turns its result into none when a block
 * is lacking.
 */
#include "data/radio/RadioBand.h"

#include "data/fields/settings/RadioInfoFields.h"

namespace {

constexpr std::uint16_t kRadioInfoId = 5;
constexpr std::uint16_t kPcProgramInfoId = 6;
constexpr std::uint8_t kHomeMarket = 0;

} // namespace

bool BandRules::InBand(double frequencyMhz) const {
    // Both edges count as inside: with an upper edge of 4700, 470.0 MHz gives 4700 and is in band.
    const double tenths = 10.0 * frequencyMhz;
    return lowerTenths <= tenths && tenths <= upperTenths;
}

std::optional<std::uint8_t> GetDestinationCode(const RadioDataImage* image) {
    // Read before the test below, so that an open edit sees the read even when the block is
    // lacking.
    const auto code = static_cast<std::uint8_t>(GetPcProgDestination(image));
    if (!image->Holds(kPcProgramInfoId))
        return std::nullopt;
    return code;
}

void SetDestinationCode(RadioDataImage* image, std::uint8_t code) {
    SetPcProgDestination(image, code);
}

std::optional<BandRules> GetBandRules(const RadioDataImage* image) {
    const BandRules rules = DecideBandRules(image);
    if (!rules.held)
        return std::nullopt;
    return rules;
}

BandRules DecideBandRules(const RadioDataImage* image) {
    // Every value is read, so that an edit sees each block it lacks.
    BandRules rules;
    rules.lowerTenths = GetRadioInfoMinFrequency(image);
    rules.upperTenths = GetRadioInfoMaxFrequency(image);
    rules.bandType = GetRadioInfoBandType(image);
    rules.keepsToLimits = GetPcProgDestination(image) == kHomeMarket;
    rules.held = image->HoldsAll({kRadioInfoId, kPcProgramInfoId});
    return rules;
}
