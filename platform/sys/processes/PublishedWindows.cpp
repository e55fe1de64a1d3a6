/*
 * Keeps one small text file per published window in a shared folder, which serves as the directory
 * other processes search. A PublishedWindow writes its file on construction, rewrites it when the
 * rectangle changes and removes it on destruction. FindPublishedWindow scans the files for a live
 * owner with the wanted name, and its result gives PostToPublishedWindow the socket to connect to.
 */
#include "platform/sys/processes/PublishedWindows.h"

#include "platform/sys/files/RuntimeFolder.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <strings.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr const char* kSubFolder = "/windows";
constexpr const char* kEntrySuffix = ".window";

std::string EntryFolder(const std::string& folder) {
    const std::string base = PrivateRuntimeFolder(folder);
    if (base.empty())
        return {};
    // The result of mkdir is ignored because the folder usually exists already; a folder that
    // cannot be used shows when an entry is opened.
    const std::string entries = base + kSubFolder;
    ::mkdir(entries.c_str(), 0700);
    return entries;
}

bool IsAlive(pid_t pid) {
    // Signal 0 delivers nothing and only tests for existence. EPERM still means the process
    // exists, and pid 0 or below would address process groups.
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

// The entry is one line: pid, the four edges, then the socket path and the
// name on lines of their own (either may hold blanks).
std::optional<PublishedWindowEntry> ReadEntry(const std::string& path) {
    std::ifstream file(path);
    PublishedWindowEntry entry;
    ScreenRect& r = entry.rect;
    std::string line;
    if (!std::getline(file, line))
        return std::nullopt;
    std::istringstream numbers(line);
    if (!(numbers >> entry.pid >> r.left >> r.top >> r.right >> r.bottom))
        return std::nullopt;
    // A window without a socket leaves its line blank, which getline still reads successfully, so
    // the name stays on the third line.
    if (!std::getline(file, entry.socketPath) || !std::getline(file, entry.name))
        return std::nullopt;
    return entry;
}

} // namespace

PublishedWindow::PublishedWindow(std::string name, const ScreenRect& rect, std::string socketPath,
                                 const std::string& folder)
    : m_entry{std::move(name), ::getpid(), rect, std::move(socketPath)} {
    const std::string entries = EntryFolder(folder);
    if (entries.empty())
        return;
    static int serial = 0;
    // The serial keeps several windows of one process apart: pid 412 gets 412-1.window, then
    // 412-2.window.
    m_path = entries + "/" + std::to_string(m_entry.pid) + "-" + std::to_string(++serial) + kEntrySuffix;
    Write();
}

PublishedWindow::~PublishedWindow() {
    if (!m_path.empty())
        std::remove(m_path.c_str());
}

void PublishedWindow::Move(const ScreenRect& rect) {
    if (rect == m_entry.rect)
        return;
    m_entry.rect = rect;
    Write();
}

void PublishedWindow::Write() const {
    if (m_path.empty())
        return;
    // Readers see the old entry or the new one, never half of one.
    const std::string temporary = m_path + ".new";
    {
        std::ofstream file(temporary, std::ios::trunc);
        const ScreenRect& r = m_entry.rect;
        file << m_entry.pid << ' ' << r.left << ' ' << r.top << ' ' << r.right << ' ' << r.bottom << '\n'
             << m_entry.socketPath << '\n'
             << m_entry.name << '\n';
        if (!file)
            return;
    }
    // Replaces the entry in one step, as both names lie in the same folder.
    std::rename(temporary.c_str(), m_path.c_str());
}

std::optional<PublishedWindowEntry> FindPublishedWindow(const std::string& name, const std::string& folder) {
    const std::string entries = EntryFolder(folder);
    DIR* dir = entries.empty() ? nullptr : ::opendir(entries.c_str());
    if (!dir)
        return std::nullopt;
    std::optional<PublishedWindowEntry> found;
    while (const dirent* item = ::readdir(dir)) {
        const std::string file = item->d_name;
        const std::string suffix = kEntrySuffix;
        // Passes over "." and ".." and half-written files: 412-1.window.new does not end in the
        // suffix.
        if (file.size() <= suffix.size() ||
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::optional<PublishedWindowEntry> entry = ReadEntry(entries + "/" + file);
        // A crashed owner leaves its file behind, so the pid is tested too. Directory order is
        // unspecified, so among equal names any live one may win.
        if (entry && IsAlive(entry->pid) && ::strcasecmp(entry->name.c_str(), name.c_str()) == 0) {
            found = std::move(entry);
            break;
        }
    }
    ::closedir(dir);
    return found;
}

bool PostToPublishedWindow(const PublishedWindowEntry& window, std::uint32_t message, std::uint64_t wParam,
                           std::int64_t lParam) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path of exactly the array's size is refused too, which leaves a zero byte from the cleared
    // address to end it.
    if (window.socketPath.empty() || window.socketPath.size() >= sizeof(address.sun_path))
        return false;
    window.socketPath.copy(address.sun_path, window.socketPath.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const std::string line =
        std::to_string(message) + " " + std::to_string(wParam) + " " + std::to_string(lParam) + "\n";
    // MSG_NOSIGNAL turns a closed peer into a failed send instead of a SIGPIPE. True means the
    // whole line was queued, not that the window acted on it.
    const bool sent = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                      ::send(fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
    ::close(fd);
    return sent;
}
