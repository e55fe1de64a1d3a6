/*
 * Derives values from other fields of the same radio image and stores them back into it. Both tone
 * tables follow one path: a stored frequency becomes hertz, CalcToneTimerPair turns that into a
 * low and a high count of clock cycles, and the pair goes to the timer fields of the same tone.
 * Clock and tolerance are read once per call, so a table fits the settings held at that moment and
 * has to be calculated again after they change. The common 5-tone settings are copied as they are
 * and need no clock.
 */
#include "data/signalling/ToneTimerTables.h"

#include "data/channels/CalcClockShift.h"
#include "data/fields/AreaField.h"
#include "data/fields/settings/FlashAreaFields.h"

#include <cmath>

namespace {

// Marks an unset tone in the stored tables and also a timer without a usable value, so the same
// number is tested on reading and written on failure.
constexpr std::uint32_t kNoValue = 0xFFFF;

constexpr AreaField kTwoToneFrequency = Flash(3, 544).U16().Rows(2, 16);
constexpr AreaField kTwoToneTolerance = Flash(7, 1);
// Low and high timers interleave in rows of 4 bytes: row 3 has its low value at 768 + 12 = 780 and
// its high value at 782.
constexpr AreaField kTwoToneTimerLow = Flash(3, 768).U16().Rows(4, 16);
constexpr AreaField kTwoToneTimerHigh = Flash(3, 770).U16().Rows(4, 16);
constexpr int kTwoToneCount = 16;

constexpr AreaField kFiveToneScale = Flash(3, 640).U16();
constexpr AreaField kFiveToneTolerance = Flash(10, 34);
constexpr int kFiveToneRows = 16;
constexpr int kFiveToneTones = 15;

// Tone j of every row, and the timer pair of tone j of every row.
constexpr RowFieldGetter kFiveToneEntry[kFiveToneTones] = {
    GetFlashB3U16At0,   GetFlashB3U16At32,  GetFlashB3U16At64,  GetFlashB3U16At96,  GetFlashB3U16At128,
    GetFlashB3U16At160, GetFlashB3U16At192, GetFlashB3U16At224, GetFlashB3U16At256, GetFlashB3U16At288,
    GetFlashB3U16At320, GetFlashB3U16At352, GetFlashB3U16At384, GetFlashB3U16At416, GetFlashB3U16At448};
struct TimerSetters {
    RowFieldSetter low;
    RowFieldSetter high;
};
// Entry j must belong to the same tone as entry j of kFiveToneEntry, because one index drives both
// arrays. The offsets step by 64, which is 16 rows of one 4-byte pair.
constexpr TimerSetters kFiveToneTimer[kFiveToneTones] = {
    {SetFlashB3U16At1024, SetFlashB3U16At1026}, {SetFlashB3U16At1088, SetFlashB3U16At1090},
    {SetFlashB3U16At1152, SetFlashB3U16At1154}, {SetFlashB3U16At1216, SetFlashB3U16At1218},
    {SetFlashB3U16At1280, SetFlashB3U16At1282}, {SetFlashB3U16At1344, SetFlashB3U16At1346},
    {SetFlashB3U16At1408, SetFlashB3U16At1410}, {SetFlashB3U16At1472, SetFlashB3U16At1474},
    {SetFlashB3U16At1536, SetFlashB3U16At1538}, {SetFlashB3U16At1600, SetFlashB3U16At1602},
    {SetFlashB3U16At1664, SetFlashB3U16At1666}, {SetFlashB3U16At1728, SetFlashB3U16At1730},
    {SetFlashB3U16At1792, SetFlashB3U16At1794}, {SetFlashB3U16At1856, SetFlashB3U16At1858},
    {SetFlashB3U16At1920, SetFlashB3U16At1922}};

// The common 5-tone settings and the same field of the system records.
struct CommonValueField {
    FieldGetter common;
    RowFieldSetter system;
};
// Each system field has the bit position of its common field, 512 bytes further on: byte 5 goes to
// byte 517. A pair whose bits differ would put a setting in the wrong place.
constexpr CommonValueField kFiveToneCommon[] = {{GetFlashB10Byte0Bits0to1, SetFlashB10Byte512Bits0to1},
                                                {GetFlashB10Byte1Bit7, SetFlashB10Byte513Bit7},
                                                {GetFlashB10Byte1Bit6, SetFlashB10Byte513Bit6},
                                                {GetFlashB10Byte1Bit3, SetFlashB10Byte513Bit3},
                                                {GetFlashB10Byte1Bit2, SetFlashB10Byte513Bit2},
                                                {GetFlashB10Byte1Bit1, SetFlashB10Byte513Bit1},
                                                {GetFlashB10Byte1Bit0, SetFlashB10Byte513Bit0},
                                                {GetFlashB10Byte2Bits5to7, SetFlashB10Byte514Bits5to7},
                                                {GetFlashB10Byte2Bits2to3, SetFlashB10Byte514Bits2to3},
                                                {GetFlashB10Byte3Bits4to7, SetFlashB10Byte515Bits4to7},
                                                {GetFlashB10Byte3Bits0to3, SetFlashB10Byte515Bits0to3},
                                                {GetFlashB10Byte4Bits0to4, SetFlashB10Byte516Bits0to4},
                                                {GetFlashB10Byte5, SetFlashB10Byte517},
                                                {GetFlashB10Byte6, SetFlashB10Byte518},
                                                {GetFlashB10Byte7, SetFlashB10Byte519},
                                                {GetFlashB10Byte8, SetFlashB10Byte520},
                                                {GetFlashB10Byte9, SetFlashB10Byte521},
                                                {GetFlashB10Byte10, SetFlashB10Byte522},
                                                {GetFlashB10Byte11, SetFlashB10Byte523},
                                                {GetFlashB10Byte12, SetFlashB10Byte524},
                                                {GetFlashB10Byte13, SetFlashB10Byte525},
                                                {GetFlashB10Byte14, SetFlashB10Byte526},
                                                {GetFlashB10Byte15, SetFlashB10Byte527},
                                                {GetFlashB10Byte16, SetFlashB10Byte528}};
constexpr int kFiveToneSystems = 32;

// Adding 0.5 before the floor rounds halves up: 989.5 gives 990, while 0.4 gives 0 and so
// kNoValue.
std::uint32_t TimerValue(double cycles) {
    const double rounded = std::floor(cycles + 0.5);
    // The negated comparison also catches NaN, along with zero and the negative result of a
    // tolerance above 1000 per mille. The range has to be checked before the cast, since
    // converting a double that does not fit the integer is undefined.
    if (!(rounded > 0) || rounded > kNoValue)
        return kNoValue;
    return static_cast<std::uint32_t>(rounded);
}

} // namespace

