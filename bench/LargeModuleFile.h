#pragma once
// Fixed-data module texts for the benchmarks: a block as the plain form
// writes it, the INI part of a module of two entries on one data type and
// that of a module of many conditional entries, and a module as large as a
// memory benchmark asks for.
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

// The tag types a quarter of ConditionalModuleIni's entries write, in turn.
inline constexpr std::uint16_t kFixedTagsId = 108;
inline constexpr std::uint16_t kCustomTagsId = 110;

// The INI part of a module for the radios whose name matches product:
// entries conditional entries of one byte each, the nth on data type id at
// offset n mod 256, whose pattern "*" matches whatever the radio holds, so
// that each writes its byte from the module.
// With tagQuarter every fourth entry writes tag type 108 or 110 (in turn)
// instead.
inline std::string ConditionalModuleIni(const std::string& product, int entries, std::uint16_t id,
                                        bool tagQuarter) {
    std::string text =
        "[OVERWRITE]\r\nENTRY_NUM=" + std::to_string(entries) + "\r\nPRD_NAME=" + product + "\r\n";
    char entry[160];
    for (int n = 1; n <= entries; ++n) {
        std::uint16_t dataId = id;
        if (tagQuarter && n % 4 == 0)
            dataId = n % 8 == 0 ? kCustomTagsId : kFixedTagsId;
        std::snprintf(entry, sizeof entry,
                      "[ENTRY%d]\r\nDTID=%X\r\nOFFSET=%X\r\nSIZE=1\r\n"
                      "CHECK_OFFSET=0\r\nCHECK_SIZE=1\r\nCHECK_DATA=*\r\n",
                      n, static_cast<unsigned>(dataId), static_cast<unsigned>(n % 256));
        text += entry;
    }
    return text;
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
