/*
 * Defines the shared width-save flags and reads setup types from the profile, defaulting to 0.
 */
#include "ui/panes/ViewSettings.h"

#include "share/program/XmlProfile.h"

int g_SkipChannelGridWidthSave = 0;
int g_SkipGroupListWidthSave = 0;

int GetSetupType(const std::string& key) {
    const int type = GetProfileInt("SetupType", key, 0);
    return type == 1 ? 1 : 0;
}

int GetScanSetupType() {
    return GetSetupType("Scan");
}
