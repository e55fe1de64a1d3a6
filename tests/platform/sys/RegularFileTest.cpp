#include "platform/sys/files/RegularFile.h"

#include "support/SparseFile.h"
#include "support/TempDir.h"

#include "platform/win/testing/Patience.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <linux/landlock.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kLimit = 1 << 20;

// Whatever stands where a file is expected is answered at once: a FIFO
// nobody writes to must not hold the reader.
TEST(RegularFile, ReadsOnlyRegularFilesAndTellsWhatElseItFound) {
    TempDir dir;
    dir.Write("data.txt", std::string("a\0b\r\n", 5));
    ::mkdir(dir.File("folder").c_str(), 0700);
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir.File("data.txt"), dir.File("link.txt"));
    std::filesystem::create_symlink(dir.File("gone.txt"), dir.File("dangling.txt"));
    struct Case {
        std::string path;
        FileReadStatus status;
        std::string bytes;
    };
    const Case cases[] = {
        {dir.File("data.txt"), FileReadStatus::Read, std::string("a\0b\r\n", 5)},
        {dir.File("link.txt"), FileReadStatus::Read, std::string("a\0b\r\n", 5)},
        {dir.File("missing.txt"), FileReadStatus::Missing, ""},
        {dir.File("dangling.txt"), FileReadStatus::Missing, ""},
        {dir.File("data.txt/inside"), FileReadStatus::Missing, ""},
        {dir.File("folder"), FileReadStatus::NotRegular, ""},
        {dir.File("fifo"), FileReadStatus::NotRegular, ""},
        {"/dev/null", FileReadStatus::NotRegular, ""},
    };
    ASSERT_EQ(std::size(cases), 8u);
    for (const Case& c : cases) {
        std::string bytes = "left over";
        const FileReadResult result = ReadRegularFile(c.path, kLimit, bytes);
        EXPECT_EQ(result.status, c.status) << c.path;
        EXPECT_EQ(bytes, c.bytes) << c.path;
        EXPECT_EQ(result.Ok(), c.status == FileReadStatus::Read) << c.path;
    }
    std::string bytes;
    EXPECT_EQ(ReadRegularFile(dir.File("folder"), kLimit, bytes).Describe("folder"),
              "cannot read 'folder': Is a directory");
    EXPECT_EQ(ReadRegularFile(dir.File("fifo"), kLimit, bytes).Describe("fifo"),
              "cannot read 'fifo': not a regular file");
}

// The open events the system reports for one file (whatever a name leads to).
class OpenEvents {
public:
    explicit OpenEvents(const std::string& path) {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        m_watch = ::inotify_add_watch(m_fd, path.c_str(), IN_OPEN);
    }
    ~OpenEvents() { ::close(m_fd); }
    OpenEvents(const OpenEvents&) = delete;
    OpenEvents& operator=(const OpenEvents&) = delete;

    bool Watching() const { return m_watch >= 0; }
    // Whether the file was opened since the watch began: the event is queued
    // before the open returns.
    bool Opened() const {
        alignas(inotify_event) char events[4096];
        return ::read(m_fd, events, sizeof events) > 0;
    }

private:
    int m_fd = -1;
    int m_watch = -1;
};

// Opening is no way to look at something that is no regular file: a FIFO's
// waiting writer would go on, and the far end of a terminal sees a hang-up
// once its only opener closes it again (a serial line's modem lines drop).
// None of them is opened, also behind a link.
TEST(RegularFile, WhatIsNoRegularFileIsRefusedWithoutBeingOpened) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    // A terminal whose other end nobody has opened yet.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string terminal = ::ptsname(master);
    std::filesystem::create_symlink(terminal, dir.File("terminal-link"));
    std::vector<std::string> paths = {dir.File("fifo"), terminal, dir.File("terminal-link")};
    // The null device by a name of its own, where no other program's opens are seen.
    if (::mknod(dir.File("null").c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0)
        paths.push_back(dir.File("null"));
    else
        GTEST_LOG_(INFO) << "skipped the null device: this user cannot make a device node";
    ASSERT_GE(paths.size(), 3u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const OpenEvents events(path);
        ASSERT_TRUE(events.Watching());
        std::string bytes;
        EXPECT_EQ(ReadRegularFile(path, kLimit, bytes).status, FileReadStatus::NotRegular);
        EXPECT_EQ(ReadRegularFilePrefix(path, 10, bytes).status, FileReadStatus::NotRegular);
        errno = 0;
        EXPECT_EQ(OpenRegularFile(path), -1);
        EXPECT_EQ(errno, EINVAL);
        EXPECT_FALSE(events.Opened());
    }
    pollfd line{master, POLLIN, 0};
    EXPECT_EQ(::poll(&line, 1, 0), 0) << "the terminal's far end saw a hang-up";
    ::close(master);
}

// How many times something opened the FIFO for reading: a writer waits in
// its open, which goes on each time a reader comes.
class FifoReaders {
public:
    explicit FifoReaders(std::string path) : m_path(std::move(path)) {}
    ~FifoReaders() { Stop(); }
    FifoReaders(const FifoReaders&) = delete;
    FifoReaders& operator=(const FifoReaders&) = delete;

    // Ends the count; the FIFO's own reading end lets the waiting writer go.
    int Stop() {
        if (!m_writer.joinable())
            return m_count;
        m_stop = true;
        const int reader = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        m_writer.join();
        ::close(reader);
        return m_count;
    }

private:
    void Wait() {
        while (!m_stop) {
            const int fd = ::open(m_path.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd < 0)
                continue;
            ::close(fd);
            if (!m_stop)
                ++m_count;
        }
    }

