#include "platform/html/testing/PdfPages.h"

#include <fstream>
#include <iterator>
#include <regex>

int CountPdfPages(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return -1;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    static const std::regex page("/Type\\s*/Page(?![a-zA-Z])");
    return static_cast<int>(
        std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}
