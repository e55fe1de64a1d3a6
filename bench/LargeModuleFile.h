#pragma once
// A fixed-data module as large as a memory benchmark asks for: its INI part,
// the "[Fixed Data]" line and its blocks as given, then comment lines, which
// every reader of the blocks skips, up to the size. It is written line by
// line, so the benchmark itself never holds the file.
#include <cstddef>
#include <fstream>
#include <string>

inline bool WriteLargeModuleFile(const std::string& path, const std::string& iniPart,
                                 const std::string& blocks, std::size_t bytes) {
    std::ofstream out(path, std::ios::binary);
    const std::string head = iniPart + "[Fixed Data]\r\n" + blocks;
    out << head;
    const std::string comment = "//" + std::string(96, '-') + "\r\n";
    for (std::size_t written = head.size(); written + comment.size() <= bytes; written += comment.size())
        out << comment;
    return static_cast<bool>(out);
}
