#pragma once
// The files a page of the writer lists: name and the local date of the last
// write, found in the page's folder by extension, at most 128 of them.
#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

namespace zu7 {

struct FileListEntry {
    std::string name;
    std::string date; // "%4d/%02d/%02d %02d:%02d"
    bool operator==(const FileListEntry&) const = default;
};

inline constexpr int kMaxFileEntries = 128;
enum FileSortKey { kSortByName = 0, kSortByDate = 1 };

// The date text of a last-write time.
std::string FormatFileDate(std::time_t time);

// The regular files of the folder (links followed) whose extension (without
// the dot, any case) is one of the "|"-separated extensions and that can be
// read, of at most largest bytes each, in the order the folder gives them
// (names in alphabetical order, case ignored), at most kMaxFileEntries;
// sub-folders, FIFOs, devices, dangling links and files that cannot be
// opened never. -1 when the folder cannot be read.
int ScanFolderEntries(const std::string& folder, const std::string& extensions, std::size_t largest,
                      std::vector<FileListEntry>& entries);

// Sorts entries[first..last] in place by name or date, descending or not,
// with the quicksort whose order of equal entries the lists have always
// shown (first element as pivot, equal entries before it when ascending).
void SortFileEntries(std::vector<FileListEntry>& entries, int first, int last, int key, bool descending);

// The comparison of names and dates: alphabetical with case ignored, and a
// small letter before its capital when that is the only difference.
int CompareFileText(const std::string& a, const std::string& b);

} // namespace zu7
