/*
 * Keeps parsed INI files and uses stat details to decide whether a parse still holds. Find returns
 * the kept document when its stamp matches and is old enough; otherwise it reads the file and
 * parses again only if the bytes differ. m_files and m_uses hold the same paths, the latest used
 * in front, and each entry stores its place in the list, so the two must change together.
 */
#include "platform/sys/files/IniFileCache.h"

#include "platform/sys/files/RegularFile.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

// Longer than the coarsest clock of a file system a settings file may lie on.
constexpr std::time_t kRecentSeconds = 3;

bool SameTime(const std::timespec& a, const std::timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

// A file renamed over the old one shows in the inode; a write in place whose modification time is
// then set back still shows in the change time.
bool IniFileCache::Stamp::operator==(const Stamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           SameTime(modified, other.modified) && SameTime(changed, other.changed);
}

IniFileCache::Stamp IniFileCache::StampOf(const struct stat& info) {
    Stamp stamp;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::int64_t>(info.st_size);
    stamp.modified = info.st_mtim;
    stamp.changed = info.st_ctim;
    return stamp;
}

bool IniFileCache::StampOf(const std::string& path, Stamp& stamp) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    stamp = StampOf(info);
    return true;
}

// A second write within one clock tick can leave the stamp equal, so a fresh stamp proves nothing
// yet. Changed at 100, a file is recent at 102 but not at 103; a time in the future counts as
// recent.
bool IniFileCache::IsRecent(const Stamp& stamp) {
    std::timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::time_t latest = std::max(stamp.modified.tv_sec, stamp.changed.tv_sec);
    return now.tv_sec - latest < kRecentSeconds;
}

// The pointer leads into the cache, so a later Find, Store or Clear may change or end what it
// points to. Null means the file could not be read.
const IniDocument* IniFileCache::Find(const std::string& path) {
    Stamp stamp;
    const bool known = StampOf(path, stamp);
    const auto at = m_files.find(path);
    if (known && at != m_files.end() && !at->second.recent && at->second.stamp == stamp) {
        m_uses.splice(m_uses.begin(), m_uses, at->second.use);
        return &at->second.document;
    }
    std::string bytes;
    struct stat info {};
    const FileReadResult read = ReadRegularFile(path, kIniFileMaxBytes, bytes, &info);
    if (!read.Ok()) {
        Forget(path);
        return read.status == FileReadStatus::Missing ? &m_missing : nullptr;
    }
    // Taken from the read itself, since the file may have been replaced after the stat above.
    stamp = StampOf(info);
    if (at != m_files.end() && at->second.document.Text() == bytes) {
        // Unchanged, only touched or written again alike: the parse stays.
        at->second.stamp = stamp;
        at->second.recent = IsRecent(stamp);
        m_uses.splice(m_uses.begin(), m_uses, at->second.use);
        return &at->second.document;
    }
    IniDocument document;
    document.LoadText(std::move(bytes));
    return &Keep(path, stamp, std::move(document)).document;
}

bool IniFileCache::Store(const std::string& path, const IniDocument& document) {
    if (!document.Save(path)) {
        Forget(path);
        return false;
    }
    // Another program may replace the file between the save and this stat. Marking the entry
    // recent makes the next Find compare the bytes.
    Stamp stamp;
    if (StampOf(path, stamp))
        Keep(path, stamp, document).recent = true;
    else
        Forget(path);
    return true;
}

void IniFileCache::Clear() {
    m_files.clear();
    m_uses.clear();
}

IniFileCache::Entry& IniFileCache::Keep(const std::string& path, const Stamp& stamp, IniDocument document) {
    auto at = m_files.find(path);
    if (at == m_files.end()) {
        if (m_files.size() >= kMaxFiles) {
            // The map entry goes first, because its key is read from the list node that pop_back
            // destroys.
            m_files.erase(m_uses.back());
            m_uses.pop_back();
        }
        m_uses.push_front(path);
        at = m_files.emplace(path, Entry{}).first;
        at->second.use = m_uses.begin();
    } else {
        m_uses.splice(m_uses.begin(), m_uses, at->second.use);
    }
    Entry& entry = at->second;
    entry.stamp = stamp;
    entry.recent = IsRecent(stamp);
    entry.document = std::move(document);
    return entry;
}

void IniFileCache::Forget(const std::string& path) {
    const auto at = m_files.find(path);
    if (at == m_files.end())
        return;
    // The list node goes first, as its iterator lives in the map entry.
    m_uses.erase(at->second.use);
    m_files.erase(at);
}
