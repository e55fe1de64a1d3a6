#pragma once
// Where the program's texts (bytes in its code page, GetSystemCodePage)
// meet Qt's strings.
#include <QString>

#include <string>
#include <string_view>

class UiText {
public:
    static QString ToQt(std::string_view text);
    static std::string FromQt(const QString& text);
    static int CodePage();
    // Set once at start-up, before windows exist.
    static void SetCodePage(int codePage);
};

// The program's ANSI code page, as the language code asks for it.
inline int GetACP() {
    return UiText::CodePage();
}
