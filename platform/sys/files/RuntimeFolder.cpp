#include "platform/sys/files/RuntimeFolder.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

std::vector<std::string> RuntimeFolderChoices(const std::string& requested) {
    if (!requested.empty())
        return {requested};
    std::vector<std::string> choices;
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg)
        choices.emplace_back(xdg);
    choices.push_back("/tmp/hs730-" + std::to_string(::getuid()));
    return choices;
}

bool IsPrivateFolder(const std::string& folder, bool create) {
    if (create)
        ::mkdir(folder.c_str(), 0700);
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
