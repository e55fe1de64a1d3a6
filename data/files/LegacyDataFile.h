#pragma once
// Legacy data files: the four data types of the older memory layout in plain
// data-block text, read into a LegacyDataImage. The alignment reads its
// templates from such files.
#include "data/files/DataBlockWalker.h"
#include "data/image/LegacyDataImage.h"

#include <string>

// The ids of the blocks a file gave whole, in file order.
using LoadedIdList = std::vector<std::uint32_t>;

// 0 when the file does not exist, cannot be read or is far larger than a
// legacy data file can be (the legacy image is then untouched); else 1. Blocks the file does not hold keep
// their bytes; loaded (when given) tells which blocks it did hold.
int ReadLegacyDataFile(const std::string& path, LegacyDataImage* image, RejectedIdList* rejected = nullptr,
                       LoadedIdList* loaded = nullptr);
// The line loop of ReadLegacyDataFile over the file's text.
int ReadLegacyDataLines(std::string_view text, LegacyDataImage* image, RejectedIdList* rejected,
                        LoadedIdList* loaded = nullptr);
// Stores the blocks of the legacy types at their places; no reset, no flag,
// no product check. Always 1.
int ParseLegacyDataBlocks(RejectedIdList* rejected, const std::vector<std::string>& lines,
                          LegacyDataImage* image, LoadedIdList* loaded = nullptr);

// The legacy image of the open document, or null when there is none. The
// document registers it for its lifetime (null again when it goes).
LegacyDataImage* GetDocumentLegacyImage();
void SetDocumentLegacyImage(LegacyDataImage* image);
