#pragma once
// Where the program's texts meet Qt's strings. The texts are bytes in the
// code page of the display language (GetSystemCodePage of platform/sys, the
// one code page of the whole program), so a language change reaches every
// window without anything to tell here.
#include <QString>

#include <string>
#include <string_view>

class UiText {
public:
    static QString ToQt(std::string_view text);
    static std::string FromQt(const QString& text);
    // A path is the file system's bytes, not text of the code page.
    static QString PathToQt(std::string_view path);
    static std::string PathFromQt(const QString& path);
    static int CodePage();
};

// The program's ANSI code page, as the language code asks for it.
inline int GetACP() {
    return UiText::CodePage();
}
