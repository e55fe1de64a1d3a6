#pragma once
// The document's two file kinds, told apart by the extension in any case:
// ".K482" is a plain data file, every other extension (".H730" and the
// default files among them) a scrambled one.
#include "data/files/DataBlockParser.h"
#include "data/files/DataBlockWalker.h"
#include "data/image/RadioDataImage.h"

#include <string>

bool IsPlainDataFilePath(const std::string& path);
// The one read of a data file that File > Open, the recent files, the
// command line and a file handed over go through, up to what the file is:
// the reader of the kind its extension names, taking nothing. It touches
// nothing but the image (DataFileParse), so it may run on any thread.
DataFileParse ParseDocumentDataFile(const std::string& path, RadioDataImage* image);
// The reader's result: 1 read, 0 missing, unreadable, far too large or
// without a block, other values as the readers give them. The blocks it
// could not take whole, and what happened to each, go to faults.
int ReadDocumentDataFile(const std::string& path, RadioDataImage* image, BlockFaultList* faults = nullptr);
// Whether the file opens as it stands: read as File > Open reads it, it is
// this radio's data with every block whole, so opening it asks nothing
// about it. Touches nothing but a scratch image: a file a later start hands
// over is checked with it on the thread that listens for later starts.
bool DataFileOpensWhole(const std::string& path);
// 1 when the file was written whole; else 0 and the old file is untouched.
int WriteDocumentDataFile(const std::string& path, const RadioDataImage* image);

// A default data file beside the program: where new documents come from, so
// the program never writes it.
bool IsDefaultDataFilePath(const std::string& path);

// The load result of a file the user chose not to open after hearing that
// it is damaged.
constexpr int kDataFileDeclined = -1;

// After a read that left blocks out: tells the user how many, for each way
// a block was damaged which ones (the first few ids), and that a block
// missing or not read whole is not kept (the data do not hold it: it stays
// blank, and is neither saved nor written to a radio), and asks whether to
// open the file all the same. True when nothing was left out or the user
// agrees.
bool AcceptDamagedDataFile(const BlockFaultList& faults);
