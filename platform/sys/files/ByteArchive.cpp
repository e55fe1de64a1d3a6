/*
 * Moves raw bytes one way between a caller and either a stdio file or the caller's vector; the
 * pointer that is set picks the branch. Read and Write first require an open archive, then the
 * right direction, and the byte operators go through them and so share both checks. Close clears
 * both pointers, which is what makes every later transfer throw.
 */
#include "platform/sys/files/ByteArchive.h"

#include "platform/sys/files/ArchiveException.h"
#include "platform/sys/files/RegularFile.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>

ByteArchive::ByteArchive(std::vector<std::uint8_t>& buffer, Mode mode) : m_mode(mode), m_memory(&buffer) {}

ByteArchive::ByteArchive(const std::string& path, Mode mode) : m_mode(mode) {
    if (mode == store) {
        m_file = std::fopen(path.c_str(), "wb");
        return;
    }
    // Only a regular file is loaded: a FIFO would hold the open until some
    // program writes to it, and a folder fails only at the first read.
    const int fd = OpenRegularFile(path);
    // On success the stream owns the descriptor and fclose ends both. Only a failed fdopen leaves
    // it to be closed here, and m_file stays null, so IsOpen is false.
    if (fd >= 0 && (m_file = ::fdopen(fd, "rb")) == nullptr)
        ::close(fd);
}

ByteArchive::~ByteArchive() {
    if (m_file != nullptr)
        std::fclose(m_file);
}

void ByteArchive::RequireOpen() const {
    if (!IsOpen())
        throw ArchiveException(ArchiveException::genericException);
}

std::size_t ByteArchive::Read(void* buffer, std::size_t count) {
    RequireOpen();
    if (IsStoring())
        throw ArchiveException(ArchiveException::writeOnly);
    if (m_file != nullptr)
        return std::fread(buffer, 1, count, m_file);
    // The min keeps the subtraction from wrapping when the caller has shrunk the buffer: position
    // 10 with size 6 gives 6 - 6 = 0. With size 10, position 8 and count 5, two bytes come.
    std::size_t available = m_memory->size() - std::min(m_readPos, m_memory->size());
    std::size_t n = std::min(count, available);
    if (n > 0)
        std::memcpy(buffer, m_memory->data() + m_readPos, n);
    m_readPos += n;
    return n;
}

void ByteArchive::Write(const void* buffer, std::size_t count) {
    RequireOpen();
    if (IsLoading())
        throw ArchiveException(ArchiveException::readOnly);
    if (count == 0)
        return;
    if (m_file != nullptr) {
        if (std::fwrite(buffer, 1, count, m_file) != count)
            throw ArchiveException(ArchiveException::genericException);
        return;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    // The source must not lie inside the same vector, since insert may move its storage.
    m_memory->insert(m_memory->end(), bytes, bytes + count);
}

ByteArchive& ByteArchive::operator<<(std::uint8_t byte) {
    Write(&byte, 1);
    return *this;
}

ByteArchive& ByteArchive::operator>>(std::uint8_t& byte) {
    if (Read(&byte, 1) != 1)
        throw ArchiveException(ArchiveException::endOfFile);
    return *this;
}

void ByteArchive::Flush() {
    RequireOpen();
    if (m_file != nullptr && IsStoring() && std::fflush(m_file) != 0)
        throw ArchiveException(ArchiveException::genericException);
}

void ByteArchive::Close() {
    if (!IsOpen())
        return;
    // The members are cleared before fclose, so the destructor cannot close the stream again when
    // this throws. Closing writes out what stdio still buffers, so a full disk may show only here.
    std::FILE* file = m_file;
    m_file = nullptr;
    m_memory = nullptr;
    if (file != nullptr && std::fclose(file) != 0 && m_mode == store)
        throw ArchiveException(ArchiveException::genericException);
}
