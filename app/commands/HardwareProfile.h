#pragma once
// The radio's model properties as the profile keeps them between runs
// (section "Hardware"): written from the working image when the main window
// closes, read at the next start to find the default data file of the radio
// the user last worked on.
#include "data/image/RadioDataImage.h"

inline constexpr const char* kHardwareSection = "Hardware";

// Fills the radio information of a scratch image from the profile, each
// value normalised as the variant rows expect; no other byte is touched.
void LoadHardwareIdentity(RadioDataImage* scratch);
// Writes FreqBand, ProductType, LCDType and KeyType from the image; nothing
// when the data do not hold the radio information, whose blank names no
// radio: the profile keeps the one last worked on.
void SaveHardwareSettings(const RadioDataImage* image);
