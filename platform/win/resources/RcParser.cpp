/*
 * Recursive-descent parser over a token list: one cursor, m_pos, only moves forward, and each
 * statement's method reads its tokens through it and puts the result in the ResourceScript. Parse
 * loops until the End token, ParseResource picks the method by the word after the id, and small
 * helpers such as Peek, Next, Accept and Expect test and consume tokens. Numbers go through
 * ParseValue and ParsePrimary, styles through ParseStyle, which can also clear bits. A mismatch
 * ends in Fail, which throws RcError at the current token; what was stored before that stays in
 * the output.
 */
#include "platform/win/resources/RcParser.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/win/menus/WinMenus.h"
#include "platform/win/resources/RcError.h"
#include "platform/win/resources/RcSymbols.h"
#include "platform/win/windows/WinStyles.h"

#include <array>
#include <cctype>

namespace {

// The short control statements: which window class each creates, the style
// it implies and whether its first argument is the control's text.
struct ControlStatement {
    const char* word;
    const char* className;
    DWORD style;
    bool hasText;
};

// The array size is part of the type, so a new row needs the count raised. CONTROL has an empty
// class and no style because ParseControl reads both from the statement itself.
constexpr std::array<ControlStatement, 17> kControlStatements = {{
    {"LTEXT", "Static", SS_LEFT | WS_GROUP, true},
    {"RTEXT", "Static", SS_RIGHT | WS_GROUP, true},
    {"CTEXT", "Static", SS_CENTER | WS_GROUP, true},
    {"PUSHBUTTON", "Button", BS_PUSHBUTTON | WS_TABSTOP, true},
    {"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    {"GROUPBOX", "Button", BS_GROUPBOX, true},
    {"CHECKBOX", "Button", BS_CHECKBOX | WS_TABSTOP, true},
    {"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX | WS_TABSTOP, true},
    {"STATE3", "Button", BS_3STATE | WS_TABSTOP, true},
    {"AUTO3STATE", "Button", BS_AUTO3STATE | WS_TABSTOP, true},
    {"RADIOBUTTON", "Button", BS_RADIOBUTTON | WS_TABSTOP, true},
    {"AUTORADIOBUTTON", "Button", BS_AUTORADIOBUTTON | WS_TABSTOP, true},
    {"EDITTEXT", "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP, false},
    {"COMBOBOX", "ComboBox", CBS_SIMPLE | WS_TABSTOP, false},
    {"LISTBOX", "ListBox", LBS_NOTIFY | WS_BORDER, false},
    {"SCROLLBAR", "ScrollBar", SBS_HORZ, false},
    {"CONTROL", "", 0, true},
}};

// Added to the style of every control, so a script has to write NOT to get a child window that
// starts hidden.
constexpr DWORD kChildDefaults = WS_CHILD | WS_VISIBLE;

// Words that may stand between a resource's type and its body; SkipMemoryOptions drops them
// without storing anything.
const char* const kMemoryOptions[] = {"DISCARDABLE", "PRELOAD", "LOADONCALL", "MOVEABLE",
                                      "FIXED",       "PURE",    "IMPURE"};

struct MenuOption {
    const char* word;
    UINT flag;
};
constexpr MenuOption kMenuOptions[] = {{"CHECKED", MF_CHECKED},     {"GRAYED", MF_GRAYED},
                                       {"INACTIVE", MF_DISABLED},   {"MENUBARBREAK", MF_MENUBARBREAK},
                                       {"MENUBREAK", MF_MENUBREAK}, {"HELP", MF_HELP}};

struct AccelOption {
    const char* word;
    BYTE flag;
};
// ASCII maps to 0: the word is accepted but sets no bit, so FVIRTKEY stays clear unless VIRTKEY is
// also written.
constexpr AccelOption kAccelOptions[] = {{"VIRTKEY", FVIRTKEY}, {"NOINVERT", FNOINVERT}, {"SHIFT", FSHIFT},
                                         {"CONTROL", FCONTROL}, {"ALT", FALT},           {"ASCII", 0}};

} // namespace

// The tokens must end with an End token: this loop stops on it, and Peek and Next rely on the list
// not being empty.
void RcParser::Parse(std::vector<RcToken> tokens, const std::string& source, ResourceScript& out) {
    RcParser parser(std::move(tokens), source, out);
    while (parser.Peek().kind != RcToken::End)
        parser.ParseResource();
}

void RcParser::ParseResource() {
    // STRINGTABLE and LANGUAGE have no id in front, so they are tested before ParseId, which would
    // try to look the word up as a symbol.
    if (IsWord("STRINGTABLE")) {
        Next();
        ParseStringTable();
        return;
    }
    if (IsWord("LANGUAGE")) {
        SkipLanguage();
        return;
    }
    if (Peek().kind != RcToken::Number && Peek().kind != RcToken::Name)
        Fail("resource expected");
    // Taken before ParseId moves on, so it is the line on which the statement's id stands.
    int line = Peek().line;
    UINT id = ParseId();
    if (IsWord("DIALOG") || IsWord("DIALOGEX")) {
        Next();
        ParseDialog(id, line);
    } else if (IsWord("MENU")) {
        Next();
        ParseMenu(id, line);
    } else if (IsWord("ACCELERATORS")) {
        Next();
        ParseAccelerators(id, line);
    } else if (IsWord("TOOLBAR")) {
        Next();
        ParseToolBar(id);
    } else if (IsWord("BITMAP") || IsWord("ICON")) {
        Next();
        ParseImage(id);
    } else {
        Fail("unsupported resource type");
    }
}

// Fills a local template and stores it only after the closing END, so an error inside the block
// leaves no half-read dialog in the output. Ids need to be unique per kind only: dialog 100 and
// menu 100 live in separate maps.
void RcParser::ParseDialog(UINT id, int line) {
    if (m_out.m_dialogs.count(id))
        Fail("dialog " + std::to_string(id) + " defined twice");
    DialogTemplate dialog;
    dialog.id = id;
    dialog.source = m_source;
    dialog.line = line;
    SkipMemoryOptions();
    dialog.x = ParseValue(), Expect(',');
    dialog.y = ParseValue(), Expect(',');
    dialog.cx = ParseValue(), Expect(',');
    dialog.cy = ParseValue();
    if (Accept(','))
        ParseValue(); // help id
    ParseDialogOptions(dialog);
    ExpectBegin();
    while (!AtEnd())
        ParseControl(dialog);
    m_out.m_dialogs.emplace(id, std::move(dialog));
}

// Reads the clauses between the size and BEGIN in whatever order they come, and stops at the first
// word that is none of them; ExpectBegin in ParseDialog then judges that word.
void RcParser::ParseDialogOptions(DialogTemplate& dialog) {
    bool styled = false;
    DWORD style = WS_POPUP | WS_BORDER | WS_SYSMENU;
    // Bits implied by CAPTION and FONT are gathered apart from style, because STYLE replaces the
    // default outright. With CAPTION first and then STYLE 0x80000000, the result is still
    // 0x80000000 | WS_CAPTION (0x00C00000) = 0x80C00000.
    DWORD extra = 0;
    for (;;) {
        if (IsWord("STYLE")) {
            Next();
            style = ParseStyle(0), styled = true;
        } else if (IsWord("EXSTYLE")) {
            Next();
            dialog.exStyle = ParseStyle(0);
        } else if (IsWord("CAPTION")) {
            Next();
            dialog.caption = ParseText();
            extra |= WS_CAPTION;
        } else if (IsWord("FONT")) {
            Next();
            DialogFontTemplate font;
            font.pointSize = ParseValue(), Expect(',');
            font.face = ParseText();
            // Weight and italic come as a pair, and the charset may follow only after them: FONT
            // 8, "Arial", 700, 1 gives weight 700 and italic true and leaves charset at its
            // initial value.
            if (Accept(',')) {
                font.weight = ParseValue(), Expect(',');
                font.italic = ParseValue() != 0;
                if (Accept(','))
                    font.charset = ParseValue();
            }
            dialog.font = font;
            extra |= DS_SETFONT;
        } else if (IsWord("MENU")) {
            Next();
            dialog.menuId = ParseId();
        } else if (IsWord("CLASS")) {
            Next();
            // The class name is read to get past it and then dropped.
            ParseText();
        } else if (IsWord("LANGUAGE")) {
            SkipLanguage();
        } else if (IsWord("CHARACTERISTICS") || IsWord("VERSION")) {
            Next();
            ParseValue();
        } else {
            break;
        }
    }
    (void)styled;
    dialog.style = style | extra;
}

// Reads one control in either of two layouts. The short statements give text (if they have one),
// id, rectangle and then optional styles; CONTROL gives text, id, class and style before the
// rectangle. Items are appended in script order.
void RcParser::ParseControl(DialogTemplate& dialog) {
    // This reference stays valid after Next, since the token list is not changed once the parser
    // is built; word.line is read below after the cursor has moved.
    const RcToken& word = Peek();
    const ControlStatement* statement = nullptr;
    for (const auto& s : kControlStatements)
        if (IsWord(s.word))
            statement = &s;
    if (!statement)
        Fail("control statement expected");
    Next();
    DialogItemTemplate item;
    item.line = word.line;
    item.className = statement->className;
    if (statement->hasText) {
        if (Peek().kind == RcToken::Number)
            Next(); // an icon or bitmap resource number stands for no text
        else
            item.text = ParseText();
        Expect(',');
    }
    item.id = ParseValue();
    Expect(',');
    if (std::string_view(statement->word) == "CONTROL") {
        if (Peek().kind == RcToken::Text || Peek().kind == RcToken::Name)
            item.className = Next().text;
        else
            Fail("window class expected");
        Expect(',');
        // CONTROL implies only the child defaults, so a tab stop has to be written out here,
        // unlike with PUSHBUTTON.
        item.style = ParseStyle(kChildDefaults);
        Expect(',');
        item.x = ParseValue(), Expect(',');
        item.y = ParseValue(), Expect(',');
        item.cx = ParseValue(), Expect(',');
        item.cy = ParseValue();
        if (Accept(',')) {
            item.exStyle = ParseStyle(0);
            if (Accept(','))
                ParseValue(); // help id
        }
    } else {
        // For EDITTEXT this makes WS_BORDER 0x00800000 | WS_TABSTOP 0x00010000 | WS_CHILD and
        // WS_VISIBLE 0x50000000 = 0x50810000.
        ParseControlTail(item, statement->style | kChildDefaults);
    }
    dialog.items.push_back(std::move(item));
}

// The trailing fields are positional: an extended style can be given only after a style, and a
// help id only after both. Without a style field the default is used unchanged; with one, the
// written bits are added to it.
void RcParser::ParseControlTail(DialogItemTemplate& item, DWORD defaultStyle) {
    item.x = ParseValue(), Expect(',');
    item.y = ParseValue(), Expect(',');
    item.cx = ParseValue(), Expect(',');
    item.cy = ParseValue();
    item.style = defaultStyle;
    if (Accept(',')) {
        item.style = ParseStyle(defaultStyle);
        if (Accept(',')) {
            item.exStyle = ParseStyle(0);
            if (Accept(','))
                ParseValue(); // help id
        }
    }
}

// Several STRINGTABLE blocks fill the same map, so an id must be unique across all of them. Each
// string is stored as soon as it is read.
void RcParser::ParseStringTable() {
    SkipMemoryOptions();
    ExpectBegin();
    while (!AtEnd()) {
        int line = Peek().line;
        UINT id = static_cast<UINT>(ParseValue());
        // The comma between id and text is optional, so the result is ignored.
        Accept(',');
        if (m_out.m_strings.count(id)) {
            // Fail reports the token after the id, which may be on a later line, so the id's own
            // line goes into the message.
            Fail("string " + std::to_string(id) + " defined twice (line " + std::to_string(line) + ")");
        }
        m_out.m_strings[id] = ParseText();
    }
}

void RcParser::ParseMenu(UINT id, int line) {
    if (m_out.m_menus.count(id))
        Fail("menu " + std::to_string(id) + " defined twice");
    (void)line;
    MenuTemplate menu;
    menu.id = id;
    SkipMemoryOptions();
    ExpectBegin();
    ParseMenuItems(menu.items);
    m_out.m_menus.emplace(id, std::move(menu));
}

// Reads entries up to and including the END of this level. A POPUP calls it again for its
// children, and as the inner call has consumed the inner END, the outer loop goes on with the next
// sibling.
void RcParser::ParseMenuItems(std::vector<MenuItemTemplate>& items) {
    while (!AtEnd()) {
        MenuItemTemplate item;
        if (IsWord("MENUITEM")) {
            Next();
            if (IsWord("SEPARATOR")) {
                Next();
                item.flags = MF_SEPARATOR;
            } else {
                item.text = ParseText();
                Expect(',');
                item.id = static_cast<UINT>(ParseValue());
                item.flags = ParseMenuOptions();
            }
        } else if (IsWord("POPUP")) {
            Next();
            item.text = ParseText();
            item.flags = MF_POPUP | ParseMenuOptions();
            ExpectBegin();
            ParseMenuItems(item.children);
        } else {
            Fail("MENUITEM or POPUP expected");
        }
        items.push_back(std::move(item));
    }
}

// Collects option words, each with or without a comma before it, and ORs their flags, so order and
// repetition do not matter.
UINT RcParser::ParseMenuOptions() {
    UINT flags = 0;
    for (;;) {
        // Looks past a comma without consuming it; if no option follows, the cursor stays on the
        // comma and ParseMenuItems rejects it.
        std::size_t ahead = IsPunct(',') ? 1 : 0;
        const MenuOption* found = nullptr;
        for (const auto& option : kMenuOptions)
            if (IsWord(option.word, ahead))
                found = &option;
        if (!found)
            return flags;
        // Steps over the option and its comma together: 2 tokens for ", GRAYED", 1 for a bare
        // "GRAYED".
        m_pos += ahead + 1;
        flags |= found->flag;
    }
}

void RcParser::ParseAccelerators(UINT id, int line) {
    if (m_out.m_accelerators.count(id))
        Fail("accelerator table " + std::to_string(id) + " defined twice");
    (void)line;
    AcceleratorTemplate table;
    table.id = id;
    SkipMemoryOptions();
    ExpectBegin();
    while (!AtEnd())
        table.entries.push_back(ParseAcceleratorEntry());
    m_out.m_accelerators.emplace(id, std::move(table));
}

// The key comes before the options, but its meaning depends on VIRTKEY, so the text is kept in
// keyText and checked again once the flags are known.
AcceleratorEntry RcParser::ParseAcceleratorEntry() {
    AcceleratorEntry entry;
    std::string keyText;
    bool isText = Peek().kind == RcToken::Text;
    if (isText) {
        keyText = ParseText();
        // A caret means a control character: "^c" is raised to 'C' (67), and 67 - 64 ('@') gives
        // 3.
        if (keyText.size() == 2 && keyText[0] == '^')
            entry.key =
                static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(keyText[1]))) - '@';
        else if (keyText.size() == 1)
            entry.key = static_cast<unsigned char>(keyText[0]);
        else
            Fail("accelerator key must be one character or ^character");
    } else {
        entry.key = static_cast<UINT>(ParseValue());
    }
    Expect(',');
    entry.command = static_cast<UINT>(ParseValue());
    while (Accept(',')) {
        const AccelOption* found = nullptr;
        for (const auto& option : kAccelOptions)
            if (IsWord(option.word))
                found = &option;
        if (!found)
            Fail("accelerator option expected");
        Next();
        entry.flags |= found->flag;
    }
    // Only quoted keys are refused here; a key given as a number passes with these modifiers even
    // without VIRTKEY.
    if (!(entry.flags & FVIRTKEY) && (entry.flags & (FSHIFT | FCONTROL | FALT)) && isText)
        Fail("SHIFT, CONTROL and ALT need VIRTKEY");
    // Virtual-key codes of letters equal their upper-case ASCII codes, so "c" with VIRTKEY becomes
    // 67, while without it the key stays 99.
    if ((entry.flags & FVIRTKEY) && isText && keyText.size() == 1)
        entry.key = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(keyText[0])));
    return entry;
}

