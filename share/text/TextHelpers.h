#pragma once
// Small text operations shared by the data files, the screens and the main
// frame. They hold no state.
#include <string>
#include <string_view>
#include <vector>

// Empties parts, then appends every piece of text between separators, also
// an empty one between two separators, and the rest after the last separator
// when it is not empty. An empty text gives no part; an empty separator gives
// the whole text as one part.
void SplitString(std::string_view text, std::string_view separator, std::vector<std::string>& parts);

// Name and extension of the path; for an existing file the name as it is stored.
std::string GetFileNameFromPath(const std::string& path);

// Fits a text to a column of width characters: empty for a width of 0 or
// less; the text without its trailing blanks, padded with blanks to width,
// when it fits; otherwise its first width - 1 characters followed by "...".
std::string EllipsizeText(const std::string& text, int width);
