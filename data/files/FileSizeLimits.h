#pragma once
// The largest file a reader of each of the programs' file formats takes. A
// larger file is refused before a byte of it is read, with the message the
// format gives for a file it cannot use: reading a file many times larger
// than the format can hold would cost seconds and gigabytes and give nothing.
//
// Each cap is the largest file of the format the programs could write, times
// a wide margin: a file written by hand or by another tool may spend more
// characters on the same bytes (longer items, blanks, comment lines), but
// never that many.
#include "data/files/AnnouncementFiles.h"
#include "data/files/FixedDataIniPart.h"
#include "data/image/LegacyDataImage.h"
#include "data/image/RadioDataImage.h"

#include <cstddef>

// Data-block text spends at most six characters on a byte: "0xFF," in the
// plain form, with header and empty lines far below one more character a
// byte (the scrambled form needs less than three).
inline constexpr std::size_t kDataTextCharactersPerByte = 6;
inline constexpr std::size_t kTextFileMargin = 8;

// Data files (.H730, .K482, .h615): at most every block of the image.
inline constexpr std::size_t kDataFileMaxBytes =
    RadioDataImage::kSize * kDataTextCharactersPerByte * kTextFileMargin;
// Fixed-data files (.f730, .f482), from what the format holds:
// - after the "[Fixed Data]" line, the blocks: each data type once at most,
//   so no more bytes than the image and its tag buffer hold, as data-block
//   text;
// - the INI part: "[OVERWRITE]" and a section for each entry the readers
//   take (kMostEntries), of nine keys at most: six numbers of up to eight
//   hexadecimal digits and three texts (the offset list, the check
//   patterns, the copy offsets) of up to 259 characters, all that a read of
//   a key takes. That is under 1 KiB a section.
// Twice their sum leaves room for blank and comment lines and longer items:
// about 139 MB, where a real fixed-data file has some kilobytes. Every
// reader takes a file of that size whole, entries and blocks alike, so no
// file has its entries read and its blocks refused.
inline constexpr std::size_t kFixedDataSectionMaxBytes = 1024;
inline constexpr std::size_t kFixedDataMostSections = 1 + FixedDataIniPart::kMostEntries;
inline constexpr std::size_t kFixedDataFileMaxBytes =
    2 * ((RadioDataImage::kSize + TagDataBuffer::kSize) * kDataTextCharactersPerByte +
         kFixedDataMostSections * kFixedDataSectionMaxBytes);
// The INI part keeps the places of its values in 32 bits.
static_assert(kFixedDataFileMaxBytes <= 0xFFFFFFFF);
// Legacy data files (the alignment templates): the four blocks of the
// legacy image.
inline constexpr std::size_t kLegacyDataFileMaxBytes =
    LegacyDataImage::kSize * kDataTextCharactersPerByte * kTextFileMargin;

// Firmware: a boot, CPU or DSP image is far smaller than 16 MiB, which no
// flash of the radio exceeds.
inline constexpr std::size_t kFirmwareImageMaxBytes = 16 * 1024 * 1024;
// Boot images (.ais) are the image's bytes as they stand.
inline constexpr std::size_t kBootImageMaxBytes = kFirmwareImageMaxBytes;
// Firmware containers (.zu7) hold a CPU and a DSP image as records of up to
// 24 bytes, under two and a half characters a byte; four leave room for
// shorter records and the sections no reader takes.
inline constexpr std::size_t kContainerMaxBytes = 2 * kFirmwareImageMaxBytes * 4;

// Display-font files (.t374): two code words for each byte of a display
// font. The writer takes that many bytes of a longer file.
inline constexpr std::size_t kDisplayFontBytes = 669184; // 0xA3600
inline constexpr std::size_t kFontFileBytes = 2 * kDisplayFontBytes;
inline constexpr std::size_t kFontFileMaxBytes = kFontFileBytes * 4;

// Announcement data (.dat): the announcement area's bytes; the reader takes
// that many of a longer file.
inline constexpr std::size_t kAnnouncementDatMaxBytes = kAnnouncementDatBytes * 16;
