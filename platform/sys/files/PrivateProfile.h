#pragma once
// INI ("private profile") files with the semantics the program's settings files
// were written against: section and key names match without regard to case,
// values are trimmed and lose one pair of enclosing quotes, CR LF or LF line
// ends are read, CR LF is written, and a write changes only the one line it
// concerns, so comments and free text such as a "[Fixed Data]" tail survive.
// A write replaces the file whole through the atomic writer: a full disk or
// a crash leaves the old file as it was. A file is parsed once and read again
// only when it changed on disk, so reading many keys costs one parse.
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
// needed. Returns false, the file left as it was, when it cannot be read (a
// folder or a FIFO in its place) or written.
bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& file);

// Removes one key, or the whole section when key is empty.
bool DeletePrivateProfileKey(const std::string& section, const std::string& key, const std::string& file);

// The leading-number rule on its own: optional blanks, an optional sign, then
// decimal digits; anything else ends the number.
int ParseLeadingInt(const std::string& text);
