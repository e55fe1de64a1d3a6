#pragma once
// Splits a resource script into tokens: names, numbers, quoted texts and
// punctuation, skipping comments and "#pragma" lines; each token keeps its line.
#include <string>
#include <string_view>
#include <vector>

struct RcToken {
    enum Kind { Name, Number, Text, Punct, End };
    Kind kind = End;
    std::string text; // as written (a Text token: its decoded bytes)
    long value = 0;   // a Number token's value
    int line = 0;
};

class RcLexer {
public:
    // Throws RcError for an unterminated text or comment, a stray character
    // or a preprocessor line other than "#pragma".
    static std::vector<RcToken> Tokenize(std::string_view script, const std::string& source);

private:
    RcLexer(std::string_view script, const std::string& source) : m_in(script), m_source(source) {}
    void Run();
    void SkipBlankAndComments();
    void ReadDirective();
    void ReadName();
    void ReadNumber();
    void ReadText();
    char ReadEscape();
    [[noreturn]] void Fail(const std::string& token, const std::string& problem) const;

    std::string_view m_in;
    const std::string& m_source;
    std::size_t m_pos = 0;
    int m_line = 1;
    std::vector<RcToken> m_tokens;
};