// Cycles per period are the tone's period divided by the clock's, both in microseconds. For 1000
// Hz, a 1,000,000 Hz clock and a tolerance of 10 per mille that is 1000 cycles with a spread of
// 10, hence the pair 990 and 1010.
ToneTimerPair CalcToneTimerPair(double toneHz, std::uint32_t clockHz, std::uint32_t toleranceMille) {
    // Both values are divisors below, so a zero must not get past this line.
    if (!(toneHz > 0) || clockHz == 0)
        return {kNoValue, kNoValue};
    const double periodUs = 1000000.0 / toneHz;
    const double cycles = periodUs / (1000000.0 / clockHz);
    const double spread = cycles * toleranceMille / 1000.0;
    return {TimerValue(cycles - spread), TimerValue(cycles + spread)};
}

void CalcTwoToneTimerTable(RadioDataImage* image) {
    const std::uint32_t clock = GetDspReferenceClock(image);
    const std::uint32_t tolerance = ReadAreaField(kTwoToneTolerance, image);
    for (std::uint32_t i = 0; i < kTwoToneCount; ++i) {
        const std::uint32_t stored = ReadAreaField(kTwoToneFrequency, image, i);
        // Stored tenths of a hertz: 10000 is 1000.0 Hz. Without the test the mark 0xFFFF would
        // count as a tone of 6553.5 Hz; as 0 it makes both timers kNoValue.
        const double toneHz = stored == kNoValue ? 0 : stored / 10.0;
        const ToneTimerPair pair = CalcToneTimerPair(toneHz, clock, tolerance);
        WriteAreaField(kTwoToneTimerLow, image, pair.low, i);
        WriteAreaField(kTwoToneTimerHigh, image, pair.high, i);
    }
}

void CalcFiveToneTimerTable(RadioDataImage* image) {
    const std::uint32_t scale = ReadAreaField(kFiveToneScale, image);
    const std::uint32_t clock = GetDspReferenceClock(image);
    const std::uint32_t tolerance = ReadAreaField(kFiveToneTolerance, image);
    for (int r = 0; r < kFiveToneRows; ++r) {
        for (int j = 0; j < kFiveToneTones; ++j) {
            const std::uint32_t entry = kFiveToneEntry[j](image, r);
            const double value = entry == kNoValue ? 0 : entry;
            // The scaled tone is rounded to whole hertz before the timers are calculated: entry
            // 1061 with scale 10500 is 1114.05, so 1114 Hz. A scale of 0 leaves every tone at 0
            // and fills the table with kNoValue.
            const double toneHz = std::floor(value * scale / 10000.0 + 0.5);
            const ToneTimerPair pair = CalcToneTimerPair(toneHz, clock, tolerance);
            kFiveToneTimer[j].low(image, r, pair.low);
            kFiveToneTimer[j].high(image, r, pair.high);
        }
    }
}

void CalcFiveToneCommonValues(RadioDataImage* image) {
    // A first setting other than 0 leaves the system records untouched, including earlier copies.
    // When the copy does run, the first pair therefore writes 0 to every system.
    if (GetFlashB10Byte0Bits0to1(image) != 0)
        return;
    for (const CommonValueField& field : kFiveToneCommon) {
        const std::uint32_t value = field.common(image);
        for (int system = 0; system < kFiveToneSystems; ++system)
            field.system(image, system, value);
    }
}
