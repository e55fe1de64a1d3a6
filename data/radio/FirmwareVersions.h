#pragma once
// The firmware versions the radio reported, kept as four BCD bytes a.b.c.d
// in the boot, CPU and DSP information blocks, as numbers and as the gates
// that switch features on for newer firmware.
#include "data/image/RadioDataImage.h"

// A BCD byte as its decimal number: a byte of 0x9A or more counts as 0, and a
// low digit above 9 is dropped (0x1A reads 1).
int BcdByteValue(unsigned byte);

// Major and minor part as one number with two decimals: major 1 and minor
// 0x23 give 1.23.
double GetBootVersionNumber(const RadioDataImage* image);
double GetCpuVersionNumber(const RadioDataImage* image);
double GetDspVersionNumber(const RadioDataImage* image);

// The first non-zero difference, part by part from a to d, between the
// image's DSP version and a.b.c.d; 0 when they are equal.
int CompareDspVersion(int a, int b, int c, int d, const RadioDataImage* image);
// The same for the CPU (ARM) version.
int CompareCpuVersion(int a, int b, int c, int d, const RadioDataImage* image);

// CPU firmware 1.05.00.00 or later together with DSP firmware 1.06.00.00 or later.
bool IsFirmwareFeatureSupported(const RadioDataImage* image);
// DSP firmware 3.26.01.00 or later.
bool IsDspVersionAtLeast3261(const RadioDataImage* image);
