/*
 * Turns log calls into stamped lines appended to the file set for their channel. InitLog fills a
 * process-wide table of levels and paths from the settings file; until then the channels are off.
 * The macros ask IsLevelOn first, then build the short source and function names and go on to
 * WriteLog, directly or by way of WriteLogFormat. Levels are atomic so that this test needs no
 * lock, while paths and file writing share one non-recursive mutex, so code that holds it must not
 * log.
 */
#include "share/program/HLogPrint.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/PrivateProfile.h"
#include "platform/sys/files/ProgramFolder.h"
#include "platform/sys/files/WinPath.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string_view>

namespace {

constexpr const char* kSettingsFile = "HS_LOG.ini";
constexpr const char* kSection = "LOG_INFO";
constexpr std::size_t kNameBufferSize = 512;

struct LogState {
    std::mutex lock; // serialises every open-write-close and the file table
    std::array<std::atomic<int>, HLogPrint::kChannelCount> levels{};
    std::array<std::string, HLogPrint::kChannelCount> files;
};

LogState& State() {
    static LogState state;
    return state;
}

// IsLevelOn uses the null result as its range test, so a new level needs both its tag here and a
// higher upper bound.
const char* LevelTag(int level) {
    static constexpr const char* kTags[] = {"[ER]", "[WR]", "[D1]", "[D2]", "[D3]", "[D4]"};
    return (level >= 1 && level <= 6) ? kTags[level - 1] : nullptr;
}

// The folder that holds this very file tells where the source tree begins.
std::string_view SourceRoot() {
    static constexpr std::string_view self = __FILE__;
    // With __FILE__ as "/src/app/share/program/HLogPrint.cpp" the root is "/src/app/". This
    // literal has to follow the file if it is moved, or SourceName stops shortening paths.
    static constexpr std::string_view tail = "share/program/HLogPrint.cpp";
    if (self.size() >= tail.size() && self.substr(self.size() - tail.size()) == tail)
        return self.substr(0, self.size() - tail.size());
    return {};
}

} // namespace

std::string LocalTimeStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The count runs from the epoch, so the remainder by 1000 leaves the part within the second:
    // 7045 gives 45, printed as 045.
    const int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return FormatString("%04d/%02d/%02d %02d:%02d:%02d.%03d", local.tm_year + 1900, local.tm_mon + 1,
                        local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, ms);
}

bool HLogPrint::InitLog() {
    // Cleared first, so a settings file without a default name leaves the channels off even after
    // an earlier successful call.
    ResetLog();
    const std::string iniPath = SettingsFilePath(kSettingsFile);
    const std::string defaultName =
        GetPrivateProfileString(kSection, "DEF_LOG_NAME", "", iniPath, kNameBufferSize);
    if (defaultName.empty())
        return false;

    const std::string folder = PathFolder(iniPath);
    LogState& state = State();
    {
        std::lock_guard<std::mutex> guard(state.lock);
        // Channel 7 takes LOG_NAME7 and LOG_LEVEL7. Without a name it shares the default file, and
        // without a level it gets 0, which keeps it off.
        for (int n = 0; n < kChannelCount; ++n) {
            const std::string name = GetPrivateProfileString(kSection, FormatString("%s%d", "LOG_NAME", n),
                                                             defaultName, iniPath, kNameBufferSize);
            state.files[n] = name.empty() ? std::string() : folder + ToNativePath(name);
            state.levels[n] =
                GetPrivateProfileInt(kSection, FormatString("%s%d", "LOG_LEVEL", n), 0, iniPath);
        }
    }
    // Logged after the block has released the lock, because WriteLog takes the same mutex and
    // would deadlock inside it.
    HS_LOGF(kLogDebug1, "**************The log output begins.[Ver.%s][Inner Ver.%s] *****************", "",
            "");
    return true;
}

