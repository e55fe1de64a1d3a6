#pragma once
// The diagnostic log: up to 100 numbered channels, each with its own file and
// highest level, configured by HS_LOG.ini (section LOG_INFO). Without that
// file, or without its DEF_LOG_NAME, nothing is logged. Every line is opened,
// appended and closed under one lock, so the log survives a crash up to its
// last line and lines from several threads never interleave.
#include <string>

class HLogPrint {
public:
    static constexpr int kChannelCount = 100;

    // Reads HS_LOG.ini (found by the settings-file rule) and sets up the
    // channels; true when DEF_LOG_NAME was found. A second call starts afresh.
    static bool InitLog();
    // Appends one line when the channel is on and the level within its limit.
    static void WriteLog(int channel, int level, const char* file, int line, const char* function,
                         const std::string& text);
    static void WriteLogFormat(int channel, int level, const char* file, int line, const char* function,
                               const char* format, ...) __attribute__((format(printf, 6, 7)));

    // True when a line of the level would be written on the channel; lets the
    // macros skip building the line for a channel that is off.
    static bool IsLevelOn(int channel, int level);
    // A compiler source path as the log shows it: relative to the source
    // root, without its extension, with backslashes (".\serial\Serialport").
    static std::string SourceName(const char* path);
    // "Class::Function" out of a compiler's full function signature.
    static std::string FunctionName(const char* signature);

    // Turns every channel off again, as before InitLog (for tests).
    static void ResetLog();
};

// The local time as every log line starts with it: "2024/05/01 13:02:03.045".
std::string LocalTimeStamp();

constexpr int kLogError = 1;
constexpr int kLogWarning = 2;
constexpr int kLogDebug1 = 3;
constexpr int kLogDebug2 = 4;
constexpr int kLogDebug3 = 5;
constexpr int kLogDebug4 = 6;

// Channel 0 with the caller's source file, line and class-qualified name.
#define HS_LOG(level, text)                                                                                  \
    do {                                                                                                     \
        if (HLogPrint::IsLevelOn(0, (level)))                                                                \
            HLogPrint::WriteLog(0, (level), HLogPrint::SourceName(__FILE__).c_str(), __LINE__,               \
                                HLogPrint::FunctionName(__PRETTY_FUNCTION__).c_str(), (text));               \
    } while (0)

#define HS_LOGF(level, ...)                                                                                  \
    do {                                                                                                     \
        if (HLogPrint::IsLevelOn(0, (level)))                                                                \
            HLogPrint::WriteLogFormat(0, (level), HLogPrint::SourceName(__FILE__).c_str(), __LINE__,         \
                                      HLogPrint::FunctionName(__PRETTY_FUNCTION__).c_str(), __VA_ARGS__);    \
    } while (0)

// Entry and exit lines of the serial and transfer operations.
#define HS_LOG_IN() HS_LOG(kLogDebug1, "[IN]")
#define HS_LOG_OUT() HS_LOG(kLogDebug1, "[OUT]")
