#pragma once
// Signaling > DTMF > DTMF Page (dialog 402): the decode alert, ANI type,
// answer back, auto reset, the revive, separate, group and reset codes, and
// ten page codes of up to three digits, each with its type (encode, decode
// or both) and the action a decoded page takes. A page code row is empty
// (no type), encode ("Normal" action, fixed) or decode (any action): typing
// the first digit makes it encode, emptying it makes it empty again.
#include "resources/ResourceIds.h"
#include "settings/SettingsDialog.h"
#include "ui/edits/HEditDtmf.h"

#include <array>

class CDtmfPageDlg : public SettingsDialog {
public:
    static constexpr UINT IDD = IDD_DTMF_PAGE;
    static constexpr int kAlertType = IDC_DTMF_PAGE_DECODE_ALERT_TYPE;
    static constexpr int kAniType = IDC_DTMF_PAGE_ANI_TYPE;
    static constexpr int kAnswerBack = IDC_DTMF_PAGE_ANSWER_BACK;
    static constexpr int kAutoResetTime = IDC_DTMF_PAGE_AUTO_RESET_TIME;
    static constexpr int kReviveType = IDC_DTMF_PAGE_REVIVE_CODE_TYPE;
    static constexpr int kReviveCode = IDC_DTMF_PAGE_REVIVE_CODE;
    static constexpr int kSeparateCode = IDC_DTMF_PAGE_SEPARATE_CODE;
    static constexpr int kFirstDigitCombo = IDC_DTMF_PAGE_REVIVE_CODE;
    static constexpr int kDigitComboCount = 4;
    static constexpr int kFirstCode = IDC_DTMF_PAGE_CODE_1;
    static constexpr int kFirstType = IDC_DTMF_PAGE_TYPE_1;
    static constexpr int kFirstAction = IDC_DTMF_PAGE_DECODE_ACTION_1;
    static constexpr int kFirstCodeLabel = IDC_DTMF_PAGE_CODE_1_LABEL;
    static constexpr int kCodeCount = 10;
    static constexpr int kCodeDigits = 3;
    static constexpr int kCodeHeading = IDC_DTMF_PAGE_CODE_HEADING;
    static constexpr int kTypeHeading = IDC_DTMF_PAGE_TYPE_HEADING;
    static constexpr int kActionHeading = IDC_DTMF_PAGE_DECODE_ACTION_HEADING;
    static constexpr int kFullRowId = -2;

    explicit CDtmfPageDlg(RadioDataImage* image, CWnd* parent = nullptr);

    void StoreToImage() override;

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
    // The rows of a combo whose table several combos share: its own copy,
    // translated under its own id; null for any other combo.
    OptionTable* SharedRows(int controlId);
    void OnEditChange(UINT id);
    void OnComboChange(UINT id);
    // The row's type and decode action, each named by its column and row.
    void StoreTypeAndAction(int n);

    std::array<HEditDtmf, kCodeCount> m_codes;
    // The codes that were empty when the screen opened.
    std::array<bool, kCodeCount> m_emptyAtLoad{};
    // The codes that were empty before their text last changed.
    std::array<bool, kCodeCount> m_codeEmpty{};
    std::array<OptionTable, kDigitComboCount> m_digitRows;
    std::array<OptionTable, kCodeCount> m_typeRows;
    std::array<OptionTable, kCodeCount> m_actionRows;
    int m_nesting = 0;
};
