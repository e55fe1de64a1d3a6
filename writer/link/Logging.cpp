/*
 * Finishes each message as a complete line before taking the lock, then appends it to the file;
 * code that may run without a logger calls the free function, which does nothing while the global
 * pointer is null.
 */
#include "writer/link/Logging.h"

#include "share/program/HLogPrint.h"

#include <cstdio>

namespace zu7 {

Logging* g_WriterLog = nullptr;

Logging::Logging(std::string folder, std::string fileName, int level)
    : m_level(level), m_folder(std::move(folder)), m_fileName(std::move(fileName)) {
    // Path() adds its own '/', so "logs//" is cut to "logs" here.
    while (!m_folder.empty() && (m_folder.back() == '/' || m_folder.back() == '\\'))
        m_folder.pop_back();
}

std::string Logging::Path() const {
    return m_folder + "/" + m_fileName;
}

void Logging::Write(const std::string& text) {
    if (m_level == 0)
        return;
    std::string line = LocalTimeStamp() + " :" + text;
    // The line holds at least " :", so back() is valid even for an empty text.
    if (line.back() != '\n')
        line += '\n';
    std::lock_guard<std::mutex> guard(m_lock);
    if (std::FILE* out = std::fopen(Path().c_str(), "a+")) {
        std::fputs(line.c_str(), out);
        std::fclose(out);
    }
}

void WriteWriterLog(const std::string& text) {
    if (g_WriterLog != nullptr)
        g_WriterLog->Write(text);
}

} // namespace zu7
