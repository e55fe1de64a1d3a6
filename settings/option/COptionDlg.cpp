/*
 * Runs the Option dialog, where the chosen unit decides which other settings can be edited. Tables
 * bind the combos to getters and setters on the radio data, and the unit and man-down combos work
 * on row lists of their own. A change of unit or encryption path is written to the data at once,
 * and ApplyRestriction then reads it back through COptionDlg_Restraction to disable what does not
 * apply. OnLoaded remembers the stored unit, and OnStored compares with it before it adjusts zones
 * and channels.
 */
#include "settings/option/COptionDlg.h"

#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/FlashAreaFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/radio/RadioVariantRules.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "settings/option/COptionDlg_Restraction.h"
#include "settings/option/OptionOptions.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/restriction/RestrictionEngine.h"

namespace {

// The first four constants are unit keys, and the next three are values written along with a
// choice of unit.
constexpr std::uint32_t kNone = 0;
constexpr std::uint32_t kLnt8 = 10;
constexpr std::uint32_t kLnt9 = 11;
constexpr std::uint32_t kSvm74 = 138;
constexpr std::uint32_t kInternalPath = 1;
constexpr std::uint32_t kExternalPath = 0;
constexpr std::uint32_t kBoardKeyDisable = 1;
constexpr std::uint32_t kZqTrunkZone = 4;
constexpr std::uint32_t kConventionalZone = 0;
constexpr int kZoneCount = 32;
constexpr int kChannelCount = 1024;

// The microphone recording setting is shown by no radio and never changed here.
int KeepIsdMicRec(RadioDataImage*, std::uint32_t) {
    // Reports a result without writing, so the stored bit survives whatever the combo holds.
    return 1;
}

// The unit and the man-down setting show some stored values under another
// value's name; such a value stays stored until the user chooses another.
std::uint32_t GetShownUnit(const RadioDataImage* image) {
    return OptionUnitCombo::ShownUnit(GetByteArea519(image));
}

// The comparison uses the shown unit, not the raw one. If a stored value is shown as 0, getting 0
// back writes nothing and the stored value survives, while getting 10 back writes 10.
int SetUnitUnlessShown(RadioDataImage* image, std::uint32_t unit) {
    return unit == GetShownUnit(image) ? 1 : SetByteArea519(image, unit);
}

std::uint32_t GetShownMandown(const RadioDataImage* image) {
    return OptionPowerOnMandownCombo::ShownValue(GetFlashOptionPowerONMandown(image));
}

// Follows the same rule as the unit: a value that is merely shown in place of the stored one is
// not written back.
int SetMandownUnlessShown(RadioDataImage* image, std::uint32_t value) {
    return value == GetShownMandown(image) ? 1 : SetFlashOptionPowerONMandown(image, value);
}

constexpr ComboEntry kCombos[] = {
    {COptionDlg::kOptionUnit, OptionUnitOptions},
    {IDC_OPTION_SVM_62_SYNC_MUTE, OptionSyncMuteOptions},
    {COptionDlg::kEncryptionPath, EncryptionPathOptions},
    {IDC_OPTION_REC_MODE, RecModeOptions},
    {IDC_OPTION_PLAY_PRIORITY, PlayPriorityOptions},
    {IDC_OPTION_ISD_MIC_REC, IsdMicRecOptions},
    {IDC_OPTION_POWER_ON_REC, PowerOnRecOptions},
    {IDC_OPTION_ENCRYPTION_CARRIER, EncryptionCarrierOptions},
    {COptionDlg::kOptionBoardKey, OptionBoardKeyOptions},
    {IDC_OPTION_ISD_VOICE_MEMO, IsdVoiceMemoOptions},
    {IDC_OPTION_REMOTE_CONTROL_HEAD, RemoteControlHeadOptions},
    {COptionDlg::kPowerOnMandown, PowerOnMandownOptions},
};

constexpr BindingKind kCombo = BindingKind::Combo;
// The unit and man-down rows go through the shown-value functions above; binding the raw setters
// instead would overwrite a substituted value even if the user touched nothing.
constexpr BindingEntry kBindings[] = {
    {COptionDlg::kOptionUnit, kCombo, GetShownUnit, SetUnitUnlessShown},
    {IDC_OPTION_SVM_62_SYNC_MUTE, kCombo, GetFlashOptionSvm62SyncMute, SetFlashOptionSvm62SyncMute},
    {COptionDlg::kEncryptionPath, kCombo, GetFlashEncryptionPathSelect, SetFlashEncryptionPathSelect},
    {IDC_OPTION_REC_MODE, kCombo, GetByteArea1074Bit1, SetByteArea1074Bit1},
    {IDC_OPTION_PLAY_PRIORITY, kCombo, GetByteArea1074Bit0, SetByteArea1074Bit0},
    {IDC_OPTION_ISD_MIC_REC, kCombo, GetByteArea549Bit0, KeepIsdMicRec},
    {IDC_OPTION_POWER_ON_REC, kCombo, GetFlashOptionPowerONREC, SetFlashOptionPowerONREC},
    {IDC_OPTION_ENCRYPTION_CARRIER, kCombo, GetFlashOptionEncryptionCarrier, SetFlashOptionEncryptionCarrier},
    {COptionDlg::kOptionBoardKey, kCombo, GetFlashOptionBoardKey, SetFlashOptionBoardKey},
    {IDC_OPTION_ISD_VOICE_MEMO, kCombo, GetFlashOptionISDVoiceMemo, SetFlashOptionISDVoiceMemo},
    {IDC_OPTION_REMOTE_CONTROL_HEAD, kCombo, GetFlashOptionRemoteControlHead,
     SetFlashOptionRemoteControlHead},
    {COptionDlg::kPowerOnMandown, kCombo, GetShownMandown, SetMandownUnlessShown},
};

constexpr VariantCodes kLeftAlone = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kByUnit = CodesByVariant(2, 2, 2, 2, 2);
// A radio of variant 0 has no option board key.
constexpr VariantCodes kBoardKey = CodesByVariant(6, 2, 2, 2, 2);
constexpr VariantCodes kNeverShown = CodesByVariant(4, 4, 4, 4, 4);

// Labels carry 0 and their combos 1 in the second column, and each pair shares one set of codes.
// The closing row is required, because ApplyRestriction walks the table until it meets
// kRestrictionEndId.
constexpr RestrictionEntry kRestriction[] = {
    {IDC_OPTION_UNIT_LABEL, 0, kLeftAlone.codes},
    {COptionDlg::kOptionUnit, 1, kLeftAlone.codes},
    {IDC_OPTION_SVM_62_SYNC_MUTE_LABEL, 0, kByUnit.codes},
    {IDC_OPTION_SVM_62_SYNC_MUTE, 1, kByUnit.codes},
    {IDC_OPTION_ENCRYPTION_PATH_SELECT_LABEL, 0, kByUnit.codes},
    {COptionDlg::kEncryptionPath, 1, kByUnit.codes},
    {IDC_OPTION_ENCRYPTION_CARRIER_LABEL, 0, kByUnit.codes},
    {IDC_OPTION_ENCRYPTION_CARRIER, 1, kByUnit.codes},
    {IDC_OPTION_BOARD_KEY_LABEL, 0, kBoardKey.codes},
    {COptionDlg::kOptionBoardKey, 1, kBoardKey.codes},
    {IDC_OPTION_REC_MODE_LABEL, 0, kByUnit.codes},
    {IDC_OPTION_REC_MODE, 1, kByUnit.codes},
    {IDC_OPTION_PLAY_PRIORITY_LABEL, 0, kByUnit.codes},
    {IDC_OPTION_PLAY_PRIORITY, 1, kByUnit.codes},
    {IDC_OPTION_POWER_ON_REC_LABEL, 0, kByUnit.codes},
    {IDC_OPTION_POWER_ON_REC, 1, kByUnit.codes},
    {IDC_OPTION_POWER_ON_MANDOWN_LABEL, 0, kByUnit.codes},
    {COptionDlg::kPowerOnMandown, 1, kByUnit.codes},
    {IDC_OPTION_REMOTE_CONTROL_HEAD_LABEL, 0, kNeverShown.codes},
    {IDC_OPTION_REMOTE_CONTROL_HEAD, 1, kNeverShown.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

COptionDlg::COptionDlg(RadioDataImage* image, CWnd* parent)
    : SettingsDialog(IDD, parent, image, {kCombos, kBindings, {}, kRestriction}, "Option") {
    m_hasRelatedWindow = false;
    // Only these two combos need a handler, because the unit and the path are the only settings
    // edited here that the enabling rules read.
    ON_CBN_SELCHANGE(kOptionUnit, &COptionDlg::OnUnitChange);
    ON_CBN_SELCHANGE(kEncryptionPath, &COptionDlg::OnPathChange);
}

void COptionDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kOptionUnit, m_unit);
    DDX_Control(pDX, kPowerOnMandown, m_mandown);
}

std::unique_ptr<CRestraction> COptionDlg::MakeRestraction() {
    return std::make_unique<COptionDlg_Restraction>(this, m_image);
}

void COptionDlg::FillCombos() {
    SettingsDialog::FillCombos();
    // The two special combos get their rows after the general fill, so the lists they build
    // themselves are the ones left in place.
    m_unit.Attach(OptionUnitOptions().data());
    m_mandown.Attach(PowerOnMandownOptions().data());
}

const OptionItem* COptionDlg::GetControlOptions(int controlId) {
    // A row number is valid only for the list it was looked up in, so these two combos must answer
    // with their working rows and not with the full option table.
    if (controlId == kOptionUnit)
        return m_unit.GetWorkingRows();
    if (controlId == kPowerOnMandown)
        return m_mandown.GetWorkingRows();
    return SettingsDialog::GetControlOptions(controlId);
}

// Opening shows what is stored and writes nothing: the unit's rules act on
// the settings only when the user chooses a unit.
void COptionDlg::OnLoaded() {
    // This is the raw stored value, not the shown one, so a unit displayed as "None" and left
    // alone still counts as unchanged in OnStored.
    m_unitAtOpen = GetByteArea519(m_image);
    ApplyRestriction();
}

// The choice has to reach the data before ApplyRestriction runs, since the rules read the unit and
// path from there and not from the combos. With nothing selected, the data stay as they are and
// only the enabling is redone.
void COptionDlg::OnUnitChange() {
    const int unit = m_unit.GetSelectedKey();
    if (unit != kOptionEnd) {
        SetUnitUnlessShown(m_image, static_cast<std::uint32_t>(unit));
        const auto key = static_cast<std::uint32_t>(unit);
        // Units 0, 10 and 11 force the internal path, even when the unit's own write was skipped
        // because it was already shown.
        if (key == kNone || key == kLnt8 || key == kLnt9)
            SetFlashEncryptionPathSelect(m_image, kInternalPath);
        // Unit 138 forces the external path and also sets the board key to 1, so that combo has to
        // be brought into line here.
        if (key == kSvm74) {
            SetFlashEncryptionPathSelect(m_image, kExternalPath);
            SetFlashOptionBoardKey(m_image, kBoardKeyDisable);
            SelectKey(kOptionBoardKey, kBoardKeyDisable);
        }
        // Shows the path as now stored. For a unit such as 136, which forces none, this is the
        // path that was there before.
        SelectKey(kEncryptionPath, GetFlashEncryptionPathSelect(m_image));
    }
    ApplyRestriction();
}

void COptionDlg::OnPathChange() {
    const int path =
        GetComboSelKey(static_cast<CComboBox*>(GetDlgItem(kEncryptionPath)), EncryptionPathOptions().data());
    // The path matters to the rules for units 136 and 137, where it decides whether the encryption
    // carrier can be edited.
    if (path != kOptionEnd)
        SetFlashEncryptionPathSelect(m_image, static_cast<std::uint32_t>(path));
    ApplyRestriction();
}

void COptionDlg::ApplyRestriction() {
    // Everything is shown and enabled first because RestrictRule only ever disables. Without this
    // reset, a setting turned off by one unit would stay off after a switch to a unit that allows
    // it.
    for (const RestrictionEntry* row = kRestriction; row->controlId != kRestrictionEndId; ++row)
        if (CWnd* control = GetDlgItem(row->controlId)) {
            control->ShowWindow(SW_SHOW);
            control->EnableWindow(TRUE);
        }
    COptionDlg_Restraction rules(this, m_image);
    ApplyRestrictionTable(GetRadioVariant(m_image), kRestriction, &rules);
}

void COptionDlg::SelectKey(int controlId, std::uint32_t key) {
    const OptionItem* options = GetControlOptions(controlId);
    const int row = FindOptionRowByKey(options, static_cast<int>(key));
    // CB_SETCURSEL does not raise CBN_SELCHANGE, so no handler runs and callers must write the
    // value to the data themselves. A row of -1 clears the selection.
    GetDlgItem(controlId)->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(row));
}

