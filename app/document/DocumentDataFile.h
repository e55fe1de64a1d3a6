#pragma once
// The document's two file kinds, told apart by the extension in any case:
// ".K482" is a plain data file, every other extension (".H730" and the
// default files among them) a scrambled one.
#include "data/files/DataBlockWalker.h"
#include "data/image/RadioDataImage.h"

#include <string>

bool IsPlainDataFilePath(const std::string& path);
// The reader's result: 1 read, 0 missing, unreadable or without a block,
// other values as the readers give them. The ids of the blocks it could not
// take whole (unknown, short or too long) go to rejected.
int ReadDocumentDataFile(const std::string& path, RadioDataImage* image, RejectedIdList* rejected = nullptr);
// 1 when the file was written whole; else 0 and the old file is untouched.
int WriteDocumentDataFile(const std::string& path, const RadioDataImage* image);

// A default data file beside the program: where new documents come from, so
// the program never writes it.
bool IsDefaultDataFilePath(const std::string& path);

// The load result of a file the user chose not to open after hearing that
// it is damaged.
constexpr int kDataFileDeclined = -1;

// After a read that left blocks out: tells the user how many and which (the
// first few ids) and asks whether to open the file all the same. True when
// nothing was left out or the user agrees.
bool AcceptDamagedDataFile(const RejectedIdList& rejected);
