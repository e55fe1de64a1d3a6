/*
 * Turns the collected INI values into finished text lines and a list of block ids. Reading goes
 * through the section tables in order, lets each key's form decide whether and how its line is
 * written, and notes where each section ends. The two layouts are later cut from that one text:
 * one puts an empty line after each section, the other takes it unchanged.
 */
#include "data/files/FixedDataSettings.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/PrivateProfile.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

enum class KeyForm {
    Count,      // decimal, 0 when missing
    Version,    // "%08X", left out when missing or empty
    Number,     // "%X", left out when missing or empty
    EntryId,    // "%X", "FFFFFFFF" when missing or empty
    Text,       // as read, left out when empty
    AlwaysText, // as read, also when empty
};

struct KeySpec {
    const char* name;
    KeyForm form;
};

// Table order is the order of the written lines, and a key not listed is not copied.
constexpr KeySpec kOverwriteKeys[] = {
    {"ENTRY_NUM", KeyForm::Count},     {"ARM_VER_MIN", KeyForm::Version}, {"ARM_VER_MAX", KeyForm::Version},
    {"DSP_VER_MIN", KeyForm::Version}, {"DSP_VER_MAX", KeyForm::Version}, {"PRD_VER_MIN", KeyForm::Version},
    {"PRD_VER_MAX", KeyForm::Version}, {"PRD_NAME", KeyForm::AlwaysText}, {"EXECUTE", KeyForm::AlwaysText},
};

constexpr KeySpec kEntryKeys[] = {
    {"DTID", KeyForm::EntryId},      {"OFFSET", KeyForm::Number},       {"SIZE", KeyForm::Number},
    {"CHECK_DTID", KeyForm::Number}, {"CHECK_OFFSET", KeyForm::Number}, {"CHECK_SIZE", KeyForm::Number},
    {"CHECK_DATA", KeyForm::Text},   {"COPY_DTID", KeyForm::Number},    {"COPY_OFFSET", KeyForm::Text},
};

constexpr const char* kOverwriteSection = "OVERWRITE";
constexpr std::uint32_t kMissingEntryId = 0xFFFFFFFF;

// Conversion stops at the first character that is not a hex digit; text without any gives 0.
std::uint32_t ReadHex(const std::string& text) {
    return static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
}

// Nothing returned means the key's line is left out, while an empty string still gives "KEY=". For
// "1a0", Version gives "000001A0" and Number "1A0".
std::optional<std::string> WrittenValue(KeyForm form, const std::string& value) {
    switch (form) {
    case KeyForm::Count:
        return std::to_string(value.empty() ? 0 : ParseLeadingInt(value));
    case KeyForm::Version:
        return value.empty() ? std::nullopt : std::optional(FormatString("%08X", ReadHex(value)));
    case KeyForm::Number:
        return value.empty() ? std::nullopt : std::optional(FormatString("%X", ReadHex(value)));
    case KeyForm::EntryId:
        return FormatString("%X", value.empty() ? kMissingEntryId : ReadHex(value));
    case KeyForm::Text:
        return value.empty() ? std::nullopt : std::optional(value);
    case KeyForm::AlwaysText:
        return value;
    }
    return std::nullopt;
}

template <std::size_t N>
void AppendSection(std::string& lines, const FixedDataIniPart& ini, const std::string& name,
                   const KeySpec (&specs)[N]) {
    lines += "[" + name + "]\r\n";
    for (const KeySpec& spec : specs) {
        // A missing key and an empty one are treated alike from here on.
        if (auto value = WrittenValue(spec.form, ini.Get(name, spec.name).value_or(""))) {
            lines += spec.name;
            lines += '=';
            lines += *value;
            lines += "\r\n";
        }
    }
}

} // namespace

FixedDataSettings FixedDataSettings::Read(const FixedDataIniPart& ini) {
    FixedDataSettings settings;
    AppendSection(settings.m_lines, ini, kOverwriteSection, kOverwriteKeys);
    settings.m_sectionEnds.push_back(settings.m_lines.size());
    const std::string count = ini.Get(kOverwriteSection, "ENTRY_NUM").value_or("");
    // A zero or negative count makes no entry sections; 70000 is cut to 65535.
    const int entries = count.empty() ? 0 : std::min(ParseLeadingInt(count), FixedDataIniPart::kMostEntries);
    for (int n = 1; n <= entries; ++n) {
        const std::string name = FormatString("ENTRY%d", n);
        AppendSection(settings.m_lines, ini, name, kEntryKeys);
        settings.m_sectionEnds.push_back(settings.m_lines.size());
        // A counted entry that the source lacks still gets its section line and "DTID=FFFFFFFF",
        // but adds no block id.
        const std::string id = ini.Get(name, "DTID").value_or("");
        auto& ids = settings.m_blockIds;
        // Ids are compared as numbers, so "1A" and "01a" count as one and the block is written
        // once.
        if (!id.empty() && std::find(ids.begin(), ids.end(), ReadHex(id)) == ids.end())
            ids.push_back(ReadHex(id));
    }
    return settings;
}

std::string FixedDataSettings::PlainText(std::string_view tail) const {
    constexpr std::string_view kAfterSection = "\r\n";
    std::string text;
    text.reserve(m_lines.size() + m_sectionEnds.size() * kAfterSection.size() + tail.size());
    std::size_t start = 0;
    for (std::size_t end : m_sectionEnds) {
        // Ends of 40 and 90 cut the text into 0 to 40 and 40 to 90. This works because Read
        // records an end right after each section it appends.
        text.append(m_lines, start, end - start);
        text += kAfterSection;
        start = end;
    }
    text += tail;
    return text;
}

std::string FixedDataSettings::IniText(std::string_view tail) const {
    std::string text;
    text.reserve(m_lines.size() + tail.size());
    text += m_lines;
    text += tail;
    return text;
}
