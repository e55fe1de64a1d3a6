#pragma once
// One INI file held as its raw lines, so that an edit rewrites only the line
// it concerns and every other byte of the file stays as it was. The sections
// and keys are indexed when the text is read or changed: a read of a key is a
// lookup, whatever the size of the file.
#include "platform/sys/files/AtomicFileWriter.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The largest INI file read: settings files hold a few kilobytes. Fixed-data
// files, modules too, have a reader and a cap of their own.
inline constexpr std::size_t kIniFileMaxBytes = 16 * 1024 * 1024;

class IniDocument {
public:
    // Reads the file; a missing file gives an empty document. Returns false,
    // with an empty document, when the file exists but cannot be read, is
    // not a regular file or is larger than kIniFileMaxBytes.
    bool Load(const std::string& path);
    // The document of a file's bytes.
    void LoadText(std::string text);
    // Replaces the file whole through the writer, or leaves it as it was.
    bool Save(const std::string& path, AtomicFileWriter& writer = DefaultFileWriter()) const;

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
    std::optional<std::size_t> FindKey(const std::string& section, const std::string& key) const;
    // The text and the index after the lines changed.
    void Rebuild();
    void BuildIndex();

    std::vector<Line> m_lines;
    std::string m_text;
    // Names in lower case. A section counts where its name first stands, and
    // in it the first line of each key: a later copy of either is not read.
    std::unordered_map<std::string, Range> m_sections;
    std::unordered_map<std::string, std::size_t> m_keys; // "section\nkey" -> line
};
