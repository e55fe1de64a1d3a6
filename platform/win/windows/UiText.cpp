/*
 * Converts between byte strings and QString: text goes through UTF-8 and the system code page,
 * asked for again at each conversion that needs it, and paths through Qt's file name encoding.
 */
#include "platform/win/windows/UiText.h"

#include "platform/sys/core/CodePage.h"

#include <QFile>

namespace {

bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

QString UiText::ToQt(std::string_view text) {
    // Pure ASCII, the empty text included, reads the same as Latin-1 and skips the code page.
    if (IsAscii(text))
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return QString::fromStdString(CodePageToUtf8(text, GetSystemCodePage()));
}

std::string UiText::FromQt(const QString& text) {
    std::string utf8 = text.toStdString();
    if (IsAscii(utf8))
        return utf8;
    return Utf8ToCodePage(utf8, GetSystemCodePage());
}

QString UiText::PathToQt(std::string_view path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string UiText::PathFromQt(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

int UiText::CodePage() {
    return GetSystemCodePage();
}
