/*
 * Splits text at separators, takes the file name from a path and fits text to a column.
 */
#include "share/text/TextHelpers.h"

#include "share/program/SystemHelpers.h"

void SplitString(std::string_view text, std::string_view separator, std::vector<std::string>& parts) {
    parts.clear();
    if (!separator.empty()) {
        for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
            parts.emplace_back(text.substr(0, at));
            text.remove_prefix(at + separator.size());
        }
    }
    if (!text.empty())
        parts.emplace_back(text);
}

std::string GetFileNameFromPath(const std::string& path) {
    return GetActualFileName(path);
}

std::string EllipsizeText(const std::string& text, int width) {
    if (width <= 0)
        return {};
    // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0: trimmed is
    // then empty and gets padded to the full width.
    std::string trimmed = text.substr(0, text.find_last_not_of(' ') + 1);
    auto columns = static_cast<std::size_t>(width);
    if (trimmed.size() <= columns) {
        trimmed.resize(columns, ' ');
        return trimmed;
    }
    return trimmed.substr(0, columns - 1) + "...";
}
