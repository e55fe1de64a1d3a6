#pragma once
// One ENTRY section of a fixed-data module: which span of which data type it
// writes, from the module's own blocks or copied from the radio's current
// data, and, for a conditional entry, the check location and the byte
// patterns the data there must match.
#include "data/image/RadioDataImage.h"
#include "data/radio/FixedDataModuleFile.h"
#include "data/types/DataTypeSet.h"

#include <cstdint>
#include <map>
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

// The conditional entries a write kept, by the path of their module, each
// module's in the order they were kept: a module applies its own at once.
using ModuleEntriesByPath = std::map<std::string, std::vector<const _st_limited_entry*>>;
ModuleEntriesByPath GroupModuleEntries(const std::vector<_st_limited_entry>& entries);

// The size of a data type's block in a program's own list of data types,
// each program checking entries against its own: 0 when the list lacks the
// type, disables it or gives it no block in the image, for the write neither
// reads nor writes such a type and has none of its bytes to copy or check.
using ModuleBlockSizeOf = std::int64_t (*)(std::uint32_t dataId);

// Reads and checks the entry in the section for the data type against a
// program's block sizes: -1 when it is invalid (a data type it names without
// a block, a span or check location outside its block, no pattern of the
// check size, a copy whose target or source span leaves its block), 0 for a
// plain entry, 1 for a conditional one, which is then filled in. The one
// reading of both programs.
int ReadModuleEntry(const FixedDataModuleFile& module, const std::string& section, std::uint32_t dataId,
                    ModuleBlockSizeOf blockSizeOf, _st_limited_entry* entry);
// HS730's: ReadModuleEntry on its registry's sizes.
int ParseModuleEntry(const FixedDataModuleFile& module, const std::string& section, std::uint32_t dataId,
                     _st_limited_entry* entry);

// The size of a data type's block in HS730's registry; 0 for a type no
// entry may name (see ModuleBlockSizeOf).
std::int64_t ModuleBlockSize(std::uint32_t dataId);

// Whether every data type the entry names has a block and every span it
// gives lies inside its block: its own span (OFFSET, SIZE), the check
// location of a conditional entry in the CHECK_DTID block, and for a copy
// entry each target offset and the source span in the COPY_DTID block. A
// conditional entry writes its span too, so it is held to it as well as to
// its check location. The one check of both programs.
bool ModuleEntrySpansFit(const FixedDataModuleFile& module, const std::string& section, std::uint32_t dataId,
                         ModuleBlockSizeOf blockSizeOf);

// All three check keys (CHECK_OFFSET, CHECK_SIZE, CHECK_DATA) are given.
bool IsModuleConditionalEntry(const FixedDataModuleFile& module, const std::string& section);
// CHECK_DTID, the entry's DTID when absent.
std::uint32_t ModuleCheckId(const FixedDataModuleFile& module, const std::string& section,
                            std::uint32_t dataId);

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

// Every data type of the radio a module's application reads, ascending: its
// PC programming information (the module number goes there), the radio
// information and product data its file name and product name are matched
// against, the identity types its version and date windows compare when it
// gives them, and for each entry the type it writes into, copies from and
// checks. A module applies only when the radio gave all of them: bytes the
// radio refused are no data to write over, copy, restore or decide on.
std::vector<std::uint16_t> ModuleRadioTypes(const FixedDataModuleFile& module);
// True when the radio refused any type the module reads.
bool ModuleNeedsRefused(const FixedDataModuleFile& module, const DataTypeSet& refused);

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
