/*
 * Reads a PDF as raw bytes and finds its page objects by pattern, without parsing the file's
 * structure. This relies on page dictionaries standing uncompressed in the file. Counting needs
 * only the matches; for the drawings, each match gives the number of a contents object, whose
 * stream is then located and unpacked.
 */
#include "platform/html/testing/PdfPages.h"

#include <QByteArray>

#include <fstream>
#include <iterator>
#include <regex>

namespace {

std::string ReadFile(const std::string& path, bool& read) {
    std::ifstream in(path, std::ios::binary);
    // Taken right after opening, so an empty file counts as read and has 0 pages, not -1.
    read = static_cast<bool>(in);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The bytes of object `number`'s stream, unpacked when it is packed.
std::string StreamOf(const std::string& bytes, const std::string& number) {
    // The leading line end keeps a search for object 2 from stopping at "12 0 obj".
    const std::size_t object = bytes.find("\n" + number + " 0 obj");
    const std::size_t start = bytes.find("stream\n", object);
    const std::size_t end = bytes.find("endstream", start);
    if (object == std::string::npos || start == std::string::npos || end == std::string::npos)
        return {};
    // 7 is the length of "stream\n"; the line end before "endstream" is not part of the data.
    std::string stream = bytes.substr(start + 7, end - start - 7);
    if (!stream.empty() && stream.back() == '\n')
        stream.pop_back();
    const std::string dictionary = bytes.substr(object, start - object);
    if (dictionary.find("/FlateDecode") == std::string::npos)
        return stream;
    // Qt unpacks a zlib stream behind the length it expects, and grows its
    // buffer when the guess is short.
    const auto guess = static_cast<quint32>(stream.size() * 4);
    // qUncompress wants the length as four bytes, highest first: 100 packed bytes give a guess of
    // 400, written as 00 00 01 90.
    QByteArray packed;
    packed.append(static_cast<char>(guess >> 24)).append(static_cast<char>(guess >> 16));
    packed.append(static_cast<char>(guess >> 8)).append(static_cast<char>(guess));
    packed.append(stream.data(), static_cast<qsizetype>(stream.size()));
    const QByteArray unpacked = qUncompress(packed);
    return unpacked.toStdString();
}

} // namespace

int CountPdfPages(const std::string& path) {
    bool read = false;
    const std::string bytes = ReadFile(path, read);
    if (!read)
        return -1;
    // The lookahead leaves out "/Type /Pages", the nodes of the page tree.
    static const std::regex page("/Type\\s*/Page(?![a-zA-Z])");
    return static_cast<int>(
        std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}

std::vector<std::string> PdfPageDrawings(const std::string& path) {
    bool read = false;
    const std::string bytes = ReadFile(path, read);
    std::vector<std::string> drawings;
    if (!read)
        return drawings;
    // Qt writes the page objects in page order, each naming its contents.
    static const std::regex page("/Type\\s*/Page(?![a-zA-Z])[^>]*?/Contents (\\d+) 0 R");
    // A page whose stream cannot be found still adds an empty string, which keeps the later
    // drawings at their page's index.
    for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), page); it != std::sregex_iterator(); ++it)
        drawings.push_back(StreamOf(bytes, (*it)[1].str()));
    return drawings;
}
