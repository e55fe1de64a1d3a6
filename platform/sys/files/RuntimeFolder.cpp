#include "platform/sys/files/RuntimeFolder.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsPrivateFolder(const std::string& folder) {
    ::mkdir(folder.c_str(), 0700);
    struct stat st {};
    return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

} // namespace

std::string PrivateRuntimeFolder(const std::string& requested) {
    if (!requested.empty())
        return IsPrivateFolder(requested) ? requested : std::string();
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg && IsPrivateFolder(xdg))
        return xdg;
    const std::string own = "/tmp/hs730-" + std::to_string(::getuid());
    return IsPrivateFolder(own) ? own : std::string();
}
