#pragma once
// The INI part of a fixed-data file as the converters copy it: section
// "OVERWRITE" and the "ENTRY%d" sections it counts, each key already in the
// form it is written in, in the order the files list them. Numbers are
// rewritten ("%X", versions "%08X", ENTRY_NUM decimal); texts stay as read.
#include "platform/sys/files/IniDocument.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct FixedDataSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;
};

class FixedDataSettings {
public:
    // ENTRY_NUM above 65534 counts as 65535, as the modules read it.
    static constexpr int kMostEntries = 65535;

    static FixedDataSettings Read(const IniDocument& ini);

    // Whether Read looks at a section or key of that name (lower case): the
    // sections "overwrite" and "entry1" up to "entry65535", and their keys.
    static bool ReadsSection(std::string_view name);
    static bool ReadsKey(std::string_view name);

    const std::vector<FixedDataSection>& Sections() const { return m_sections; }
    // The entries' DTIDs, each once, in the order they first appear.
    const std::vector<std::uint32_t>& BlockIds() const { return m_blockIds; }

    // The plain form's text: each section line, its keys and an empty line.
    std::string PlainText() const;
    // The scrambled form's INI part: each section line and its keys, the
    // layout the INI functions give them written key by key into a new file.
    // Made in one go: key by key, each write would lay out the whole text
    // again, and 65,535 entries would take minutes.
    std::string IniText() const;

private:
    std::string SectionsText(const char* afterSection) const;

    std::vector<FixedDataSection> m_sections;
    std::vector<std::uint32_t> m_blockIds;
};
