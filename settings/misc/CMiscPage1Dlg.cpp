/*
 * Moves the general and dual watch settings between the radio image and a page of combos and
 * edits. Plain settings go through the binding table and the base class. The default split, the
 * PRI-1 channel and the power-on condition, group and channel are handled here, the last three
 * through combos that react to one another. FillCombos has to run before LoadFromImage, which
 * looks stored values up among the rows it prepares. StoreToImage writes the values back, except
 * the PRI-1 channel, which enters the image when it is picked. The restriction table also supplies
 * the rows of the print.
 */
#include "settings/misc/CMiscPage1Dlg.h"

#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/Pri1Channels.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneQueries.h"
#include "data/image/EditReads.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "platform/win/graphics/CDC.h"
#include "resources/ResourceIds.h"
#include "settings/SettingsPrint.h"
#include "settings/misc/CMiscPage1Dlg_Restraction.h"
#include "settings/misc/MiscDisplayRules.h"
#include "settings/misc/MiscOptionTables.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "share/program/DefaultSplit.h"
#include "ui/controls/CPopupDlg.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/language/WindowTranslation.h"

#include <cmath>
#include <cstdlib>

namespace {

// Common, which holds the stored channel selection.
constexpr std::uint16_t kMiscCommonBlock = 14;

// Group and channel stand here like the others, but FillCombos empties them again and hands them
// to the linked group combo.
constexpr ComboEntry kCombos[] = {
    {CMiscPage1Dlg::kCondition, PowerOnConditionOptions},
    {CMiscPage1Dlg::kGroup, PowerOnGroupNameOptions},
    {CMiscPage1Dlg::kChannel, PowerOnChannelLabelOptions},
    {IDC_MISC_PAGE1_KEY_BEEP, KeyBeepOptions},
    {CMiscPage1Dlg::kBeepLevel, BeepLevelOptions},
    {IDC_MISC_PAGE1_EXTERNAL_MIC, ExternalMicOptions},
    {CMiscPage1Dlg::kClone, RadioToRadioCloneOptions},
    {IDC_MISC_PAGE1_PRI_1_DW, Pri1DualWatchOptions},
    {IDC_MISC_PAGE1_PRI_2_DW, Pri2DualWatchOptions},
    {IDC_MISC_PAGE1_DUAL_WATCH_TIME, DualWatchTimeOptions},
    {IDC_MISC_PAGE1_DUAL_WATCH_RESUME_TIME_1, DualWatchResumeTime1Options},
    {IDC_MISC_PAGE1_DUAL_WATCH_RESUME_TIME_2, DualWatchResumeTime2Options},
    {IDC_MISC_PAGE1_DUAL_WATCH_TALK_BACK, DualWatchTalkBackOptions},
    {CMiscPage1Dlg::kRevertCh, DualWatchRevertChOptions},
    {IDC_MISC_PAGE1_FM_SCAN_PRI_2_OVERWRITE, FmScanPri2OverwriteOptions},
    {IDC_MISC_PAGE1_PRI_2_CH_BEEP, Pri2ChBeepOptions},
    {IDC_MISC_PAGE1_DUAL_WATCH_BEEP, DualWatchBeepOptions},
    {IDC_MISC_PAGE1_BUSY_ALERT, BusyAlertOptions},
    {IDC_MISC_PAGE1_ENCR_CARRIER_FREQ, EncrCarrierFreqOptions},
};

// While the password locks the clone, the page shows (and so stores)
// "Disable" (PasswordLocksClone).
std::uint32_t GetShownRadioToRadioClone(const RadioDataImage* image) {
    return PasswordLocksClone(image) ? 1 : GetCommonRadioToRadioClone(image);
}

// The lock works on the way back too: while it holds, the given value is dropped and 1 is stored
// in place of whatever the image had.
int SetShownRadioToRadioClone(RadioDataImage* image, std::uint32_t value) {
    return SetCommonRadioToRadioClone(image, PasswordLocksClone(image) ? 1 : value);
}

// The power-on condition, group and channel are loaded and stored by the
// page itself (their combos follow one another); External MIC has no field.
constexpr BindingKind kCombo = BindingKind::Combo;
// The clone row goes through the two wrappers above instead of the field's own functions, and
// names the field behind them as well.
constexpr BindingEntry kBindings[] = {
    {CMiscPage1Dlg::kAfMinVolume, BindingKind::Edit, GetSetModeByte2, SetSetModeByte2},
    {IDC_MISC_PAGE1_KEY_BEEP, kCombo, GetCommonKeyBeep, SetCommonKeyBeep},
    {CMiscPage1Dlg::kBeepLevel, kCombo, GetSetModeBeepLevel, SetSetModeBeepLevel},
    {CMiscPage1Dlg::kClone, kCombo, GetShownRadioToRadioClone, SetShownRadioToRadioClone, "%d", 1, nullptr,
     &kField_CommonRadioToRadioClone},
    {IDC_MISC_PAGE1_PRI_1_DW, kCombo, GetDualWatchPri1Dw, SetDualWatchPri1Dw},
    {IDC_MISC_PAGE1_PRI_2_DW, kCombo, GetDualWatchPri2Dw, SetDualWatchPri2Dw},
    {IDC_MISC_PAGE1_DUAL_WATCH_TIME, kCombo, GetDualWatchTime, SetDualWatchTime},
    {IDC_MISC_PAGE1_DUAL_WATCH_RESUME_TIME_1, kCombo, GetDualWatchResumeTime1, SetDualWatchResumeTime1},
    {IDC_MISC_PAGE1_DUAL_WATCH_RESUME_TIME_2, kCombo, GetDualWatchResumeTime2, SetDualWatchResumeTime2},
    {IDC_MISC_PAGE1_DUAL_WATCH_TALK_BACK, kCombo, GetDualWatchTalkBack, SetDualWatchTalkBack},
    {CMiscPage1Dlg::kRevertCh, kCombo, GetDualWatchRevertCh, SetDualWatchRevertCh},
    {IDC_MISC_PAGE1_FM_SCAN_PRI_2_OVERWRITE, kCombo, GetCommonFmScanPri2Overwrite,
     SetCommonFmScanPri2Overwrite},
    {IDC_MISC_PAGE1_PRI_2_CH_BEEP, kCombo, GetCommonPri2ChBeep, SetCommonPri2ChBeep},
    {IDC_MISC_PAGE1_DUAL_WATCH_BEEP, kCombo, GetDualWatchBeep, SetDualWatchBeep},
    {IDC_MISC_PAGE1_BUSY_ALERT, kCombo, GetCommonBusyAlert, SetCommonBusyAlert},
    {IDC_MISC_PAGE1_ENCR_CARRIER_FREQ, kCombo, GetCommonEncrCarrierFreq, SetCommonEncrCarrierFreq},
};

// In MHz. "-99.9" takes exactly the 5 characters the edit allows. The split must stay the first
// row of kEditFormats, because OnInitDialog takes it by index.
constexpr double kSplitLimit = 99.9;
constexpr HEditFormat kEditFormats[] = {
    {CMiscPage1Dlg::kDefaultSplit, 5, -kSplitLimit, kSplitLimit, kCharModeFrequency},
    {CMiscPage1Dlg::kAfMinVolume, 3, 0, 255, kCharModeDecimal},
};

constexpr VariantCodes kLeave = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kHidden = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kRule = CodesByVariant(2, 2, 2, 2, 2);
constexpr VariantCodes kVisibleRule = CodesByVariant(5, 5, 5, 5, 5);
// One array per setting: the print pairs a label with its control by it.
constexpr VariantCodes kSplit = kLeave, kCondition = kLeave, kKeyBeep = kLeave, kBeepLevel = kLeave,
                       kAfMinVolume = kLeave, kDualWatchTime = kLeave, kResume1 = kLeave, kResume2 = kLeave,
                       kTalkBack = kLeave, kRevert = kLeave, kFmScan = kLeave, kDualWatchBeep = kLeave,
                       kPri2Beep = kLeave, kGroupBox = kLeave, kMarker = kLeave;
// These are copies of kHidden, not references to it. Group and channel have equal codes but
// separate arrays, so the print does not pair the label of one with the control of the other.
constexpr VariantCodes kGroup = kHidden, kChannel = kHidden, kKprLink = kHidden, kExternalMic = kHidden,
                       kPri1Dw = kHidden, kPri2Dw = kHidden;
constexpr VariantCodes kClone = kRule, kBusyAlert = kRule;
constexpr VariantCodes kEncr = kVisibleRule, kPri1 = kVisibleRule;

// The order matters to the print: BuildHtml and BuildFullRowHtml cut ranges out of this list by
// their first and last id, so a row moved past such an id changes tables or drops out.
constexpr RestrictionEntry kRestriction[] = {
    {IDC_MISC_PAGE1_DEFAULT_SPLIT_LABEL, 0, kSplit.codes},
    {CMiscPage1Dlg::kDefaultSplit, 1, kSplit.codes},
    {IDC_MISC_PAGE1_DEFAULT_SPLIT_UNIT, 1, kSplit.codes},
    {IDC_MISC_PAGE1_POWER_ON_CONDITION_LABEL, 0, kCondition.codes},
    {CMiscPage1Dlg::kCondition, 1, kCondition.codes},
    {IDC_MISC_PAGE1_KEY_BEEP_LABEL, 0, kKeyBeep.codes},
    {IDC_MISC_PAGE1_KEY_BEEP, 1, kKeyBeep.codes},
    {IDC_MISC_PAGE1_BEEP_LEVEL_LABEL, 0, kBeepLevel.codes},
    {CMiscPage1Dlg::kBeepLevel, 1, kBeepLevel.codes},
    {IDC_MISC_PAGE1_AF_MINIMUM_VOLUME_LABEL, 0, kAfMinVolume.codes},
    {CMiscPage1Dlg::kAfMinVolume, 1, kAfMinVolume.codes},
    {IDC_MISC_PAGE1_POWER_ON_GROUP_LABEL, 0, kGroup.codes},
    {CMiscPage1Dlg::kGroup, 1, kGroup.codes},
    {IDC_MISC_PAGE1_POWER_ON_CH_LABEL, 0, kChannel.codes},
    {CMiscPage1Dlg::kChannel, 1, kChannel.codes},
    {IDC_MISC_PAGE1_RADIO_TO_RADIO_CLONE_LABEL, 0, kClone.codes},
    {CMiscPage1Dlg::kClone, 1, kClone.codes},
    {IDC_MISC_PAGE1_BUSY_ALERT_LABEL, 0, kBusyAlert.codes},
    {IDC_MISC_PAGE1_BUSY_ALERT, 1, kBusyAlert.codes},
    {IDC_MISC_PAGE1_ENCR_CARRIER_FREQ_LABEL, 0, kEncr.codes},
    {IDC_MISC_PAGE1_ENCR_CARRIER_FREQ, 1, kEncr.codes},
    {CMiscPage1Dlg::kPri1Label, 0, kPri1.codes},
    {CMiscPage1Dlg::kPri1Channel, 1, kPri1.codes},
    {IDC_MISC_PAGE1_KPR_LINK_LABEL, 0, kKprLink.codes},
    {IDC_MISC_PAGE1_KPR_LINK, 1, kKprLink.codes},
    {IDC_MISC_PAGE1_EXTERNAL_MIC_LABEL, 0, kExternalMic.codes},
    {IDC_MISC_PAGE1_EXTERNAL_MIC, 1, kExternalMic.codes},
    {IDC_MISC_PAGE1_DUAL_WATCH_TIME_LABEL, 0, kDualWatchTime.codes},
    {IDC_MISC_PAGE1_DUAL_WATCH_TIME, 1, kDualWatchTime.codes},
    {IDC_MISC_PAGE1_DUAL_WATCH_RESUME_TIME_1_LABEL, 0, kResume1.codes},
    {IDC_MISC_PAGE1_DUAL_WATCH_RESUME_TIME_1, 1, kResume1.codes},
    {IDC_MISC_PAGE1_DUAL_WATCH_RESUME_TIME_2_LABEL, 0, kResume2.codes},
    {IDC_MISC_PAGE1_DUAL_WATCH_RESUME_TIME_2, 1, kResume2.codes},
    {IDC_MISC_PAGE1_DUAL_WATCH_TALK_BACK_LABEL, 0, kTalkBack.codes},
    {IDC_MISC_PAGE1_DUAL_WATCH_TALK_BACK, 1, kTalkBack.codes},
    {IDC_MISC_PAGE1_DUAL_WATCH_REVERT_CH_LABEL, 0, kRevert.codes},
    {CMiscPage1Dlg::kRevertCh, 1, kRevert.codes},
    {IDC_MISC_PAGE1_FM_SCAN_PRI_2_OVERWRITE_LABEL, 0, kFmScan.codes},
    {IDC_MISC_PAGE1_FM_SCAN_PRI_2_OVERWRITE, 1, kFmScan.codes},
    {IDC_MISC_PAGE1_DUAL_WATCH_BEEP_LABEL, 0, kDualWatchBeep.codes},
    {IDC_MISC_PAGE1_DUAL_WATCH_BEEP, 1, kDualWatchBeep.codes},
    {IDC_MISC_PAGE1_PRI_2_CH_BEEP_LABEL, 0, kPri2Beep.codes},
    {IDC_MISC_PAGE1_PRI_2_CH_BEEP, 1, kPri2Beep.codes},
    {IDC_MISC_PAGE1_PRI_1_DW_LABEL, 0, kPri1Dw.codes},
    {IDC_MISC_PAGE1_PRI_1_DW, 1, kPri1Dw.codes},
    {IDC_MISC_PAGE1_PRI_2_DW_LABEL, 0, kPri2Dw.codes},
    {IDC_MISC_PAGE1_PRI_2_DW, 1, kPri2Dw.codes},
    {CMiscPage1Dlg::kDualWatchGroup, 0, kGroupBox.codes},
    {kRestrictionEndId, 0, nullptr},
};

// Stands for no control. It marks the place of the dual watch table among the printed rows, and
// IsFullRowControl knows it by its id.
constexpr RestrictionEntry kPrintMarker = {kPrintMarkerId, 0, kMarker.codes};

// The radio starts on this group and position when it powers on at its PRI-1 channel.
constexpr int kPri1Condition = PowerOnCondCombo::kPri1Channel;

// The cast is unchecked, so id must be that of a combo box.
CComboBox* Combo(CWnd* page, int id) {
    return static_cast<CComboBox*>(page->GetDlgItem(id));
}

} // namespace

