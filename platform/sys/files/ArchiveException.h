#pragma once
// What a ByteArchive throws when it is used against its direction or runs
// out of data. Callers of Serialize catch it; the serialising classes never do.
#include <stdexcept>

class ArchiveException : public std::runtime_error {
public:
    enum Cause {
        genericException, // the file behind the archive failed or the archive is closed
        readOnly,         // a write to an archive that is loading
        endOfFile,        // a read past the end of the data
        writeOnly,        // a read from an archive that is storing
    };

    explicit ArchiveException(Cause cause) : std::runtime_error(Describe(cause)), m_cause(cause) {}

    Cause m_cause;

private:
    static const char* Describe(Cause cause) {
        switch (cause) {
        case readOnly:
            return "archive is read-only";
        case endOfFile:
            return "end of archive reached";
        case writeOnly:
            return "archive is write-only";
        default:
            return "archive failed";
        }
    }
};
