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
    static constexpr int kAlertType = 2103;
    static constexpr int kAniType = 2135;
    static constexpr int kAnswerBack = 2107;
    static constexpr int kAutoResetTime = 2109;
    static constexpr int kReviveType = 2110;
    static constexpr int kReviveCode = 2111;
    static constexpr int kSeparateCode = 2112;
    static constexpr int kFirstDigitCombo = 2111;
    static constexpr int kDigitComboCount = 4;
    static constexpr int kFirstCode = 2301;
    static constexpr int kFirstType = 2115;
    static constexpr int kFirstAction = 2125;
    static constexpr int kFirstCodeLabel = 2015;
    static constexpr int kCodeCount = 10;
    static constexpr int kCodeDigits = 3;
    static constexpr int kCodeHeading = 3202;
    static constexpr int kTypeHeading = 3203;
    static constexpr int kActionHeading = 3204;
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

    std::array<HEditDtmf, kCodeCount> m_codes;
    // The codes that were empty when the screen opened.
    std::array<bool, kCodeCount> m_emptyAtLoad{};
    std::array<OptionTable, kDigitComboCount> m_digitRows;
    std::array<OptionTable, kCodeCount> m_typeRows;
    std::array<OptionTable, kCodeCount> m_actionRows;
    int m_nesting = 0;
};
