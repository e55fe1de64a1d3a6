#pragma once
// A language file in which every text of the program reads "##" followed by
// its English, for the check that nothing a user reads stays English. It is
// made from what the program itself holds, so it never lags behind a moved
// or renamed text:
// - the resource script: the caption and the controls of every dialog (under
//   every sub-screen number a screen may use) and the string table;
// - the common words;
// - every text the program asks the display language for while Listen()
//   is in force, under the key it asks with: the option tables of combo
//   boxes, lists and grid cells, grid headers, run-time menus, the captions
//   and labels screens compose, the texts of the print.
// A text that shows without the mark was never translated. The English it
// knows also takes in the menus' items and the template texts that have no
// id, which no language can name.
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
    ~PseudoLanguage();
    PseudoLanguage(const PseudoLanguage&) = delete;
    PseudoLanguage& operator=(const PseudoLanguage&) = delete;

    // From now until StopListening (or the end of the language), every
    // lookup of the program adds its text under its key.
    void Listen();
    void StopListening();

    // The language file's text (xml:lang "de").
    std::string Xml() const;
    // Whether a text, blanks and line breaks around it aside, is English
    // the program shows somewhere.
    bool IsEnglish(const std::string& text) const;
    // The same for a text of the print, where mnemonics are gone and line
    // breaks are the print's.
    bool IsPrintedEnglish(const std::string& text) const;
    std::size_t EnglishCount() const { return m_english.size(); }
    // Whether the language has texts under the key.
    bool Translates(int rid) const { return m_texts.count(rid) != 0; }

private:
    void Add(int rid, const std::string& text);
    void AddEnglish(const std::string& text);

    std::map<int, std::set<std::string>> m_texts;
    std::set<std::string> m_english;
    std::set<std::string> m_printedEnglish;
    bool m_listening = false;
};
