#include "platform/sys/files/AtomicFileWriter.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A name no other save in this or another process uses at the same time.
std::string TempPathFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// A symbolic link goes on naming the file it named: the new file replaces
// the link's target, not the link.
std::string TargetOf(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error))
        return path;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? path : target.string();
}

// Without write permission for anyone (the superuser is not held back by
// permissions, so the mode is asked too), or not writable by this user.
bool IsReadOnly(const std::string& path, const struct stat& status) {
    return (status.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

} // namespace

bool AtomicFileWriter::Save(const std::string& named, std::string_view bytes) {
    const std::string path = TargetOf(named);
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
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
