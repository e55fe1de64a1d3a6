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

std::uint32_t ReadHex(const std::string& text) {
    return static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
}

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
FixedDataSection ReadSection(const IniDocument& ini, const std::string& name, const KeySpec (&specs)[N]) {
    FixedDataSection section{name, {}};
    for (const KeySpec& spec : specs) {
        if (auto value = WrittenValue(spec.form, ini.Get(name, spec.name).value_or("")))
            section.keys.emplace_back(spec.name, *value);
    }
    return section;
}

} // namespace

FixedDataSettings FixedDataSettings::Read(const IniDocument& ini) {
    FixedDataSettings settings;
    settings.m_sections.push_back(ReadSection(ini, kOverwriteSection, kOverwriteKeys));
    const std::string count = ini.Get(kOverwriteSection, "ENTRY_NUM").value_or("");
    const int entries = count.empty() ? 0 : std::min(ParseLeadingInt(count), kMostEntries);
    for (int n = 1; n <= entries; ++n) {
        const std::string name = FormatString("ENTRY%d", n);
        settings.m_sections.push_back(ReadSection(ini, name, kEntryKeys));
        const std::string id = ini.Get(name, "DTID").value_or("");
        auto& ids = settings.m_blockIds;
        if (!id.empty() && std::find(ids.begin(), ids.end(), ReadHex(id)) == ids.end())
            ids.push_back(ReadHex(id));
    }
    return settings;
}

bool FixedDataSettings::ReadsSection(std::string_view name) {
    constexpr std::string_view kEntry = "entry";
    if (name == ToLowerAscii(kOverwriteSection))
        return true;
    if (!name.starts_with(kEntry))
        return false;
    const std::string_view digits = name.substr(kEntry.size());
    const bool decimal = !digits.empty() && digits.size() <= 5 && digits.front() != '0' &&
                         digits.find_first_not_of("0123456789") == std::string_view::npos;
    return decimal && std::stoi(std::string(digits)) <= kMostEntries;
}

bool FixedDataSettings::ReadsKey(std::string_view name) {
    const auto named = [name](const KeySpec& spec) { return ToLowerAscii(spec.name) == name; };
    return std::any_of(std::begin(kOverwriteKeys), std::end(kOverwriteKeys), named) ||
           std::any_of(std::begin(kEntryKeys), std::end(kEntryKeys), named);
}

std::string FixedDataSettings::PlainText() const {
    return SectionsText("\r\n");
}

std::string FixedDataSettings::IniText() const {
    return SectionsText("");
}

std::string FixedDataSettings::SectionsText(const char* afterSection) const {
    std::string text;
    for (const FixedDataSection& section : m_sections) {
        text += "[" + section.name + "]\r\n";
        for (const auto& [key, value] : section.keys)
            text += key + "=" + value + "\r\n";
        text += afterSection;
    }
    return text;
}
