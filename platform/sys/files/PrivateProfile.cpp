/*
 * Reads and changes single values in settings files through one cache of parsed documents. The
 * four functions that take a file name hold the same lock for the cache work and turn the name's
 * backslashes into slashes first, so both spellings share one cache entry. Reads look the value up
 * in the cached document; writes and deletions change a copy and hand it back to the cache to be
 * stored.
 */
#include "platform/sys/files/PrivateProfile.h"

#include "platform/sys/files/IniFileCache.h"
#include "platform/sys/files/WinPath.h"

#include <cctype>
#include <climits>
#include <mutex>

namespace {
// Settings files are shared by the user-interface thread and the link worker;
// one lock guards the parsed files they share.
std::mutex g_profileLock;
IniFileCache g_profiles;
} // namespace

int ParseLeadingInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    // The cast matters: isdigit is undefined for a negative char, which bytes beyond ASCII can be.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping after each digit keeps the next multiplication from overflowing however long the
        // number is. The cap is one above INT_MAX so that "-2147483648" keeps its value, while
        // "2147483648" is lowered to 2147483647 below.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(value);
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& file,
                                    std::size_t bufferSize) {
    // Holds its own copy of the text, since the document belongs to the cache and may be used only
    // under the lock.
    std::optional<std::string> value;
    {
        std::lock_guard<std::mutex> lock(g_profileLock);
        if (const IniDocument* doc = g_profiles.Find(ToNativePath(file)))
            value = doc->Get(section, key);
    }
    std::string out = value ? *value : defaultValue;
    // Zero has to leave here: bufferSize - 1 would wrap round to the largest size and nothing
    // would be cut. A size of 4 turns "abcdef" into "abc".
    if (bufferSize == 0)
        return {};
    if (out.size() > bufferSize - 1)
        out.resize(bufferSize - 1);
    return out;
}

int GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                         const std::string& file) {
    std::lock_guard<std::mutex> lock(g_profileLock);
    const IniDocument* doc = g_profiles.Find(ToNativePath(file));
    if (doc == nullptr)
        return defaultValue;
    // An empty value counts as missing: the number is read from the text a
    // string read with an empty default would return.
    auto value = doc->Get(section, key);
    return (value && !value->empty()) ? ParseLeadingInt(*value) : defaultValue;
}

bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& file) {
    std::lock_guard<std::mutex> lock(g_profileLock);
    const std::string path = ToNativePath(file);
    const IniDocument* found = g_profiles.Find(path);
    if (found == nullptr)
        return false;
    // The change goes into a copy, so the cached document is not altered ahead of the file.
    IniDocument doc = *found;
    doc.Set(section, key, value);
    return g_profiles.Store(path, doc);
}

bool DeletePrivateProfileKey(const std::string& section, const std::string& key, const std::string& file) {
    std::lock_guard<std::mutex> lock(g_profileLock);
    const std::string path = ToNativePath(file);
    const IniDocument* found = g_profiles.Find(path);
    if (found == nullptr)
        return false;
    IniDocument doc = *found;
    if (key.empty())
        doc.RemoveSection(section);
    else
        doc.Remove(section, key);
    return g_profiles.Store(path, doc);
}
