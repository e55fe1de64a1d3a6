#include "platform/sys/files/AtomicFileWriter.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Links followed before a save gives up (ELOOP), as the system does.
constexpr int kMostLinks = 40;

// The longest name the folder allows, for the temporary name to fit.
std::size_t LongestName(const std::string& folder) {
    const long longest = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
}

// A name no other save in this or another process uses at the same time,
// beside the file and no longer than the folder allows: a name near the
// longest is shortened (at a character's start) to make room for the suffix.
std::string TempPathFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    const std::string suffix = ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string name = path.substr(folder.size());
    const std::size_t longest = LongestName(folder);
    const std::size_t room = longest - std::min(longest, suffix.size());
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    return folder + name + suffix;
}

// The file a path names: a symbolic link goes on naming the file it names,
// so the new file replaces the link's target, not the link, also when that
// target does not exist yet. Nothing when the links go round (errno ELOOP).
std::optional<std::string> TargetOf(std::string path) {
    namespace fs = std::filesystem;
    for (int links = 0; links <= kMostLinks; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            return path;
        path = (target.is_absolute() ? target : fs::path(path).parent_path() / target).string();
    }
    errno = ELOOP;
    return std::nullopt;
}

// Without write permission for anyone (the superuser is not held back by
// permissions, so the mode is asked too), or not writable by this user.
bool IsReadOnly(const std::string& path, const struct stat& status) {
    return (status.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

} // namespace

bool AtomicFileWriter::Save(const std::string& named, std::string_view bytes) {
    const std::optional<std::string> target = TargetOf(named);
    if (!target)
        return false;
    const std::string& path = *target;
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    // A folder, a FIFO or a device in the file's place is no file to replace:
    // the rename would put a plain file where the user keeps something else.
    if (exists && !S_ISREG(old.st_mode)) {
        errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    // The rename below would replace a read-only file as readily as any
    // other; such a file is kept, as the user marked it.
    if (exists && IsReadOnly(path, old)) {
        errno = EACCES;
        return false;
    }
    const std::string temp = TempPathFor(path);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    // The replacement keeps the permissions of the file it replaces.
    if (exists)
        ::fchmod(fd, old.st_mode & 07777);

    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && !Replace(temp, path)) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        errno = error;
    }
    return ok;
}

bool AtomicFileWriter::WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool AtomicFileWriter::Replace(const std::string& tempPath, const std::string& path) {
    return std::rename(tempPath.c_str(), path.c_str()) == 0;
}

AtomicFileWriter& DefaultFileWriter() {
    static AtomicFileWriter writer;
    return writer;
}
