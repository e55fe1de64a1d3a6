#pragma once
// The alignment channels: 160 channel records of the alignment template
// (legacy data type 4 of the session's legacy image), one per alignment
// point. Alignment point p is record p - 1; the radio is set to a record's
// frequencies before a point is aligned.
#include <cstdint>
#include <string>

struct LegacyDataImage;

constexpr int kAlignmentChannelRecords = 160;

// The 64-byte record; null when the legacy image is missing or the index
// lies outside 0-159.
const std::uint8_t* GetAlignmentChannelRecord(const LegacyDataImage* legacy, int recordIndex);
// The record's TX frequency in Hz (record offset 16); 0 when there is no record.
std::uint32_t GetAlignmentChannelFrequency(const LegacyDataImage* legacy, int recordIndex);
// "%.5f" MHz of a frequency in Hz, at most 999.90000 (an erased record's
// frequency reads far above any band).
std::string FormatAlignmentFrequency(std::uint32_t hz);
