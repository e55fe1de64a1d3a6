/*
 * Splits pasted text into lines and cells and reduces a piece to what a message cell may hold. A
 * caller that wants rows must split before filtering, since the filter drops the separators.
 */
#include "digital/messages/TextMessageCells.h"

#include "data/digital/TextMessages.h"
#include "share/text/MultiLangTagCharRule.h"
#include "share/text/TextHelpers.h"

std::string FilterTextMessage(std::string_view text) {
    std::string filtered;
    for (const char c : text) {
        if (filtered.size() == static_cast<std::size_t>(kTextMessageLength))
            break;
        if (c == '\t' || c == '\r' || c == '\n')
            continue;
        // Plain char may be signed, so bytes from 128 up are made unsigned before the rule sees
        // them.
        const auto code = static_cast<unsigned char>(c);
        filtered += static_cast<char>(g_TagCharRule ? g_TagCharRule->Filter(code) : code);
    }
    return filtered;
}

std::vector<std::string> SplitPastedLines(std::string_view text) {
    // Without its "\r"s, "\r\n" ends a line as "\n" does.
    std::string unified;
    for (const char c : text)
        if (c != '\r')
            unified += c;
    std::vector<std::string> lines;
    SplitString(unified, "\n", lines);
    return lines;
}

std::vector<std::string> SplitPastedCells(std::string_view line) {
    std::vector<std::string> cells;
    SplitString(line, "\t", cells);
    return cells;
}
