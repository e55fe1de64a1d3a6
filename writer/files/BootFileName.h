#pragma once
// Boot images carry in their names the radio model and the boot version
// they are for: "<model>_BOOT_V<version>...". A name is good for a radio
// when a row of the model table accepts its model, its version and the
// radio's destination code.
#include <span>
#include <string>

namespace zu7 {

struct BootModelRow {
    const char* prefix;
    std::span<const int> models;
    int minimumVersion;
    bool (*acceptDestination)(int destination);
};

std::span<const BootModelRow> BootModelTable();

// The destinations the boot images of our models are made for.
bool AcceptDestination(int destination);

// 0 with the pattern that reads the name's four version fields
// ("KB482_BOOT_V%X_%X_%X_%X.ais"), 237 when no row takes the name or the
// destination, 238 when its version is below the row's minimum.
int CheckBootFileName(const std::string& path, std::string* pattern, int destination);

} // namespace zu7
