#pragma once
// The document's two file kinds, told apart by the extension in any case:
// ".K482" is a plain data file, every other extension (".H730" and the
// default files among them) a scrambled one.
#include "data/RadioDataImage.h"

#include <string>

bool IsPlainDataFilePath(const std::string& path);
// The reader's result: 1 read, 0 missing, unreadable or without a block,
// other values as the readers give them. Unknown data types are dropped.
int ReadDocumentDataFile(const std::string& path, RadioDataImage* image);
// 1 when the file was written whole; else 0 and the old file is untouched.
int WriteDocumentDataFile(const std::string& path, const RadioDataImage* image);
