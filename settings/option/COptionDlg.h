#pragma once
// Common > Option (dialog 353): which option unit is fitted and the
// settings that depend on it. Only six units can be chosen; a stored unit
// outside them opens as "None" and stays stored until another is chosen.
// When the user chose a unit, OK turns every zone of the ZQ-Trunk kind
// (which none of the six allows) into a conventional zone, and a voice
// recorder unit (LNT-8, LNT-9) clears every channel's privacy setting, in
// the blocks the data hold.
#include "data/fields/DirectField.h"
#include "resources/ResourceIds.h"
#include "settings/SettingsDialog.h"
#include "settings/option/OptionPowerOnMandownCombo.h"
#include "settings/option/OptionUnitCombo.h"

class COptionDlg : public SettingsDialog {
public:
    static constexpr UINT IDD = IDD_OPTION;
    static constexpr int kOptionUnit = IDC_OPTION_UNIT;
    static constexpr int kEncryptionPath = IDC_OPTION_ENCRYPTION_PATH_SELECT;
    static constexpr int kOptionBoardKey = IDC_OPTION_BOARD_KEY;
    static constexpr int kPowerOnMandown = IDC_OPTION_POWER_ON_MANDOWN;

    explicit COptionDlg(RadioDataImage* image, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::unique_ptr<CRestraction> MakeRestraction() override;
    void FillCombos() override;
    void OnLoaded() override;
    void OnStored() override;
    const OptionItem* GetControlOptions(int controlId) override;

private:
    void OnUnitChange();
    void OnPathChange();
    // Shows every setting, then lets the unit decide again.
    void ApplyRestriction();
    // Selects the key in a combo, or nothing when its list lacks it.
    void SelectKey(int controlId, std::uint32_t key);

    OptionUnitCombo m_unit;
    OptionPowerOnMandownCombo m_mandown;
    std::uint32_t m_unitAtOpen = 0;
};
