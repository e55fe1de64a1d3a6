#pragma once
// The "Common 2" page of the 5-Tone Common dialog (template 409): the 5-tone
// encode timing (auto TX time, lead-in and lead-out delays, first-tone
// extension, gaps, acknowledge decode time and retries), the PTT call and
// the encode entries the call keys and emergency send. In the Simple setup
// the eight timings are enabled and OK copies them into every 5-tone
// system; in the Advanced setup each system keeps its own. Its Last Gap
// bounds the first page's Lead In Tone Gap Time. Calls 4 and 5 exist only
// on radios of variants 1-4.
#include "resources/ResourceIds.h"
#include "signalling/fivetone/FiveToneCommonPage.h"

class C5ToneCommonPage2Dlg : public FiveToneCommonPage {
public:
    static constexpr UINT IDD = IDD_5_TONE_COMMON_PAGE2;
    static constexpr int kAutoTxTime = 2102;
    static constexpr int kLeadInDelay = 2103;
    static constexpr int kLastGap = 2106;
    static constexpr int kAckRetry = 2109;
    static constexpr int kFirstCallKey = 2111;
    static constexpr int kCallKeys = 5;
    static constexpr int kEmergency = 2116;
    static constexpr int kCallKeyGroup = 3202;

    C5ToneCommonPage2Dlg(C5ToneCommonDlg* container, RadioDataImage* image);

    void StoreToImage() override;
    // A call key's related items describe the encode entry it chose.
    void ShowRelatedItems(int rid) override;

    void BuildHtml(std::string& out, RadioDataImage* image) override;
    void BuildFullRowHtml(std::string& out, RadioDataImage* image) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void WriteOptionTables() override;
    void AttachLinkedCombos() override;
};
