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
    static constexpr int kAutoTxTime = IDC_5_TONE_COMMON_PAGE2_AUTO_TX_TIME;
    static constexpr int kLeadInDelay = IDC_5_TONE_COMMON_PAGE2_LEAD_IN_DELAY;
    static constexpr int kLastGap = IDC_5_TONE_COMMON_PAGE2_LAST_GAP;
    static constexpr int kAckRetry = IDC_5_TONE_COMMON_PAGE2_TRANSPOND_ACK_RE_TRY;
    static constexpr int kFirstCallKey = IDC_5_TONE_COMMON_PAGE2_CALL_1_ENCODE_CODE;
    static constexpr int kCallKeys = 5;
    static constexpr int kEmergency = IDC_5_TONE_COMMON_PAGE2_EMERGENCY_ENCODE_CODE;
    static constexpr int kCallKeyGroup = IDC_5_TONE_COMMON_PAGE2_CALL_KEY_CODE_BOX;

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
