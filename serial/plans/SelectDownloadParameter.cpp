/*
 * Keeps the selection flags in one profile string of comma-separated decimal numbers. Saving
 * formats the array and loading parses it back by position, so both sides must agree on item order
 * and separator.
 */
#include "serial/plans/SelectDownloadParameter.h"

#include "share/program/XmlProfile.h"

#include <cstdlib>

std::string FormatSelectionText(const std::uint32_t* flags) {
    std::string text;
    for (int i = 0; i < SelectDownloadParameter::kItemCount; ++i)
        text += std::to_string(static_cast<int>(flags[i])) + ",";
    return text;
}

void ParseSelectionText(const std::string& text, SelectDownloadParameter* parameter) {
    parameter->flags.fill(0);
    std::size_t start = 0;
    for (std::size_t i = 0; i < parameter->flags.size() && start <= text.size(); ++i) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        // The loop's test on start keeps substr within the text. "1,0," yields 1, 0 and an empty
        // piece, which strtol turns into 0; start is then 5, past the length of 4, and the loop
        // ends.
        const std::string piece = text.substr(start, comma - start);
        parameter->flags[i] = static_cast<std::uint32_t>(std::strtol(piece.c_str(), nullptr, 10));
        start = comma + 1;
    }
}

void ReadSelectionProfile(SelectDownloadParameter* parameter) {
    ParseSelectionText(GetProfileString(kSelectDownloadSection, kSelectDownloadItemKey), parameter);
}

void WriteSelectionProfile(const std::uint32_t* flags) {
    WriteProfileString(kSelectDownloadSection, kSelectDownloadItemKey, FormatSelectionText(flags));
}
