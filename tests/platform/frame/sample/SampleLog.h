#pragma once
// What the sample application did, line by line: kept in memory for the
// tests that drive it in their own process, and appended to the file named
// by HS_FRAME_SAMPLE_LOG for the tests that start it as a program.
#include <string>
#include <vector>

class SampleLog {
public:
    static void Write(const std::string& line);
    static const std::vector<std::string>& Lines();
    static void Clear();
};
