#pragma once
// What a PDF file the print layer wrote holds: the number of its pages (its
// page objects; -1 when the file cannot be read) and the drawing of each
// page, unpacked, in page order (empty when the file cannot be read). Two
// prints drew the same pages when their drawings are equal.
#include <string>
#include <vector>

int CountPdfPages(const std::string& path);
std::vector<std::string> PdfPageDrawings(const std::string& path);
