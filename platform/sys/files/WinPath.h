#pragma once
// Paths written the way the program's files and messages write them: either
// separator ('\\' or '/') divides folders, and extensions match without
// regard to case. A path is the file system's bytes (UTF-8), whatever the
// code page of the program's texts: only those bytes open the file.
#include <string>

struct SplitPathResult {
    std::string drive;  // "C:" when the path starts with a drive letter, else empty
    std::string folder; // folder part with its trailing separator
    std::string name;   // file name without extension
    std::string ext;    // extension with its dot, or empty
};

SplitPathResult SplitPath(const std::string& path);
// Turns every '\\' into '/', so a path from a settings file opens here.
std::string ToNativePath(const std::string& path);
// Folder part with its trailing separator ("" for a bare name).
std::string PathFolder(const std::string& path);
// Name and extension.
std::string PathFileName(const std::string& path);
// Extension with its dot (".H730"), or empty.
std::string PathExtension(const std::string& path);
// True when the path's extension equals ext (with or without the dot) in any case.
bool HasExtension(const std::string& path, const std::string& ext);
// The path with its extension replaced (ext with its dot, or empty to remove it).
std::string ReplaceExtension(const std::string& path, const std::string& ext);
// The path as text of the program's code page, for titles, menus and
// messages; a path that is not UTF-8 is shown as it is.
std::string PathAsText(const std::string& path);
