#pragma once
// Signaling > DTMF > DTMF Dialing (dialog 400): the DTMF keypad, side tone,
// pause code and pause time, delay time, speed and split code, and the ten
// speed-dial codes with their names (custom tags 1056-1065 unless a record
// names another). Choosing no pause code empties and disables the pause
// times; OK still keeps the pause time last chosen.
#include "resources/ResourceIds.h"
#include "settings/SettingsDialog.h"
#include "signalling/DTMFPauseCodeCombo.h"
#include "signalling/DTMFPauseTimeCombo.h"
#include "ui/edits/HEditDtmf.h"

#include <array>
#include <string>

class CDtmfDialingDlg : public SettingsDialog {
public:
    static constexpr UINT IDD = IDD_DTMF_DIALING;
    static constexpr int kKeypad = IDC_DTMF_DIALING_KEYPAD;
    static constexpr int kSideTone = IDC_DTMF_DIALING_SIDE_TONE_MONITOR;
    static constexpr int kPauseCode = IDC_DTMF_DIALING_PAUSE_CODE;
    static constexpr int kPauseTime = IDC_DTMF_DIALING_PAUSE_TIME;
    static constexpr int kDelayTime = IDC_DTMF_DIALING_DELAY_TIME;
    static constexpr int kSpeed = IDC_DTMF_DIALING_SPEED;
    static constexpr int kSplitCode = IDC_DTMF_DIALING_SPLIT_CODE;
    static constexpr int kCodeHeading = IDC_DTMF_DIALING_CODE_HEADING;
    static constexpr int kTagHeading = IDC_DTMF_DIALING_TAG_HEADING;
    static constexpr int kFirstCodeLabel = IDC_DTMF_DIALING_CODE_1_LABEL;
    static constexpr int kFirstCode = IDC_DTMF_DIALING_CODE_1;
    static constexpr int kFirstName = IDC_DTMF_DIALING_TAG_1;
    static constexpr int kCodeCount = 10;
    static constexpr int kCodeDigits = 20;
    static constexpr int kNameLength = 8;
    // The tag a record without one gets: 1056 + its number.
    static constexpr int kFirstNameTag = 1056;
    static constexpr int kFullRowId = -2;

    explicit CDtmfDialingDlg(RadioDataImage* image, CWnd* parent = nullptr);

    void StoreToImage() override;
    int RememberedPauseTime() const { return m_pauseTimeValue; }

    void BuildHtml(std::string& out, RadioDataImage* image) override;
    bool IsFullRowControl(int controlId) override;
    void BuildFullRowHtml(std::string& out, RadioDataImage* image) override;
    void BuildCaptionHtml(std::string& out, RadioDataImage* image, int columns) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::unique_ptr<CRestraction> MakeRestraction() override;
    void FillCombos() override;
    const OptionItem* GetControlOptions(int controlId) override;
    void LoadFromImage() override;

private:
    // The record's name tag; a record without one has 1056 + n, written
    // with the first name typed into it.
    int NameTag(int n);
    // The name as the record's tag holds it, padded.
    std::string ShownName(int n);
    void OnPauseCodeChange();
    void OnPauseTimeChange();
    // The record's code, named by the words given; then its name.
    void StoreCode(int n, const std::string& words);
    void StoreName(int n);
    // "Disable" sets the disable bit and clears the code; a digit the reverse.
    void StorePauseCode(int pauseCode);

    std::array<HEditDtmf, kCodeCount> m_codes;
    DTMFPauseTimeCombo m_pauseTime;
    DTMFPauseCodeCombo m_pauseCode;
    int m_pauseTimeValue = 0;
    int m_loadedPauseCode = -1; // the pause code shown at load
    int m_nesting = 0;
};
