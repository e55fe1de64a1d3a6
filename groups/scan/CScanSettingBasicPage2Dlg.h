#pragma once
// Page 2 of the Scan Setting dialog (template 632, tab "Group Scan"): the
// settings of the group scan record. The group scan never reverts to a
// PRI-2 channel.
#include "groups/scan/ScanSettingPage.h"
#include "resources/ResourceIds.h"

class CScanSettingBasicPage2Dlg : public ScanSettingPage {
public:
    static constexpr UINT IDD = IDD_SCAN_SETTING_BASIC_PAGE2;
    static constexpr int kPriCheckTime = 2101;
    static constexpr int kTalkBack = 2202;
    static constexpr int kRevert = 2103;
    static constexpr int kGroup = 2104;
    static constexpr int kChannel = 2105;
    static constexpr int kPri1Scan = 2206;
    static constexpr int kScanBeep = 2207;
    static constexpr int kScanEdit = 2208;
    static constexpr int kDisplay = 2109;
    static constexpr int kResumeTime1 = 2110;
    static constexpr int kResumeTime2 = 2111;

    // The page's Scan Display is the group scan's, the row after the 32
    // scan lists.
    CScanSettingBasicPage2Dlg(SettingsScreen* container, RadioDataImage* image);

protected:
    void SetUpPageCombos() override;
};
