#pragma once
// The printed document as Qt's rich-text engine needs it, for printing and
// preview only (an export writes the document as it is):
// - Qt reads no style sheet that sits inside an HTML comment, as the
//   document's does for old browsers: the comment markers go;
// - Qt takes the container's "auto" side margins for margins of some 37
//   pixels a side, which moves every table on the page in and over its
//   right edge; for a block of the full width they are 0 anyway, so they go;
// - Qt knows no CSS floats, with which the document lays its screens out in
//   a left ("first") and a right ("second") column: each "first" block and
//   the "second" block right after it become the two cells of one table
//   row, and a block without its partner keeps its side with the other left
//   empty.
// The footers' page breaks Qt honours as they stand.
#include <string>

std::string ToQtRichText(const std::string& html);

std::string StyleSheetsForQt(const std::string& html);
std::string LayColumnPairsSideBySide(const std::string& html);
