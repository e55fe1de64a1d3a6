/*
 * Cuts a resource script into names, numbers, quoted texts and punctuation marks, each with its
 * line, and closes the list with an end token. Tokenize runs one lexer over the script; Run looks
 * at the next character and hands over to the reader that fits, which moves the position past what
 * it took. An #include runs a further lexer over the header with the same table of defined names,
 * so a name defined there turns into a number in the script from then on. Input that fits no rule
 * ends the reading with an RcError.
 */
#include "platform/win/resources/RcLexer.h"

#include "platform/win/resources/RcError.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>

namespace {

bool IsNameStart(char c) {
    // The cast matters: a char above 0x7F may be negative, which isalpha must not be given.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// A number as the script writes it: decimal, 0x hex or 0 octal, with an
// optional L or U suffix; none when the text is no number.
std::optional<long> NumberValue(std::string_view text) {
    std::string digits(text);
    if (!digits.empty() &&
        (digits.back() == 'L' || digits.back() == 'l' || digits.back() == 'U' || digits.back() == 'u'))
        digits.pop_back();
    // strtoul would accept leading blanks and a sign, so the first character has to be a digit.
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits[0])))
        return std::nullopt;
    char* end = nullptr;
    unsigned long value = std::strtoul(digits.c_str(), &end, 0);
    // Anything left over refuses the whole text: "010" is 8, but "08" stops at the 8 and "0x" at
    // the x.
    if (*end != '\0')
        return std::nullopt;
    return static_cast<long>(static_cast<std::uint32_t>(value));
}

