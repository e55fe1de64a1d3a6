#pragma once
// The bodies of the full-width tables of a printed page, in order: what lies
// between each <table width="100%"> and the first </table> after it. Found
// by a plain search: a regular expression over a table's body recurses once
// per character and overflows the stack of a sanitizer build on a long print.
#include <string>
#include <vector>

inline std::vector<std::string> FullWidthTableBodies(const std::string& html) {
    const std::string open = "<table width=\"100%\">";
    const std::string close = "</table>";
    std::vector<std::string> bodies;
    for (std::size_t at = html.find(open); at != std::string::npos; at = html.find(open, at)) {
        const std::size_t begin = at + open.size();
        const std::size_t end = html.find(close, begin);
        if (end == std::string::npos)
            break;
        bodies.push_back(html.substr(begin, end - begin));
        at = end + close.size();
    }
    return bodies;
}
