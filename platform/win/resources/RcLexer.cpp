#include "platform/win/resources/RcLexer.h"

#include "platform/win/resources/RcError.h"

#include <cctype>
#include <cstdlib>

namespace {

bool IsNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

} // namespace

std::vector<RcToken> RcLexer::Tokenize(std::string_view script, const std::string& source) {
    RcLexer lexer(script, source);
    lexer.Run();
    return std::move(lexer.m_tokens);
}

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
            for (std::size_t i = m_pos; i < end; ++i)
                m_line += m_in[i] == '\n';
            m_pos = end + 2;
        } else {
            break;
        }
    }
}

// "#pragma code_page(...)" and the like say nothing the layer needs; any
// other directive would change the script's meaning, so it is refused.
void RcLexer::ReadDirective() {
    std::size_t end = m_in.find('\n', m_pos);
    std::string_view line =
        m_in.substr(m_pos, end == std::string_view::npos ? m_in.size() - m_pos : end - m_pos);
    std::size_t word = line.find_first_not_of("# \t");
    std::string_view directive = word == std::string_view::npos ? "" : line.substr(word);
    directive = directive.substr(0, directive.find_first_of(" \t("));
    if (directive != "pragma")
        Fail("#" + std::string(directive), "unsupported preprocessor line");
    m_pos += line.size();
}

void RcLexer::ReadName() {
    std::size_t start = m_pos;
    while (m_pos < m_in.size() && IsNameChar(m_in[m_pos]))
        ++m_pos;
    m_tokens.push_back({RcToken::Name, std::string(m_in.substr(start, m_pos - start)), 0, m_line});
}

void RcLexer::ReadNumber() {
    std::size_t start = m_pos;
    while (m_pos < m_in.size() && IsNameChar(m_in[m_pos]))
        ++m_pos;
    std::string text(m_in.substr(start, m_pos - start));
    std::string digits = text;
    if (!digits.empty() &&
        (digits.back() == 'L' || digits.back() == 'l' || digits.back() == 'U' || digits.back() == 'u'))
        digits.pop_back();
    char* end = nullptr;
    unsigned long value = std::strtoul(digits.c_str(), &end, 0);
    if (digits.empty() || *end != '\0')
        Fail(text, "bad number");
    m_tokens.push_back({RcToken::Number, text, static_cast<long>(static_cast<std::uint32_t>(value)), m_line});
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
    case '"':
        return '"';
    case 'x': {
        int value = 0, digits = 0;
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
            while (digits < 3 && m_pos < m_in.size() && m_in[m_pos] >= '0' && m_in[m_pos] <= '7')
                value = value * 8 + (m_in[m_pos++] - '0'), ++digits;
            return static_cast<char>(value);
        }
        Fail(std::string("\\") + c, "bad escape");
    }
}

void RcLexer::Fail(const std::string& token, const std::string& problem) const {
    throw RcError(m_source, m_line, token, problem);
}
