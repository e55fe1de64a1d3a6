#include "share/language/TranslatedFormat.h"

#include "share/language/LanguageTable.h"
#include "share/language/StringResources.h"

#include <cstdarg>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// One argument a conversion reads: its kind and the size its length
// modifier gives it.
struct Argument {
    char kind; // 'i' integer, 'f' floating, 's' text, 'p' pointer
    std::string length;
    bool operator==(const Argument&) const = default;
};

char KindOf(char conversion) {
    if (std::strchr("diouxXc", conversion))
        return 'i';
    if (std::strchr("fFeEgGaA", conversion))
        return 'f';
    if (conversion == 's')
        return 's';
    if (conversion == 'p')
        return 'p';
    return 0;
}

// The arguments the format reads, in order; nothing when it holds a
// conversion that cannot be checked.
std::optional<std::vector<Argument>> ArgumentsOf(const std::string& format) {
    std::vector<Argument> arguments;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        if (++i < format.size() && format[i] == '%')
            continue;
        while (i < format.size() && std::strchr("-+ #0", format[i]))
            ++i;
        for (int part = 0; part < 2; ++part) { // width, then precision
            if (part == 1) {
                if (i >= format.size() || format[i] != '.')
                    break;
                ++i;
            }
            if (i < format.size() && format[i] == '*') {
                arguments.push_back({'i', ""});
                ++i;
            }
            while (i < format.size() && format[i] >= '0' && format[i] <= '9')
                ++i;
        }
        const std::size_t lengthStart = i;
        while (i < format.size() && std::strchr("hlLqjzt", format[i]))
            ++i;
        const char kind = i < format.size() ? KindOf(format[i]) : 0;
        if (kind == 0)
            return std::nullopt; // "%n", "%1$d", a cut-off or unknown conversion
        arguments.push_back({kind, format.substr(lengthStart, i - lengthStart)});
    }
    return arguments;
}

} // namespace

bool HaveSameConversions(const std::string& format, const std::string& reference) {
    const auto mine = ArgumentsOf(format);
    const auto theirs = ArgumentsOf(reference);
    return mine && theirs && *mine == *theirs;
}

std::string FormatTranslatedString(unsigned id, ...) {
    std::string english;
    LoadResourceString(id, &english);
    std::string format = english;
    std::string translated;
    if (LookupTranslation(static_cast<int>(id), english, &translated) &&
        HaveSameConversions(translated, english))
        format = translated;
    if (!ArgumentsOf(format))
        return format; // not even the English text is a format the values can fill
    va_list args, copy;
    va_start(args, id);
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format.c_str(), copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format.c_str(), args);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(args);
    return text;
}
