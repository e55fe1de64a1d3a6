/*
 * Puts the whole message together before the base class is built, and keeps its parts for callers
 * that want them singly.
 */
#include "platform/win/resources/RcError.h"

namespace {

std::string Describe(const std::string& source, int line, const std::string& token,
                     const std::string& problem) {
    // Gives for example "a.rc(12): bad number at '0x'"; an empty token leaves off the last part.
    std::string text = source + "(" + std::to_string(line) + "): " + problem;
    if (!token.empty())
        text += " at '" + token + "'";
    return text;
}

} // namespace

RcError::RcError(const std::string& source, int line, const std::string& token, const std::string& problem)
    : std::runtime_error(Describe(source, line, token, problem)), m_source(source), m_line(line),
      m_token(token) {}
