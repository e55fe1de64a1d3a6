#pragma once
// View preferences several screens read: the setup types (Basic or Expert)
// of some screens and the flags by which "&Auto Grid Width" tells the channel grid
// and the group list not to save their widths before their next rebuild
// (so the rebuild takes the fitted widths from the profile). The default TX
// split lives in share/program/DefaultSplit.h.
#include <string>

// Set by "&Auto Grid Width"; a pane that finds its flag set clears it and
// skips its width save once.
extern int g_SkipChannelGridWidthSave;
extern int g_SkipGroupListWidthSave;

// Profile "SetupType"/key ("FiveTone", "SDL1200", "Scan", "KeyFunc"): 0
// Basic, 1 Expert; any other value reads 0.
int GetSetupType(const std::string& key);
int GetScanSetupType();
