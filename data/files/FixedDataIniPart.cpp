/*
 * Collects the values of known keys line by line and answers lookups from them. A section line
 * selects the current section and reserves one slot for each of its keys; a key line then fills
 * its slot with a position and length in one shared text. Lookups turn section and key into the
 * same slot number, so storing and finding must use the same key tables. All lines have to be fed
 * before a lookup can be relied on.
 */
#include "data/files/FixedDataIniPart.h"

#include "platform/sys/core/TextUtil.h"

#include <array>
#include <span>

namespace {

constexpr int kNoSection = -1;
constexpr int kOverwrite = 0;

// A key's place here is its slot within the section, and the table's length is the number of slots
// reserved.
constexpr std::array<std::string_view, 11> kOverwriteKeys{
    "ENTRY_NUM",   "ARM_VER_MIN", "ARM_VER_MAX", "DSP_VER_MIN", "DSP_VER_MAX", "PRD_VER_MIN",
    "PRD_VER_MAX", "PRD_NAME",    "EXECUTE",     "TIME_BEGIN",  "TIME_END",
};
constexpr std::array<std::string_view, 9> kEntryKeys{
    "DTID",       "OFFSET",     "SIZE",      "CHECK_DTID",  "CHECK_OFFSET",
    "CHECK_SIZE", "CHECK_DATA", "COPY_DTID", "COPY_OFFSET",
};

std::span<const std::string_view> KeysOf(int section) {
    return section == kOverwrite ? std::span<const std::string_view>(kOverwriteKeys)
                                 : std::span<const std::string_view>(kEntryKeys);
}

// "OVERWRITE" is 0, "ENTRY<n>" n for 1 to 65535 in decimal without a leading
// zero; any other name kNoSection.
int SectionNumber(std::string_view name) {
    constexpr std::string_view kEntry = "entry";
    if (EqualsNoCase(name, "overwrite"))
        return kOverwrite;
    if (name.size() <= kEntry.size() || !EqualsNoCase(name.substr(0, kEntry.size()), kEntry))
        return kNoSection;
    // The length test above guarantees at least one character here. At most five digits keep the
    // sum within 99999, so it cannot overflow before the final range test; "ENTRY0" and "ENTRY007"
    // fail on the leading zero.
    const std::string_view digits = name.substr(kEntry.size());
    if (digits.size() > 5 || digits.front() == '0')
        return kNoSection;
    int number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return kNoSection;
        number = number * 10 + (c - '0');
    }
    return number <= FixedDataIniPart::kMostEntries ? number : kNoSection;
}

// The value as the INI functions give it: one pair of enclosing quotes off.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

std::optional<std::size_t> FixedDataIniPart::KeyIndex(int section, std::string_view key) {
    const std::span<const std::string_view> keys = KeysOf(section);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (EqualsNoCase(keys[i], key))
            return i;
    return std::nullopt;
}

void FixedDataIniPart::Line(std::string_view line) {
    const std::string_view text = TrimBlanksView(line);
    if (text.size() >= 2 && text.front() == '[') {
        // Text after the first closing bracket is ignored. Without a closing bracket the line goes
        // on to be tried as a key line.
        if (const std::size_t close = text.find(']'); close != std::string_view::npos) {
            Section(TrimBlanksView(text.substr(1, close - 1)));
            return;
        }
    }
    const std::size_t equals = text.find('=');
    if (m_section == kNoSection || text.empty() || text.front() == ';' || equals == std::string_view::npos)
        return;
    const std::optional<std::size_t> index = KeyIndex(m_section, TrimBlanksView(text.substr(0, equals)));
    if (!index)
        return;
    // With OVERWRITE first, its 11 slots are 0 to 10 and ENTRY1 starts at 11, so OFFSET, index 1,
    // lands in slot 12.
    Value& value = m_values[static_cast<std::size_t>(m_first[static_cast<std::size_t>(m_section)]) + *index];
    // The first copy wins, even an empty one: "SIZE=" stores length 0, which differs from
    // kNotGiven.
    if (value.size != kNotGiven)
        return;
    const std::string_view given = TrimBlanksView(text.substr(equals + 1));
    // The position must be taken before the text is appended. Offsets are stored rather than
    // views, since growing m_text may move its characters.
    value = {static_cast<std::uint32_t>(m_text.size()), static_cast<std::uint32_t>(given.size())};
    m_text += given;
}

void FixedDataIniPart::Section(std::string_view name) {
    m_section = SectionNumber(name);
    if (m_section == kNoSection)
        return;
    const auto number = static_cast<std::size_t>(m_section);
    // Section numbers may come in any order: ENTRY5 as the first section makes the size 6 and
    // leaves 0 to 4 at -1.
    if (m_first.size() <= number)
        m_first.resize(number + 1, -1);
    if (m_first[number] >= 0) {
        m_section = kNoSection; // a later copy: the INI functions read the first only
        return;
    }
    m_first[number] = static_cast<std::int32_t>(m_values.size());
    m_values.resize(m_values.size() + KeysOf(m_section).size());
}

std::optional<std::string> FixedDataIniPart::Get(std::string_view section, std::string_view key) const {
    const int number = SectionNumber(section);
    if (number == kNoSection || static_cast<std::size_t>(number) >= m_first.size() ||
        m_first[static_cast<std::size_t>(number)] < 0)
        return std::nullopt;
    const std::optional<std::size_t> index = KeyIndex(number, key);
    if (!index)
        return std::nullopt;
    const Value& value =
        m_values[static_cast<std::size_t>(m_first[static_cast<std::size_t>(number)]) + *index];
    if (value.size == kNotGiven)
        return std::nullopt;
    // Quotes come off only here; the stored text still has them.
    return std::string(Unquoted(std::string_view(m_text).substr(value.at, value.size)));
}