CMiscPage1Dlg::CMiscPage1Dlg(SettingsDialog* container, RadioDataImage* image)
    : SettingsPage(IDD, container, image, {kCombos, kBindings, kEditFormats, kRestriction}),
      m_owner(container) {
    ON_CONTROL_RANGE(EN_KILLFOCUS, kDefaultSplit, 2306, &CMiscPage1Dlg::OnEditKillFocus);
    // Click and double click both end in PickPri1Channel; the Enter key takes its own way through
    // PreTranslateMessage.
    ON_STN_CLICKED(kPri1Channel, &CMiscPage1Dlg::OnPri1Clicked);
    ON_CONTROL(STN_DBLCLK, kPri1Channel, &CMiscPage1Dlg::PickPri1Channel);
    ON_WM_CTLCOLOR(&CMiscPage1Dlg::OnCtlColor);
}

void CMiscPage1Dlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kDefaultSplit, m_split);
    DDX_Control(pDX, kCondition, m_condition);
    DDX_Control(pDX, kGroup, m_group);
    DDX_Control(pDX, kChannel, m_channel);
    DDX_Control(pDX, kRevertCh, m_revert);
}

BOOL CMiscPage1Dlg::OnInitDialog() {
    // Fetched before the base call, so that it is ready when BuildPri1Rows uses it as the label of
    // its first row.
    m_disableText = GetCommonWordText("Disable");
    SettingsPage::OnInitDialog();
    // One decimal is shown because the split is kept in tenths; the minus sign is allowed because
    // the range starts at -99.9.
    m_split.SetFormat(kEditFormats[0], "%3.1f");
    m_split.SetAllowNegative(true);
    return TRUE;
}

