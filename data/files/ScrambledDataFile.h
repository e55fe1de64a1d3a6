#pragma once
// The program's own data files (.H730, and the default data files): the
// data-block text with every line scrambled on its own (LineScrambler).
#include "data/files/DataBlockParser.h"
#include "data/files/DataBlockWalker.h"
#include "data/files/LineScrambler.h"
#include "data/image/RadioDataImage.h"

#include <string>

// 0 when the file does not exist, cannot be read or is far larger than a
// data file can be (the image is then untouched); else the result of
// ParseDataBlocks with the check set, run on the lines that unscramble and
// the comment lines (a sealed file's list of blocks and their sums). Damaged
// lines are dropped one by one. faults (when given) tells what happened to
// each rejected block.
int ReadScrambledDataFile(const std::string& path, RadioDataImage* image, RejectedIdList* rejected = nullptr,
                          BlockFaultList* faults = nullptr);
// ReadScrambledDataFile up to the verdict, taking nothing (DataFileParse):
// Unreadable, the image untouched, where that returns 0 before parsing.
DataFileParse ParseScrambledDataFile(const std::string& path, RadioDataImage* image);
// The line loop of ReadScrambledDataFile over the file's text.
int ReadScrambledDataLines(std::string_view text, RadioDataImage* image, RejectedIdList* rejected,
                           BlockFaultList* faults = nullptr);

// 1 after writing the file whole; 0 when it cannot be written, the old file
// then staying as it was. Writes the types the image selects, or with force every
// enabled type, sealed (DataFileSeal) so that a reader sees what is missing.
int WriteScrambledDataFile(const std::string& path, const RadioDataImage* image, int force);
void WriteScrambledDataBlocks(std::string& out, const RadioDataImage* image, int force);
// The same with the caller's scrambler (a fixed seed gives the same bytes every time).
void WriteScrambledDataBlocks(std::string& out, const RadioDataImage* image, int force,
                              LineScrambler& scrambler);

// One block as scrambled lines: the header "%s:%04X", the bytes sixteen to a
// line, then an empty line; every line ends in CR LF.
void AppendScrambledBlock(std::string& out, LineScrambler& scrambler, const char* key, std::uint16_t id,
                          const std::uint8_t* bytes, std::uint32_t size);
// The same without the empty line.
void AppendScrambledBlockLines(std::string& out, LineScrambler& scrambler, const char* key, std::uint16_t id,
                               const std::uint8_t* bytes, std::uint32_t size);
