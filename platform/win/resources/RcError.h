#pragma once
// A resource script that cannot be read: the message names the script, the
// line and the token where reading stopped.
#include <stdexcept>
#include <string>

class RcError : public std::runtime_error {
public:
    RcError(const std::string& source, int line, const std::string& token, const std::string& problem);
    const std::string& Source() const { return m_source; }
    int Line() const { return m_line; }
    const std::string& Token() const { return m_token; }

private:
    std::string m_source;
    int m_line;
    std::string m_token;
};
