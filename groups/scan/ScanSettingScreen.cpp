#include "groups/GroupScreens.h"

#include "groups/scan/CScanSettingBasicDlg.h"
#include "groups/scan/CScanSettingDlg.h"
#include "resources/ResourceIds.h"

// The command opens the basic screen; the printed document shows the basic
// or the expert one, as the scan setup type says.
ScreenDescriptor ScanSettingScreen() {
    ScreenDescriptor screen;
    screen.command = ID_CHANNEL_SCAN_SETTING;
    screen.makeDialog = DialogOf<CScanSettingBasicDlg>();
    screen.menu = {MenuSlot::Channel, 10, "&Scan Setting"};
    screen.prints = {PrintOf<CScanSettingBasicDlg>(PrintListScreen::ScanSetting),
                     PrintOf<CScanSettingDlg>(PrintListScreen::ScanSettingExpert)};
    screen.helpTopics = {
        {6000000, "Hestara\\Channel\\SCANSETTINGPARAMETERS.htm"},   // the expert screen
        {146001013, "Hestara\\Channel\\Scan\\SCANRESUMETIME2.htm"}, // its grid, column 14
    };
    return screen;
}
