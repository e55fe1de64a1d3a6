#pragma once
// The firmware writer's readers of fixed-data files: the INI part, the
// "[Fixed Data]" line, then data-type blocks, plain (.f482) or with every
// line scrambled (.f730), read into a CADJFileInfo by the writer's data-type
// list. The line format and scrambling are the programming application's;
// the writer's own are its header rule, its list and its image layout.
#include "data/files/DataBlockWalker.h"
#include "data/files/FixedDataFile.h"
#include "writer/files/CADJFileInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace zu7 {

// The ids whose blocks a file gave whole, in file order.
using StoredIdList = std::vector<std::uint16_t>;

// False when the lines cannot all be read (the image and the lists are then
// untouched); else true, with the image cleared and holding their blocks:
// bytes past a block's size are dropped, missing ones stay 0xFF. Ids not in
// the list, ids without a block and blocks of the wrong length go to failed
// (when given) and to the debugger output; the blocks given whole to stored
// (when given).
bool ReadFixedDataImage(CADJFileInfo& image, const FixedDataBlockLines& lines, FixedDataForm form,
                        RejectedIdList* failed = nullptr, StoredIdList* stored = nullptr);
// The same of a file, false also when it is far larger than a fixed-data
// file can be.
bool ReadPlainFixedDataFile(CADJFileInfo& image, const std::string& path, RejectedIdList* failed = nullptr,
                            StoredIdList* stored = nullptr);
bool ReadScrambledFixedDataFile(CADJFileInfo& image, const std::string& path,
                                RejectedIdList* failed = nullptr, StoredIdList* stored = nullptr);

// A header names a data type in the field after its first ":", read as
// hexadecimal digits up to the first other character; an id of 0 is no
// header. An id beyond 16 bits is read as 0xFFFF, which no list holds.
bool ParseBlockHeader(std::string_view line, std::uint16_t& id);

} // namespace zu7
