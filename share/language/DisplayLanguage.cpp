/*
 * Switches the program to a language file and brings the translation tables, language id, system
 * code page, tag-character rule and fonts in line with it. LoadDisplayLanguage does this in a
 * fixed order, and start-up runs it on the path from the profile. The charset and font getters
 * look up the code page or the profile path at each call and keep nothing themselves.
 */
#include "share/language/DisplayLanguage.h"

#include "platform/sys/core/CodePage.h"
#include "platform/sys/core/TextUtil.h"
#include "share/language/LanguageCodePages.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "share/program/SystemHelpers.h"
#include "share/program/XmlProfile.h"
#include "share/tables/StaticTables.h"
#include "share/text/CyrillicTagCharRule.h"

std::uint8_t g_LanguageChanged = 0;
int g_LanguageId = kLanguageIdEnglish;
LogicalFont g_ScreenFont;
LogicalFont g_PrintFont;

namespace {

const char* const kProfileSection = "LanguageFilePath";
const char* const kProfileKey = "Language";
const char* const kDefaultFace = "Courier New";
bool g_fontsMade = false;

bool IsAbsolutePath(const std::string& path) {
    // The first colon has to be the second character, as in "C:\x.xml".
    return (!path.empty() && (path[0] == '/' || path[0] == '\\')) || path.find(':') == 1;
}

} // namespace

std::string GetLanguageFilePath() {
    std::string path = GetProfileString(kProfileSection, kProfileKey, "");
    if (path.empty() || IsAbsolutePath(path))
        return path;
    return GetModuleFolder() + path;
}

void SetLanguageId(const std::string& xmlLang) {
    static const struct {
        const char* name;
        int id;
    } kIds[] = {{"en-us", kLanguageIdEnglish},
                {"ja", kLanguageIdJapanese},
                {"zh", kLanguageIdChinese},
                {"ru", kLanguageIdRussian}};
    // English is set first, so a name not in the list ends there. Whole names are compared:
    // "ja-JP" gives English.
    g_LanguageId = kLanguageIdEnglish;
    for (const auto& row : kIds) {
        if (EqualsNoCase(xmlLang, row.name)) {
            g_LanguageId = row.id;
            return;
        }
    }
}

bool LoadDisplayLanguage(const std::string& path) {
    g_LanguageChanged = 1;
    ClearLanguageTables();
    // Has to follow the clearing, which empties the common word map too.
    BuildCommonWordMap();
    // Gives both fonts a face on the first load even if the file then fails.
    if (!g_fontsMade) {
        SetScreenFont(kDefaultFace);
        SetPrintFont(kDefaultFace);
        g_fontsMade = true;
    }
    if (!LoadLanguageFile(path))
        return false;
    // This reads the file a second time, now for its language name; an empty path gives "en-us".
    const std::string lang = GetLanguageFileLang(path);
    SetLanguageId(lang);
    SetSystemCodePage(TextCodePageOfLanguage(lang));
    g_TagCharRule = g_LanguageId == kLanguageIdRussian
                        ? static_cast<const MultiLangTagCharRule*>(&g_CyrillicTagCharRule)
                        : &g_DefaultTagCharRule;
    WriteProfileString(kProfileSection, kProfileKey, path);
    return true;
}

void InitDisplayLanguage() {
    if (!LoadDisplayLanguage(GetLanguageFilePath()))
        LoadDisplayLanguage("");
}

std::string GetCharsetForCodePage() {
    return FindCodePageFont(GetSystemCodePage()).charset;
}

std::string GetFontForCodePage() {
    return FindCodePageFont(GetSystemCodePage()).font;
}

std::string GetPrintCharset() {
    // With no configured file the first row of the table counts, whatever the code page is.
    return GetLanguageFilePath().empty() ? CodePageFontTable().front().charset : GetCharsetForCodePage();
}

std::string GetPrintFontFace() {
    return GetLanguageFilePath().empty() ? CodePageFontTable().front().font : GetFontForCodePage();
}

void SetScreenFont(const std::string& face) {
    // Starting from the defaults drops the old font's size and weight along with its face.
    g_ScreenFont = LogicalFont{};
    g_ScreenFont.charset = 1; // default charset
    g_ScreenFont.faceName = face;
}

void SetPrintFont(const std::string& face) {
    g_PrintFont = LogicalFont{};
    g_PrintFont.charset = 0; // ANSI
    g_PrintFont.faceName = face;
}

void RefreshLanguageFonts() {
    if (g_ScreenFont.faceName != g_ScreenFontName)
        SetScreenFont(g_ScreenFontName);
    if (g_PrintFont.faceName != g_PrintFontName)
        SetPrintFont(g_PrintFontName);
}
