#pragma once
// The radio's band as its information blocks give it: the band limits and
// the band type of the radio information, and the destination of the PC
// programming information, which says whether the radio keeps to those
// limits. An open edit of the image sees each of these reads (EditReads),
// and each value comes as none where the data do not hold its block, so
// that no caller decides on a blank by accident; an edit that decides all
// the same says so (DecideBandRules).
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
    // The data hold both blocks the rules come from; otherwise the values
    // are the blank's.
    bool held = true;

    bool InBand(double frequencyMhz) const;
    double LowerEdgeMhz() const { return lowerTenths / 10.0; }
    double UpperEdgeMhz() const { return upperTenths / 10.0; }
};

// The rules the data hold; none when they lack the radio information or the
// PC programming information.
std::optional<BandRules> GetBandRules(const RadioDataImage* image);
// The rules an edit decides on, as the image gives them: where the data lack
// either block they are the blank's (held false). The edit stores what they
// give all the same, so the blank it read decides a change, and its judge
// refuses it whole and tells the user (EditJudge); the caller shows no band
// caution of its own for rules not held, which would speak of a band nobody
// set.
BandRules DecideBandRules(const RadioDataImage* image);