// id TOOLBAR width, height BEGIN BUTTON id | SEPARATOR ... END
void RcParser::ParseToolBar(UINT id) {
    if (m_out.m_toolbars.count(id))
        Fail("tool bar " + std::to_string(id) + " defined twice");
    ToolBarTemplate bar;
    bar.id = id;
    SkipMemoryOptions();
    bar.buttonWidth = static_cast<int>(ParseValue());
    Expect(',');
    bar.buttonHeight = static_cast<int>(ParseValue());
    ExpectBegin();
    while (!AtEnd()) {
        if (IsWord("SEPARATOR")) {
            Next();
            // An id of 0 marks a separator in the button list, which keeps its place among the
            // buttons.
            bar.buttons.push_back(0);
        } else if (IsWord("BUTTON")) {
            Next();
            bar.buttons.push_back(static_cast<UINT>(ParseValue()));
        } else {
            Fail("BUTTON or SEPARATOR expected");
        }
    }
    m_out.m_toolbars.emplace(id, std::move(bar));
}

// A resource's own id: a number or a name (one the script's headers define,
// or one of the framework's).
UINT RcParser::ParseId() {
    const RcToken& token = Peek();
    if (token.kind == RcToken::Number)
        return static_cast<UINT>(Next().value);
    if (token.kind != RcToken::Name)
        Fail("id expected");
    // Names from the script's own defines arrive as Number tokens and were handled above, so only
    // other names are looked up. Next waits until the lookup succeeds, so that Fail shows the
    // unknown name.
    auto value = RcSymbols::Lookup(token.text);
    if (!value)
        Fail("unknown name");
    Next();
    return static_cast<UINT>(*value);
}