std::unique_ptr<CRestraction> CMiscPage1Dlg::MakeRestraction() {
    return std::make_unique<CMiscPage1Dlg_Restraction>(this, m_image);
}

// The base goes first, since it supplies the translated rows that the condition and revert combos
// are set up with below.
void CMiscPage1Dlg::FillCombos() {
    SettingsPage::FillCombos();
    // Drops the rows of the fixed tables; what these two list depends on the image and on each
    // other.
    m_group.ResetContent();
    m_channel.ResetContent();
    m_zoneNumbers = PowerOnGroupNameOptions();
    m_group.Attach(m_zoneNumbers, PowerOnChannelLabelOptions(), m_image);
    BuildPri1Rows();
    // The linked combos list the translated rows the page filled in.
    m_condition.Setup(SettingsPage::GetControlOptions(kCondition), m_image);
    // The base version is named on purpose. The override in this class would return the working
    // rows of the very combo that is being set up.
    m_revert.Setup(SettingsPage::GetControlOptions(kRevertCh), m_image);
}

// Channel numbers count from 0 in the key and from 1 in the label: key 0 gives "No.001 :" and the
// name. The first row stands for no PRI-1 channel, and the kOptionEnd row at the end stops the
// search in PickPri1Channel.
void CMiscPage1Dlg::BuildPri1Rows() {
    m_pri1Rows.clear();
    m_pri1Rows.push_back({kNoPri1, m_disableText, ""});
    for (int channel : ListPri1Channels(m_image))
        m_pri1Rows.push_back(
            {channel,
             FormatString("%s%03d :%s", "No.", channel + 1, FormatPri1ChannelName(m_image, channel).c_str()),
             ""});
    m_pri1Rows.push_back({kOptionEnd, "", ""});
}

