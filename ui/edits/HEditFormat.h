#pragma once
// The input rule of one edit: a row of a screen's format table, looked up
// by the control id of the edit it belongs to.
#include <span>

struct HEditFormat {
    int controlId = 0;
    // Text limit in characters (0: the control's largest); for hexadecimal
    // text also the number of digits written.
    int maxLength = 0;
    // min = max = 0: no range check.
    double min = 0;
    double max = 0;
    int charMode = 0;
};

// The char modes.
constexpr int kCharModeAny = 0;
constexpr int kCharModeDecimal = 1; // '-' too where negatives are allowed
constexpr int kCharModeHex = 2;
constexpr int kCharModeOctal = 3;
constexpr int kCharModeAscii = 4; // any character below code 128
constexpr int kCharModeFrequency = 5;
constexpr int kCharModeDouble = 6;
constexpr int kCharModeDouble2 = 7; // as 6
constexpr int kCharModeDtmf = 8;
constexpr int kCharModeSubAudio = 9;
constexpr int kCharModeFirmwareVersion = 10;
constexpr int kCharModeTag = 11;
constexpr int kCharModeSerialNumber = 12;
constexpr int kCharModeSdl1200Id = 15;

// The row of the control in a screen's format table; null when none.
const HEditFormat* FindEditFormat(std::span<const HEditFormat> table, int controlId);
