#include "platform/sys/files/FileVersion.h"

#include "platform/sys/files/RegularFile.h"
#include "platform/sys/files/WinPath.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::string_view kTag = HS_FILE_VERSION_TAG;
constexpr std::size_t kChunk = 1 << 20;
constexpr std::size_t kVersionText = 24; // "65535.65535.65535.65535" and its end
constexpr long kMaxPart = 65535;

// The four numbers right after a tag; false for anything else (the reading
// code's own copy of the tag is followed by no version).
bool ParseVersion(const char* text, std::size_t length, FileVersion& version) {
    const std::size_t used = strnlen(text, length);
    if (used == length)
        return false; // the marker's end is not in sight
    const std::string copy(text, used);
    int* parts[] = {&version.major, &version.minor, &version.third, &version.fourth};
    const char* at = copy.c_str();
    for (std::size_t i = 0; i < 4; ++i) {
        if (*at < '0' || *at > '9')
            return false;
        char* end = nullptr;
        const long value = std::strtol(at, &end, 10);
        if (value > kMaxPart || (i < 3 ? *end != '.' : *end != '\0'))
            return false;
        *parts[i] = static_cast<int>(value);
        at = end + 1;
    }
    return true;
}

} // namespace

bool ReadFileVersion(const std::string& path, FileVersion& version) {
    const int fd = OpenRegularFile(ToNativePath(path));
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
    if (file == nullptr) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    // Chunks overlap by a tag and a version, so no marker falls between two.
    const std::size_t keep = kTag.size() + kVersionText;
    std::vector<char> buffer(kChunk + keep);
    std::size_t held = 0;
    bool found = false;
    for (std::size_t got; !found && (got = std::fread(buffer.data() + held, 1, kChunk, file)) > 0;) {
        held += got;
        for (const char* at = buffer.data(); !found;) {
            const std::size_t left = static_cast<std::size_t>(buffer.data() + held - at);
            const void* hit = memmem(at, left, kTag.data(), kTag.size());
            if (hit == nullptr)
                break;
            const char* text = static_cast<const char*>(hit) + kTag.size();
            const std::size_t available = static_cast<std::size_t>(buffer.data() + held - text);
            found = ParseVersion(text, std::min(available, kVersionText), version);
            at = text;
        }
        const std::size_t tail = std::min(held, keep);
        std::memmove(buffer.data(), buffer.data() + held - tail, tail);
        held = tail;
    }
    std::fclose(file);
    return found;
}
