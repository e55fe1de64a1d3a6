#include "writer/dialog/FileListEntry.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/sys/devices/WallClock.h"
#include "platform/sys/files/RegularFile.h"
#include "platform/sys/files/WinPath.h"
#include "share/text/TextHelpers.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>

namespace zu7 {

namespace fs = std::filesystem;

namespace {

bool HasListedExtension(const std::string& name, const std::vector<std::string>& extensions) {
    return std::any_of(extensions.begin(), extensions.end(),
                       [&name](const std::string& ext) { return !ext.empty() && HasExtension(name, ext); });
}

std::time_t LastWriteTime(const fs::directory_entry& entry) {
    std::error_code ec;
    const auto written = entry.last_write_time(ec);
    if (ec)
        return 0;
    return std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
}

// A regular file (links followed) that opens for reading and holds at most
// largest bytes, found without reading any of it.
bool CanBeRead(const fs::path& path, std::size_t largest) {
    std::string none;
    return ReadRegularFilePrefix(path.string(), 0, none, largest).Ok();
}

int Compare(const FileListEntry& a, const FileListEntry& b, int key) {
    return key == kSortByDate ? CompareFileText(a.date, b.date) : CompareFileText(a.name, b.name);
}

} // namespace

std::string FormatFileDate(std::time_t time) {
    std::tm local{};
    if (!ToLocalTime(time, local))
        return {};
    return FormatString("%4d/%02d/%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour, local.tm_min);
}

int ScanFolderEntries(const std::string& folder, const std::string& extensions, std::size_t largest,
                      std::vector<FileListEntry>& entries) {
    entries.clear();
    std::error_code ec;
    fs::directory_iterator it(ToNativePath(folder), ec);
    if (ec || folder.empty())
        return -1;
    std::vector<std::string> wanted;
    SplitString(extensions, "|", wanted);
    std::vector<fs::directory_entry> files;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        // Only files that can be taken: a dangling link has no date, a FIFO
        // or a device would hold up whoever opens it, and a file that cannot
        // be read or is larger than its kind can be would fail the write it
        // is chosen for.
        if (HasListedExtension(it->path().filename().string(), wanted) && CanBeRead(it->path(), largest))
            files.push_back(*it);
    }
    // The folders the lists were made for hand out their files by name.
    std::sort(files.begin(), files.end(), [](const fs::directory_entry& a, const fs::directory_entry& b) {
        return ToLowerAscii(a.path().filename().string()) < ToLowerAscii(b.path().filename().string());
    });
    for (const fs::directory_entry& file : files) {
        if (entries.size() == kMaxFileEntries)
            break;
        entries.push_back({file.path().filename().string(), FormatFileDate(LastWriteTime(file))});
    }
    return static_cast<int>(entries.size());
}

int CompareFileText(const std::string& a, const std::string& b) {
    if (const int folded = ToLowerAscii(a).compare(ToLowerAscii(b)); folded != 0)
        return folded < 0 ? -1 : 1;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return std::islower(static_cast<unsigned char>(a[i])) ? -1 : 1;
    return 0;
}

void SortFileEntries(std::vector<FileListEntry>& entries, int first, int last, int key, bool descending) {
    while (first < last) {
        const FileListEntry pivot = entries[static_cast<std::size_t>(first)];
        int store = first;
        for (int i = first + 1; i <= last; ++i) {
            const int order = Compare(entries[static_cast<std::size_t>(i)], pivot, key);
            if (descending ? order > 0 : order <= 0)
                std::swap(entries[static_cast<std::size_t>(++store)], entries[static_cast<std::size_t>(i)]);
        }
        std::swap(entries[static_cast<std::size_t>(first)], entries[static_cast<std::size_t>(store)]);
        SortFileEntries(entries, first, store - 1, key, descending);
        first = store + 1;
    }
}

} // namespace zu7