bool HLogPrint::IsLevelOn(int channel, int level) {
    if (channel < 0 || channel >= kChannelCount || !LevelTag(level))
        return false;
    const int limit = State().levels[channel].load(std::memory_order_relaxed);
    return limit > 0 && level <= limit;
}

void HLogPrint::WriteLog(int channel, int level, const char* file, int line, const char* function,
                         const std::string& text) {
    if (!IsLevelOn(channel, level))
        return;
    // Formatted before the lock is taken, so other threads wait only for the file work. IsLevelOn
    // has passed, so LevelTag cannot be null here.
    const std::string entry =
        FormatString("%s %s %s (File:[%s] Line:[%d]) %s\n", LocalTimeStamp().c_str(), LevelTag(level),
                     text.c_str(), file ? file : "", line, function ? function : "");
    LogState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    const std::string& path = state.files[channel];
    if (path.empty())
        return;
    // Opened per line so that everything up to a crash is on disk; a file
    // that cannot be opened loses the line without a word.
    if (std::FILE* out = std::fopen(path.c_str(), "a")) {
        std::fputs(entry.c_str(), out);
        std::fclose(out);
    }
}

void HLogPrint::WriteLogFormat(int channel, int level, const char* file, int line, const char* function,
                               const char* format, ...) {
    if (!IsLevelOn(channel, level))
        return;
    va_list args;
    va_start(args, format);
    va_list probe;
    // Measuring the length uses up an argument list, so the first pass runs on a copy and the
    // second on the original.
    va_copy(probe, args);
    const int length = std::vsnprintf(nullptr, 0, format, probe);
    va_end(probe);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    // The length excludes the terminator: "%d ms" with 250 measures 6, and the second pass gets 7,
    // its zero landing on the string's own terminator. A failed measurement logs an empty text.
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    WriteLog(channel, level, file, line, function, text);
}

std::string HLogPrint::SourceName(const char* path) {
    std::string_view rest = path ? path : "";
    const std::string_view root = SourceRoot();
    if (!root.empty() && rest.substr(0, root.size()) == root)
        rest.remove_prefix(root.size());
    while (rest.substr(0, 2) == "./")
        rest.remove_prefix(2);
    std::string name = ".\\" + ReplaceExtension(std::string(rest), "");
    for (char& c : name)
        if (c == '/')
            c = '\\';
    return name;
}

std::string HLogPrint::FunctionName(const char* signature) {
    // "bool CSerialport::InitializePort(int)" -> "CSerialport::InitializePort":
    // the name ends at the first parenthesis outside template brackets and
    // starts after the last blank before it that is outside them too.
    // A class of a file's own (unnamed) namespace logs under its plain name;
    // compilers spell that namespace "{anonymous}" or "(anonymous namespace)".
    std::string text = signature ? signature : "";
    // Done before the scan, since "(anonymous namespace)" has a parenthesis and a blank of its own
    // that would end the name too early.
    for (const std::string_view unnamed :
         {std::string_view("{anonymous}::"), std::string_view("(anonymous namespace)::")})
        for (std::size_t at; (at = text.find(unnamed)) != std::string::npos;)
            text.erase(at, unnamed.size());
    int depth = 0;
    std::size_t start = 0;
    std::size_t end = text.size();
    // In "std::map<int, int> Foo::Bar(int)" the blank after the comma lies at depth 1 and is
    // passed over; the one at index 18 sets start to 19, and the parenthesis ends the name as
    // "Foo::Bar".
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<')
            ++depth;
        else if (c == '>' && depth > 0)
            --depth;
        else if (depth == 0 && c == ' ')
            start = i + 1;
        else if (depth == 0 && c == '(') {
            end = i;
            break;
        }
    }
    return text.substr(start, end - start);
}

void HLogPrint::ResetLog() {
    LogState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    for (int n = 0; n < kChannelCount; ++n) {
        state.levels[n] = 0;
        state.files[n].clear();
    }
}
