#pragma once
// Which Windows code page each language (culture name, as in a language
// file's xml:lang) is written in, and the language's own test of whether it
// suits a code page.
#include <string>

// The code page of the culture (case ignored); 0 for cultures that have
// none and -1 for names no row holds.
int FindLanguageCodePage(const std::string& culture);
// "en-us" (exactly) suits every code page; others suit their own only.
bool IsLanguageForCodePage(int codePage, const std::string& language);
// The code page in which the program shows a language's texts: its own, or
// 1252 where it has none.
int TextCodePageOfLanguage(const std::string& language);
