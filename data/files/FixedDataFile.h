#pragma once
// Fixed-data files: an INI part whose entries say which data-type bytes a
// write forces into the radio, then a "[Fixed Data]" line and the blocks.
// The scrambled form (.f730) carries scrambled block lines, the plain form
// (.f482) plain data-block text. The readers take only the blocks; the INI
// part is read through the INI functions by whoever applies the entries.
#include "data/files/DataBlockWalker.h"
#include "data/image/RadioDataImage.h"

#include <functional>
#include <string>
#include <string_view>

// The line that ends the INI part, compared exactly.
inline constexpr const char* kFixedDataMarker = "[Fixed Data]";

// Hands each line after the first marker line to visit as the file is read,
// in one pass: nothing of the file is held but the line at hand. No marker
// gives no line. False when the file cannot be read or is far larger than a
// fixed-data file can be (kFixedDataFileMaxBytes): lines handed before a
// failure part-way are then not the whole file's.
using FixedDataLineVisit = std::function<void(std::string_view line)>;
bool ReadFixedDataLines(const std::string& path, const FixedDataLineVisit& visit);

// 0 when the file does not exist, cannot be read or is far larger than a
// fixed-data file can be (the image is then untouched); else 1, with the image reset and holding the blocks
// after the marker (none without a marker). The registry's flags are not touched.
int ReadPlainFixedDataFile(const std::string& path, RadioDataImage* image,
                           RejectedIdList* rejected = nullptr);
int ReadScrambledFixedDataFile(const std::string& path, RadioDataImage* image,
                               RejectedIdList* rejected = nullptr);

// Writes the destination in the other form: the source's INI part and, for
// each entry's data type, its block from the image (read from the source
// beforehand with the matching reader). The INI part is read up to the
// marker. 1 when the destination was written whole; 0 when the source cannot
// be read or the destination cannot be written, which then stays as it was.
int ConvertFixedDataToScrambled(const std::string& source, const std::string& destination,
                                const RadioDataImage* image);
int ConvertFixedDataToPlain(const std::string& source, const std::string& destination,
                            const RadioDataImage* image);

// The converted file's path: the source's folder as it stands, its base name
// in lower case, and the extension (without dot).
std::string FixedDataTargetPath(const std::string& source, const std::string& extension);