// The combos whose rows depend on the radio look their values up among the
// rows they show.
const OptionItem* CMiscPage1Dlg::GetControlOptions(int controlId) {
    switch (controlId) {
    case kCondition:
        return m_condition.GetWorkingRows();
    case kGroup:
        return m_group.GetWorkingRows();
    case kChannel:
        return m_channel.GetWorkingRows();
    case kRevertCh:
        return m_revert.GetWorkingRows();
    default:
        return SettingsPage::GetControlOptions(controlId);
    }
}

// A stored selection that matches no row, such as a channel missing from the list, reads as
// "Disable".
std::string CMiscPage1Dlg::StoredPri1Label() const {
    const int key = static_cast<int>(GetSelectedChannel(m_image));
    for (const OptionItem& row : m_pri1Rows)
        if (row.key == key)
            return row.label;
    return m_disableText;
}

void CMiscPage1Dlg::LoadFromImage() {
    // The image holds tenths of MHz, so -76 shows as -7.6; dividing by 10.0 and not 10 keeps the
    // decimal.
    SetDlgItemText(kDefaultSplit, FormatString("%3.1f", LoadDefaultSplit() / 10.0));
    // The PRI-1 channel is the stored selection's place in the groups' list.
    if (m_image->Holds(kMiscCommonBlock) && !LackedZoneComboSource(m_image))
        SetDlgItemText(kPri1Channel, StoredPri1Label());
    else {
        // Blank and marked, not "Disable", which would pass for a stored choice.
        SetDlgItemText(kPri1Channel, "");
        MarkNotHeld(kPri1Channel);
    }
    LoadPowerOnSelection();
    SettingsPage::LoadFromImage();
    // Text set by code causes no loss of focus, so the range check of OnEditKillFocus is run here
    // for the loaded value.
    m_split.CheckRange();
}

