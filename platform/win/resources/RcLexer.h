#pragma once
// Splits a resource script into tokens: names, numbers, quoted texts and
// punctuation, skipping comments and "#pragma" lines; each token keeps its line.
// "#include" reads a header of "#define NAME number" lines, and a defined name
// is handed on as a Number token (its text the name), so the script may write
// a name wherever it takes a number.
#include <functional>
#include <map>
#include <optional>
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

// The text of a file a script includes, by the name the script writes; none
// when it cannot be read.
using RcIncludeReader = std::function<std::optional<std::string>(const std::string& name)>;

// The names "#define" lines gave, with their numbers.
using RcDefines = std::map<std::string, long, std::less<>>;

class RcLexer {
public:
    // Throws RcError for an unterminated text or comment, a stray character,
    // a preprocessor line other than "#pragma", "#include" and "#define", or
    // an included file that cannot be read or holds more than definitions.
    // The names the script and its headers define go to defined when given.
    static std::vector<RcToken> Tokenize(std::string_view script, const std::string& source,
                                         const RcIncludeReader& include = {}, RcDefines* defined = nullptr);

private:
    using Defines = RcDefines;

    RcLexer(std::string_view script, const std::string& source, const RcIncludeReader& include,
            Defines& defines, int depth)
        : m_in(script), m_source(source), m_include(include), m_defines(defines), m_depth(depth) {}
    void Run();
    void SkipBlankAndComments();
    void ReadDirective();
    void ReadInclude(std::string_view rest);
    void ReadDefine(std::string_view rest);
    void ReadName();
    void ReadNumber();
    void ReadText();
    char ReadEscape();
    [[noreturn]] void Fail(const std::string& token, const std::string& problem) const;

    std::string_view m_in;
    const std::string& m_source;
    const RcIncludeReader& m_include;
    Defines& m_defines; // shared with the files this one includes
    int m_depth;        // 0 for the script, 1 for a file it includes, ...
    std::size_t m_pos = 0;
    int m_line = 1;
    std::vector<RcToken> m_tokens;
};