std::string_view TrimLeft(std::string_view text) {
    std::size_t start = text.find_first_not_of(" \t");
    // Text of blanks only has no start, and substr with npos would throw.
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// What is left of a directive's line once a trailing comment and blanks are gone.
std::string_view StripComment(std::string_view text) {
    text = text.substr(0, text.find("//"));
    // The carriage return is trimmed too, as lines are cut at the newline alone and may end in
    // one.
    std::size_t end = text.find_last_not_of(" \t\r");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// Headers including headers stop here: deeper means a file includes itself.
constexpr int kMaxIncludeDepth = 8;

} // namespace

std::vector<RcToken> RcLexer::Tokenize(std::string_view script, const std::string& source,
                                       const RcIncludeReader& include, RcDefines* defined) {
    Defines defines;
    RcLexer lexer(script, source, include, defines, 0);
    lexer.Run();
    // The table is handed over only after Run has come back, so a script that fails leaves the
    // caller's table as it was.
    if (defined)
        *defined = std::move(defines);
    return std::move(lexer.m_tokens);
}

// Signs are punctuation and not part of a number: "-1" gives the mark "-" and then the number 1.
// Since an end token is always added, the list is never empty after a successful run.
void RcLexer::Run() {
    for (;;) {
        SkipBlankAndComments();
        if (m_pos >= m_in.size())
            break;
        char c = m_in[m_pos];
        if (c == '#')
            ReadDirective();
        else if (IsNameStart(c))
            ReadName();
        else if (std::isdigit(static_cast<unsigned char>(c)))
            ReadNumber();
        else if (c == '"')
            ReadText();
        else if (std::string_view(",|(){}-+~").find(c) != std::string_view::npos)
            m_tokens.push_back({RcToken::Punct, std::string(1, c), 0, m_line}), ++m_pos;
        else
            Fail(std::string(1, c), "unexpected character");
    }
    // The end is reported on the last line that holds something.
    m_tokens.push_back({RcToken::End, "", 0, m_tokens.empty() ? m_line : m_tokens.back().line});
}

// Newlines are counted here and nowhere else, so the readers must leave a line's end unread for
// it.
void RcLexer::SkipBlankAndComments() {
    while (m_pos < m_in.size()) {
        char c = m_in[m_pos];
        if (c == '\n') {
            ++m_line, ++m_pos;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++m_pos;
        } else if (m_in.substr(m_pos, 2) == "//") {
            while (m_pos < m_in.size() && m_in[m_pos] != '\n')
                ++m_pos;
        } else if (m_in.substr(m_pos, 2) == "/*") {
            int startLine = m_line;
            std::size_t end = m_in.find("*/", m_pos + 2);
            if (end == std::string_view::npos) {
                m_line = startLine;
                Fail("/*", "comment without end");
            }
            // Adds one for each newline inside the comment, which keeps the line of later tokens
            // right.
            for (std::size_t i = m_pos; i < end; ++i)
                m_line += m_in[i] == '\n';
            m_pos = end + 2;
        } else {
            break;
        }
    }
}

// "#pragma code_page(...)", "#pragma once" and the like say nothing the
// layer needs. "#include" and "#define" bring in the shared id names; any
// other directive would change the script's meaning, so it is refused.
void RcLexer::ReadDirective() {
    std::size_t end = m_in.find('\n', m_pos);
    std::string_view line =
        m_in.substr(m_pos, end == std::string_view::npos ? m_in.size() - m_pos : end - m_pos);
    std::size_t word = line.find_first_not_of("# \t");
    std::string_view directive = word == std::string_view::npos ? "" : line.substr(word);
    // Without a blank or bracket the search gives npos; min turns that into the length, so rest is
    // empty. "define A 5" splits into "define" and " A 5".
    std::string_view rest = directive.substr(std::min(directive.size(), directive.find_first_of(" \t(")));
    directive = directive.substr(0, directive.size() - rest.size());
    if (directive == "include")
        ReadInclude(StripComment(TrimLeft(rest)));
    else if (directive == "define")
        ReadDefine(StripComment(TrimLeft(rest)));
    else if (directive != "pragma")
        Fail("#" + std::string(directive), "unsupported preprocessor line");
    // Stops before the newline, which SkipBlankAndComments then counts; until then errors name the
    // directive's own line.
    m_pos += line.size();
}

// "#include "name"": the name is read by the caller's reader (beside the
// script). An included file may define names and nothing else, so a header
// can never add resources the script does not show.
void RcLexer::ReadInclude(std::string_view rest) {
    // Three characters are the least a quoted name can have; a name in angle brackets is refused
    // as well.
    if (rest.size() < 3 || rest.front() != '"' || rest.back() != '"')
        Fail("#include", "#include needs a quoted file name");
    std::string name(rest.substr(1, rest.size() - 2));
    // The script itself has depth 0, so headers may nest down to depth 8, and an #include inside
    // that one fails.
    if (m_depth >= kMaxIncludeDepth)
        Fail(name, "files include each other too deep");
    std::optional<std::string> text = m_include ? m_include(name) : std::nullopt;
    if (!text)
        Fail(name, "cannot read the included file");
    // The shared table keeps the header's names; its tokens are dropped with this lexer.
    RcLexer header(*text, name, m_include, m_defines, m_depth + 1);
    header.Run();
    // The end token coming first proves that the header held only directives, comments and blanks.
    // The error is thrown directly because it belongs to the header's name and line, while Fail
    // would report this file's.
    const RcToken& first = header.m_tokens.front();
    if (first.kind != RcToken::End)
        throw RcError(name, first.line, first.text, "an included file may hold only #define lines");
}

// "#define NAME number": the same name defined again must keep its number.
void RcLexer::ReadDefine(std::string_view rest) {
    std::size_t nameEnd = 0;
    while (nameEnd < rest.size() && IsNameChar(rest[nameEnd]))
        ++nameEnd;
    std::string name(rest.substr(0, nameEnd));
    std::string_view number = TrimLeft(rest.substr(nameEnd));
    std::optional<long> value = NumberValue(number);
    if (name.empty() || !IsNameStart(name[0]) || !value)
        Fail("#define " + std::string(rest), "#define needs a name and a number");
    // emplace leaves an existing entry alone, so the old number is still there to compare: 16 and
    // then 0x10 for one name is accepted.
    auto [it, added] = m_defines.emplace(name, *value);
    if (!added && it->second != *value)
        Fail(name, "defined again with another number");
}

void RcLexer::ReadName() {
    std::size_t start = m_pos;
    while (m_pos < m_in.size() && IsNameChar(m_in[m_pos]))
        ++m_pos;
    std::string name(m_in.substr(start, m_pos - start));
    // A defined name becomes a number token that keeps the name as its text. Only definitions read
    // before this point count; other names stay names.
    auto defined = m_defines.find(name);
    if (defined != m_defines.end())
        m_tokens.push_back({RcToken::Number, std::move(name), defined->second, m_line});
    else
        m_tokens.push_back({RcToken::Name, std::move(name), 0, m_line});
}

void RcLexer::ReadNumber() {
    std::size_t start = m_pos;
    // Letters are taken along, so "12ab" fails as one bad number and is not split into 12 and a
    // name.
    while (m_pos < m_in.size() && IsNameChar(m_in[m_pos]))
        ++m_pos;
    std::string text(m_in.substr(start, m_pos - start));
    std::optional<long> value = NumberValue(text);
    if (!value)
        Fail(text, "bad number");
    m_tokens.push_back({RcToken::Number, text, *value, m_line});
}

void RcLexer::ReadText() {
    int startLine = m_line;
    std::string bytes;
    ++m_pos;
    for (;;) {
        if (m_pos >= m_in.size() || m_in[m_pos] == '\n') {
            m_line = startLine;
            Fail("\"" + bytes, "text without closing quote");
        }
        char c = m_in[m_pos++];
        if (c == '"') {
            // A quote directly after a quote continues the text: "a""b" reads as a"b.
            if (m_pos < m_in.size() && m_in[m_pos] == '"') {
                bytes += '"', ++m_pos; // "" stands for one quote
                continue;
            }
            break;
        }
        bytes += c == '\\' ? ReadEscape() : c;
    }
    m_tokens.push_back({RcToken::Text, bytes, 0, startLine});
}

// Called with the backslash already taken; reads the rest of the escape and returns the one byte
// it stands for.
char RcLexer::ReadEscape() {
    if (m_pos >= m_in.size())
        Fail("\\", "escape at end of script");
    char c = m_in[m_pos++];
    switch (c) {
    case 'n':
        return '\n';
    case 't':
        return '\t';
    case 'r':
        return '\r';
    case 'v':
        return '\v';
    case 'a':
        return '\b'; // right-aligns the rest of a menu text
    case '\\':
        return '\\';
    // Taken here, the quote never reaches the check in ReadText that would close the text.
    case '"':
        return '"';
    case 'x': {
        int value = 0, digits = 0;
        // At most two digits belong to the escape: \x41B is the byte 0x41 followed by an ordinary
        // B.
        while (digits < 2 && m_pos < m_in.size() && std::isxdigit(static_cast<unsigned char>(m_in[m_pos]))) {
            value = value * 16 + std::stoi(std::string(1, m_in[m_pos++]), nullptr, 16);
            ++digits;
        }
        if (digits == 0)
            Fail("\\x", "bad escape");
        return static_cast<char>(value);
    }
    default:
        if (c >= '0' && c <= '7') {
            int value = c - '0', digits = 1;
            // Up to three octal digits: \101 gives 1, then 8, then 65.
            while (digits < 3 && m_pos < m_in.size() && m_in[m_pos] >= '0' && m_in[m_pos] <= '7')
                value = value * 8 + (m_in[m_pos++] - '0'), ++digits;
            return static_cast<char>(value);
        }
        Fail(std::string("\\") + c, "bad escape");
    }
}

// Never returns, and callers rely on it: ReadInclude and ReadNumber use their optional value right
// after the check that calls this.
void RcLexer::Fail(const std::string& token, const std::string& problem) const {
    throw RcError(m_source, m_line, token, problem);
}
