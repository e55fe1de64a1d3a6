/*
 * Reads, splits and writes text files for the rest of the program. Lines end in a bare line feed
 * in memory and in CR LF on disk: WriteTextFile adds the carriage returns and SplitTextLines takes
 * them off.
 */
#include "data/DataFileText.h"

#include "platform/sys/TextUtil.h"
#include "platform/sys/WinPath.h"
#include "share/AtomicFileWriter.h"
#include "share/SystemHelpers.h"

#include <filesystem>
#include <fstream>
#include <iterator>

bool ReadFileText(const std::string& path, std::string& text) {
    const std::string native = ToNativePath(path);
    std::error_code ec;
    // The error_code form does not throw; if the check itself fails, the open below decides.
    if (std::filesystem::is_directory(native, ec))
        return false;
    std::ifstream in(native, std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::vector<std::string> SplitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Only a CR before a line feed is dropped, so "a\r\nb\r" gives "a" and "b\r". A final line
        // feed adds no empty line.
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

bool SaveTextFile(const std::string& path, std::string_view text) {
    return DefaultFileWriter().Save(ToNativePath(path), text);
}

std::string GetFileExtension(const std::string& path) {
    std::string ext = PathExtension(GetActualFileName(path));
    return ToLowerAscii(ext.empty() ? ext : ext.substr(1));
}

bool WriteTextFile(const std::string& path, const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        // Text passed in must not already hold CR LF, or it would be stored as CR CR LF.
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return SaveTextFile(path, out);
}