// What the unit the user chose leaves behind in zones and channels: none of
// the six allows ZQ-Trunk zones, and a voice recorder unit no channel
// privacy. A unit left as it was changes nothing. The unit is the PC's own
// setting, so what it leaves behind reaches only the blocks the data hold:
// a block the radio did not give or the file lacked stays blank, and the
// user set nothing in it to be told about.
void COptionDlg::OnStored() {
    const std::uint32_t unit = GetByteArea519(m_image);
    // Only the units at opening and at storing are compared, so a unit changed and then changed
    // back leaves zones and channels alone.
    if (unit == m_unitAtOpen)
        return;
    // Any real change of unit runs this loop, turning zone status 4 into 0 and leaving other kinds
    // as they are.
    for (int zone = 0; zone < kZoneCount; ++zone)
        if (HoldsFieldRow(m_image, kField_ZoneStatus, static_cast<std::uint32_t>(zone)) &&
            GetZoneStatus(m_image, zone) == kZqTrunkZone)
            SetZoneStatus(m_image, zone, kConventionalZone);
    // The new unit alone decides this step: going from 0 to 10 clears privacy, while going from 10
    // to 0 runs only the zone loop above.
    if (unit == kLnt8 || unit == kLnt9)
        for (int channel = 0; channel < kChannelCount; ++channel)
            if (HoldsFieldRow(m_image, kField_ChannelPrivacyEncryption, static_cast<std::uint32_t>(channel)))
                SetChannelPrivacyEncryption(m_image, channel, 0);
}
