#pragma once
// Option tables of the radio link and the radio information that readers
// outside the screens use.
#include "share/tables/OptionItem.h"

// The link's baud rates. Readers take rows by position: row 0 (115200) is the
// rate at program start and for the PCL-5 cables, row 2 (460800) the default
// for every other cable. Never translated.
OptionTable& BaudRateOptions();
constexpr int kBaudRowPcl5 = 0;
constexpr int kBaudRowDefault = 2;
// The letter inside the product code text (key 1 for any other byte).
OptionTable& ProductCodeLetterOptions();
// The waveform of the modulation balance alignment.
OptionTable& ModulationWaveformOptions();