// Style expressions: names and numbers joined by '|' (or '+'); "NOT x"
// removes x from what the statement implies, as the resource compiler does.
DWORD RcParser::ParseStyle(DWORD defaults) {
    DWORD style = defaults;
    do {
        if (IsWord("NOT")) {
            Next();
            style &= ~static_cast<DWORD>(ParsePrimary());
        } else {
            style |= static_cast<DWORD>(ParsePrimary());
        }
    } while (Accept('|') || Accept('+'));
    return style;
}

// Reads one operand: a number, a known name, or a bracketed expression. A sign or '~' applies to
// the operand right after it only, so -2 + 5 is 3.
long RcParser::ParsePrimary() {
    if (Accept('(')) {
        long value = ParseValue();
        Expect(')');
        return value;
    }
    if (Accept('-'))
        return -ParsePrimary();
    if (Accept('~'))
        return ~ParsePrimary();
    const RcToken& token = Peek();
    if (token.kind == RcToken::Number)
        return Next().value;
    if (token.kind == RcToken::Name) {
        auto value = RcSymbols::Lookup(token.text);
        if (!value)
            Fail("unknown name");
        Next();
        return *value;
    }
    Fail("number expected");
}

// Applies '+', '-' and '|' strictly from left to right with equal rank: 1 | 1 + 1 is (1 | 1) + 1 =
// 2. Brackets change the grouping.
long RcParser::ParseValue() {
    long value = ParsePrimary();
    for (;;) {
        if (Accept('+'))
            value += ParsePrimary();
        else if (Accept('-'))
            value -= ParsePrimary();
        else if (Accept('|'))
            value |= ParsePrimary();
        else
            return value;
    }
}

