#pragma once
// Digital > DMR Common (dialog 644): the privacy type above three tabs,
// "Common" (CDmrCommonPage1Dlg), "Decode" (CDmrCommonPage2Dlg) and
// "Privacy" (CDmrCommonPage3Dlg). OK acts only from the OK button and not
// while a call key calls an All Call contact; it stores the privacy type,
// page 1, then whether the next write may replace the radio's own radio ID
// (g_RadioIdOverwrite, the page's "Over Write"), then pages 2 and 3,
// whichever tab shows. Moving between "Common" and "Decode" hands the
// leaving page's switches, as they stand, to the related items.
//
// Printed, it gives four blocks: its own (the privacy type), then the three
// pages titled "<caption> - <n>(<tab>)"; a fifth call ends the sequence
// with an empty block.
#include "resources/ResourceIds.h"
#include "settings/SettingsTabContainer.h"

class CDmrCommonPage1Dlg;
class CDmrCommonPage2Dlg;
class CDmrCommonPage3Dlg;

class CDmrCommonDlg : public SettingsTabContainer {
public:
    static constexpr UINT IDD = IDD_DMR_COMMON;
    static constexpr int kPrivacyType = IDC_DMR_COMMON_PRIVACY_TYPE;

    explicit CDmrCommonDlg(RadioDataImage* image, CWnd* parent = nullptr);

    void OnOK() override;
    void StoreToImage() override;

    CDmrCommonPage1Dlg* Page1() const;
    CDmrCommonPage2Dlg* Page2() const;
    CDmrCommonPage3Dlg* Page3() const;

    void BuildHtml(std::string& out, RadioDataImage* image) override;
    void GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) override;

protected:
    std::unique_ptr<SettingsPage> MakePage(int index) override;
    std::unique_ptr<CRestraction> MakeRestraction() override;
    void OnLoaded() override;
    void OnTabChanged(int index) override;
    void OnFirstShown() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    void OnPrivacyTypeChange();
    void OnTabSelChanging(NMHDR* header, LRESULT* result);
};
