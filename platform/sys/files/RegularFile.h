#pragma once
// Reading a file whole, and only a regular file. A folder, a FIFO, a device
// or a socket where a file is expected is refused at once, without being
// opened: nothing waits for a writer and reading never blocks. So is a file
// larger than the reader's format can hold: every reader names its cap, so
// that a huge file offered by mistake costs neither time nor memory. Every
// failure comes back as a status with the system's error number; nothing is
// thrown.
#include <cstddef>
#include <string>

#include <sys/stat.h>

enum class FileReadStatus {
    Read,       // bytes hold the whole file
    Missing,    // no such file (or a folder on the way is missing)
    NotRegular, // something else than a regular file has the name
    TooLarge,   // larger than the reader's cap (EFBIG); none of it was read
    Unreadable, // it exists but cannot be opened or read
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Unreadable;
    int error = 0; // errno of the failing step; 0 when read

    bool Ok() const { return status == FileReadStatus::Read; }
    // "cannot read '<path>': <reason>", for messages and logs.
    std::string Describe(const std::string& path) const;
};

// Reads the file into bytes (emptied first, and empty after any failure)
// when it holds at most limit bytes; info, when given, receives the file's
// status as it was opened. A larger file is refused before a byte is read,
// and so is one that grows beyond the limit while it is read.
FileReadResult ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes,
                               struct stat* info = nullptr);

// The same for the first limit bytes at most (all of a shorter file). A file
// larger than largest is refused (TooLarge) without reading: a reader that
// needs only the start of a file still refuses one far larger than its
// format can hold.
inline constexpr std::size_t kNoSizeCap = static_cast<std::size_t>(-1);
FileReadResult ReadRegularFilePrefix(const std::string& path, std::size_t limit, std::string& bytes,
                                     std::size_t largest = kNoSizeCap);

// Opens the file for reading when it is a regular file: a descriptor without
// O_NONBLOCK, or -1 with errno set (EISDIR for a folder, EINVAL for a FIFO,
// a device or a socket). Anything else is refused without being opened,
// also when the name is made to stand for it while the file is opened, so
// that looking does not disturb it: a terminal or serial line keeps its line
// state, a FIFO's writer stays waiting. A name that keeps leading elsewhere
// each time it is opened is given up (EAGAIN). Only where the system has no
// way to open exactly what was looked at (no /proc mounted, and a kernel
// without Landlock) is the name opened once more as it stands: something
// put in the file's place in that instant is opened without blocking and
// without becoming the controlling terminal, and refused before a byte is
// read.
int OpenRegularFile(const std::string& path);
