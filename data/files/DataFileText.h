#pragma once
// The file side of the data files: whole-file reads, lines that end at CR LF
// or LF, and saves that replace a file only once every byte of the new one
// is on disk.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The file's bytes; false when it does not exist, cannot be read, is no
// regular file (a folder or a FIFO in its place) or holds more than limit
// bytes (the cap of its format, FileSizeLimits.h), which is then not read.
bool ReadFileText(const std::string& path, std::size_t limit, std::string& text);

// The lines of a text: each ends at LF, and a CR right before the LF goes
// with it. A last line without LF counts when it is not empty.
std::vector<std::string> SplitTextLines(std::string_view text);
// The same lines, one by one, without copying them.
template <typename Visit> void ForEachTextLine(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        visit(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

// How a line-by-line read of a file ended.
enum class TextFileRead {
    Read,       // every line was handed, or the visitor stopped the read
    CannotRead, // missing, not a regular file, or a read failed part-way
    TooLarge,   // more than limit bytes: none of it was read (or, should
                // the file grow while it is read, not all of it)
};

// Hands the file's lines to visit one by one as the file is read, in one
// pass, with the lines of ForEachTextLine; visit returns false to stop the
// read there. Only a piece of the file and the line in progress are held,
// so what the read costs does not grow with the file. A line longer than
// longestLine characters comes as its first longestLine + 1: the reader
// sees that it is too long without it being held whole.
//
// Lines handed before a failure part-way are the file's own, but not all
// of them: a reader that fills something must not keep it then.
using TextLineVisit = std::function<bool(std::string_view line)>;
TextFileRead ReadTextFileLines(const std::string& path, std::size_t limit, std::size_t longestLine,
                               const TextLineVisit& visit);

// Writes the file whole through a temporary file beside it; false, and the
// old file as it was, on any failure.
bool SaveTextFile(const std::string& path, std::string_view text);

// The file's extension in lower case without the dot; for an existing file
// that of its stored name.
std::string GetFileExtension(const std::string& path);

// Writes the text with CR LF line ends (an LF gains a CR unless it has one
// already); false when the file cannot be written (an existing file is then
// left as it was).
bool WriteTextFile(const std::string& path, const std::string& text);
