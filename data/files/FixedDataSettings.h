#pragma once
// The INI part of a fixed-data file as the converters copy it: section
// "OVERWRITE" and the "ENTRY%d" sections it counts, each key already in the
// form it is written in, in the order the files list them. Numbers are
// rewritten ("%X", versions "%08X", ENTRY_NUM decimal); texts stay as read.
#include "platform/sys/files/IniDocument.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct FixedDataSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;
};

class FixedDataSettings {
public:
    static FixedDataSettings Read(const IniDocument& ini);

    const std::vector<FixedDataSection>& Sections() const { return m_sections; }
    // The entries' DTIDs, each once, in the order they first appear.
    const std::vector<std::uint32_t>& BlockIds() const { return m_blockIds; }

    // The plain form's text: each section line, its keys and an empty line.
    std::string PlainText() const;
    // Key by key into an INI document, which decides the layout.
    void WriteTo(IniDocument& ini) const;

private:
    std::vector<FixedDataSection> m_sections;
    std::vector<std::uint32_t> m_blockIds;
};
