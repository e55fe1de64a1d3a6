#pragma once
// The number of pages of a PDF file the print layer wrote (its page
// objects); -1 when the file cannot be read.
#include <string>

int CountPdfPages(const std::string& path);
