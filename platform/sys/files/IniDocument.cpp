#include "platform/sys/files/IniDocument.h"

#include "platform/sys/core/TextUtil.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <filesystem>

namespace {

const char* const kNewLine = "\r\n";

bool IsSectionHeader(const std::string& line, std::string* name) {
    std::string t = TrimBlanks(line);
    if (t.size() < 2 || t.front() != '[')
        return false;
    std::size_t close = t.find(']');
    if (close == std::string::npos)
        return false;
    if (name)
        *name = TrimBlanks(t.substr(1, close - 1));
    return true;
}

// Splits "key = value" into its trimmed halves; comment lines and lines
// without '=' are not keys.
bool SplitKeyLine(const std::string& line, std::string* key, std::string* value) {
    std::string t = TrimBlanks(line);
    if (t.empty() || t.front() == ';')
        return false;
    std::size_t eq = t.find('=');
    if (eq == std::string::npos)
        return false;
    if (key)
        *key = TrimBlanks(t.substr(0, eq));
    if (value)
        *value = TrimBlanks(t.substr(eq + 1));
    return true;
}

std::string Unquote(const std::string& value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

bool IniDocument::Load(const std::string& path) {
    m_lines.clear();
    m_text.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return true;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    m_text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::size_t pos = 0;
    while (pos < m_text.size()) {
        std::size_t nl = m_text.find('\n', pos);
        Line line;
        if (nl == std::string::npos) {
            line.content = m_text.substr(pos);
            pos = m_text.size();
        } else {
            line.content = m_text.substr(pos, nl - pos);
            line.ending = "\n";
            pos = nl + 1;
        }
        if (!line.ending.empty() && !line.content.empty() && line.content.back() == '\r') {
            line.content.pop_back();
            line.ending = kNewLine;
        }
        m_lines.push_back(std::move(line));
    }
    return true;
}

bool IniDocument::Save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(m_text.data(), static_cast<std::streamsize>(m_text.size()));
    return static_cast<bool>(out.flush());
}

std::optional<IniDocument::Range> IniDocument::FindSection(const std::string& section) const {
    std::string name;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (!IsSectionHeader(m_lines[i].content, &name) || !EqualsNoCase(name, section))
            continue;
        std::size_t end = i + 1;
        while (end < m_lines.size() && !IsSectionHeader(m_lines[end].content, nullptr))
            ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::FindKey(const Range& range, const std::string& key) const {
    std::string name;
    for (std::size_t i = range.header + 1; i < range.end; ++i)
        if (SplitKeyLine(m_lines[i].content, &name, nullptr) && EqualsNoCase(name, key))
            return i;
    return std::nullopt;
}

std::optional<std::string> IniDocument::Get(const std::string& section, const std::string& key) const {
    auto range = FindSection(section);
    if (!range)
        return std::nullopt;
    auto at = FindKey(*range, key);
    if (!at)
        return std::nullopt;
    std::string value;
    SplitKeyLine(m_lines[*at].content, nullptr, &value);
    return Unquote(value);
}

void IniDocument::Set(const std::string& section, const std::string& key, const std::string& value) {
    auto range = FindSection(section);
    if (!range) {
        if (!m_lines.empty() && m_lines.back().ending.empty())
            m_lines.back().ending = kNewLine;
        m_lines.push_back({"[" + section + "]", kNewLine});
        m_lines.push_back({key + "=" + value, kNewLine});
        Rebuild();
        return;
    }
    if (auto at = FindKey(*range, key)) {
        std::string stored;
        SplitKeyLine(m_lines[*at].content, &stored, nullptr);
        m_lines[*at].content = stored + "=" + value;
        Rebuild();
        return;
    }
    // A new key goes after the section's last non-blank line, so blank lines
    // that separate it from the next section stay where they are.
    std::size_t insert = range->end;
    while (insert > range->header + 1 && TrimBlanks(m_lines[insert - 1].content).empty())
        --insert;
    if (m_lines[insert - 1].ending.empty())
        m_lines[insert - 1].ending = kNewLine;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insert), Line{key + "=" + value, kNewLine});
    Rebuild();
}

void IniDocument::Remove(const std::string& section, const std::string& key) {
    auto range = FindSection(section);
    if (!range)
        return;
    if (auto at = FindKey(*range, key)) {
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*at));
        Rebuild();
    }
}

void IniDocument::RemoveSection(const std::string& section) {
    auto range = FindSection(section);
    if (!range)
        return;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(range->header),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(range->end));
    Rebuild();
}

std::vector<std::string> IniDocument::SectionNames() const {
    std::vector<std::string> names;
    std::string name;
    for (const Line& line : m_lines)
        if (IsSectionHeader(line.content, &name))
            names.push_back(name);
    return names;
}

std::vector<std::string> IniDocument::KeyNames(const std::string& section) const {
    std::vector<std::string> names;
    auto range = FindSection(section);
    if (!range)
        return names;
    std::string name;
    for (std::size_t i = range->header + 1; i < range->end; ++i)
        if (SplitKeyLine(m_lines[i].content, &name, nullptr))
            names.push_back(name);
    return names;
}

void IniDocument::Rebuild() {
    m_text.clear();
    for (const Line& line : m_lines) {
        m_text += line.content;
        m_text += line.ending;
    }
}
