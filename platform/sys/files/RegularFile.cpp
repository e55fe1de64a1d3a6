#include "platform/sys/files/RegularFile.h"

#include "platform/sys/files/ExactReopen.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kReadStep = 64 * 1024;
// Looks at a name that keeps leading elsewhere before it is given up.
constexpr int kLooks = 100;

FileReadResult Failed(FileReadStatus status, int error) {
    return FileReadResult{status, error};
}

FileReadStatus StatusOfOpenError(int error) {
    if (error == ENOENT || error == ENOTDIR)
        return FileReadStatus::Missing;
    return error == EISDIR || error == EINVAL ? FileReadStatus::NotRegular : FileReadStatus::Unreadable;
}

// Reads until the end or the limit; the size from fstat is only the first
// guess, since another program may be writing the file meanwhile.
bool ReadAll(int fd, std::size_t expected, std::size_t limit, std::string& bytes) {
    bytes.resize(std::min(expected + 1, limit));
    std::size_t got = 0;
    for (;;) {
        if (got == limit)
            break;
        if (got == bytes.size())
            bytes.resize(std::min(bytes.size() + kReadStep, limit));
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return true;
}

// How much of the file a read takes: all of it up to a limit, or its start.
enum class Reach { Whole, Prefix };

// Reads the file whole or its first limit bytes; a file larger than largest
// is refused before anything is read.
FileReadResult ReadUpTo(const std::string& path, std::size_t limit, std::size_t largest, Reach reach,
                        std::string& bytes, struct stat* status) {
    bytes.clear();
    errno = 0;
    const int fd = OpenRegularFile(path);
    if (fd < 0)
        return Failed(StatusOfOpenError(errno), errno);
    struct stat info {};
    ::fstat(fd, &info);
    if (status != nullptr)
        *status = info;
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > largest) {
        ::close(fd);
        return Failed(FileReadStatus::TooLarge, EFBIG);
    }
    // A whole read asks for one byte more than the limit: getting it shows a
    // file that grew meanwhile.
    const std::size_t want = reach == Reach::Whole && limit != kNoSizeCap ? limit + 1 : limit;
    bool read = false;
    int error = 0;
    try {
        read = ReadAll(fd, static_cast<std::size_t>(std::min<std::uint64_t>(size, want)), want, bytes);
        error = read ? 0 : errno;
    } catch (const std::bad_alloc&) {
        error = ENOMEM;
    } catch (const std::length_error&) {
        error = EFBIG;
    }
    ::close(fd);
    FileReadStatus outcome = read ? FileReadStatus::Read : FileReadStatus::Unreadable;
    if (read && reach == Reach::Whole && bytes.size() > limit) {
        outcome = FileReadStatus::TooLarge;
        error = EFBIG;
    }
    if (outcome == FileReadStatus::Read)
        return FileReadResult{FileReadStatus::Read, 0};
    bytes.clear();
    bytes.shrink_to_fit();
    return Failed(outcome, error);
}

// The errno by which something other than a regular file is refused.
int KindError(mode_t mode) {
    return S_ISDIR(mode) ? EISDIR : EINVAL;
}

// What the name stands for, found without opening it (a link followed), and
// whether the name itself is a link. Opening is not harmless for what is no
// regular file: a FIFO's waiting writer goes on, and a terminal's far end
// sees a hang-up when the last opener closes it again (a serial line's
// modem lines drop).
bool LookAt(const std::string& path, struct stat& target, bool& link) {
    if (::lstat(path.c_str(), &target) != 0)
        return false;
    link = S_ISLNK(target.st_mode);
    return !link || ::stat(path.c_str(), &target) == 0;
}

// Opens the name again, where the object its handle stands for cannot be
// opened exactly: without blocking and without becoming the controlling
// terminal, so that a FIFO or a terminal put in the file's place in that
// instant neither holds the reader nor changes hands, and what was opened is
// looked at before a byte is read. That instant's FIFO is opened and let go
// again; no call of the system opens a name only when it is a regular file.
int OpenByName(const std::string& path, bool link) {
    const int fd =
        ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (link ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        if (errno == ELOOP && !link)
            errno = EINVAL; // a link now, which the look did not find
        return -1;
    }
    struct stat opened {};
    int error = 0;
    if (::fstat(fd, &opened) != 0)
        error = errno;
    else if (!S_ISREG(opened.st_mode))
        error = KindError(opened.st_mode);
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        error = errno;
    if (error == 0)
        return fd;
    ::close(fd);
    errno = error;
    return -1;
}

// Opens the regular file a handle of O_PATH stands for: that very object
// where the system allows, else by its name again.
int OpenForReading(int handle, const std::string& path, bool link) {
    struct stat opened {};
    if (::fstat(handle, &opened) != 0)
        return -1;
    if (!S_ISREG(opened.st_mode)) {
        errno = KindError(opened.st_mode);
        return -1;
    }
    if (const std::optional<int> fd = ReopenExactly(handle, path))
        return *fd;
    return OpenByName(path, link);
}

// Opens the file the name stands for when it is looked at.
int OpenAsLookedAt(const std::string& path) {
    struct stat seen {};
    bool link = false;
    if (!LookAt(path, seen, link))
        return -1;
    if (!S_ISREG(seen.st_mode)) {
        errno = KindError(seen.st_mode);
        return -1;
    }
    // Between the look and the open the name may come to stand for
    // something else, a FIFO or a link put there. So the name is resolved
    // once more to a handle that only stands for what it names, opening
    // nothing (a name that was no link must not have become one), and that
    // very object is looked at and opened for reading, the name again only
    // where the system has no way to open that object.
    const int handle = ::open(path.c_str(), O_PATH | O_CLOEXEC | (link ? 0 : O_NOFOLLOW));
    if (handle < 0)
        return -1;
    const int fd = OpenForReading(handle, path, link);
    const int error = errno;
    ::close(handle);
    errno = error;
    return fd;
}

} // namespace

std::string FileReadResult::Describe(const std::string& path) const {
    const char* reason =
        status == FileReadStatus::NotRegular && error == EINVAL ? "not a regular file" : std::strerror(error);
    return "cannot read '" + path + "': " + reason;
}

int OpenRegularFile(const std::string& path) {
    // A name that led elsewhere by the time it was opened is looked at
    // afresh: what it stands for now is what a later look would find. Only
    // a name that keeps changing, look after look, is given up.
    for (int look = 0; look < kLooks; ++look) {
        const int fd = OpenAsLookedAt(path);
        if (fd >= 0 || errno != ESTALE)
            return fd;
    }
    errno = EAGAIN;
    return -1;
}

FileReadResult ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes,
                               struct stat* status) {
    return ReadUpTo(path, limit, limit, Reach::Whole, bytes, status);
}

FileReadResult ReadRegularFilePrefix(const std::string& path, std::size_t limit, std::string& bytes,
                                     std::size_t largest) {
    return ReadUpTo(path, limit, largest, Reach::Prefix, bytes, nullptr);
}
