#pragma once
// Signaling > 2-Tone > 2-Tone Setting (dialog 403): the common 2-tone
// settings (decode precision, lead-in and lead-out delays, call beep, call
// keys) and the sixteen tone frequencies the codes 0-F of every 2-tone list
// stand for. A frequency can be typed or chosen from the standard paging
// frequencies (Enter or a double click in its edit), where choosing a group
// fills the whole table. OK refuses tones whose decode bands overlap, marks
// them red and keeps the dialog open; a stored OK recomputes the timer pairs
// the radio decodes the tones with.
#include "resources/ResourceIds.h"
#include "settings/SettingsDialog.h"
#include "signalling/HEdit2ToneTable.h"

#include <array>

class C2ToneSettingDlg : public SettingsDialog {
public:
    static constexpr UINT IDD = IDD_2_TONE_SETTING;
    static constexpr int kPrecision = IDC_2_TONE_SETTING_DECODE_PRECISION;
    static constexpr int kLeadInDelay = IDC_2_TONE_SETTING_LEAD_IN_DELAY;
    static constexpr int kLeadOutDelay = IDC_2_TONE_SETTING_LEAD_OUT_DELAY;
    static constexpr int kFirstTone = IDC_2_TONE_SETTING_TONE_0;
    static constexpr int kToneCount = 16;
    static constexpr int kToneTableBox = IDC_2_TONE_SETTING_TONE_TABLE_BOX;
    static constexpr int kToneHeader = IDC_2_TONE_SETTING_TONE_HEADING;
    static constexpr int kFrequencyHeader = IDC_2_TONE_SETTING_FREQUENCY_HEADING;
    static constexpr int kCallKeyBox = IDC_2_TONE_SETTING_CALL_KEY_CODE_BOX;
    // Call 1-3 key call code; calls 4 and 5 are never shown.
    static constexpr int kFirstCallKey = IDC_2_TONE_SETTING_CALL1_KEY_CALL_CODE;
    static constexpr int kCallKeyCount = 3;
    static constexpr UINT kOverlapMessage = IDS_BAND_WIDTH_DUPLICATED_WIDTH;
    // The print's full-width rows that hold the nested tables.
    static constexpr int kFullRowId = -2;

    explicit C2ToneSettingDlg(RadioDataImage* image, CWnd* parent = nullptr);

    // Acts only for the OK button itself: the band check, then the store and
    // the recomputed timer pairs, then IDOK.
    void OnOK() override;
    void StoreToImage() override;
    // Marks every pair of set tones whose bands overlap red; true when none do.
    bool CheckDecodeBands();
    // The standard-frequency chooser for tone k.
    void PickFrequency(int tone);
    HEdit2ToneTable& ToneEdit(int tone) { return m_tones[static_cast<std::size_t>(tone)]; }

    void BuildHtml(std::string& out, RadioDataImage* image) override;
    bool IsFullRowControl(int controlId) override;
    void BuildFullRowHtml(std::string& out, RadioDataImage* image) override;
    void BuildCaptionHtml(std::string& out, RadioDataImage* image, int columns) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void FillCombos() override;
    const OptionItem* GetControlOptions(int controlId) override;
    void LoadFromImage() override;
    void OnStored() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    void OnEditKillFocus(UINT id);
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    int ToneOfWindow(HWND window) const;
    double DecodeFactor();

    std::array<HEdit2ToneTable, kToneCount> m_tones;
    std::array<OptionTable, kCallKeyCount> m_callKeyRows;
    int m_printCaption = 0; // the group box whose text heads the table being printed; 0: the title
    int m_fullRowsPrinted = 0;
};
