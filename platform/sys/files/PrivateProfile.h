#pragma once
// INI ("private profile") files with the semantics the program's settings files
// were written against: section and key names match without regard to case,
// values are trimmed and lose one pair of enclosing quotes, CR LF or LF line
// ends are read, CR LF is written, and a write changes only the one line it
// concerns, so comments and free text such as a "[Fixed Data]" tail survive.
#include <cstddef>
#include <string>

// Copies the value (or the default when the key or file is missing) and
// truncates it to bufferSize - 1 characters, as a fixed buffer would.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& file,
                                    std::size_t bufferSize = 260);

// The leading decimal number of the value ("1A" gives 1, "ab" gives 0), or the
// default when the key or file is missing or the value is empty.
int GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                         const std::string& file);

// Writes key=value into the section, creating the file and the section when
// needed. Returns false when the file cannot be written.
bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& file);

// Removes one key, or the whole section when key is empty.
bool DeletePrivateProfileKey(const std::string& section, const std::string& key, const std::string& file);

// The leading-number rule on its own: optional blanks, an optional sign, then
// decimal digits; anything else ends the number.
int ParseLeadingInt(const std::string& text);
