#pragma once
// The INI part of a fixed-data file, taken line by line as the file is read,
// holding only what FixedDataSettings reads: the first "[OVERWRITE]" and
// "[ENTRY<n>]" sections, and in each the first line of each of their keys.
// Blank lines, comments, other sections and later copies go at once, so what
// is held is bounded by the keys the format has, not by the lines of the
// file. Names are found by the INI functions' rules (trimmed, compared
// without regard to case, a later copy of a section or key not read), so
// the document answers every key Read asks for as the whole part would.
#include "platform/sys/files/IniDocument.h"

#include <string>
#include <string_view>
#include <unordered_set>

class FixedDataIniPart {
public:
    void Line(std::string_view line);
    IniDocument Document() const;

private:
    void Section(std::string_view name);

    std::string m_kept;                         // the lines kept, LF after each
    std::unordered_set<std::string> m_sections; // the sections kept so far
    std::unordered_set<std::string> m_keys;     // the keys kept in the section at hand
    bool m_reading = false;                     // in the first copy of a section Read takes
};