// A picture file, its path relative to the script with "/" or "\\".
void RcParser::ParseImage(UINT id) {
    // BITMAP and ICON share this map, so one id cannot serve both.
    if (m_out.m_images.count(id))
        Fail("picture " + std::to_string(id) + " defined twice");
    SkipMemoryOptions();
    std::string file = ParseText();
    for (char& c : file)
        c = c == '\\' ? '/' : c;
    m_out.m_images.emplace(id, std::move(file));
}

std::string RcParser::ParseText() {
    if (Peek().kind != RcToken::Text)
        Fail("quoted text expected");
    return Next().text;
}

void RcParser::SkipMemoryOptions() {
    // Repeats until a whole pass matches nothing, which allows the words in any order: "MOVEABLE
    // DISCARDABLE" loses one word in each of two passes, and a third ends the loop.
    for (bool skipped = true; skipped;) {
        skipped = false;
        for (const char* word : kMemoryOptions)
            if (IsWord(word)) {
                Next();
                skipped = true;
            }
    }
}

// LANGUAGE takes two names or numbers the layer has no use for.
void RcParser::SkipLanguage() {
    Next();
    Next();
    Expect(',');
    Next();
}

void RcParser::ExpectBegin() {
    if (IsWord("BEGIN") || IsPunct('{'))
        Next();
    else
        Fail("BEGIN expected");
}

