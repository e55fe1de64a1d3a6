/*
 * Finds the Windows code page of a culture name in a fixed table. The lookup goes through the rows
 * in order and compares whole names; the other two functions build on it and treat 0 and -1 alike,
 * as no code page of its own.
 */
#include "share/language/LanguageCodePages.h"

#include "platform/sys/core/CodePage.h"
#include "platform/sys/core/TextUtil.h"

#include <sstream>
#include <vector>

namespace {

// One code page with its culture names, separated by spaces.
struct CodePageCultures {
    int codePage;
    const char* cultures;
};

const CodePageCultures kLanguageCodePageTable[] = {
    {1256,
     "ar ar-SA ar-IQ ar-EG ar-LY ar-DZ ar-MA ar-TN ar-OM ar-YE ar-SY ar-JO ar-LB ar-KW ar-AE ar-BH ar-QA "
     "ur ur-PK fa fa-IR"},
    {1251, "bg bg-BG ru ru-RU uk uk-UA be be-BY mk mk-MK kk kk-KZ ky ky-KZ tt tt-RU mn mn-MN"},
    {1252,
     "ca ca-ES da da-DK de de-DE de-CH de-AT de-LU de-LI en en-US en-GB en-AU en-CA en-NZ en-IE en-ZA "
     "en-JM en-CB en-BZ en-TT en-ZW en-PH es es-MX es-ES es-GT es-CR es-PA es-DO es-VE es-CO es-PE es-AR "
     "es-EC es-CL es-UY es-PY es-BO es-SV es-HN es-NI es-PR fi fi-FI fr fr-FR fr-BE fr-CA fr-CH fr-LU "
     "fr-MC is is-IS it it-IT it-CH nl nl-NL nl-BE no nb-NO nn-NO pt pt-BR pt-PT sv sv-SE sv-FI id id-ID "
     "eu eu-ES af af-ZA fo fo-FO ms ms-MY ms-BN sw sw-KE gl gl-ES"},
    {1250, "cs cs-CZ hu hu-HU pl pl-PL ro ro-RO hr hr-HR sr-SP sk sk-SK sq sq-AL sl sl-SI sr"},
    {1253, "el el-GR"},
    {1254, "tr tr-TR az az-AZ uz uz-UZ"},
    {1255, "he he-IL"},
    {1257, "et et-EE lv lv-LV lt lt-LT"},
    {1258, "vi vi-VN"},
    {874, "th th-TH"},
    {932, "ja ja-JP"},
    {936, "zh-CHS zh-CN zh-SG zh"},
    {949, "ko ko-KR"},
    {950, "zh-TW zh-HK zh-MO zh-CHT"},
    {0,
     "hy hy-AM ka ka-GE hi hi-IN pa pa-IN gu gu-IN ta ta-IN te te-IN kn kn-IN mr mr-IN sa sa-IN kok kok-IN "
     "syr syr-SY div div-MV"},
};

} // namespace

// "zh-TW" gives 950 and plain "zh" 936. A region that is not listed does not fall back to its
// language: "de-BE" gives -1 although "de" is there.
int FindLanguageCodePage(const std::string& culture) {
    for (const CodePageCultures& row : kLanguageCodePageTable) {
        std::istringstream names(row.cultures);
        std::string name;
        while (names >> name)
            if (EqualsNoCase(name, culture))
                return row.codePage;
    }
    return -1;
}

bool IsLanguageForCodePage(int codePage, const std::string& language) {
    // Case counts here: "en-US" goes on to the table and suits 1252 alone.
    if (language == "en-us")
        return true;
    int own = FindLanguageCodePage(language);
    // The test for a positive value keeps a codePage of 0 or -1 from matching a language that has
    // none.
    return own > 0 && own == codePage;
}

int TextCodePageOfLanguage(const std::string& language) {
    int own = FindLanguageCodePage(language);
    return own > 0 ? own : kDefaultCodePage;
}
