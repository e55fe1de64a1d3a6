/*
 * Walks the numeric folders of /proc and compares the file name each exe link points to,
 * case-sensitively and without its directory.
 */
#include "platform/sys/processes/RunningPrograms.h"

#include <filesystem>

bool IsProgramRunning(const std::string& fileName) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string pid = it->path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::error_code linkError;
        // Links this user may not read, or of processes just gone, count as no match.
        const fs::path exe = fs::read_symlink(it->path() / "exe", linkError);
        if (!linkError && exe.filename() == fileName)
            return true;
    }
    return false;
}
