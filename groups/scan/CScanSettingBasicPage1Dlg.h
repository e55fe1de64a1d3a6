/*
 * Declares a page that adds one combo, m_type, to what ScanSettingPage already runs, and overrides
 * three steps of the base page to bind, fill and start that combo. The remaining controls reach
 * the base class through tables in the source file.
 */
#pragma once
// Page 1 of the Scan Setting dialog (template 631): one set of scan
// settings, shown from scan list 0 and written into all 32 scan lists, so
// every group scans alike.
#include "groups/scan/ScanSettingPage.h"
#include "groups/scan/ScanTypeCombo.h"
#include "resources/ResourceIds.h"

class CScanSettingBasicPage1Dlg : public ScanSettingPage {
public:
    static constexpr UINT IDD = IDD_SCAN_SETTING_BASIC_PAGE1;
    // The IDs are public because those tables stand outside the class and name the controls
    // through it.
    static constexpr int kScanType = IDC_SCAN_SETTING_BASIC_PAGE1_TYPE;
    static constexpr int kPriCheckTime = IDC_SCAN_SETTING_BASIC_PAGE1_PRI_CHECK_TIME;
    static constexpr int kTalkBack = IDC_SCAN_SETTING_BASIC_PAGE1_TALK_BACK;
    static constexpr int kRevert = IDC_SCAN_SETTING_BASIC_PAGE1_REVERT_CH;
    static constexpr int kGroup = IDC_SCAN_SETTING_BASIC_PAGE1_SELECT_CH_GROUP;
    static constexpr int kChannel = IDC_SCAN_SETTING_BASIC_PAGE1_SELECT_CH_CH;
    static constexpr int kPri1Scan = IDC_SCAN_SETTING_BASIC_PAGE1_PRI_1_SCAN;
    static constexpr int kPri2Scan = IDC_SCAN_SETTING_BASIC_PAGE1_PRI_2_SCAN;
    static constexpr int kGroupScan = IDC_SCAN_SETTING_BASIC_PAGE1_GROUP_SCAN;
    static constexpr int kScanBeep = IDC_SCAN_SETTING_BASIC_PAGE1_BEEP;
    static constexpr int kScanEdit = IDC_SCAN_SETTING_BASIC_PAGE1_EDIT;
    static constexpr int kDisplay = IDC_SCAN_SETTING_BASIC_PAGE1_DISPLAY;
    static constexpr int kResumeTime1 = IDC_SCAN_SETTING_BASIC_PAGE1_RESUME_TIME_1;
    static constexpr int kResumeTime2 = IDC_SCAN_SETTING_BASIC_PAGE1_RESUME_TIME_2;

    CScanSettingBasicPage1Dlg(SettingsScreen* container, RadioDataImage* image);

    // Refers to the page's own member, so the reference must not outlive the page.
    ScanTypeCombo& TypeCombo() { return m_type; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Covers the scan type combo only; the revert, group and channel combos are left to the base
    // class.
    void SetUpPageCombos() override;
    void OnLoaded() override;

private:
    ScanTypeCombo m_type;
};
