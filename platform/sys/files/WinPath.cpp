/*
 * Takes paths apart as plain strings, cutting at the last separator of either kind. SplitPath does
 * the full division, and the extension functions build on it, so they agree on what an extension
 * is. PathFolder and PathFileName cut the whole path directly and do not set a drive apart:
 * "C:a.ini" is all file name to them, while SplitPath gives drive "C:" and name "a".
 */
#include "platform/sys/files/WinPath.h"

#include "platform/sys/core/CodePage.h"
#include "platform/sys/core/TextUtil.h"

namespace {
std::size_t LastSeparator(const std::string& path) { return path.find_last_of("\\/"); }

bool HasDrive(const std::string& path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// Whether the bytes are well-formed UTF-8 with at least one character beyond ASCII.
bool IsUtf8BeyondAscii(const std::string& text) {
    bool beyond = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the length: C3 shifted right by 5 is 6, so two
        // bytes. A continuation byte in this place gives 0 and fails the text.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // Also refuses a character cut off by the end of the text, which keeps the loop below
        // within bounds.
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        beyond = beyond || length > 1;
        i += length;
    }
    return beyond;
}
} // namespace

std::string PathAsText(const std::string& path) {
    return IsUtf8BeyondAscii(path) ? Utf8ToCodePage(path, GetSystemCodePage()) : path;
}

SplitPathResult SplitPath(const std::string& path) {
    SplitPathResult out;
    std::string rest = path;
    if (HasDrive(rest)) {
        out.drive = rest.substr(0, 2);
        rest = rest.substr(2);
    }
    std::size_t sep = LastSeparator(rest);
    std::string file = rest;
    if (sep != std::string::npos) {
        out.folder = rest.substr(0, sep + 1);
        file = rest.substr(sep + 1);
    }
    // Only the file part is searched, so a dot in a folder name does not count. "a.b.ini" gives
    // "a.b" and ".ini"; ".ini" alone gives an empty name.
    std::size_t dot = file.find_last_of('.');
    if (dot != std::string::npos) {
        out.name = file.substr(0, dot);
        out.ext = file.substr(dot);
    } else {
        out.name = file;
    }
    return out;
}

std::string ToNativePath(const std::string& path) {
    std::string out = path;
    for (char& c : out)
        if (c == '\\')
            c = '/';
    return out;
}

std::string PathFolder(const std::string& path) {
    std::size_t sep = LastSeparator(path);
    return sep == std::string::npos ? std::string() : path.substr(0, sep + 1);
}

std::string PathFileName(const std::string& path) {
    std::size_t sep = LastSeparator(path);
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string PathExtension(const std::string& path) { return SplitPath(path).ext; }

bool HasExtension(const std::string& path, const std::string& ext) {
    // An empty ext stays empty and so matches only a path without an extension; "ini" becomes
    // ".ini".
    std::string want = (!ext.empty() && ext.front() != '.') ? "." + ext : ext;
    return EqualsNoCase(PathExtension(path), want);
}

std::string ReplaceExtension(const std::string& path, const std::string& ext) {
    std::string current = PathExtension(path);
    // The extension is the tail of the path, so cutting by length is enough: "a.b.ini" loses 4 of
    // 7 characters and keeps "a.b". No dot is added to ext here.
    return path.substr(0, path.size() - current.size()) + ext;
}
