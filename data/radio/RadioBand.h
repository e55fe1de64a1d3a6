#pragma once
// The radio's band as its information blocks give it: the band limits and
// the band type of the radio information, and the destination of the PC
// programming information, which says whether the radio keeps to those
// limits. An open edit of the image sees each of these reads (EditReads),
// and each value comes as none where the data do not hold its block, so
// that no caller decides on a blank by accident.
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <optional>

// The destination code: 0 for a radio of the home market.
std::optional<std::uint8_t> GetDestinationCode(const RadioDataImage* image);
void SetDestinationCode(RadioDataImage* image, std::uint8_t code);

// What a channel frequency is decided on: the band's edges in 0.1 MHz,
// whether the radio keeps to them (a home-market radio: a frequency outside
// takes the edge it passed, and the channel steps differ) and the band type
// that sets the channel steps.
struct BandRules {
    std::uint32_t lowerTenths = 0;
    std::uint32_t upperTenths = 0;
    bool keepsToLimits = false;
    std::uint32_t bandType = 0;

    bool InBand(double frequencyMhz) const;
    double LowerEdgeMhz() const { return lowerTenths / 10.0; }
    double UpperEdgeMhz() const { return upperTenths / 10.0; }
};

// The rules the data hold; none when they lack the radio information or the
// PC programming information.
std::optional<BandRules> GetBandRules(const RadioDataImage* image);
// The same for an edit that decides on them. Where the data lack them, the
// blocks lacking count as read by the edit of the image (NoteEditRead), so
// the edit is refused whole and the user told, and none comes back: the
// caller then stores nothing and shows no box of its own.
std::optional<BandRules> DecideBandRules(RadioDataImage* edited);
