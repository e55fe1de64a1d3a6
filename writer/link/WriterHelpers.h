#pragma once
// Small routines the parts of the firmware writer share.
#include <string>

namespace zu7 {

// Replaces every occurrence of from by to; returns how many there were.
int ReplaceAll(std::string& text, const std::string& from, const std::string& to);

// The text's leading run of decimal digits (empty when it starts otherwise).
std::string LeadingDigits(const std::string& text);

// Blocks a radio variant holds: 256 for variant 0, 218 for 1, 205 for others.
int GetDataBlockCount(int radioVariant);

// The four display-font files an unattended font write needs.
inline constexpr const char* kFontFileNames[] = {"KB863_Font0_01.t374", "KB863_Font1_01.t374",
                                                 "KB863_Font2_01.t374", "KB863_Font3_01.t374"};
// True when all four are in the folder (names matched without regard to case).
bool FontFilesExist(const std::string& folder);

// The path of a named file in the folder, the name in its stored spelling
// when a file matches it without regard to case.
std::string FileInFolder(const std::string& folder, const std::string& name);
// True when the file exists, its name matched without regard to case.
bool FileExistsInFolder(const std::string& folder, const std::string& name);

// "Ver.%d.%02d" (with ".%02d" of the third number when it is not 0) of the
// version a program file of the folder carries; empty when it carries none.
// A name ending in ".exe" stands for the program of that name without it.
std::string GetFileVersionText(const std::string& folder, const std::string& fileName);

} // namespace zu7
