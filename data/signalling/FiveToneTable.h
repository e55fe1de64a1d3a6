#pragma once
// The tone table of the 15 5-tone formats as the table screen shows it: per
// format the frequencies of the 16 tone digits (whole Hz), the tone period
// (ms) and the gap period (ms), and the check that no two decode bands of
// one user format overlap.
#include "data/fields/DirectField.h"
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <string>

constexpr int kFiveToneFormats = 15;
constexpr int kFiveToneDigits = 16;
// The value rows of a format: the digits 0-F, then the two periods.
constexpr int kFiveTonePeriodRow = 16;
constexpr int kFiveToneGapRow = 17;
constexpr int kFiveToneValueRows = 18;
// The two formats the user defines, whose tones the radio also decodes.
constexpr int kFiveToneUser1 = 13;
constexpr int kFiveToneUser2 = 14;

// Each format's tone period (ms) and gap (in 5 ms steps).
inline constexpr DirectField kFiveToneTonePeriodField = Byte(74, 193264 + 32).Rows(36, kFiveToneFormats);
inline constexpr DirectField kFiveToneGapField = Byte(74, 193264 + 33).Rows(36, kFiveToneFormats);

// The shown value: a tone in whole Hz (a stored 0xFFFF, no tone, shows 0),
// the tone period in ms, the gap in ms.
int GetFiveToneValue(const RadioDataImage& image, int format, int valueRow);
// Stores a typed text (read as a decimal integer; leading blanks and a sign
// allowed, anything after the digits ignored): a tone of 0 means no tone and
// any other is held to 300-3000 Hz; the period to 0-255 ms; the gap to
// 0-1275 ms in 5 ms steps.
void SetFiveToneValue(RadioDataImage& image, int format, int valueRow, const std::string& text);
// The gap a new tone period brings with it: one and a half periods.
int GapForTonePeriod(int periodMs);
// Whether a pasted text is a whole decimal integer (blanks before an
// optional sign allowed; the empty text counts as 0).
bool IsWholeDecimalInteger(const std::string& text);
// The decode precision of a user format, as a fraction of the tone.
double GetFiveToneDecodePrecision(const RadioDataImage& image, int format);
// The digits (bit d for digit d) whose decode bands [f - f p, f + f p]
// overlap another band of the same format; a tone of 0 has no band.
std::uint16_t FindOverlappingBands(const double (&tonesHz)[kFiveToneDigits], double precision);
