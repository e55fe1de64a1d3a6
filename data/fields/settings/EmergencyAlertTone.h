#pragma once
// The alert tone of emergency record n (byte 12 of the 48-byte record): bit 3
// switches it on, bits 6-7 hold the tone number - 1. The other bits of the
// byte belong to other settings and stay.
#include "data/image/RadioDataImage.h"

#include <cstdint>

// 0 when the tone is off, else 1-4.
std::uint32_t GetEmergencyAlertTone(const RadioDataImage* image, int n);
// 0 switches the tone off (bit 3 and bits 6-7 cleared); 1-4 switch it on
// with that tone. Any other value switches it off and returns 0; else 1.
int SetEmergencyAlertTone(RadioDataImage* image, int n, std::uint32_t value);
