#include "share/program/SystemHelpers.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/sys/devices/Clock.h"
#include "platform/sys/files/PrivateProfile.h"
#include "platform/sys/files/ProgramFolder.h"
#include "platform/sys/files/WinPath.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The millisecond tick counts 2^32 values before it wraps.
constexpr std::uint64_t kTickRange = std::uint64_t{1} << 32;

} // namespace

void DelayMs(std::uint32_t ms) {
    if (ms == 0)
        return;
    // The pause sleeps to a deadline on the fine counter: a tick read just
    // before it turns would cut it short by almost a millisecond. The tick
    // still ends it where it wraps.
    Clock& clock = CurrentClock();
    const std::uint64_t untilWrapMs = kTickRange - clock.TickMs();
    const std::int64_t start = clock.Counter();
    const auto lengthMs = static_cast<std::int64_t>(std::min<std::uint64_t>(ms, untilWrapMs));
    clock.SleepUntil(start + lengthMs * clock.CounterFrequency() / 1000);
}

std::string GetModuleDirectory() {
    return GetProgramFolder();
}

std::string GetModuleFolder() {
    std::string folder = GetModuleDirectory();
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder += '/';
    return folder;
}

bool FileExistsWithSize(const std::string& path, std::uint32_t sizeLow, std::uint32_t sizeHigh) {
    std::error_code ec;
    auto status = fs::status(ToNativePath(path), ec);
    if (ec || !fs::exists(status))
        return false;
    if (sizeLow == kAnyFileSize && sizeHigh == kAnyFileSize)
        return true;
    if (!fs::is_regular_file(status))
        return false;
    std::uintmax_t size = fs::file_size(ToNativePath(path), ec);
    if (ec)
        return false;
    return size == ((static_cast<std::uintmax_t>(sizeHigh) << 32) | sizeLow);
}

std::string GetActualFileName(const std::string& path) {
    std::string name = PathFileName(path);
    std::string native = ToNativePath(path);
    std::error_code ec;
    if (fs::exists(native, ec))
        return name;
    // The platform the files come from finds names in any case; report the
    // stored spelling of the one that matches.
    fs::path folder = fs::path(native).parent_path();
    if (folder.empty())
        folder = ".";
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string stored = entry.path().filename().string();
        if (EqualsNoCase(stored, name))
            return stored;
    }
    return name;
}

std::string ReadIniString(const std::string& section, const std::string& key, const std::string& file) {
    return GetPrivateProfileString(section, key, "", file, 260);
}

long ReadIniInt(const std::string& section, const std::string& key, const std::string& file, int base,
                long defaultValue) {
    std::string text = ReadIniString(section, key, file);
    if (text.empty())
        return defaultValue;
    return std::strtol(text.c_str(), nullptr, base);
}

bool WriteIniFormat(const std::string& file, const std::string& section, const std::string& key,
                    const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return WritePrivateProfileString(section, key, buffer, file);
}
