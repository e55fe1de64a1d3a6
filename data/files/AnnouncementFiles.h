#pragma once
// The files of the channel announcement: the DAT file of announcement data
// the announcement tool makes, the file of code words it is converted into
// for the radio (two Hamming(7,4) code words per byte, so a flipped bit on
// the way can be corrected) and the announcement table file (d615): 64
// little-endian phrase offsets, then the phrase data.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t kAnnouncementDatBytes = 114688;
constexpr std::size_t kAnnouncementCodeBytes = 2 * kAnnouncementDatBytes;
constexpr std::size_t kAnnouncementTableEntries = 64;
constexpr const char* kAnnouncementTableExtension = "d615";

// The first kAnnouncementDatBytes bytes of the file; false when it is
// missing, shorter, cannot be read or is far larger than announcement data
// can be (kAnnouncementDatMaxBytes).
bool ReadAnnouncementDat(const std::string& path, std::string& bytes);
// The file whole or not at all (the code words, or a table).
bool WriteAnnouncementCodeFile(const std::string& path, std::string_view codes);
// Folder and base name of the DAT path, ".s957" and the local time stamp
// "_yyyymmddhhmm": voice.dat at 10:42 on 15 March 2024 gives
// voice.s957_202403151042.
std::string AnnouncementCodeFileName(const std::string& datPath, const std::tm& local);

// The table file: entry i the offset of phrase i + 256 (its place in the
// file), 0xFFFFFFFF for an empty entry (-1) and for every entry past the
// table's end, then the phrase data.
std::vector<std::uint8_t> BuildAnnouncementTable(const std::vector<std::int32_t>& offsets,
                                                 const std::vector<std::uint8_t>& phraseData);
