#include "platform/sys/files/RegularFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace {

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
        const FileReadResult result = ReadRegularFile(c.path, bytes);
        EXPECT_EQ(result.status, c.status) << c.path;
        EXPECT_EQ(bytes, c.bytes) << c.path;
        EXPECT_EQ(result.Ok(), c.status == FileReadStatus::Read) << c.path;
    }
    std::string bytes;
    EXPECT_EQ(ReadRegularFile(dir.File("folder"), bytes).Describe("folder"),
              "cannot read 'folder': Is a directory");
    EXPECT_EQ(ReadRegularFile(dir.File("fifo"), bytes).Describe("fifo"),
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
    ASSERT_TRUE(ReadRegularFile(path, bytes).Ok());
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "end");
}

} // namespace
