#pragma once
// A language file in which every text of the program reads "##" followed by
// its English: made from the resource script the program runs with (the
// caption and the controls of every dialog, under every sub-screen number a
// screen may use, and every string of the string table) and from the
// program's common words, so that it never lags behind a moved or renamed
// text. A screen that shows a text without the mark did not translate it.
#include <map>
#include <set>
#include <string>

class ResourceScript;

class PseudoLanguage {
public:
    static constexpr const char* kMark = "##";
    // The sub-screen numbers a dialog's texts are filed under (tab pages,
    // layouts and kinds number themselves from 0).
    static constexpr int kSubScreens = 8;

    explicit PseudoLanguage(const ResourceScript& script);
    // The language file's text (xml:lang "de").
    std::string Xml() const;
    // Every English text the language translates.
    const std::set<std::string>& EnglishTexts() const { return m_english; }

private:
    void Add(int rid, const std::string& text);

    std::map<int, std::set<std::string>> m_texts;
    std::set<std::string> m_english;
};
