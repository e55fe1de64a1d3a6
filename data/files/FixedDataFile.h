#pragma once
// Fixed-data files: an INI part whose entries say which data-type bytes a
// write forces into the radio, then a "[Fixed Data]" line and the blocks.
// The scrambled form (.f730) carries scrambled block lines, the plain form
// (.f482) plain data-block text. Both programs read every fixed-data file,
// converted or applied as a module, the one way of ReadFixedDataFile; the
// block readers here are HS730's, the firmware writer has its own over the
// same lines.
#include "data/files/DataBlockParser.h"
#include "data/files/DataBlockWalker.h"
#include "data/files/FixedDataIniPart.h"
#include "data/image/RadioDataImage.h"

#include <functional>
#include <string>
#include <string_view>

// The line that ends the INI part, compared exactly.
inline constexpr const char* kFixedDataMarker = "[Fixed Data]";

// The form the blocks stand in.
enum class FixedDataForm { Plain, Scrambled };

// The one reading of a fixed-data file, in one pass: nothing of the file is
// held but the line at hand. Every line goes to ini (when given), as the INI
// functions read the whole file, the lines after the marker too; each line
// after the first marker line also goes to blockLine as it stands. No
// marker gives no block line. False when the file cannot be read or is far
// larger than a fixed-data file can be (kFixedDataFileMaxBytes): what was
// handed before a failure part-way is then not the whole file's.
using FixedDataLineVisit = std::function<void(std::string_view line)>;
bool ReadFixedDataFile(const std::string& path, FixedDataIniPart* ini, const FixedDataLineVisit& blockLine);
// The same, with every line of the file, the marker's and the INI part's
// too, handed to anyLine first.
bool ReadFixedDataFile(const std::string& path, FixedDataIniPart* ini, const FixedDataLineVisit& blockLine,
                       const FixedDataLineVisit& anyLine);

// The block lines of a fixed-data file, wherever they are: each handed to
// visit; true when every one of them was.
using FixedDataBlockLines = std::function<bool(const FixedDataLineVisit& visit)>;
// Those of the file, read as ReadFixedDataFile reads them.
FixedDataBlockLines FixedDataFileBlockLines(const std::string& path);

// How both programs read blocks: parse walks the lines its feed hands on
// (in the scrambled form those that unscramble, as their plain text) into
// data of the reader's own, and keep takes that data over only when every
// line was read, so that a read failing part-way leaves the caller's data
// as they were. True when it was read whole.
using FixedDataBlockParse = std::function<void(const DataBlockFeed& feed)>;
bool ReadFixedDataBlocks(const FixedDataBlockLines& lines, FixedDataForm form,
                         const FixedDataBlockParse& parse, const std::function<void()>& keep);

// HS730's reader: 1 when the lines were read whole, with the image reset and
// holding their blocks (none without a marker), and stored (when given)
// listing them; else 0, and the image as it was. The image's flags are not
// touched.
int ReadFixedDataImage(const FixedDataBlockLines& lines, FixedDataForm form, RadioDataImage* image,
                       RejectedIdList* rejected = nullptr, StoredBlockList* stored = nullptr);
// The same of a file: 0 also when it does not exist.
int ReadPlainFixedDataFile(const std::string& path, RadioDataImage* image,
                           RejectedIdList* rejected = nullptr);
int ReadScrambledFixedDataFile(const std::string& path, RadioDataImage* image,
                               RejectedIdList* rejected = nullptr);

// Writes the destination in the other form: the source's INI part and, for
// each entry's data type, its block from the image (read from the source
// beforehand with the matching reader). The INI part is read as the INI
// functions read it, from the whole file. 1 when the destination was
// written whole; 0 when the source cannot be read or the destination cannot
// be written, which then stays as it was.
int ConvertFixedDataToScrambled(const std::string& source, const std::string& destination,
                                const RadioDataImage* image);
int ConvertFixedDataToPlain(const std::string& source, const std::string& destination,
                            const RadioDataImage* image);

// The converted file's path: the source's folder as it stands, its base name
// in lower case, and the extension (without dot).
std::string FixedDataTargetPath(const std::string& source, const std::string& extension);
