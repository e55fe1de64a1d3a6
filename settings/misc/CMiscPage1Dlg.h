#pragma once
// Page "Misc 1" of the Miscellaneous dialog (template 611): the default
// split new channels get (a program setting), the power-on condition with
// its hidden group and channel, beeps, clone, busy alert, ENCR carrier, the
// PRI-1 channel and the dual watch group.
//
// The PRI-1 channel is chosen from a list (Enter, a click or a double click
// on its field) and written into the image at once, so that the power-on
// pair can follow it; OK leaves it as it is.
#include "platform/win/graphics/Colors.h"
#include "resources/ResourceIds.h"
#include "settings/SettingsDialog.h"
#include "settings/SettingsPage.h"
#include "settings/misc/DWRevertChCombo.h"
#include "settings/misc/PowerOnCondCombo.h"
#include "ui/controls/ChListCombo.h"
#include "ui/controls/ZoneListCombo.h"
#include "ui/edits/HEditFrequency.h"

class CMiscPage1Dlg : public SettingsPage {
public:
    static constexpr UINT IDD = IDD_MISC_PAGE1;
    static constexpr int kDefaultSplit = IDC_MISC_PAGE1_DEFAULT_SPLIT;
    static constexpr int kAfMinVolume = IDC_MISC_PAGE1_AF_MINIMUM_VOLUME;
    static constexpr int kCondition = IDC_MISC_PAGE1_POWER_ON_CONDITION;
    static constexpr int kGroup = IDC_MISC_PAGE1_POWER_ON_GROUP;
    static constexpr int kChannel = IDC_MISC_PAGE1_POWER_ON_CH;
    static constexpr int kBeepLevel = IDC_MISC_PAGE1_BEEP_LEVEL;
    static constexpr int kClone = IDC_MISC_PAGE1_RADIO_TO_RADIO_CLONE;
    static constexpr int kRevertCh = IDC_MISC_PAGE1_DUAL_WATCH_REVERT_CH;
    static constexpr int kPri1Channel = IDC_MISC_PAGE1_PRI_1_CH;
    static constexpr int kPri1Label = IDC_MISC_PAGE1_PRI_1_CH_LABEL;
    static constexpr int kDualWatchGroup = IDC_MISC_PAGE1_DUAL_WATCH_GROUP;
    // The key of the PRI-1 list's "Disable" row.
    static constexpr int kNoPri1 = 0xFFFF;

    CMiscPage1Dlg(SettingsDialog* container, RadioDataImage* image);

    BOOL OnInitDialog() override;
    void StoreToImage() override;
    void ShowRelatedItems(int rid) override;

    // The chooser of the PRI-1 channel; a new choice goes into the image.
    void PickPri1Channel();
    // The rows of the PRI-1 list: "Disable", then "No.001 :NAME    " for
    // each channel it may be.
    const OptionTable& Pri1Rows() const { return m_pri1Rows; }
    // The Beep Level chosen (not yet stored); -1 when none.
    int GetSelectedBeepLevel();

    ZoneListCombo& GroupCombo() { return m_group; }
    ChListCombo& ChannelCombo() { return m_channel; }

    // The print: the settings, then the dual watch group as a table of its own.
    void BuildHtml(std::string& out, RadioDataImage* image) override;
    void BuildFullRowHtml(std::string& out, RadioDataImage* image) override;
    void BuildCaptionHtml(std::string& out, RadioDataImage* image, int columns) override;
    bool IsFullRowControl(int controlId) override;
    void GetControlHtmlText(std::string& out, int controlId) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::unique_ptr<CRestraction> MakeRestraction() override;
    void FillCombos() override;
    void LoadFromImage() override;
    void OnLoaded() override;
    const OptionItem* GetControlOptions(int controlId) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    void BuildPri1Rows();
    // The label of the PRI-1 channel stored in the image; "Disable" when the list lacks it.
    std::string StoredPri1Label() const;
    void LoadPowerOnSelection();
    void StorePowerOnSelection();
    void OnEditKillFocus(UINT id);
    void OnPri1Clicked();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);

    SettingsDialog* m_owner;
    HEditFrequency m_split;
    ChListCombo m_channel;
    ZoneListCombo m_group{&m_channel};
    PowerOnCondCombo m_condition{&m_group};
    DWRevertChCombo m_revert;
    OptionTable m_zoneNumbers;
    OptionTable m_pri1Rows;
    std::string m_disableText;
    // The condition as loaded: where the data lack what the pair offers, a
    // condition chosen is one decided on the blank.
    int m_loadedCondition = kOptionEnd;
    CBrush m_pri1Brush{RGB(255, 255, 255)};
    int m_printCount = 0;
};
