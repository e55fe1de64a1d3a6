#pragma once
// The settings files of the process, each parsed once and read again only
// when it changed on disk. A file is known by its device, inode, size and
// change times; a file changed within the last seconds is compared byte for
// byte at every use, since a second change in the same tick of the file
// system's clock would leave those times as they were.
#include "platform/sys/files/IniDocument.h"

#include <cstdint>
#include <ctime>
#include <list>
#include <string>
#include <unordered_map>

class IniFileCache {
public:
    // The file as it is on disk now; a missing file is an empty document.
    // Null when the file exists but cannot be read or is not a regular file.
    const IniDocument* Find(const std::string& path);
    // Writes the document whole (or not at all) and keeps it as the file's.
    bool Store(const std::string& path, const IniDocument& document);
    void Clear();

    // More files than this and the one used longest ago is dropped.
    static constexpr std::size_t kMaxFiles = 32;

private:
    struct Stamp {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::timespec modified{};
        std::timespec changed{};
        bool operator==(const Stamp& other) const;
    };
    struct Entry {
        Stamp stamp;
        bool recent = false; // changed too lately for the stamp to tell a change
        IniDocument document;
        std::list<std::string>::iterator use;
    };

    static bool StampOf(const std::string& path, Stamp& stamp);
    static Stamp StampOf(const struct stat& info);
    static bool IsRecent(const Stamp& stamp);
    Entry& Keep(const std::string& path, const Stamp& stamp, IniDocument document);
    void Forget(const std::string& path);

    std::unordered_map<std::string, Entry> m_files;
    std::list<std::string> m_uses; // most recently used first
    IniDocument m_missing;
};
