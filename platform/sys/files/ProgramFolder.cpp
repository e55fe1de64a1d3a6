#include "platform/sys/files/ProgramFolder.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <sys/auxv.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
std::mutex g_overrideLock;
std::string g_override;

std::string UserConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    fs::path base;
    if (xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".config";
    else
        base = fs::temp_directory_path();
    fs::path folder = base / "hs730";
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder.string() + "/";
}

// The name the program was started by, as the system was handed it, led to
// the file it names: without /proc the only trace of where the program
// lies. A relative name counts from the current folder, which the programs
// keep as they were started. Empty when it leads nowhere (the program was
// moved or removed since, or was started from a descriptor).
std::string StartedProgramPath() {
    const auto* name = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
    if (name == nullptr || *name == '\0')
        return {};
    std::error_code ec;
    fs::path program = fs::canonical(name, ec);
    return ec || !fs::is_regular_file(program, ec) ? std::string() : program.string();
}
} // namespace

void SetModulePathOverride(const std::string& path) {
    std::lock_guard<std::mutex> lock(g_overrideLock);
    g_override = path;
}

std::string GetModulePath() {
    {
        std::lock_guard<std::mutex> lock(g_overrideLock);
        if (!g_override.empty())
            return g_override;
    }
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? StartedProgramPath() : exe.string();
}

std::string GetProgramFolder() {
    std::string path = GetModulePath();
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {};
    return path.substr(0, slash + 1);
}

std::string GetModuleBaseName() {
    fs::path path(GetModulePath());
    return path.stem().string();
}

std::string SettingsFilePath(const std::string& fileName) {
    std::string folder = GetProgramFolder();
    if (!folder.empty() && ::access(folder.c_str(), W_OK) == 0)
        return folder + fileName;
    return UserConfigFolder() + fileName;
}
