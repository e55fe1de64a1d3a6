#include "PseudoLanguage.h"

#include "platform/win/resources/ResourceScript.h"
#include "share/language/LanguageTable.h"
#include "share/tables/StaticTables.h"
#include "ui/floating/CDialogDmy.h"

namespace {

std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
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

// A word to translate: a letter that is not a mnemonic's ("10(&A)" has none).
bool HasLetter(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z' && (i == 0 || text[i - 1] != '&'))
            return true;
    }
    return false;
}

} // namespace

PseudoLanguage::PseudoLanguage(const ResourceScript& script) {
    for (const auto& [id, dialog] : script.Dialogs())
        for (int kind = 0; kind < kSubScreens; ++kind) {
            Add(MakeRid(kind, static_cast<int>(id), 0), dialog.caption);
            for (const DialogItemTemplate& item : dialog.items)
                if (item.id > 0)
                    Add(MakeRid(kind, static_cast<int>(id), item.id), item.text);
        }
    for (const int screen : {kTwoToneSystemScreen, kFiveToneSystemScreen, kContactListScreen})
        Add(MakeRid(0, screen, 0), FloatingScreenTitle(screen));
    for (const auto& [id, text] : script.Strings())
        Add(static_cast<int>(id), text);
    for (const OptionItem& word : CommonWordTable())
        if (word.key != kOptionEnd)
            Add(word.key, word.baseText.empty() ? word.label : word.baseText);
}

void PseudoLanguage::Add(int rid, const std::string& text) {
    if (rid <= 0 || !HasLetter(text))
        return;
    m_texts[rid].insert(text);
    m_english.insert(text);
}

std::string PseudoLanguage::Xml() const {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<Language xml:lang=\"de\">\n<Texts>\n";
    for (const auto& [rid, texts] : m_texts)
        for (const std::string& text : texts) {
            const std::string tag = "RID_" + std::to_string(rid);
            xml += "<" + tag + "><base>" + Escaped(text) + "</base><string>" + kMark + Escaped(text) +
                   "</string></" + tag + ">\n";
        }
    return xml + "</Texts>\n</Language>\n";
}
