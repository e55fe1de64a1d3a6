#pragma once
// The two conversions of fixed-data files between their plain (.f482) and
// scrambled (.f730) forms. The user picks the source; the converted file is
// written beside it under the base name in lower case. The document's image
// is not involved.
#include <string>

class CWnd;

enum class FixedDataDirection { PlainToScrambled, ScrambledToPlain };

// Reads the source and writes the converted file; true when it was written whole.
bool ConvertFixedDataFile(FixedDataDirection direction, const std::string& source);

// The whole command: the file dialog starting in the folder of lastFilePath,
// which becomes the chosen path, the conversion, and its message ("File
// Convert is Completed." or "File Convert Error."). Nothing on Cancel.
void RunFixedDataConversion(FixedDataDirection direction, std::string& lastFilePath, CWnd* owner);
