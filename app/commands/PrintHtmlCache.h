#pragma once
// The text of the last printed or exported document and what it was built
// from: a copy of the image with its tags and the two Setup Type choices by
// which the 5-tone common and scan screens print. A second print of the same
// radio reuses the text; a change of any byte, tag or choice, or a new
// display language, builds it again.
#include "data/image/RadioImageHolder.h"

#include <string>

struct PrintHtmlCache {
    std::string html;
    RadioImageHolder image;
    int fiveTone = 0;
    int scan = 0;
    bool built = false;
};

extern PrintHtmlCache g_PrintHtmlCache;

// The document of the whole image, from the cache unless it is stale or the
// display language changed; clears the language-changed flag.
std::string BuildPrintHtml(RadioDataImage* image);
bool IsPrintHtmlStale(const RadioDataImage* image);
// Profile "SetupType"/"FiveTone": 0 or 1, any other value reads 0.
int GetFiveToneSetupType();
