/*
 * Converts texts between the program's code page and Qt strings by way of UTF-8, with a short path
 * for pure ASCII, which needs no code page.
 */
#include "platform/win/UiText.h"

#include "platform/sys/CodePage.h"

#include <atomic>

namespace {

std::atomic<int> g_codePage{kDefaultCodePage};

bool IsAscii(std::string_view text) {
    // The cast matters where char is signed: byte 0xE9 would be -23 there and pass as ASCII.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

QString UiText::ToQt(std::string_view text) {
    if (IsAscii(text))
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return QString::fromStdString(CodePageToUtf8(text, g_codePage));
}

std::string UiText::FromQt(const QString& text) {
    std::string utf8 = text.toStdString();
    if (IsAscii(utf8))
        return utf8;
    return Utf8ToCodePage(utf8, g_codePage);
}

int UiText::CodePage() {
    return g_codePage;
}

void UiText::SetCodePage(int codePage) {
    g_codePage = codePage;
}
