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
    static constexpr int kScanType = 2101;
    static constexpr int kPriCheckTime = 2102;
    static constexpr int kTalkBack = 2203;
    static constexpr int kRevert = 2104;
    static constexpr int kGroup = 2105;
    static constexpr int kChannel = 2106;
    static constexpr int kPri1Scan = 2207;
    static constexpr int kPri2Scan = 2208;
    static constexpr int kGroupScan = 2209;
    static constexpr int kScanBeep = 2210;
    static constexpr int kScanEdit = 2211;
    static constexpr int kDisplay = 2112;
    static constexpr int kResumeTime1 = 2113;
    static constexpr int kResumeTime2 = 2114;

    CScanSettingBasicPage1Dlg(SettingsScreen* container, RadioDataImage* image);

    ScanTypeCombo& TypeCombo() { return m_type; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void SetUpPageCombos() override;
    void OnLoaded() override;

private:
    ScanTypeCombo m_type;
};
