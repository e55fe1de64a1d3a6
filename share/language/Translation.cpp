/*
 * Turns English texts into display texts through LookupTranslation and keeps the English where no
 * translation applies. Option tables are rebuilt from baseText on each pass, so
 * SaveOptionBaseTexts must fill it before a table is first translated. The common-word map, which
 * BuildCommonWordMap must fill beforehand, lets a text be translated by the one word it holds
 * among digits and punctuation. For tables and common words ToPrintText is the last step,
 * converting to HTML only while g_PrintingHtml is set.
 */
#include "share/language/Translation.h"

#include "share/language/LanguageTable.h"
#include "share/language/StringResources.h"
#include "share/tables/StaticTables.h"

#include <map>

namespace {

std::map<int, LangTableItem>& CommonWordMap() {
    static std::map<int, LangTableItem> map;
    return map;
}

bool IsMnemonicChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '#' || c == '*';
}

bool IsLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The mnemonic step shared by the HTML conversion and RemoveMnemonic: the
// first "&" before a letter, digit, "#" or "*" goes; a "(&X)" mnemonic cuts
// the text before its parenthesis (cutAnyParenthesis: also without ")").
std::string DropMnemonic(const std::string& text, bool cutAnyParenthesis) {
    const std::size_t amp = text.find('&');
    if (amp == std::string::npos || amp + 1 >= text.size() || !IsMnemonicChar(text[amp + 1]))
        return text;
    const bool afterParenthesis = amp > 0 && text[amp - 1] == '(';
    const bool closed = amp + 2 < text.size() && text[amp + 2] == ')';
    // In "Open (&O)" the ampersand is at 6, so the first 5 characters stay, the blank before the
    // parenthesis included; whatever follows the parenthesis goes too.
    if (afterParenthesis && (closed || cutAnyParenthesis))
        return text.substr(0, amp - 1);
    return text.substr(0, amp) + text.substr(amp + 1);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // Stepping past the inserted text keeps a replacement that contains the searched text from
    // being replaced without end. An empty from would never finish, which is why
    // FindCommonWordInText skips empty candidates.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

bool OnlyDigitsBlanksAndPunctuation(const std::string& rest) {
    for (unsigned char c : rest)
        if (c >= 128 || IsLetter(c) || c < 32 || c == 127 || c == '&')
            return false;
    return true;
}

} // namespace

void SaveOptionBaseTexts(OptionItem* table) {
    if (!table)
        return;
    // One filled base means the labels may already be translated; copying them again would lose
    // the English.
    for (int i = 0; table[i].key != kOptionEnd; ++i)
        if (!table[i].baseText.empty())
            return;
    for (int i = 0; table[i].key != kOptionEnd; ++i)
        table[i].baseText = table[i].label;
}

void TranslateOptionRow(OptionItem* row, int rid) {
    std::string text;
    // A row without an entry of its own may still hold a common word beside a number. When both
    // fail, the English goes back into the label, which also removes the text of an earlier
    // language.
    if (LookupTranslation(rid, row->baseText, &text) || TranslateEmbeddedCommonWord(row->baseText, &text))
        row->label = text;
    else
        row->label = row->baseText;
}

void TranslateOptionTable(int rid, OptionItem* table) {
    if (!table)
        return;
    for (int i = 0; table[i].key != kOptionEnd; ++i) {
        TranslateOptionRow(&table[i], rid);
        table[i].label = ToPrintText(table[i].label);
    }
}

void TranslateOptionTableWithBase(OptionItem* table, int rid) {
    SaveOptionBaseTexts(table);
    TranslateOptionTable(rid, table);
}

void TranslateSingleOption(OptionItem* row, int rid) {
    TranslateOptionRow(row, rid);
    row->label = ToPrintText(row->label);
}

