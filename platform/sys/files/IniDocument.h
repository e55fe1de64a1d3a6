#pragma once
// One INI file held as its raw lines, so that an edit rewrites only the line
// it concerns and every other byte of the file stays as it was.
#include <optional>
#include <string>
#include <vector>

class IniDocument {
public:
    // Reads the file; a missing file gives an empty document. Returns false
    // only when the file exists but cannot be read.
    bool Load(const std::string& path);
    bool Save(const std::string& path) const;

    std::optional<std::string> Get(const std::string& section, const std::string& key) const;
    void Set(const std::string& section, const std::string& key, const std::string& value);
    void Remove(const std::string& section, const std::string& key);
    void RemoveSection(const std::string& section);

    std::vector<std::string> SectionNames() const;
    std::vector<std::string> KeyNames(const std::string& section) const;

    const std::string& Text() const { return m_text; }

private:
    struct Line {
        std::string content; // without its line end
        std::string ending;  // "\r\n", "\n" or "" for an unterminated last line
    };
    struct Range {
        std::size_t header; // index of the "[section]" line
        std::size_t end;    // one past the section's last line
    };

    std::optional<Range> FindSection(const std::string& section) const;
    std::optional<std::size_t> FindKey(const Range& range, const std::string& key) const;
    void Rebuild();

    std::vector<Line> m_lines;
    std::string m_text;
};
