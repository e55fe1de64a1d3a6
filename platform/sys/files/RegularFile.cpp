#include "platform/sys/files/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool ReadAll(int fd, std::string& bytes, std::size_t expected) {
    bytes.clear();
    bytes.reserve(expected);
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0 && errno != EINTR)
            return false;
        if (got > 0)
            bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

bool ReadRegularFile(const std::string& nativePath, std::string& bytes) {
    // Without O_NONBLOCK the open of a FIFO would wait for a writer.
    const int fd = ::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    const bool read = regular && ReadAll(fd, bytes, static_cast<std::size_t>(status.st_size));
    ::close(fd);
    if (!read)
        bytes.clear();
    return read;
}
