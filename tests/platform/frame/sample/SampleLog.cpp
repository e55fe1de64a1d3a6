/*
 * Each line goes into one list shared by the whole process and, while the environment names a
 * file, is appended there too.
 */
#include "SampleLog.h"

#include <cstdlib>
#include <fstream>

namespace {

// Built on first use, so it is ready however early a line is written.
std::vector<std::string>& Store() {
    static std::vector<std::string> lines;
    return lines;
}

} // namespace

void SampleLog::Write(const std::string& line) {
    Store().push_back(line);
    if (const char* path = std::getenv("HS_FRAME_SAMPLE_LOG")) {
        std::ofstream file(path, std::ios::app);
        file << line << '\n';
    }
}

const std::vector<std::string>& SampleLog::Lines() {
    return Store();
}

void SampleLog::Clear() {
    Store().clear();
}
