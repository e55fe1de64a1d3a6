#pragma once
// Fix-ups an image needs after its model was converted or after it was read
// in the old layout, and the home-market limit of the band's upper edge.
#include "data/image/RadioDataImage.h"

// For the home market a band upper edge of 520.0 or 527.0 MHz becomes 512.0
// MHz, in data that hold the radio information and the destination.
void LimitBandUpperEdge(RadioDataImage* image);

// 1. Unless flash block 1 byte 5 says otherwise, from 2011 on: when a channel
//    below the channel count is wide in a narrowband range, shows the
//    narrowband caution and makes every such channel narrow.
// 2. Recomputes the PLL data of the image against the reference, whose
//    channel flash area is replaced by the image's for the comparison.
// 3. Recomputes the channel tuning values and returns that result.
bool ApplyModelChangeFixups(RadioDataImage* image, const RadioDataImage* reference);
