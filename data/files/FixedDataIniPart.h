#pragma once
// The INI part of a fixed-data file as the INI functions read it from the
// whole file, taken line by line as the file is read: every line counts,
// those after the "[Fixed Data]" line too, as they do for the INI functions.
// Only the format's sections ("[OVERWRITE]" and "[ENTRY1]" up to
// "[ENTRY65535]") and in each only the format's keys are kept, each value
// once in one text: blank lines, comments, other sections, other keys and
// later copies go at once, so what is held is bounded by the keys the
// format has, not by the lines of the file. Names are found by the INI
// functions' rules (trimmed, compared without regard to case, a later copy
// of a section or key not read), and a value is given as they give it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FixedDataIniPart {
public:
    // ENTRY_NUM above 65534 counts as 65535, as the modules read it: no file
    // has more entries.
    static constexpr int kMostEntries = 65535;

    void Line(std::string_view line);

    // The value of the key in the section, trimmed and without one pair of
    // enclosing quotes; nothing when the section or the key is not in the
    // part, or is none of the format's.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;

private:
    static constexpr std::uint32_t kNotGiven = 0xFFFFFFFF;
    struct Value {
        std::uint32_t at = 0;
        std::uint32_t size = kNotGiven;
    };

    // The section's slot of the key, or nothing when the format's section
    // of that number has no such key.
    static std::optional<std::size_t> KeyIndex(int section, std::string_view key);
    void Section(std::string_view name);

    std::string m_text;                // every value kept, one after the other
    std::vector<Value> m_values;       // the slots of each section kept, its keys in the format's order
    std::vector<std::int32_t> m_first; // by section number (0 OVERWRITE, n ENTRY<n>): its first slot, -1 none
    int m_section = -1;                // the section whose keys the lines give (its first copy), else -1
};