// The condition sets the pair's link mode and the group fills the channel
// combo, so each is loaded before the next and its handler runs. A pair
// whose rows the data lack shows blank, and the condition links nothing.
void CMiscPage1Dlg::LoadPowerOnSelection() {
    const bool pairHeld = !LackedZoneComboSource(m_image);
    m_condition.SetGroupsHeld(pairHeld);
    if (HoldsOwnSetting(kCondition, GetCommonPowerOnCondition)) {
        m_condition.SetCurSel(FindOptionIndex(GetCommonPowerOnCondition(m_image), kCondition));
        // SetCurSel sends no selection message, so the handler that updates the linked combos is
        // called by hand, here and for the group and channel below.
        m_condition.OnSelChange();
    }
    // Kept so that StorePowerOnSelection can tell a condition the user changed from one merely
    // loaded.
    m_loadedCondition = m_condition.GetSelectedKey();
    if (!pairHeld) {
        MarkNotHeld(kGroup);
        MarkNotHeld(kChannel);
    }
    if (HoldsOwnSetting(kGroup, GetCommonPowerOnGroup)) {
        m_group.SetCurSel(FindOptionIndex(GetCommonPowerOnGroup(m_image), kGroup));
        m_group.OnSelChange();
    }
    if (HoldsOwnSetting(kChannel, GetCommonPowerOnCh)) {
        m_channel.SetCurSel(FindOptionIndex(GetCommonPowerOnCh(m_image), kChannel));
        m_channel.OnSelChange();
    }
}

