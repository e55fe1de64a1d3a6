#pragma once
// The file side of the data files: whole-file reads, lines that end at CR LF
// or LF, and saves that replace a file only once every byte of the new one
// is on disk.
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
