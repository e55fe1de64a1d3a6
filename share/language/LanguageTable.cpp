/*
 * Reads a language XML file into g_RidTable, which holds the translations under numeric keys, and
 * answers lookups from it. A load goes from the file's bytes to UTF-8 text, to a parsed document,
 * to entries gathered by key, and last to one node per key. A load adds or replaces keys but
 * removes none, so ClearLanguageTables has to run before it to drop the former language.
 */
#include "share/language/LanguageTable.h"

#include "platform/sys/core/CodePage.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/RegularFile.h"
#include "platform/sys/files/WinPath.h"
#include "share/language/DisplayLanguage.h"
#include "share/language/LanguageCodePages.h"
#include "share/language/Translation.h"
#include "share/program/XmlDocument.h"

#include <climits>
#include <map>
#include <vector>

RidTable g_RidTable;
bool g_PrintingHtml = false;
std::string g_ScreenFontName;
std::string g_PrintFontName;

namespace {

constexpr std::size_t kRidBuckets = 14593;

// As a local static the observer is built on first use, so it is ready even for a call made during
// static initialisation. It is empty until one is set.
TranslationLookupObserver& LookupObserver() {
    static TranslationLookupObserver observer;
    return observer;
}
const char* const kDefaultFace = "Courier New";

// The parser reads UTF-8 and UTF-16 itself; a file declared in any other
// character set (a Windows code page, as translators save them) is turned
// into UTF-8 first and its declaration changed to say so.
bool ToParserText(std::string bytes, std::string* text) {
    // Comparing rfind at position 0 with 0 tests for a prefix. A byte order mark already tells the
    // encoding, so such text goes on unchanged.
    const bool bom = bytes.rfind("\xEF\xBB\xBF", 0) == 0 || bytes.rfind("\xFF\xFE", 0) == 0 ||
                     bytes.rfind("\xFE\xFF", 0) == 0;
    if (bom || bytes.rfind("<?xml", 0) != 0) {
        *text = std::move(bytes);
        return true;
    }
    const std::size_t declEnd = bytes.find("?>");
    // The word counts only inside the declaration; found further on, it is just part of the text.
    const std::size_t at = bytes.find("encoding", 0);
    if (declEnd == std::string::npos || at == std::string::npos || at > declEnd) {
        *text = std::move(bytes);
        return true;
    }
    const std::size_t open = bytes.find_first_of("\"'", at);
    // The closing quote must be of the same kind as the opening one. A name left open, or closed
    // only after the declaration, fails the load.
    const std::size_t close = open == std::string::npos ? open : bytes.find(bytes[open], open + 1);
    if (close == std::string::npos || close > declEnd)
        return false;
    const std::string charset = bytes.substr(open + 1, close - open - 1);
    const std::string lower = ToLowerAscii(charset);
    if (lower == "utf-8" || lower == "utf8" || lower.rfind("utf-16", 0) == 0) {
        *text = std::move(bytes);
        return true;
    }
    // Only the part after "?>" is converted. The declaration is kept up to the opening quote and
    // from the closing quote on, so encoding="windows-1251" becomes encoding="UTF-8" and the rest
    // of it stays.
    std::string body;
    if (!CharsetToUtf8(std::string_view(bytes).substr(declEnd + 2), charset, &body))
        return false;
    *text = bytes.substr(0, open + 1) + "UTF-8" + bytes.substr(close, declEnd + 2 - close) + body;
    return true;
}

bool LoadDocument(const std::string& path, XmlDocument* doc) {
    std::string bytes;
    std::string text;
    // Each step needs the one before it, and the first to fail ends the chain. A document without
    // a root element fails as well.
    return ReadRegularFile(ToNativePath(path), kXmlFileMaxBytes, bytes).Ok() &&
           ToParserText(std::move(bytes), &text) &&
           doc->LoadText(text, XmlSpace::Drop) == XmlDocument::kLoaded && doc->DocumentElement();
}

std::string TrimXmlSpace(const std::string& text) {
    std::size_t b = text.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    // Some non-blank character exists here, so the second search succeeds too. "  ab " starts at
    // 2, ends at 3 and gives 2 characters.
    return text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
}

// The entry's key: its name without any "RID_", leading digits; none is 0.
bool EntryRid(std::string_view name, int* rid) {
    std::string digits(name);
    for (std::size_t at; (at = digits.find("RID_")) != std::string::npos;)
        digits.erase(at, 4);
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        // Tested after each digit, so the value cannot grow far enough to overflow a long long,
        // however many digits follow.
        if (value > INT_MAX)
            return false;
    }
    *rid = static_cast<int>(value);
    return true;
}