void CMiscPage1Dlg::OnLoaded() {
    // Switched on only now, after LoadPowerOnSelection has run the group's handler, so that
    // loading itself brings up no messages.
    m_group.SetShowMessages(true);
}

// The default split is kept in tenths of MHz, cut toward zero; an empty
// edit stores 0 and a text that is not wholly a number stores nothing. The
// PRI-1 channel went into the image when it was chosen: storing the label
// again would move a channel that several groups hold to the first of them.
void CMiscPage1Dlg::StoreToImage() {
    const std::string split = GetDlgItemText(kDefaultSplit);
    char* end = nullptr;
    const double value = std::strtod(split.c_str(), &end);
    // strtod leaves end at the first character it cannot use. For "12a" that is the 'a', and the
    // image keeps its split; "-7.65" is read whole, and -76.5 is cut to -76.
    if (end && *end == '\0')
        SetDefaultSplit(static_cast<int>(std::trunc(value * 10)));
    StorePowerOnSelection();
    SettingsPage::StoreToImage();
}

// Each of the three is named by its label for the box that tells a refused
// OK; with the PRI-1 condition the group and channel are the backup's too.
void CMiscPage1Dlg::StorePowerOnSelection() {
    // Stays -1 unless the condition is really stored below, and then neither backup value is
    // written.
    int condition = -1;
    const int conditionKey = m_condition.GetSelectedKey();
    const std::optional<std::uint16_t> lacked = LackedZoneComboSource(m_image);
    // While the zone data are lacking, only a condition that differs from the loaded one is
    // stored; an untouched one leaves the image alone.
    if (conditionKey != kOptionEnd && !IsNotHeld(kCondition) &&
        (!lacked || conditionKey != m_loadedCondition)) {
        const NamedDirectEdit named(m_image, ControlLabelWords(this, kCondition));
        // Comes before the store and, like it, within the lifetime of named, so both run under the
        // condition's label.
        if (lacked)
            ReadZoneComboSource(m_image);
        SetCommonPowerOnCondition(m_image, static_cast<std::uint32_t>(conditionKey));
        condition = conditionKey;
    }
    const int group = m_group.GetSelectedKey();
    if (group != kOptionEnd && !IsNotHeld(kGroup)) {
        const NamedDirectEdit named(m_image, ControlLabelWords(this, kGroup));
        SetCommonPowerOnGroup(m_image, static_cast<std::uint32_t>(group));
        // With the PRI-1 condition stored and group 4 chosen, both the common and the backup field
        // receive 4; under another condition the backup keeps its value.
        if (condition == kPri1Condition)
            SetBackupPowerOnGroup(m_image, static_cast<std::uint32_t>(group));
    }
    const int channel = m_channel.GetSelectedKey();
    if (channel != kOptionEnd && !IsNotHeld(kChannel)) {
        const NamedDirectEdit named(m_image, ControlLabelWords(this, kChannel));
        SetCommonPowerOnCh(m_image, static_cast<std::uint32_t>(channel));
        if (condition == kPri1Condition)
            SetBackupPowerOnCh(m_image, static_cast<std::uint32_t>(channel));
    }
}

