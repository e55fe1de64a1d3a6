#pragma once
// The 32 LTR universal ID records (40 bytes each from image byte 102400,
// flash block 192), seen as 64 rows: row 2r is the primary ID of record r,
// row 2r + 1 its secondary ID. Bytes 2 and 3 hold the horn alert (bit 7),
// the decode LED mode (bits 4-6) and colour (bits 0-1) of the primary and
// the secondary ID, byte 4 their TX inhibits (bits 7 and 6, 0 = inhibit).
// Bytes 5-7, 16-23 and 32-39 of a record are not touched here.
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <string>

inline constexpr int kLtrUnivIdRecordCount = 32;
inline constexpr int kLtrUnivIdRowCount = 2 * kLtrUnivIdRecordCount;
inline constexpr std::uint32_t kLtrUnivIdTableOffset = 102400;
inline constexpr std::uint32_t kLtrUnivIdRecordSize = 40;

// A lit LED mode whose colour is 0 reads as this mode: the LED is off.
inline constexpr std::uint32_t kLtrUnivLedOff = 16;
// The colour a mode switched on gets when it had none.
inline constexpr std::uint32_t kLtrUnivLedYellow = 3;

std::uint32_t GetLtrUnivId(const RadioDataImage* image, int row);
void SetLtrUnivId(RadioDataImage* image, int row, std::uint32_t id);
std::uint32_t GetLtrUnivHornAlert(const RadioDataImage* image, int row);
void SetLtrUnivHornAlert(RadioDataImage* image, int row, std::uint32_t on);
// The mode bits, or kLtrUnivLedOff for a lit mode without a colour.
std::uint32_t GetLtrUnivLedMode(const RadioDataImage* image, int row);
// kLtrUnivLedOff stores mode 1 without a colour; a lit mode stored over a
// colour of 0 brings yellow; mode 0 keeps the colour bits.
void SetLtrUnivLedMode(RadioDataImage* image, int row, std::uint32_t mode);
std::uint32_t GetLtrUnivLedColor(const RadioDataImage* image, int row);
// While the mode reads "off" the colour stays 0.
void SetLtrUnivLedColor(RadioDataImage* image, int row, std::uint32_t color);
// 1 when TX is inhibited (the stored bit is 0).
std::uint32_t GetLtrUnivTxInhibit(const RadioDataImage* image, int row);
void SetLtrUnivTxInhibit(RadioDataImage* image, int row, std::uint32_t on);
// The 8-character tag of the row's ID.
std::string GetLtrUnivTag(const RadioDataImage* image, int row);
// The record of the row was never written: its five value bytes are erased.
bool IsLtrUnivRecordErased(const RadioDataImage* image, int row);
void SetLtrUnivTag(RadioDataImage* image, int row, const std::string& text);