// True (and consumes it) at the END or '}' closing the current block.
bool RcParser::AtEnd() {
    if (IsWord("END") || IsPunct('}')) {
        Next();
        return true;
    }
    if (Peek().kind == RcToken::End)
        Fail("END missing");
    return false;
}

const RcToken& RcParser::Peek(std::size_t ahead) const {
    // Looking beyond the list yields the last token, so callers can look ahead without checking
    // the length.
    std::size_t i = std::min(m_pos + ahead, m_tokens.size() - 1);
    return m_tokens[i];
}

// Returns the current token and then advances, except on the last token, which it returns again on
// each call.
const RcToken& RcParser::Next() {
    const RcToken& token = m_tokens[m_pos];
    if (m_pos + 1 < m_tokens.size())
        ++m_pos;
    return token;
}

bool RcParser::IsWord(const char* word, std::size_t ahead) const {
    const RcToken& token = Peek(ahead);
    // The kind test keeps a quoted "END" from closing a block, and a defined name, being a Number,
    // from acting as a keyword.
    return token.kind == RcToken::Name && EqualsNoCase(token.text, word);
}

bool RcParser::IsPunct(char c) const {
    return Peek().kind == RcToken::Punct && Peek().text[0] == c;
}

bool RcParser::Accept(char punct) {
    if (!IsPunct(punct))
        return false;
    Next();
    return true;
}

void RcParser::Expect(char punct) {
    if (!Accept(punct))
        Fail(std::string("'") + punct + "' expected");
}

// Reports the token under the cursor, so a caller that wants the offending token named must call
// this before consuming it.
void RcParser::Fail(const std::string& problem) const {
    const RcToken& token = Peek();
    std::string shown = token.kind == RcToken::End    ? "end of script"
                        : token.kind == RcToken::Text ? "\"" + token.text + "\""
                                                      : token.text;
    throw RcError(m_source, token.line, shown, problem);
}
