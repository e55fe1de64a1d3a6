#pragma once
// Writes a file whole or not at all: the bytes go into a new file beside the
// target, are flushed to disk and only then renamed over the target. A crash,
// a full disk or a failed write at any moment leaves the old file as it was.
// A target that is a symbolic link keeps it: the file it names is replaced,
// or written when it does not exist yet. The new file's temporary name fits
// the folder even beside a name of the longest length it allows.
#include <string>
#include <string_view>

class AtomicFileWriter {
public:
    virtual ~AtomicFileWriter() = default;

    // False when any step fails, errno then telling why; the target is then
    // untouched and the temporary file removed. A read-only target is never
    // replaced (EACCES), nor a folder (EISDIR), a FIFO or a device (EINVAL).
    bool Save(const std::string& path, std::string_view bytes);

protected:
    // The steps a test can make fail, to show that no failure harms the target.
    virtual bool WriteAll(int fd, std::string_view bytes);
    virtual bool Replace(const std::string& tempPath, const std::string& path);
};

// The writer the program uses unless a caller passes its own.
AtomicFileWriter& DefaultFileWriter();
