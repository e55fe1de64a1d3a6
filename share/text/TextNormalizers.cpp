/*
 * Rewrites texts one character at a time: blanks to dashes, DTMF codes to capitals, line breaks to
 * "\n".
 */
#include "share/text/TextNormalizers.h"

#include <algorithm>

std::string ReplaceBlanksWithDashes(const std::string& text) {
    std::string result = text;
    std::replace(result.begin(), result.end(), ' ', '-');
    return result;
}

std::string DashBlankText(const std::string& text) {
    if (text.empty() || text.find_first_not_of(' ') != std::string::npos)
        return text;
    return ReplaceBlanksWithDashes(text);
}

std::string NormalizeDtmfText(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        // "12a#" gives "12A#", while "12e" or "1 2" gives an empty text, so a caller never gets
        // part of a code.
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'D') || c == '*' || c == '#')
            result += c;
        else if (c >= 'a' && c <= 'd')
            result += static_cast<char>(c - 'a' + 'A');
        else
            return {};
    }
    return result;
}

std::string NormalizeLineBreaks(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            result += text[i];
            continue;
        }
        result += '\n';
        // Skips the "\n" of a "\r\n" pair, so the pair gives one line break: "a\r\n\rb" becomes
        // "a\n\nb".
        if (i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return result;
}
