#pragma once
// The head of the printed document: its title, the charset it declares and
// the style sheet that lays the screens out in columns and pages. The head
// is built once and kept (in the class cache) until a language file is
// loaded, since only the language changes the font and the charset.
#include "ui/print/PrintableScreen.h"

#include <string>

// The title of the printed document and of its head.
inline constexpr const char* kPrintTitle = "Corvane KPR-480 Programming Information";

class Header : public ClassHtmlCache<Header> {
public:
    Header(std::string fontFamily, std::string charset);

    // Appends the head, from the cache while it is valid.
    void BuildHeadHtml(std::string& out, RadioDataImage* image, void* ignored);

    std::string fontFamily;
    std::string charset;
};