// Reads the combo and not the image, so CMiscDlg::OnTabChanged and ShowRelatedItems see a level
// that has not been stored yet.
int CMiscPage1Dlg::GetSelectedBeepLevel() {
    return GetComboSelKey(Combo(this, kBeepLevel), BeepLevelOptions().data());
}

// Finds the row to start from by the text of the field, as the field keeps no key. A blank field
// matches no label before the end row and starts at row 0, "Disable".
void CMiscPage1Dlg::PickPri1Channel() {
    ShowRelatedItems(MakeRid(0, IDD, kPri1Channel));
    const std::string current = GetDlgItemText(kPri1Channel);
    int initial = 0;
    for (std::size_t row = 0; m_pri1Rows[row].key != kOptionEnd; ++row)
        if (m_pri1Rows[row].label == current) {
            initial = static_cast<int>(row);
            break;
        }
    int chosen = initial;
    if (RunPopupDlg(m_pri1Rows.data(), RemoveMnemonic(GetDlgItemText(kPri1Label)), &chosen, initial) != IDOK)
        return;
    const OptionItem& row = m_pri1Rows[static_cast<std::size_t>(chosen)];
    SetDlgItemText(kPri1Channel, row.label);
    // Choosing the same row again writes nothing to the image and refreshes nothing.
    if (chosen == initial)
        return;
    // The image is changed first, so that the combos find the new channel when they refresh. The
    // condition's handler runs at once only while the PRI-1 condition is selected, the case in
    // which group and channel follow this channel.
    SetZoneChannelSelection(1, m_image, static_cast<std::uint32_t>(row.key));
    m_condition.RequestRefresh();
    if (m_condition.GetSelectedKey() == kPri1Condition)
        m_condition.OnSelChange();
}

// The field takes the focus before the list opens, so that a later Enter is addressed to it and
// PreTranslateMessage can open the list again.
void CMiscPage1Dlg::OnPri1Clicked() {
    if (CWnd* field = GetDlgItem(kPri1Channel))
        field->SetFocus();
    PickPri1Channel();
}

BOOL CMiscPage1Dlg::PreTranslateMessage(MSG* pMsg) {
    CWnd* field = GetDlgItem(kPri1Channel);
    // Only an Enter sent to the field's own window is taken. Returning TRUE ends its handling
    // here; otherwise the dialog would treat the key as its default button.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && field &&
        pMsg->hwnd == field->GetSafeHwnd()) {
        PickPri1Channel();
        return TRUE;
    }
    return SettingsPage::PreTranslateMessage(pMsg);
}

// The split is checked against its limits, while the minimum volume only has its text normalised.
// The dynamic_cast yields null for a missing control or another type, and then nothing happens.
void CMiscPage1Dlg::OnEditKillFocus(UINT id) {
    if (id == kDefaultSplit)
        m_split.CheckRange();
    else if (id == kAfMinVolume)
        if (auto* edit = dynamic_cast<HEditBase*>(GetDlgItem(kAfMinVolume)))
            edit->NormalizeText();
}

// The PRI-1 field reads as a value, black on white, though it is a static.
HBRUSH CMiscPage1Dlg::OnCtlColor(CDC* dc, CWnd* control, UINT) {
    // Returning nullptr leaves all other controls without a brush from this page.
    if (!control || control->GetDlgCtrlID() != kPri1Channel)
        return nullptr;
    dc->SetTextColor(RGB(0, 0, 0));
    // Without the transparent mode the text would paint its own background over the brush.
    dc->SetBkMode(TRANSPARENT);
    return m_pri1Brush;
}

