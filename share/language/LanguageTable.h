#pragma once
// The display language's table of translations, keyed by screen key (RID),
// and the language file it is read from. Every translated text of the
// program goes through LookupTranslation.
//
// A language file is XML: the root element carries "xml:lang", "screenfont"
// and "printfont"; each child of the root is a group; each child of a group
// is an entry named RID_<key> whose "base", "string" and "print" children
// give the English text, the screen text and the print text. Texts are kept
// in the language's code page, as every other text of the program.
#include "share/language/RidNode.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

using RidTable = std::unordered_map<int, std::unique_ptr<RID_node>>;

extern RidTable g_RidTable;
// Set while an HTML print is built: lookups then prefer the print texts.
extern bool g_PrintingHtml;
// Face names the language asks for (empty at program start).
extern std::string g_ScreenFontName;
extern std::string g_PrintFontName;

// "%02d%03d%04d" of (sub-screen, screen, control) read back as a number;
// -1 when the digits do not fit a key.
int MakeRid(int kind, int screen, int control);
// The screen field of a key.
int RidScreen(int rid);

// Fills the table and the font names from the file; true on success. An
// empty path selects the built-in English (fonts "Courier New").
bool LoadLanguageFile(const std::string& path);
// The root's xml:lang; "en-us" for an empty path; empty when the file cannot
// be loaded or lacks it.
std::string GetLanguageFileLang(const std::string& path);
// Empties the table and the common-word map.
void ClearLanguageTables();
// The translation of base under rid (screens that always show English give
// base back).
bool LookupTranslation(int rid, const std::string& base, std::string* out);
bool IsUntranslatedScreen(int rid);

// Hears every lookup of a text that a language may translate, with its key,
// whether or not the language in force has it: how the list of what a
// language file must hold is made from the program as it runs, its own
// tables and composed texts included. None by default; an empty function
// removes it.
using TranslationLookupObserver = std::function<void(int rid, const std::string& base)>;
void SetTranslationLookupObserver(TranslationLookupObserver observer);
