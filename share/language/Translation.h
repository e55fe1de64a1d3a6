#pragma once
// The translation of texts that do not need a window: option tables, string
// resources, common words, and the conversion of captions for the HTML print.
// Each asks the language table and falls back to the English text.
#include "share/tables/OptionItem.h"

#include <string>

// Copies every label into its base unless some base is already set, so a
// table keeps its English texts however often it is translated.
void SaveOptionBaseTexts(OptionItem* table);
void TranslateOptionRow(OptionItem* row, int rid);
void TranslateOptionTable(int rid, OptionItem* table);
void TranslateOptionTableWithBase(OptionItem* table, int rid);
void TranslateSingleOption(OptionItem* row, int rid);
// The rows to show a shared table with, translated under rid (base texts
// saved first). While an HTML print is built the shared table keeps its
// labels, so live screens still match them: the translation, converted for
// HTML, goes into printCopy, whose rows are returned. Otherwise the table
// itself is translated and returned.
OptionItem* TranslateOptionTableForShow(int rid, OptionItem* table, OptionTable* printCopy);

// The string resource's text, translated when the language has it; empty
// when there is no resource.
std::string LoadTranslatedString(unsigned id);
bool HasStringTranslation(unsigned id);

// A common word ("OK", "Hz", "&Yes", ...) in the display language.
std::string TranslateCommonWord(const std::string& word);
// The same, converted for HTML while a print is built.
std::string GetCommonWordText(const std::string& word);
void BuildCommonWordMap();
void ClearCommonWordMap();
// A common word that a text holds with only digits, blanks and punctuation
// around it ("10 sec").
bool FindCommonWordInText(const std::string& text, int* key, std::string* word);
bool TranslateEmbeddedCommonWord(const std::string& text, std::string* result);

std::string ToPrintText(const std::string& text);
std::string CaptionToHtml(const std::string& text);
std::string RemoveMnemonic(const std::string& text);
std::string ReplaceCharWithText(const std::string& text, char character, const std::string& replacement);
