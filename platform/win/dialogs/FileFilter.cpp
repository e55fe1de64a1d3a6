/*
 * Splits a platform filter string into entries and writes them as Qt name filters. Parse cuts at
 * the bars, pairs the parts and cuts each pattern list at the semicolons; ToQtFilters then passes
 * each pattern through CaseInsensitive.
 */
#include "platform/win/dialogs/FileFilter.h"

#include "platform/win/windows/UiText.h"

#include <cctype>

std::vector<FileFilter::Entry> FileFilter::Parse(const std::string& filter) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t bar = filter.find('|', start);
        if (bar == std::string::npos) {
            if (start < filter.size())
                parts.push_back(filter.substr(start));
            break;
        }
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<Entry> entries;
    // A last part without a partner is dropped. "Data|*.a;*.b||" splits into "Data", "*.a;*.b" and
    // one empty part, which gives a single entry with two patterns.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty() && parts[i + 1].empty())
            break; // "||" ends the list
        Entry entry;
        entry.description = parts[i];
        std::size_t from = 0;
        const std::string& patterns = parts[i + 1];
        while (from <= patterns.size()) {
            std::size_t semi = patterns.find(';', from);
            std::string one =
                patterns.substr(from, semi == std::string::npos ? std::string::npos : semi - from);
            // Doubled or trailing semicolons add no pattern.
            if (!one.empty())
                entry.patterns.push_back(one);
            if (semi == std::string::npos)
                break;
            from = semi + 1;
        }
        entries.push_back(entry);
    }
    return entries;
}

QString FileFilter::CaseInsensitive(const std::string& pattern) {
    // On the platform "*.*" also matches names without a dot, which a literal wildcard match would
    // miss.
    if (pattern == "*.*")
        return QStringLiteral("*");
    QString out;
    for (char c : pattern) {
        // The character functions need a non-negative value, and bytes above 127 may be negative
        // as char. "*.h7" becomes "*.[hH]7".
        unsigned char u = static_cast<unsigned char>(c);
        if (std::isalpha(u))
            out += QStringLiteral("[%1%2]").arg(QChar(std::tolower(u))).arg(QChar(std::toupper(u)));
        else
            out += QChar(u);
    }
    return out;
}

QStringList FileFilter::ToQtFilters(const std::vector<Entry>& entries) {
    QStringList filters;
    for (const Entry& entry : entries) {
        QStringList patterns;
        for (const std::string& p : entry.patterns)
            patterns << CaseInsensitive(p);
        filters << UiText::ToQt(entry.description) + QStringLiteral(" (") + patterns.join(' ') +
                       QStringLiteral(")");
    }
    return filters;
}