// A child that occurs again is added on a new line: two "string" children "A" and "B" give "A", a
// line break and "B". The seen flags, not an empty text, tell a repeat, so an empty first child
// still counts as a line.
LangTableItem ReadEntry(XmlNode entry, int codePage) {
    LangTableItem item;
    bool seen[3] = {false, false, false};
    std::string* fields[3] = {&item.base, &item.string, &item.print};
    const char* names[3] = {"base", "string", "print"};
    for (XmlNode child : ChildNodes(entry)) {
        for (int i = 0; i < 3; ++i) {
            if (LocalName(child) != names[i])
                continue;
            std::string value = Utf8ToCodePage(TrimXmlSpace(NodeText(child)), codePage);
            if (seen[i])
                *fields[i] += "\r\n" + value;
            else
                *fields[i] = value;
            seen[i] = true;
        }
    }
    return item;
}

// A key met once gets a single node; one met more often gets a plural node, filled in file order.
// Single items are moved out, so the map is used up afterwards.
void BuildNodes(std::map<int, std::vector<LangTableItem>>& items) {
    for (auto& [rid, list] : items) {
        if (list.size() == 1) {
            g_RidTable[rid] = std::make_unique<RID_node_single>(std::move(list.front()));
            continue;
        }
        auto plural = std::make_unique<RID_node_plural>();
        for (const LangTableItem& item : list)
            plural->Add(item);
        g_RidTable[rid] = std::move(plural);
    }
}

} // namespace

// Joins the parts as decimal digits: 1, 23 and 1005 give "010231005", so 10231005. The widths are
// minimums, so a control above 9999 would run into the screen's digits. A minus sign from a
// negative part, or a number above INT_MAX, gives -1.
int MakeRid(int kind, int screen, int control) {
    std::string digits = FormatString("%02d%03d%04d", kind, screen, control);
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
        if (value > INT_MAX)
            return -1;
    }
    return static_cast<int>(value);
}

int RidScreen(int rid) {
    // Drops the kind, then the four control digits: 10231005 leaves 231005, and that gives 23.
    return (rid % 10000000) / 10000;
}

bool IsUntranslatedScreen(int rid) {
    switch (RidScreen(rid)) {
    case 171:
    case 172:
    case 173:
    case 174:
    case 175:
    case 371:
    case 638:
    case 639:
    case 640:
        return true;
    default:
        return false;
    }
}

bool LoadLanguageFile(const std::string& path) {
    // Built-in English adds no entries; only the font faces go back to the default.
    if (path.empty()) {
        g_ScreenFontName = g_PrintFontName = kDefaultFace;
        RefreshLanguageFonts();
        return true;
    }
    XmlDocument doc;
    if (!LoadDocument(path, &doc))
        return false;
    XmlNode root = doc.DocumentElement();
    // Texts are stored in the code page of the file's language, the same one LoadDisplayLanguage
    // sets for the system after this returns.
    const int codePage = TextCodePageOfLanguage(root.attribute("xml:lang").value());
    if (pugi::xml_attribute face = root.attribute("screenfont"))
        g_ScreenFontName = Utf8ToCodePage(face.value(), codePage);
    if (pugi::xml_attribute face = root.attribute("printfont"))
        g_PrintFontName = Utf8ToCodePage(face.value(), codePage);

    // Entries are gathered first because only their final number per key tells which kind of node
    // is needed.
    std::map<int, std::vector<LangTableItem>> items;
    for (XmlNode group : ChildNodes(root)) {
        for (XmlNode entry : ChildNodes(group)) {
            int rid = 0;
            // A child that is not an element skips the key check and puts an empty item under key
            // 0.
            if (entry.type() == pugi::node_element && !EntryRid(entry.name(), &rid))
                continue; // a key too large for the table is not a screen key
            items[rid].push_back(entry.type() == pugi::node_element ? ReadEntry(entry, codePage)
                                                                    : LangTableItem{});
        }
    }
    g_RidTable.reserve(kRidBuckets);
    BuildNodes(items);
    RefreshLanguageFonts();
    return true;
}

std::string GetLanguageFileLang(const std::string& path) {
    if (path.empty())
        return "en-us";
    // Parses the file anew, independent of the tables. A file that cannot be loaded and one
    // without the attribute both give an empty name.
    XmlDocument doc;
    if (!LoadDocument(path, &doc))
        return {};
    return doc.DocumentElement().attribute("xml:lang").value();
}

void ClearLanguageTables() {
    g_RidTable.clear();
    g_RidTable.rehash(kRidBuckets);
    ClearCommonWordMap();
}

void SetTranslationLookupObserver(TranslationLookupObserver observer) {
    LookupObserver() = std::move(observer);
}

bool LookupTranslation(int rid, const std::string& base, std::string* out) {
    // These screens keep their base text and are answered before the observer, which therefore
    // hears only of the other lookups, found or not.
    if (IsUntranslatedScreen(rid)) {
        *out = base;
        return true;
    }
    if (const TranslationLookupObserver& observer = LookupObserver())
        observer(rid, base);
    auto it = g_RidTable.find(rid);
    if (it == g_RidTable.end())
        return false;
    // While HTML is printed the print text comes first, and the screen text stands in where there
    // is none.
    if (g_PrintingHtml)
        return it->second->GetPrintText(base, out) || it->second->GetScreenText(base, out);
    return it->second->GetScreenText(base, out);
}
