#pragma once
// The version a program file carries. Programs here have no version
// resource, so a program states its version in a marker built into the
// executable: HS_FILE_VERSION_TAG directly followed by "major.minor.third.fourth"
// and a zero byte. Reading it back needs only the file.
#include <string>

#define HS_FILE_VERSION_TAG "\x7FHS-FILE-VERSION:"

struct FileVersion {
    int major = 0;
    int minor = 0;
    int third = 0;
    int fourth = 0;
};

// False when the file cannot be read or holds no marker with four numbers
// of 0-65535.
bool ReadFileVersion(const std::string& path, FileVersion& version);
