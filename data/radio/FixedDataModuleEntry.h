#pragma once
// One ENTRY section of a fixed-data module: which span of which data type it
// writes, from the module's own blocks or copied from the radio's current
// data, and, for a conditional entry, the check location and the byte
// patterns the data there must match.
#include "data/image/RadioDataImage.h"
#include "data/radio/FixedDataModuleFile.h"

#include <cstdint>
#include <string>
#include <vector>

// A conditional entry as the write job keeps it until it applies it.
struct _st_limited_entry {
    std::uint32_t dataId = 0;
    std::uint32_t checkDataId = 0;
    std::uint32_t checkOffset = 0;
    std::uint32_t checkSize = 0;
    std::string checkData; // patterns separated by ';'
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    std::string modulePath;
    std::string section; // the ENTRY section it was read from
};

// Reads and checks the entry in the section for the data type: -1 when it is
// invalid (a span or check location outside its block, no pattern of the
// check size, a copy whose target or source span leaves its block), 0 for a
// plain entry, 1 for a conditional one, which is then filled in.
int ParseModuleEntry(const FixedDataModuleFile& module, const std::string& section, std::uint32_t dataId,
                     _st_limited_entry* entry);

// The registry size of a data type; 0 for an unknown one.
std::int64_t ModuleBlockSize(std::uint32_t dataId);

// The size of a data type's block in a program's own list of data types (0
// when the list lacks it): each program checks entries against its own.
using ModuleBlockSizeOf = std::int64_t (*)(std::uint32_t dataId);
// Whether every span the entry gives lies inside its block: its own span
// (OFFSET, SIZE), and for a copy entry each target offset and the source
// span. A conditional entry writes its span too, so it is held to it as
// well as to its check location.
bool ModuleEntrySpansFit(const FixedDataModuleFile& module, const std::string& section, std::uint32_t dataId,
                         ModuleBlockSizeOf blockSizeOf);

// OFFSET as a list of hexadecimal offsets (its first value alone when the
// entry copies nothing).
std::vector<std::int64_t> ModuleEntryOffsets(const FixedDataModuleFile& module, const std::string& section);
// SIZE, or the rest of a block of blockSize bytes from the first offset when
// SIZE is 0 (then 0 for a negative offset, which no block has).
std::int64_t ModuleEntrySize(const FixedDataModuleFile& module, const std::string& section,
                             std::int64_t blockSize);
bool IsModuleCopyEntry(const FixedDataModuleFile& module, const std::string& section);
// COPY_DTID, the entry's DTID when absent.
std::uint32_t ModuleCopyId(const FixedDataModuleFile& module, const std::string& section,
                           std::uint32_t dataId);
std::int64_t ModuleCopyOffset(const FixedDataModuleFile& module, const std::string& section);

// True when the bytes at the entry's check location in the image match the
// pattern (see MatchCheckBytes).
bool MatchCheckPattern(const _st_limited_entry& entry, const RadioDataImage* image,
                       const std::string& pattern);
// True when the count bytes match the pattern: two hexadecimal digits for
// each byte, "*" for a byte of any value; a pattern that runs out first, or
// any other character, does not match.
bool MatchCheckBytes(const std::uint8_t* bytes, std::uint32_t count, const std::string& pattern);

// True when the span lies inside a block of the size: offset and size as a
// module gives them, anything a 64-bit value holds, compared without a sum
// that could wrap round.
bool SpanFitsBlock(std::int64_t offset, std::int64_t size, std::int64_t blockSize);
