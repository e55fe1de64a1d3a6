#pragma once
// The PLL data of whole channels: the divider of one channel's RX or TX
// frequency, and the refresh of all channels when the PLL reference settings
// of an image differ from those of another.
#include "data/image/RadioDataImage.h"

// Computes channel n's TX (RX) divider in image from the TX (RX) frequency
// that channel n has in frequencies, with image's own reference settings, and
// stores it in image when one is found. Returns whether it was stored. The
// clock-shift flags stay as they are.
int CalcChannelTxPLL(RadioDataImage* image, int channel, const RadioDataImage* frequencies);
int CalcChannelRxPLL(RadioDataImage* image, int channel, const RadioDataImage* frequencies);

// When the PLL reference settings (flash block 0) of the two images differ,
// recomputes the TX and RX dividers of all 1,024 channels of image (passing
// other along) and returns the last result; otherwise changes nothing and
// returns 0.
int UpdateChannelPllData(RadioDataImage* image, const RadioDataImage* other);

// Whether the two images hold the same PLL reference settings byte for
// byte: the 57 bytes of flash block 0 from byte 176, the bytes between the
// settings included.
bool SamePllReferenceBytes(const RadioDataImage* a, const RadioDataImage* b);
