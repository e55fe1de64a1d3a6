/*
 * Gathers the program's English texts under numeric keys and writes them as an XML language file
 * that marks each one. The constructor feeds in dialogs, strings, common words and menus, and
 * while Listen() is in force a lookup observer sends further texts down the same path. Add files a
 * text under its key and hands it to AddEnglish, which fills the two sets that IsEnglish and
 * IsPrintedEnglish search. Xml writes the keyed texts alone, so it has to be called after the
 * listening whose texts it should contain.
 */
#include "PseudoLanguage.h"

#include "platform/win/resources/ResourceScript.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "share/tables/StaticTables.h"
#include "ui/floating/CDialogDmy.h"

namespace {

constexpr const char* kAround = " \t\r\n";

// Text of nothing but blanks gives an empty string. Blanks inside stay: in "  A b" the first kept
// index is 2 and the last 4, so 4 - 2 + 1 = 3 characters remain.
std::string Trimmed(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(kAround);
    if (begin == std::string::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(kAround) - begin + 1);
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // Quotes may pass unescaped because Xml puts the result between tags, not into attributes.
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty: it would match at every
    // position and the loop would not end.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// The text as the print shows it: its HTML form read back as plain text.
std::string Printed(const std::string& text) {
    std::string shown = CaptionToHtml(text);
    ReplaceAll(shown, "<BR>", "\n");
    ReplaceAll(shown, "&nbsp;", " ");
    ReplaceAll(shown, "&lt;", "<");
    ReplaceAll(shown, "&gt;", ">");
    // Must come last: "&amp;lt;" has to end as the literal "&lt;", and undoing the ampersand
    // earlier would turn it into "<".
    ReplaceAll(shown, "&amp;", "&");
    return Trimmed(shown);
}

// A word to translate: a letter shows once the mnemonic is gone ("&A" shows
// the tone digit A, "10(&A)" shows 10 alone).
bool HasLetter(const std::string& text) {
    // Setting bit 0x20 folds upper case onto lower case, 'A' (0x41) becoming 'a' (0x61). Bytes
    // from 0x80 up stay above 'z', so accented letters alone do not count.
    for (const char c : RemoveMnemonic(text))
        if ((static_cast<unsigned char>(c) | 0x20) >= 'a' && (static_cast<unsigned char>(c) | 0x20) <= 'z')
            return true;
    return false;
}

// A menu item's text as the language names it: up to its shortcut.
std::string MenuItemText(const std::string& text) {
    return text.substr(0, text.find('\t'));
}

void AddMenuItems(const std::vector<MenuItemTemplate>& items, std::set<std::string>& english) {
    for (const MenuItemTemplate& item : items) {
        if (HasLetter(item.text))
            english.insert(Trimmed(MenuItemText(item.text)));
        AddMenuItems(item.children, english);
    }
}

} // namespace

PseudoLanguage::PseudoLanguage(const ResourceScript& script) {
    for (const auto& [id, dialog] : script.Dialogs()) {
        for (int kind = 0; kind < kSubScreens; ++kind) {
            Add(MakeRid(kind, static_cast<int>(id), 0), dialog.caption);
            for (const DialogItemTemplate& item : dialog.items)
                if (item.id > 0)
                    Add(MakeRid(kind, static_cast<int>(id), item.id), item.text);
        }
        // A control without a positive id has no key to be filed under, so it is known as English
        // but gets no entry in the file.
        for (const DialogItemTemplate& item : dialog.items)
            if (item.id <= 0 && !IsUntranslatedScreen(MakeRid(0, static_cast<int>(id), 0)))
                AddEnglish(item.text);
    }
    for (const int screen : {kTwoToneSystemScreen, kFiveToneSystemScreen, kContactListScreen})
        Add(MakeRid(0, screen, 0), FloatingScreenTitle(screen));
    for (const auto& [id, text] : script.Strings())
        Add(static_cast<int>(id), text);
    for (const OptionItem& word : CommonWordTable())
        if (word.key != kOptionEnd)
            Add(word.key, word.baseText.empty() ? word.label : word.baseText);
    std::set<std::string> menus;
    for (const auto& [id, menu] : script.Menus())
        AddMenuItems(menu.items, menus);
    for (const std::string& item : menus)
        AddEnglish(item);
}

PseudoLanguage::~PseudoLanguage() {
    // The observer captures this object's address, so it must be gone before the object is.
    StopListening();
}

void PseudoLanguage::Listen() {
    m_listening = true;
    SetTranslationLookupObserver([this](int rid, const std::string& base) { Add(rid, base); });
}

void PseudoLanguage::StopListening() {
    // An object that is not listening leaves the observer alone, since another one may have set
    // it.
    if (m_listening)
        SetTranslationLookupObserver({});
    m_listening = false;
}

void PseudoLanguage::Add(int rid, const std::string& text) {
    const std::string base = Trimmed(text);
    if (rid <= 0 || !HasLetter(base))
        return;
    // One key may hold several different texts; the same text under the same key is kept once.
    m_texts[rid].insert(base);
    AddEnglish(base);
}

void PseudoLanguage::AddEnglish(const std::string& text) {
    const std::string english = Trimmed(text);
    if (!HasLetter(english))
        return;
    m_english.insert(english);
    m_printedEnglish.insert(Printed(english));
}

bool PseudoLanguage::IsEnglish(const std::string& text) const {
    return m_english.count(Trimmed(text)) != 0;
}

bool PseudoLanguage::IsPrintedEnglish(const std::string& text) const {
    return m_printedEnglish.count(Trimmed(text)) != 0;
}

std::string PseudoLanguage::Xml() const {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<Language xml:lang=\"de\">\n<Texts>\n";
    for (const auto& [rid, texts] : m_texts)
        for (const std::string& text : texts) {
            const std::string tag = "RID_" + std::to_string(rid);
            // Key 7 with "&Hardware" becomes
            // <RID_7><base>&amp;Hardware</base><string>##&amp;Hardware</string></RID_7>. The mark
            // stands in the translation only, as the base has to match the English looked up.
            xml += "<" + tag + "><base>" + Escaped(text) + "</base><string>" + kMark + Escaped(text) +
                   "</string></" + tag + ">\n";
        }
    return xml + "</Texts>\n</Language>\n";
}
