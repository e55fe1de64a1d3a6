#include "data/files/DataFileText.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/AtomicFileWriter.h"
#include "platform/sys/files/RegularFile.h"
#include "platform/sys/files/WinPath.h"
#include "share/program/SystemHelpers.h"

bool ReadFileText(const std::string& path, std::size_t limit, std::string& text) {
    return ReadRegularFile(ToNativePath(path), limit, text).Ok();
}

std::vector<std::string> SplitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    ForEachTextLine(text, [&](std::string_view line) { lines.emplace_back(line); });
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
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return SaveTextFile(path, out);
}