// The power-on pair and the PRI-2 and dual watch beeps tell the related
// items which channel and beep level they are about.
void CMiscPage1Dlg::ShowRelatedItems(int rid) {
    RelatedItemsPane* pane = m_owner->Related().Table();
    // Other controls skip the whole block and go straight to the base class.
    const bool pairOrBeep = rid == MakeRid(0, IDD, kGroup) || rid == MakeRid(0, IDD, kChannel) ||
                            rid == MakeRid(0, IDD, IDC_MISC_PAGE1_PRI_2_CH_BEEP) ||
                            rid == MakeRid(0, IDD, IDC_MISC_PAGE1_DUAL_WATCH_BEEP);
    if (pane && pairOrBeep) {
        const int group = m_group.GetSelectedKey();
        const int position = m_channel.GetSelectedKey();
        // Both keys must name a real zone and a real position before the list is read; otherwise
        // the pane keeps the channel it had.
        if (position >= 0 && position != kNoChannelKey && group >= 0 && group != kNoZone) {
            const auto channel = static_cast<int>(GetZoneListEntry(m_image, group, position));
            // An entry at or above kChannelListLength is no channel and is not passed on.
            if (channel < kChannelListLength)
                pane->SetCurrentChannel(channel);
        }
        pane->SetCurrentList(0);
        const int level = GetSelectedBeepLevel();
        // The level is sent for the two beeps only; for the power-on pair the channel is all that
        // matters.
        if (level != kOptionEnd && (rid == MakeRid(0, IDD, IDC_MISC_PAGE1_PRI_2_CH_BEEP) ||
                                    rid == MakeRid(0, IDD, IDC_MISC_PAGE1_DUAL_WATCH_BEEP)))
            pane->SetCurrentCode(level);
    }
    // Last, so that the pane already has its channel and level when the base class handles the
    // item.
    SettingsPage::ShowRelatedItems(rid);
}

void CMiscPage1Dlg::BuildHtml(std::string& out, RadioDataImage* image) {
    // BuildCaptionHtml tells the tables apart by this count, so each print has to start from 0.
    m_printCount = 0;
    std::vector<RestrictionEntry> rows =
        PrintRows(kRestriction, IDC_MISC_PAGE1_DEFAULT_SPLIT_LABEL, IDC_MISC_PAGE1_EXTERNAL_MIC);
    // PrintRows ends its list with a closing entry. Inserting before end() - 1 keeps that entry
    // last, and the marker follows the External MIC row.
    rows.insert(rows.end() - 1, kPrintMarker);
    const std::vector<RestrictionEntry> tail =
        PrintRows(kRestriction, IDC_MISC_PAGE1_PRI_2_CH_BEEP_LABEL, IDC_MISC_PAGE1_PRI_2_DW);
    // The tail leaves its own closing entry behind, as one such entry must remain and must stand
    // at the very end: BuildControlTableHtml gets a bare pointer and no row count.
    rows.insert(rows.end() - 1, tail.begin(), tail.end() - 1);
    BuildControlTableHtml(out, image, 2, rows.data());
}

void CMiscPage1Dlg::BuildFullRowHtml(std::string& out, RadioDataImage* image) {
    // Raised before the table is built, so that BuildCaptionHtml finds 1 and puts the dual watch
    // group's caption on it.
    ++m_printCount;
    // The temporary list lives until the call returns, so the pointer from data() is valid
    // throughout.
    BuildControlTableHtml(
        out, image, 2,
        PrintRows(kRestriction, IDC_MISC_PAGE1_DUAL_WATCH_TIME_LABEL, IDC_MISC_PAGE1_DUAL_WATCH_BEEP).data());
}

// At count 0, the main table, the base class writes the caption; at 1 the text of the group box is
// used.
void CMiscPage1Dlg::BuildCaptionHtml(std::string& out, RadioDataImage* image, int columns) {
    if (m_printCount == 1)
        BuildGroupCaptionHtml(out, columns, GetDlgItemText(kDualWatchGroup));
    else
        SettingsPage::BuildCaptionHtml(out, image, columns);
}

bool CMiscPage1Dlg::IsFullRowControl(int controlId) {
    return controlId == kPrintMarkerId;
}

// The marker has no control to take a text from, so its text is emptied and the base class is not
// asked.
void CMiscPage1Dlg::GetControlHtmlText(std::string& out, int controlId) {
    if (controlId == kPrintMarkerId)
        out.clear();
    else
        SettingsPage::GetControlHtmlText(out, controlId);
}
