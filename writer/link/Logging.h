#pragma once
// The writer's debug log, DebugLog.txt: one line per message, the local time
// stamp, " :" and the text. Nothing is written at level 0 (the LOGLEVEL of
// ZU7.ini). The file is opened and closed for every line so that everything
// up to a crash is on disk; both the user-interface and the write thread log,
// so lines are appended under one lock.
#include <mutex>
#include <string>

namespace zu7 {

class Logging {
public:
    Logging(std::string folder, std::string fileName, int level);
    virtual ~Logging() = default;

    // Appends the text with one line break (none more when it ends in one);
    // a file that cannot be opened loses the line without a word.
    void Write(const std::string& text);

    int Level() const { return m_level; }
    std::string Path() const;

private:
    int m_level;
    std::string m_folder; // without a trailing separator
    std::string m_fileName;
    std::mutex m_lock;
};

inline constexpr const char* kWriterLogFile = "DebugLog.txt";

// The run's logger; null when there is none.
extern Logging* g_WriterLog;

// Writes through g_WriterLog when there is one.
void WriteWriterLog(const std::string& text);

} // namespace zu7
