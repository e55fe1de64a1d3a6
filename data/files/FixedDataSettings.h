#pragma once
// The INI part of a fixed-data file as the converters copy it: section
// "OVERWRITE" and the "ENTRY%d" sections it counts, each key already in the
// form it is written in, in the order the files list them. Numbers are
// rewritten ("%X", versions "%08X", ENTRY_NUM decimal); texts stay as read.
// Held as the text of its lines, which the files' forms lay out.
#include "data/files/FixedDataIniPart.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class FixedDataSettings {
public:
    // ENTRY_NUM entries at most FixedDataIniPart::kMostEntries.
    static FixedDataSettings Read(const FixedDataIniPart& ini);

    // The entries' DTIDs, each once, in the order they first appear.
    const std::vector<std::uint32_t>& BlockIds() const { return m_blockIds; }

    // The plain form's text: each section line, its keys and an empty line;
    // then tail. Made in one piece of its own size: a file's text, which
    // may be as large as the file.
    std::string PlainText(std::string_view tail = {}) const;
    // The scrambled form's INI part: each section line and its keys, the
    // layout the INI functions give them written key by key into a new file;
    // then tail. Made in one go: key by key, each write would lay out the
    // whole text again, and 65,535 entries would take minutes.
    std::string IniText(std::string_view tail = {}) const;

private:
    std::string m_lines;                    // each section line and its keys, CR LF after each
    std::vector<std::size_t> m_sectionEnds; // where each section's lines end in m_lines
    std::vector<std::uint32_t> m_blockIds;
};
