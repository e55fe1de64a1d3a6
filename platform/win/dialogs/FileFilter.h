#pragma once
// The filter string of a file dialog in the platform's syntax
// ("Data Files (*.h730)|*.h730|All Files (*.*)|*.*||": description and
// patterns in pairs, patterns separated by ';'), and its Qt form. Patterns
// match without regard to case, as file names do on the platform.
#include <QStringList>

#include <string>
#include <vector>

class FileFilter {
public:
    struct Entry {
        std::string description;
        std::vector<std::string> patterns;
    };
    static std::vector<Entry> Parse(const std::string& filter);
    // Qt name filters: "description (patterns)" with each letter of a
    // pattern written as a [xX] class, so "*.h730" also finds "A.H730".
    static QStringList ToQtFilters(const std::vector<Entry>& entries);
    static QString CaseInsensitive(const std::string& pattern);
};
