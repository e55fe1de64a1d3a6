/*
 * Moves bytes through archives over a memory buffer and over a file, and checks how each use
 * fails. An archive is opened either to store or to load, and the wrong direction throws, as does
 * a single-byte read past the end. A block read reports a short count instead, and a file that
 * can't be opened shows in IsOpen without an exception. CauseOf turns a thrown exception into its
 * cause so that it can be compared.
 */
#include "platform/sys/files/ByteArchive.h"
#include "platform/sys/files/ArchiveException.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace {

ArchiveException::Cause CauseOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ArchiveException& e) {
        return e.m_cause;
    }
    // Reaching this line means nothing was thrown. The failure is recorded here because the value
    // returned next is also a cause that a test may expect.
    ADD_FAILURE() << "no archive exception";
    return ArchiveException::genericException;
}

} // namespace

TEST(ByteArchive, MemoryStoresAppendAndLoadsReadFromTheStart) {
    std::vector<std::uint8_t> buffer{0x01};
    ByteArchive out(buffer, ByteArchive::store);
    EXPECT_TRUE(out.IsStoring());
    out << 0x02;
    const std::uint8_t more[] = {0x03, 0x04};
    out.Write(more, 2);
    EXPECT_EQ(buffer, (std::vector<std::uint8_t>{0x01, 0x02, 0x03, 0x04}));

    ByteArchive in(buffer, ByteArchive::load);
    EXPECT_TRUE(in.IsLoading());
    std::uint8_t first = 0;
    in >> first;
    EXPECT_EQ(first, 0x01);
    std::uint8_t rest[8] = {};
    // One of the four bytes is already read, so a request for 8 yields the remaining 3.
    EXPECT_EQ(in.Read(rest, sizeof rest), 3u); // a short read is no error
    EXPECT_EQ(rest[2], 0x04);
    EXPECT_EQ(in.Read(rest, 1), 0u);
    EXPECT_EQ(CauseOf([&] { in >> first; }), ArchiveException::endOfFile);
}

TEST(ByteArchive, WrongDirectionAndClosedArchivesThrow) {
    std::vector<std::uint8_t> buffer(4);
    std::uint8_t byte = 0;
    ByteArchive out(buffer, ByteArchive::store);
    ByteArchive in(buffer, ByteArchive::load);
    EXPECT_EQ(CauseOf([&] { out.Read(&byte, 1); }), ArchiveException::writeOnly);
    EXPECT_EQ(CauseOf([&] { in.Write(&byte, 1); }), ArchiveException::readOnly);
    in.Close();
    EXPECT_FALSE(in.IsOpen());
    EXPECT_EQ(CauseOf([&] { in >> byte; }), ArchiveException::genericException);
}

TEST(ByteArchive, FileArchiveWritesRawBytes) {
    TempDir dir;
    std::string path = dir.File("raw.bin");
    {
        // The block ends the storing archive's life before the file is read back; read earlier,
        // the bytes might not be on disk yet.
        ByteArchive out(path, ByteArchive::store);
        ASSERT_TRUE(out.IsOpen());
        const std::uint8_t bytes[] = {0x00, 0xFF, 0x0A, 0x0D};
        out.Write(bytes, sizeof bytes);
    } // the destructor flushes
    // The length is given because the first byte is zero and would end a plain C string at once.
    EXPECT_EQ(TempDir::Read(path), std::string("\x00\xFF\x0A\x0D", 4));

    ByteArchive in(path, ByteArchive::load);
    std::uint8_t back[4] = {};
    EXPECT_EQ(in.Read(back, 4), 4u);
    EXPECT_EQ(back[1], 0xFF);
    EXPECT_EQ(CauseOf([&] { in >> back[0]; }), ArchiveException::endOfFile);

    EXPECT_FALSE(ByteArchive(dir.File("missing.bin"), ByteArchive::load).IsOpen());
    EXPECT_FALSE(ByteArchive(dir.File("no/such/folder.bin"), ByteArchive::store).IsOpen());
}

TEST(ByteArchive, LoadsOnlyFromARegularFile) {
    TempDir dir;
    // Opening a FIFO to read normally waits for a writer, so the load below must turn it down
    // without blocking.
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    ::mkdir(dir.File("folder").c_str(), 0700);
    EXPECT_FALSE(ByteArchive(dir.File("fifo"), ByteArchive::load).IsOpen());
    EXPECT_FALSE(ByteArchive(dir.File("folder"), ByteArchive::load).IsOpen());
    ByteArchive file(dir.Write("one.bin", "\x2A"), ByteArchive::load);
    ASSERT_TRUE(file.IsOpen());
    std::uint8_t byte = 0;
    file >> byte;
    EXPECT_EQ(byte, 0x2A);
}
