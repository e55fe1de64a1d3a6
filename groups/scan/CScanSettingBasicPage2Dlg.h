#pragma once
// Page 2 of the Scan Setting dialog (template 632, tab "Group Scan"): the
// settings of the group scan record. The group scan never reverts to a
// PRI-2 channel.
#include "groups/scan/ScanSettingPage.h"
#include "resources/ResourceIds.h"

class CScanSettingBasicPage2Dlg : public ScanSettingPage {
public:
    static constexpr UINT IDD = IDD_SCAN_SETTING_BASIC_PAGE2;
    static constexpr int kPriCheckTime = IDC_SCAN_SETTING_BASIC_PAGE2_PRI_CHECK_TIME;
    static constexpr int kTalkBack = IDC_SCAN_SETTING_BASIC_PAGE2_TALK_BACK;
    static constexpr int kRevert = IDC_SCAN_SETTING_BASIC_PAGE2_REVERT_CH;
    static constexpr int kGroup = IDC_SCAN_SETTING_BASIC_PAGE2_SELECT_CH_GROUP;
    static constexpr int kChannel = IDC_SCAN_SETTING_BASIC_PAGE2_SELECT_CH_CH;
    static constexpr int kPri1Scan = IDC_SCAN_SETTING_BASIC_PAGE2_PRI_1_SCAN;
    static constexpr int kScanBeep = IDC_SCAN_SETTING_BASIC_PAGE2_BEEP;
    static constexpr int kScanEdit = IDC_SCAN_SETTING_BASIC_PAGE2_EDIT;
    static constexpr int kDisplay = IDC_SCAN_SETTING_BASIC_PAGE2_DISPLAY;
    static constexpr int kResumeTime1 = IDC_SCAN_SETTING_BASIC_PAGE2_RESUME_TIME_1;
    static constexpr int kResumeTime2 = IDC_SCAN_SETTING_BASIC_PAGE2_RESUME_TIME_2;

    // The page's Scan Display is the group scan's, the row after the 32
    // scan lists.
    CScanSettingBasicPage2Dlg(SettingsScreen* container, RadioDataImage* image);

protected:
    void SetUpPageCombos() override;
};
