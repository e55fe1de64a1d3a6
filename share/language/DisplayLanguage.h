#pragma once
// The display language in force: loading it at start-up and when the user
// picks another file, the language id that chooses the tag-character rule,
// the fonts that go with it, and the charset the HTML print declares. The
// language's code page becomes the code page of the program's texts.
#include <cstdint>
#include <string>

// A font as the screens ask for it; the window layer makes the real font.
struct LogicalFont {
    int height = -11;
    int weight = 400;
    int pitchAndFamily = 1; // fixed pitch
    int charset = 0;
    std::string faceName;
};

// 1 after every load; the HTML print builder clears it once it has rebuilt.
extern std::uint8_t g_LanguageChanged;
// 255 English or unlisted, 1 "ja", 2 "zh", 3 "ru".
extern int g_LanguageId;
extern LogicalFont g_ScreenFont;
extern LogicalFont g_PrintFont;

constexpr int kLanguageIdEnglish = 255;
constexpr int kLanguageIdJapanese = 1;
constexpr int kLanguageIdChinese = 2;
constexpr int kLanguageIdRussian = 3;

// Loads the configured language, or English when that fails; no message.
void InitDisplayLanguage();
// Loads a language file (empty: built-in English); false when the file cannot
// be read, leaving the tables empty and the id, rule and profile as they were.
bool LoadDisplayLanguage(const std::string& path);
// The configured file as an absolute path (relative ones lie in the program
// folder), or empty.
std::string GetLanguageFilePath();
void SetLanguageId(const std::string& xmlLang);

std::string GetCharsetForCodePage();
std::string GetFontForCodePage();
std::string GetPrintCharset();
std::string GetPrintFontFace();
void SetScreenFont(const std::string& face);
void SetPrintFont(const std::string& face);
void RefreshLanguageFonts();
