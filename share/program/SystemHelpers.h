#pragma once
// Low-level helpers of both programs: the busy-wait pause of the radio link,
// the program folder, file tests and plain INI access for the settings files
// that are not the XML profile.
#include <cstdint>
#include <string>

// Sleeps until start + ms on the clock's fine counter; returns at once for 0,
// and at the latest when the millisecond tick wraps. The deadline is
// absolute, so a pause never ends early and does not drift with the number
// of wake-ups.
void DelayMs(std::uint32_t ms);

// Folder of the running program with its trailing separator; empty when the
// program's path cannot be read.
std::string GetModuleDirectory();
// GetModuleDirectory with a separator appended when it lacks one.
std::string GetModuleFolder();

// True when the file's status can be read and either both size halves are
// 0xFFFFFFFF (any size) or its 64-bit size equals high:low.
bool FileExistsWithSize(const std::string& path, std::uint32_t sizeLow, std::uint32_t sizeHigh);
constexpr std::uint32_t kAnyFileSize = 0xFFFFFFFFu;

// Name and extension of the path; for an existing file, as the file system
// stores it (a name given in another case comes back in its stored case).
std::string GetActualFileName(const std::string& path);

// INI value with an empty default and a 260-character buffer.
std::string ReadIniString(const std::string& section, const std::string& key, const std::string& file);
// INI value converted with strtol in the base; the default when empty or missing.
long ReadIniInt(const std::string& section, const std::string& key, const std::string& file, int base,
                long defaultValue);
// Writes the printf-formatted value; false when the file cannot be written.
bool WriteIniFormat(const std::string& file, const std::string& section, const std::string& key,
                    const char* format, ...) __attribute__((format(printf, 4, 5)));
