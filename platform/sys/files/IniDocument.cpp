/*
 * Splits INI text into lines that keep their own endings and answers lookups from two hash maps of
 * line positions. Load hands the bytes it read to LoadText, which builds the lines and then the
 * index. Edits change m_lines first and then call Rebuild, because Save writes m_text and an
 * inserted or erased line shifts the positions the maps hold. Lookups ignore ASCII case, while the
 * lists of names give the spelling found in the file.
 */
#include "platform/sys/files/IniDocument.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/RegularFile.h"

namespace {

const char* const kNewLine = "\r\n";

// A fixed set instead of isspace, whose answer depends on the locale and which is undefined for a
// negative char.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The result is a view into the same storage, so it must not outlive the text or a change to it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsSectionHeader(std::string_view line, std::string_view* name) {
    const std::string_view t = Trim(line);
    if (t.size() < 2 || t.front() != '[')
        return false;
    // What follows the first bracket is ignored: "[ Video ] ; note" gives "Video". A line with no
    // closing bracket is no header and may still count as a key line.
    const std::size_t close = t.find(']');
    if (close == std::string_view::npos)
        return false;
    if (name)
        *name = Trim(t.substr(1, close - 1));
    return true;
}

// Splits "key = value" into its trimmed halves; comment lines and lines
// without '=' are not keys.
bool SplitKeyLine(std::string_view line, std::string_view* key, std::string_view* value) {
    const std::string_view t = Trim(line);
    if (t.empty() || t.front() == ';')
        return false;
    // Only the first '=' splits, so "a = b=c" gives "a" and "b=c". A semicolon later in the line
    // belongs to the value.
    const std::size_t eq = t.find('=');
    if (eq == std::string_view::npos)
        return false;
    if (key)
        *key = Trim(t.substr(0, eq));
    if (value)
        *value = Trim(t.substr(eq + 1));
    return true;
}

std::string Unquote(std::string_view value) {
    // Strips one matching outer pair after trimming, so blanks inside the quotes survive. The size
    // test keeps a lone quote from matching itself.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// A parsed name cannot contain a line feed, so the separator keeps pairs apart: without it "a"
// with "bc" and "ab" with "c" would both become "abc".
std::string KeyIndexName(std::string_view section, std::string_view key) {
    std::string name = ToLowerAscii(section);
    name += '\n';
    name += ToLowerAscii(key);
    return name;
}

} // namespace

bool IniDocument::Load(const std::string& path) {
    std::string bytes;
    const FileReadResult result = ReadRegularFile(path, kIniFileMaxBytes, bytes);
    // Runs after a failed read too, so that no lines or index of an earlier file remain.
    LoadText(std::move(bytes));
    return result.Ok() || result.status == FileReadStatus::Missing;
}

// "a=1\r\nb=2" becomes "a=1" with ending "\r\n" and "b=2" with an empty ending; joining contents
// and endings gives the same bytes back.
void IniDocument::LoadText(std::string text) {
    m_lines.clear();
    m_text = std::move(text);
    std::size_t pos = 0;
    while (pos < m_text.size()) {
        const std::size_t nl = m_text.find('\n', pos);
        Line line;
        if (nl == std::string::npos) {
            line.content = m_text.substr(pos);
            pos = m_text.size();
        } else {
            line.content = m_text.substr(pos, nl - pos);
            line.ending = "\n";
            pos = nl + 1;
        }
        // A carriage return counts as part of the ending only before a line feed; at the end of an
        // unterminated last line it stays in the content.
        if (!line.ending.empty() && !line.content.empty() && line.content.back() == '\r') {
            line.content.pop_back();
            line.ending = kNewLine;
        }
        m_lines.push_back(std::move(line));
    }
    BuildIndex();
}

bool IniDocument::Save(const std::string& path, AtomicFileWriter& writer) const {
    return writer.Save(path, m_text);
}

