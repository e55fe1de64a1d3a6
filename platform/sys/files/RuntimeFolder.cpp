#include "platform/sys/files/RuntimeFolder.h"

#include <algorithm>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

constexpr const char* kOverride = "HS730_RUNTIME_DIR";

// The user's home as the user database has it, not as $HOME says: a copy
// started through su or sudo may carry another user's.
std::string HomeFolder() {
    std::string buffer(16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir || found->pw_dir[0] != '/')
        return {};
    return found->pw_dir;
}

// A home folder may be shared by several machines; locks and sockets are
// this machine's own.
std::string HostName() {
    utsname names{};
    return ::uname(&names) == 0 && names.nodename[0] ? names.nodename : "localhost";
}

// Folders separated by ':', as in a search path; empty ones are none.
std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> folders;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (end > start)
            folders.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

// Makes the folders the path runs through, as far as they are missing.
void MakeFolders(const std::string& folder) {
    for (std::size_t end = folder.find('/', 1); end != std::string::npos; end = folder.find('/', end + 1))
        ::mkdir(folder.substr(0, end).c_str(), 0700);
    ::mkdir(folder.c_str(), 0700);
}

} // namespace

std::vector<std::string> RuntimeFolderChoices(const std::string& requested) {
    if (!requested.empty())
        return {requested};
    if (const char* chosen = std::getenv(kOverride); chosen && *chosen)
        return SplitList(chosen);
    std::vector<std::string> choices{"/tmp/hs730-" + std::to_string(::getuid())};
    // Where the folder in /tmp is not the user's (another user made it
    // first), a folder under the home one still serves.
    if (const std::string home = HomeFolder(); !home.empty())
        choices.push_back((home == "/" ? "" : home) + "/.cache/hs730/" + HostName());
    return choices;
}

bool IsPrivateFolder(const std::string& folder, bool create) {
    if (create)
        MakeFolders(folder);
    struct stat st {};
    return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

// A private folder that cannot take a new file (mode 0500, a read-only file
// system) is passed over, as one open to others is.
bool IsWritablePrivateFolder(const std::string& folder) {
    return IsPrivateFolder(folder, true) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string PrivateRuntimeFolder(const std::string& requested) {
    for (const std::string& folder : RuntimeFolderChoices(requested))
        if (IsWritablePrivateFolder(folder))
            return folder;
    return {};
}
