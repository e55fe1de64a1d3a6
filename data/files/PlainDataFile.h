#pragma once
// Plain data files (.K482, and the .h615 default files of the sibling
// radio): the data-block text as it stands, with CR LF after every line. A
// file holds the blocks the image selects when it is written.
#include "data/files/DataBlockParser.h"
#include "data/files/DataBlockWalker.h"
#include "data/image/RadioDataImage.h"

#include <string>

// 0 when the file does not exist, cannot be read or is far larger than a
// data file can be (the image is then untouched); else the result of
// ParseDataBlocks with the check set. A null list means a private one;
// faults (when given) tells what happened to each rejected block.
int ReadPlainDataFile(const std::string& path, RadioDataImage* image, RejectedIdList* rejected = nullptr,
                      BlockFaultList* faults = nullptr);
// ReadPlainDataFile up to the verdict, taking nothing (DataFileParse):
// Unreadable, the image untouched, where that returns 0 before parsing.
DataFileParse ParsePlainDataFile(const std::string& path, RadioDataImage* image);
// The line loop of ReadPlainDataFile over the file's text.
int ReadDataFileLines(std::string_view text, RadioDataImage* image, RejectedIdList* rejected,
                      BlockFaultList* faults = nullptr);

// 1 after writing the file whole; 0 when it cannot be written, the old file
// then staying as it was.
int WritePlainDataFile(const std::string& path, const RadioDataImage* image);
// Appends every enabled type the image selects that has a block, in
// ascending id order.
void WritePlainDataBlocks(std::string& out, const RadioDataImage* image);

// One block as plain text: the header "%s:%04X", the bytes as "0x%02X"
// sixteen to a line joined by ",", and an empty line; every line ends in CR LF.
void AppendPlainBlock(std::string& out, const char* key, std::uint16_t id, const std::uint8_t* bytes,
                      std::uint32_t size);
