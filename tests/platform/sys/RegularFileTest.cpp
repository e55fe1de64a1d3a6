#include "platform/sys/files/RegularFile.h"

#include "support/SparseFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace {

constexpr std::size_t kLimit = 1 << 20;

// Whatever stands where a file is expected is answered at once: a FIFO
// nobody writes to must not hold the reader.
TEST(RegularFile, ReadsOnlyRegularFilesAndTellsWhatElseItFound) {
    TempDir dir;
    dir.Write("data.txt", std::string("a\0b\r\n", 5));
    ::mkdir(dir.File("folder").c_str(), 0700);
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    struct Case {
        std::string path;
        FileReadStatus status;
        std::string bytes;
    };
    const Case cases[] = {
        {dir.File("data.txt"), FileReadStatus::Read, std::string("a\0b\r\n", 5)},
        {dir.File("missing.txt"), FileReadStatus::Missing, ""},
        {dir.File("data.txt/inside"), FileReadStatus::Missing, ""},
        {dir.File("folder"), FileReadStatus::NotRegular, ""},
        {dir.File("fifo"), FileReadStatus::NotRegular, ""},
        {"/dev/null", FileReadStatus::NotRegular, ""},
    };
    ASSERT_EQ(std::size(cases), 6u);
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
