#pragma once
// Fixed-data module texts for the benchmarks: a block as the plain form
// writes it, the INI part of a module of two entries on one data type, and
// a module as large as a memory benchmark asks for.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

// The block of data type id under its key, its bytes counting up from 0,
// sixteen to a line, then an empty line.
inline std::string CountingBlockText(const std::string& key, std::uint16_t id, std::uint32_t size) {
    char line[16];
    std::snprintf(line, sizeof line, ":%04X\r\n", static_cast<unsigned>(id));
    std::string text = key + line;
    for (std::uint32_t i = 0; i < size; ++i) {
        std::snprintf(line, sizeof line, i % 16 == 0 ? "0x%02X" : ",0x%02X", static_cast<unsigned>(i & 0xFF));
        text += line;
        if (i % 16 == 15)
            text += "\r\n";
    }
    return text + "\r\n";
}

// The INI part of a module for the radios whose name matches product: two
// entries of four bytes on data type id, the second conditional on a check
// that matches whatever the radio holds.
inline std::string TwoEntryModuleIni(const std::string& product, std::uint16_t id) {
    char entries[160];
    std::snprintf(entries, sizeof entries,
                  "[ENTRY1]\r\nDTID=%X\r\nOFFSET=10\r\nSIZE=4\r\n"
                  "[ENTRY2]\r\nDTID=%X\r\nOFFSET=20\r\nSIZE=4\r\n"
                  "CHECK_OFFSET=0\r\nCHECK_SIZE=1\r\nCHECK_DATA=*\r\n",
                  static_cast<unsigned>(id), static_cast<unsigned>(id));
    return "[OVERWRITE]\r\nENTRY_NUM=2\r\nPRD_NAME=" + product + "\r\n" + entries;
}

// The INI part, the "[Fixed Data]" line and the blocks as given, then
// comment lines, which every reader of the blocks skips, up to the size. It
// is written line by line, so the benchmark itself never holds the file.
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