OptionItem* TranslateOptionTableForShow(int rid, OptionItem* table, OptionTable* printCopy) {
    if (!table)
        return nullptr;
    // Must precede the copy below, which takes its baseText from these rows; TranslateOptionRow
    // would otherwise work from empty texts.
    SaveOptionBaseTexts(table);
    if (!g_PrintingHtml || !printCopy) {
        TranslateOptionTable(rid, table);
        return table;
    }
    // The kOptionEnd row has to be in the copy, since the translating loop stops only there.
    printCopy->assign(table, table + OptionRowCount(table) + 1);
    TranslateOptionTable(rid, printCopy->data());
    return printCopy->data();
}

std::string LoadTranslatedString(unsigned id) {
    std::string text;
    LoadResourceString(id, &text);
    std::string translated;
    if (LookupTranslation(static_cast<int>(id), text, &translated))
        return translated;
    return text;
}

bool HasStringTranslation(unsigned id) {
    std::string text, translated;
    return LoadResourceString(id, &text) && !text.empty() &&
           LookupTranslation(static_cast<int>(id), text, &translated);
}

std::string TranslateCommonWord(const std::string& word) {
    const int row = FindOptionRowByLabel(CommonWordTable().data(), word);
    if (row < 0)
        return word;
    std::string translated;
    return LookupTranslation(CommonWordTable()[static_cast<std::size_t>(row)].key, word, &translated)
               ? translated
               : word;
}

std::string GetCommonWordText(const std::string& word) {
    return ToPrintText(TranslateCommonWord(word));
}

void BuildCommonWordMap() {
    CommonWordMap().clear();
    for (const OptionItem& row : CommonWordTable())
        if (row.key != kOptionEnd)
            CommonWordMap()[row.key] = LangTableItem{"", row.label, row.label};
}

void ClearCommonWordMap() {
    CommonWordMap().clear();
}

bool FindCommonWordInText(const std::string& text, int* key, std::string* word) {
    // Keys are tried in ascending order, so the lowest one wins when several words fit.
    for (const auto& [wordKey, item] : CommonWordMap()) {
        const std::string& candidate = item.string;
        if (candidate.empty() || text.find(candidate) == std::string::npos)
            continue;
        // "10 sec" without "sec" leaves "10 " and passes; "10 secs" leaves "10 s" and fails on the
        // letter.
        if (!OnlyDigitsBlanksAndPunctuation(ReplaceAll(text, candidate, "")))
            continue;
        *key = wordKey;
        *word = candidate;
        return true;
    }
    return false;
}

bool TranslateEmbeddedCommonWord(const std::string& text, std::string* result) {
    int key = 0;
    std::string word, translated;
    if (!FindCommonWordInText(text, &key, &word) || !LookupTranslation(key, word, &translated))
        return false;
    *result = ReplaceAll(text, word, translated);
    return true;
}

std::string ToPrintText(const std::string& text) {
    return g_PrintingHtml ? CaptionToHtml(text) : text;
}

std::string CaptionToHtml(const std::string& text) {
    if (text.empty() || text == " ")
        return "&nbsp;";
    std::string out = DropMnemonic(text, false);
    const std::size_t amp = out.find('&');
    if (amp != std::string::npos) {
        // A doubled ampersand stands for one literal character, so both are replaced together.
        // This comes before the replacements below, so that an ampersand in their inserted texts
        // is not converted again.
        const std::size_t length = (amp + 1 < out.size() && out[amp + 1] == '&') ? 2 : 1;
        out.replace(amp, length, PrintTexts().ampersand);
    }
    out = ReplaceCharWithText(out, '<', PrintTexts().lessThan);
    out = ReplaceCharWithText(out, '>', PrintTexts().greaterThan);
    return ReplaceCharWithText(out, '\n', PrintTexts().lineBreak);
}

std::string RemoveMnemonic(const std::string& text) {
    if (text.empty() || text == " ")
        return text;
    // Unlike CaptionToHtml, this also cuts at "(&X" when no closing parenthesis follows.
    return DropMnemonic(text, true);
}

std::string ReplaceCharWithText(const std::string& text, char character, const std::string& replacement) {
    std::string out;
    for (char c : text) {
        if (c == character)
            out += replacement;
        else
            out += c;
    }
    return out;
}
