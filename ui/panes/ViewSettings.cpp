#include "ui/panes/ViewSettings.h"

#include "share/program/XmlProfile.h"

int g_SkipChannelGridWidthSave = 0;
int g_SkipGroupListWidthSave = 0;

int GetScanSetupType() {
    const int type = GetProfileInt("SetupType", "Scan", 0);
    return type == 1 ? 1 : 0;
}