void IniDocument::BuildIndex() {
    m_sections.clear();
    m_keys.clear();
    Range* open = nullptr; // the section being read, unless it repeats an earlier one
    std::string section;
    std::string_view name;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::string_view content = m_lines[i].content;
        if (IsSectionHeader(content, &name)) {
            if (open != nullptr)
                open->end = i;
            section = ToLowerAscii(name);
            const auto [at, added] = m_sections.try_emplace(section, Range{i, m_lines.size()});
            open = added ? &at->second : nullptr;
            continue;
        }
        // Keys above the first header have no open section and are skipped; try_emplace keeps the
        // first line of a repeated key.
        if (open != nullptr && SplitKeyLine(content, &name, nullptr))
            m_keys.try_emplace(KeyIndexName(section, name), i);
    }
}

std::optional<IniDocument::Range> IniDocument::FindSection(const std::string& section) const {
    const auto at = m_sections.find(ToLowerAscii(section));
    if (at == m_sections.end())
        return std::nullopt;
    return at->second;
}

std::optional<std::size_t> IniDocument::FindKey(const std::string& section, const std::string& key) const {
    const auto at = m_keys.find(KeyIndexName(section, key));
    if (at == m_keys.end())
        return std::nullopt;
    return at->second;
}

std::optional<std::string> IniDocument::Get(const std::string& section, const std::string& key) const {
    const auto at = FindKey(section, key);
    if (!at)
        return std::nullopt;
    std::string_view value;
    // The index holds only lines this split accepted, so value is set here.
    SplitKeyLine(m_lines[*at].content, nullptr, &value);
    return Unquote(value);
}

// The value is written as given. A caller who needs blanks kept at its ends must pass the quotes,
// which Get strips again.
void IniDocument::Set(const std::string& section, const std::string& key, const std::string& value) {
    const auto range = FindSection(section);
    if (!range) {
        // Without an ending here, "x=1" and the new header would join into "x=1[S]".
        if (!m_lines.empty() && m_lines.back().ending.empty())
            m_lines.back().ending = kNewLine;
        m_lines.push_back({"[" + section + "]", kNewLine});
        m_lines.push_back({key + "=" + value, kNewLine});
        Rebuild();
        return;
    }
    if (const auto at = FindKey(section, key)) {
        std::string_view stored;
        SplitKeyLine(m_lines[*at].content, &stored, nullptr);
        // The key keeps the file's spelling but loses the blanks around it: setting "width" to 7
        // turns " Width = 5" into "Width=7".
        m_lines[*at].content = std::string(stored) + "=" + value;
        Rebuild();
        return;
    }
    // A new key goes after the section's last non-blank line, so blank lines
    // that separate it from the next section stay where they are.
    std::size_t insert = range->end;
    // Stopping just below the header keeps insert - 1 a valid line. With the header at 0, a key at
    // 1, a blank at 2 and end 3, the new key goes in at 2.
    while (insert > range->header + 1 && Trim(m_lines[insert - 1].content).empty())
        --insert;
    if (m_lines[insert - 1].ending.empty())
        m_lines[insert - 1].ending = kNewLine;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insert), Line{key + "=" + value, kNewLine});
    Rebuild();
}

void IniDocument::Remove(const std::string& section, const std::string& key) {
    if (const auto at = FindKey(section, key)) {
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*at));
        Rebuild();
    }
}

void IniDocument::RemoveSection(const std::string& section) {
    const auto range = FindSection(section);
    if (!range)
        return;
    // The range is half open: blank and comment lines above the next header go too, the header
    // itself stays.
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(range->header),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(range->end));
    Rebuild();
}

// Walks the lines and not the map, so names come in file order and a repeated section is listed
// each time.
std::vector<std::string> IniDocument::SectionNames() const {
    std::vector<std::string> names;
    std::string_view name;
    for (const Line& line : m_lines)
        if (IsSectionHeader(line.content, &name))
            names.emplace_back(name);
    return names;
}

std::vector<std::string> IniDocument::KeyNames(const std::string& section) const {
    std::vector<std::string> names;
    const auto range = FindSection(section);
    if (!range)
        return names;
    std::string_view name;
    for (std::size_t i = range->header + 1; i < range->end; ++i)
        if (SplitKeyLine(m_lines[i].content, &name, nullptr))
            names.emplace_back(name);
    return names;
}

void IniDocument::Rebuild() {
    m_text.clear();
    for (const Line& line : m_lines) {
        m_text += line.content;
        m_text += line.ending;
    }
    BuildIndex();
}
