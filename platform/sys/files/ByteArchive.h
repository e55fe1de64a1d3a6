#pragma once
// A one-way stream of raw bytes over a file or a memory buffer: either it
// stores (writes) or it loads (reads), never both, like the archive the
// serialisable classes were designed against. Nothing is added to the bytes:
// no header, no counts, no type names.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class ByteArchive {
public:
    enum Mode { store, load };

    // Memory archive: storing appends to the buffer, loading reads it from
    // its start. The buffer must outlive the archive.
    ByteArchive(std::vector<std::uint8_t>& buffer, Mode mode);
    // File archive: storing creates or empties the file, loading reads it
    // (a regular file only). IsOpen tells whether the file could be opened.
    ByteArchive(const std::string& path, Mode mode);
    // Flushes a storing file archive; call Close first to learn of a failure.
    ~ByteArchive();
    ByteArchive(const ByteArchive&) = delete;
    ByteArchive& operator=(const ByteArchive&) = delete;

    bool IsOpen() const { return m_memory != nullptr || m_file != nullptr; }
    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }

    // Reads up to count bytes and returns how many came (fewer only at the
    // end of the data). Throws writeOnly on a storing archive.
    std::size_t Read(void* buffer, std::size_t count);
    // Throws readOnly on a loading archive, genericException when the file
    // cannot take the bytes.
    void Write(const void* buffer, std::size_t count);

    ByteArchive& operator<<(std::uint8_t byte);
    // Throws endOfFile when no byte is left.
    ByteArchive& operator>>(std::uint8_t& byte);

    // Pushes stored bytes to the file; throws genericException on failure.
    void Flush();
    // Flushes and ends the archive; later use throws genericException.
    void Close();

private:
    void RequireOpen() const;

    Mode m_mode;
    std::vector<std::uint8_t>* m_memory = nullptr;
    std::size_t m_readPos = 0;
    std::FILE* m_file = nullptr;
};
