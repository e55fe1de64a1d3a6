/*
 * Judges a boot image by its file name alone. The name is split at the marker into the model text
 * in front and the version behind, and the model table is walked for a row whose prefix and model
 * number both fit. That row then decides by version and destination, and no later row is tried.
 */
#include "writer/files/BootFileName.h"

#include "platform/sys/core/TextUtil.h"
#include "share/text/TextHelpers.h"
#include "writer/dialog/WriterResults.h"

#include <algorithm>
#include <cstdlib>

namespace zu7 {

namespace {

constexpr int kKbModels[] = {482};
constexpr int kKprModels[] = {470, 480};
constexpr int kDestinations[] = {0, 275, 277, 294, 297, 311};
constexpr const char* kBootMarker = "_BOOT_V";

const BootModelRow kBootModels[] = {
    {"KB", kKbModels, 0, AcceptDestination},
    {"KPR-", kKprModels, 0, AcceptDestination},
};

// What the C library's decimal conversion makes of the text's start.
long DecimalAtStart(const std::string& text) {
    // The conversion stops at the first character that is no digit and gives 0 when there is none,
    // so "1_2_0_5.ais" gives 1.
    return std::strtol(text.c_str(), nullptr, 10);
}

} // namespace

std::span<const BootModelRow> BootModelTable() {
    return kBootModels;
}

bool AcceptDestination(int destination) {
    return std::find(std::begin(kDestinations), std::end(kDestinations), destination) !=
           std::end(kDestinations);
}

int CheckBootFileName(const std::string& path, std::string* pattern, int destination) {
    const std::string name = GetFileNameFromPath(path);
    const std::size_t marker = name.find(kBootMarker);
    if (marker == std::string::npos)
        return kResultBootName;
    const std::string head = name.substr(0, marker);
    const long version = DecimalAtStart(name.substr(marker + std::char_traits<char>::length(kBootMarker)));
    for (const BootModelRow& row : kBootModels) {
        const std::string prefix = row.prefix;
        if (head.compare(0, prefix.size(), prefix) != 0)
            continue;
        // For "KPR-480_BOOT_V1_2_0_5.ais" the head is "KPR-480"; the KB row is passed over and the
        // KPR- row reads 480 here.
        const long model = DecimalAtStart(head.substr(prefix.size()));
        if (std::find(row.models.begin(), row.models.end(), model) == row.models.end())
            continue;
        if (version < row.minimumVersion)
            return kResultBootVersion;
        if (!row.acceptDestination(destination))
            return kResultBootName;
        // Each doubled percent sign comes out single, which leaves a pattern for scanning names.
        // It is written only on success, so a refused name leaves the caller's string alone.
        if (pattern != nullptr)
            *pattern = FormatString("%s%ld_BOOT_V%%X_%%X_%%X_%%X.ais", row.prefix, model);
        return kResultOk;
    }
    return kResultBootName;
}

} // namespace zu7