    std::string m_path;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_count{0};
    std::thread m_writer{[this] { Wait(); }};
};

// Whether the system lets this process open exactly the object it found
// for a name: through /proc, or under the kernel's Landlock rules, which
// can let a thread read that object only. Elsewhere only the name can be
// opened again.
bool OpensExactly() {
    return ::access("/proc/self/fd", F_OK) == 0 ||
           ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION) > 0;
}

// The name of a regular file is swapped for a FIFO and back all the while
// it is opened, so that the swap falls between the look at the name and
// the open many times: what opens is always a regular file, and the FIFO is
// never opened where the system can open exactly what was looked at.
// Elsewhere the name is opened again, and a FIFO in its place in that
// instant is opened (without waiting) and let go, which the count shows.
TEST(RegularFile, ANameSwappedForAFifoNeverOpensIt) {
    TempDir dir;
    const bool exact = OpensExactly();
    const std::string name = dir.Write("name", "regular");
    const std::string spare = dir.File("other");
    ASSERT_EQ(::mkfifo(spare.c_str(), 0600), 0);
    // The FIFO by a name that stays put.
    ASSERT_EQ(::link(spare.c_str(), dir.File("fifo").c_str()), 0);
    const auto swap = [&] {
        return ::renameat2(AT_FDCWD, name.c_str(), AT_FDCWD, spare.c_str(), RENAME_EXCHANGE);
    };
    ASSERT_EQ(swap(), 0) << std::strerror(errno);
    ASSERT_EQ(swap(), 0);

    FifoReaders readers(dir.File("fifo"));
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        while (!stop)
            swap();
    });
    constexpr int kTries = 100000;
    int regular = 0;
    int refused = 0;
    int other = 0; // an open of anything else, or a refusal for another reason
    const auto end = std::chrono::steady_clock::now() + Patience();
    while ((regular + refused < kTries || regular == 0 || refused == 0) &&
           std::chrono::steady_clock::now() < end) {
        errno = 0;
        const int fd = OpenRegularFile(name);
        struct stat opened {};
        if (fd < 0)
            ++(errno == EINVAL ? refused : other);
        else
            ++(::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) ? regular : other);
        if (fd >= 0)
            ::close(fd);
    }
    stop = true;
    swapper.join();
    const int fifoOpens = readers.Stop();
    const int opens = regular + refused + other;
    if (exact)
        EXPECT_EQ(fifoOpens, 0) << "times the FIFO was opened in " << opens << " opens";
    else
        GTEST_LOG_(INFO) << "no exact reopen here: the FIFO was opened " << fifoOpens << " times in " << opens
                         << " opens";
    EXPECT_EQ(other, 0);
    EXPECT_GT(regular, 0);
    EXPECT_GT(refused, 0);
}

TEST(RegularFile, APrefixReadStopsAtItsLimit) {
    TempDir dir;
    const std::string path = dir.Write("long.bin", std::string(200000, 'x') + "end");
    std::string bytes;
    ASSERT_TRUE(ReadRegularFilePrefix(path, 10, bytes).Ok());
    EXPECT_EQ(bytes, std::string(10, 'x'));
    ASSERT_TRUE(ReadRegularFilePrefix(path, 1000000, bytes).Ok());
    EXPECT_EQ(bytes.size(), 200003u);
    ASSERT_TRUE(ReadRegularFile(path, kLimit, bytes).Ok());
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "end");
}

// A file larger than the reader's cap is refused before a byte is read, a
// whole read and a prefix read alike; one of the cap's size is read.
TEST(RegularFile, AFileAboveTheCapIsRefusedUnread) {
    TempDir dir;
    const std::string exact = dir.Write("exact.bin", std::string(1000, 'x'));
    const std::string huge = MakeSparseFile(dir.File("huge.bin"));
    struct Case {
        const char* name;
        std::string path;
        std::size_t cap;
        FileReadStatus status;
        std::size_t size;
    };
    const Case cases[] = {
        {"at the cap", exact, 1000, FileReadStatus::Read, 1000},
        {"one byte above", exact, 999, FileReadStatus::TooLarge, 0},
        {"a gigabyte", huge, kLimit, FileReadStatus::TooLarge, 0},
    };
    ASSERT_EQ(std::size(cases), 3u);
    for (const Case& c : cases) {
        std::string bytes = "left over";
        const FileReadResult whole = ReadRegularFile(c.path, c.cap, bytes);
        EXPECT_EQ(whole.status, c.status) << c.name;
        EXPECT_EQ(bytes.size(), c.size) << c.name;
        const FileReadResult start = ReadRegularFilePrefix(c.path, 10, bytes, c.cap);
        EXPECT_EQ(start.status, c.status) << c.name;
        EXPECT_EQ(bytes.size(), c.status == FileReadStatus::Read ? 10u : 0u) << c.name;
    }
    std::string bytes;
    EXPECT_EQ(ReadRegularFile(huge, kLimit, bytes).Describe("huge"), "cannot read 'huge': File too large");
    // Without a cap a prefix read takes the start of any file.
    ASSERT_TRUE(ReadRegularFilePrefix(huge, 10, bytes).Ok());
    EXPECT_EQ(bytes, std::string(10, '\0'));
}

} // namespace
