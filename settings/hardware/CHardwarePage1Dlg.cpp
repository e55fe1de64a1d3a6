/*
 * Shows the radio's hardware values on the first tab, mostly by handing four tables to
 * SettingsPage: combo rows, field bindings, edit formats and restrictions. The methods add what
 * those tables cannot express: the number formats of four frequency edits, a generated list of
 * byte values, a CH Step list that depends on the destination code, and a word in place of one PCB
 * version. Each load refills the combos before the base class reads the image, and the generated
 * list must exist before the combos are filled.
 */
#include "settings/hardware/CHardwarePage1Dlg.h"

#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/HardwareAlignmentFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/radio/RadioBand.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/language/WindowTranslation.h"
#include "ui/options/HardwareOptionTables.h"

#include <string>

namespace {

// Matched by index with kFrequencyFormats and m_frequencies: entry i of each belongs to the same
// edit. Add, remove or reorder entries in all three together, as the loops run to the size of
// m_frequencies and index both arrays with it.
constexpr int kFrequencyEdits[] = {IDC_HARDWARE_PAGE1_MIN_FREQUENCY, IDC_HARDWARE_PAGE1_MAX_FREQUENCY,
                                   IDC_HARDWARE_PAGE1_REF_XTAL, IDC_HARDWARE_PAGE1_1ST_IF_FREQUENCY};
constexpr const char* kFrequencyFormats[] = {"%5.1f", "%5.1f", "%5.1f", "%5.2f"};
constexpr int kByteValues = 256;

// Pairs each combo with the accessor of its table. The CH Step entry names ChStepOptions whatever
// the destination; FillCombos and GetControlOptions make the real choice.
constexpr ComboEntry kCombos[] = {
    {CHardwarePage1Dlg::kChStep, ChStepOptions},
    {IDC_HARDWARE_PAGE1_LOCAL_OFFSET, LocalOffsetOptions},
    {IDC_HARDWARE_PAGE1_RX_DCS_DATA, RxDcsDataOptions},
    {IDC_HARDWARE_PAGE1_TX_DCS_DATA, TxDcsDataOptions},
    {IDC_HARDWARE_PAGE1_SQL_HYSTERESIS, SqlHysteresisOptions},
    {IDC_HARDWARE_PAGE1_VOX_HYSTERESIS, VoxHysteresisOptions},
    {IDC_HARDWARE_PAGE1_VOX_OFFSET_STEP, VoxOffsetStepOptions},
    {IDC_HARDWARE_PAGE1_STANDARD_TX_PLL_REF, TxPllRefOptions},
    {IDC_HARDWARE_PAGE1_STANDARD_RX_PLL_REF, RxPllRefOptions},
};

constexpr BindingKind kCombo = BindingKind::Combo;
// An edit's binding may end with a print format and a scale from stored to shown value: with 0.1 a
// stored 1360 reads 136.0, and with 5 a stored 20 reads 100.
constexpr BindingKind kEdit = BindingKind::Edit;
// Frequencies in tenths of a MHz, the squelch times in units of 5 ms. The
// CH Step shows the band type and stores nothing.
constexpr BindingEntry kBindings[] = {
    {IDC_HARDWARE_PAGE1_MIN_FREQUENCY, kEdit, GetRadioInfoMinFrequency, SetRadioInfoMinFrequency, "%5.1f",
     0.1},
    {IDC_HARDWARE_PAGE1_MAX_FREQUENCY, kEdit, GetRadioInfoMaxFrequency, SetRadioInfoMaxFrequency, "%5.1f",
     0.1},
    {IDC_HARDWARE_PAGE1_REF_XTAL, kEdit, ZeroFieldValue, IgnoreFieldValue, "%5.1f", 0.001},
    {IDC_HARDWARE_PAGE1_SQL_STABILITY_TIME, kEdit, ZeroFieldValue, IgnoreFieldValue},
    {IDC_HARDWARE_PAGE1_SQL_RELEASE_TIME, kEdit, GetSqlReleaseTime, SetSqlReleaseTime, "%d", 5},
    {IDC_HARDWARE_PAGE1_SQL_ATTACK_TIME, kEdit, GetSqlAttackTime, SetSqlAttackTime, "%d", 5},
    {IDC_HARDWARE_PAGE1_1ST_IF_FREQUENCY, kEdit, ZeroFieldValue, IgnoreFieldValue, "%5.2f", 0.001},
    {CHardwarePage1Dlg::kPcbVersion, kEdit, GetBackupPcbVersion, SetBackupPcbVersion},
    {CHardwarePage1Dlg::kChStep, kCombo, GetRadioInfoBandType, IgnoreFieldValue},
    {IDC_HARDWARE_PAGE1_LOCAL_OFFSET, kCombo, GetAdjLocalOffset, SetAdjLocalOffset},
    {IDC_HARDWARE_PAGE1_RX_DCS_DATA, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {IDC_HARDWARE_PAGE1_TX_DCS_DATA, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {IDC_HARDWARE_PAGE1_SQL_HYSTERESIS, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {IDC_HARDWARE_PAGE1_VOX_HYSTERESIS, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {IDC_HARDWARE_PAGE1_VOX_OFFSET_STEP, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {IDC_HARDWARE_PAGE1_STANDARD_TX_PLL_REF, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {IDC_HARDWARE_PAGE1_STANDARD_RX_PLL_REF, kCombo, ZeroFieldValue, IgnoreFieldValue},
};

// The limits are in the units shown, not the stored ones: 555.0 stands for a stored 5550, and the
// release time's 280.0 for a stored 56 in steps of 5 ms.
constexpr HEditFormat kEditFormats[] = {
    {IDC_HARDWARE_PAGE1_MIN_FREQUENCY, 5, 100.0, 555.0, 5},
    {IDC_HARDWARE_PAGE1_MAX_FREQUENCY, 5, 100.0, 555.0, 5},
    {IDC_HARDWARE_PAGE1_REF_XTAL, 4, 0.0, 65.5, 5},
    {IDC_HARDWARE_PAGE1_SQL_STABILITY_TIME, 2, 2.0, 30.0, 1},
    {IDC_HARDWARE_PAGE1_SQL_RELEASE_TIME, 4, 0.0, 280.0, 1},
    {IDC_HARDWARE_PAGE1_SQL_ATTACK_TIME, 3, 0.0, 100.0, 1},
    {IDC_HARDWARE_PAGE1_1ST_IF_FREQUENCY, 6, 0.0, 999.99, 5},
};

// Read-only at the service level: the values the radio keeps show
// disabled, the hardware tuning values not at all.
constexpr VariantCodes kMinFrequency = CodesByVariant(1, 1, 1, 1, 1);
constexpr VariantCodes kMaxFrequency = CodesByVariant(1, 1, 1, 1, 1);
// Code 3 keeps a control off the page, while code 1 shows it disabled. Each set repeats one code
// in all five places, so no variant differs from another.
constexpr VariantCodes kRefXtal = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kSqlStability = CodesByVariant(3, 3, 3, 3, 3);
// The release and attack times are hidden but still bound to real fields in kBindings, so hidden
// does not mean unused. The same holds for the local offset.
constexpr VariantCodes kSqlRelease = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kSqlAttack = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kFirstIf = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kPcbVersion = CodesByVariant(1, 1, 1, 1, 1);
constexpr VariantCodes kChStep = CodesByVariant(1, 1, 1, 1, 1);
constexpr VariantCodes kLocalOffset = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kRxDcs = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kTxDcs = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kSqlHysteresis = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kVoxHysteresis = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kVoxOffsetStep = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kTxPllRef = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kRxPllRef = CodesByVariant(3, 3, 3, 3, 3);

// A value's label, its unit where it has one, and its control point to the same code set, so they
// appear or vanish together. The middle number is 1 for the value control and 0 for its label and
// unit. The kRestrictionEndId row closes the table; new rows go before it.
constexpr RestrictionEntry kRestriction[] = {
    {IDC_HARDWARE_PAGE1_MIN_FREQUENCY_LABEL, 0, kMinFrequency.codes},
    {IDC_HARDWARE_PAGE1_MIN_FREQUENCY, 1, kMinFrequency.codes},
    {IDC_HARDWARE_PAGE1_MIN_FREQUENCY_UNIT, 0, kMinFrequency.codes},
    {IDC_HARDWARE_PAGE1_MAX_FREQUENCY_LABEL, 0, kMaxFrequency.codes},
    {IDC_HARDWARE_PAGE1_MAX_FREQUENCY, 1, kMaxFrequency.codes},
    {IDC_HARDWARE_PAGE1_MAX_FREQUENCY_UNIT, 0, kMaxFrequency.codes},
    {IDC_HARDWARE_PAGE1_REF_XTAL_LABEL, 0, kRefXtal.codes},
    {IDC_HARDWARE_PAGE1_REF_XTAL, 1, kRefXtal.codes},
    {IDC_HARDWARE_PAGE1_REF_XTAL_UNIT, 0, kRefXtal.codes},
    {IDC_HARDWARE_PAGE1_SQL_STABILITY_TIME_LABEL, 0, kSqlStability.codes},
    {IDC_HARDWARE_PAGE1_SQL_STABILITY_TIME, 1, kSqlStability.codes},
    {IDC_HARDWARE_PAGE1_SQL_STABILITY_TIME_UNIT, 0, kSqlStability.codes},
    {IDC_HARDWARE_PAGE1_SQL_RELEASE_TIME_LABEL, 0, kSqlRelease.codes},
    {IDC_HARDWARE_PAGE1_SQL_RELEASE_TIME, 1, kSqlRelease.codes},
    {IDC_HARDWARE_PAGE1_SQL_RELEASE_TIME_UNIT, 0, kSqlRelease.codes},
    {IDC_HARDWARE_PAGE1_SQL_ATTACK_TIME_LABEL, 0, kSqlAttack.codes},
    {IDC_HARDWARE_PAGE1_SQL_ATTACK_TIME, 1, kSqlAttack.codes},
    {IDC_HARDWARE_PAGE1_SQL_ATTACK_TIME_UNIT, 0, kSqlAttack.codes},
    {IDC_HARDWARE_PAGE1_1ST_IF_FREQUENCY_LABEL, 0, kFirstIf.codes},
    {IDC_HARDWARE_PAGE1_1ST_IF_FREQUENCY, 1, kFirstIf.codes},
    {IDC_HARDWARE_PAGE1_1ST_IF_FREQUENCY_UNIT, 0, kFirstIf.codes},
    {IDC_HARDWARE_PAGE1_PCB_VERSION_LABEL, 0, kPcbVersion.codes},
    {IDC_HARDWARE_PAGE1_PCB_VERSION, 1, kPcbVersion.codes},
    {IDC_HARDWARE_PAGE1_CH_STEP_LABEL, 0, kChStep.codes},
    {IDC_HARDWARE_PAGE1_CH_STEP, 1, kChStep.codes},
    {IDC_HARDWARE_PAGE1_LOCAL_OFFSET_LABEL, 0, kLocalOffset.codes},
    {IDC_HARDWARE_PAGE1_LOCAL_OFFSET, 1, kLocalOffset.codes},
    {IDC_HARDWARE_PAGE1_RX_DCS_DATA_LABEL, 0, kRxDcs.codes},
    {IDC_HARDWARE_PAGE1_RX_DCS_DATA, 1, kRxDcs.codes},
    {IDC_HARDWARE_PAGE1_TX_DCS_DATA_LABEL, 0, kTxDcs.codes},
    {IDC_HARDWARE_PAGE1_TX_DCS_DATA, 1, kTxDcs.codes},
    {IDC_HARDWARE_PAGE1_SQL_HYSTERESIS_LABEL, 0, kSqlHysteresis.codes},
    {IDC_HARDWARE_PAGE1_SQL_HYSTERESIS, 1, kSqlHysteresis.codes},
    {IDC_HARDWARE_PAGE1_VOX_HYSTERESIS_LABEL, 0, kVoxHysteresis.codes},
    {IDC_HARDWARE_PAGE1_VOX_HYSTERESIS, 1, kVoxHysteresis.codes},
    {IDC_HARDWARE_PAGE1_VOX_OFFSET_STEP_LABEL, 0, kVoxOffsetStep.codes},
    {IDC_HARDWARE_PAGE1_VOX_OFFSET_STEP, 1, kVoxOffsetStep.codes},
    {IDC_HARDWARE_PAGE1_STANDARD_TX_PLL_REF_LABEL, 0, kTxPllRef.codes},
    {IDC_HARDWARE_PAGE1_STANDARD_TX_PLL_REF, 1, kTxPllRef.codes},
    {IDC_HARDWARE_PAGE1_STANDARD_RX_PLL_REF_LABEL, 0, kRxPllRef.codes},
    {IDC_HARDWARE_PAGE1_STANDARD_RX_PLL_REF, 1, kRxPllRef.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

// The tables have static storage, so they outlive any page that refers to them.
CHardwarePage1Dlg::CHardwarePage1Dlg(SettingsScreen* container, RadioDataImage* image)
    : SettingsPage(IDD, container, image, {kCombos, kBindings, kEditFormats, kRestriction}) {}

// Ties each m_frequencies member to its edit control; the formats set in OnInitDialog need that
// tie.
void CHardwarePage1Dlg::DoDataExchange(CDataExchange* pDX) {
    for (std::size_t i = 0; i < m_frequencies.size(); ++i)
        DDX_Control(pDX, kFrequencyEdits[i], m_frequencies[i]);
}

// The frequency edits write their values with the page's formats.
BOOL CHardwarePage1Dlg::OnInitDialog() {
    // The base class goes first because, as in MFC, its initialisation runs the data exchange that
    // attaches the frequency edits.
    SettingsPage::OnInitDialog();
    // Formats are found by control ID because kEditFormats also holds the time edits: the 1st IF
    // frequency is entry 3 of kFrequencyEdits but row 6 of kEditFormats.
    for (std::size_t i = 0; i < m_frequencies.size(); ++i)
        for (const HEditFormat& format : kEditFormats)
            if (format.controlId == kFrequencyEdits[i])
                m_frequencies[i].SetFormat(format, kFrequencyFormats[i]);
    // TRUE leaves the initial keyboard focus to Windows.
    return TRUE;
}

// Rewrites the shared squelch hysteresis table in place, so that key and label run from 0 to 255.
// Repeating the call gives the same rows.
void CHardwarePage1Dlg::BuildByteValueOptions() {
    OptionTable& table = SqlHysteresisOptions();
    // 256 values plus the end row. Resizing can move the rows, so a pointer taken from data()
    // before the first call may no longer be valid.
    table.resize(kByteValues + 1);
    for (int key = 0; key < kByteValues; ++key) {
        table[static_cast<std::size_t>(key)].key = key;
        table[static_cast<std::size_t>(key)].label = std::to_string(key);
    }
    // Row 256 ends the table. Its label is cleared because resize keeps the contents of rows that
    // already exist.
    table[kByteValues].key = kOptionEnd;
    table[kByteValues].label.clear();
}

// Destination code 0 selects the ordinary CH Step table, any other code the flag-set one. The
// result is a bare pointer to the first row, so a reader has to stop at the end key.
OptionItem* CHardwarePage1Dlg::ChStepTable() const {
    return GetDestinationCode(m_image) != 0 ? ChStepFlagSetOptions().data() : ChStepOptions().data();
}

// The byte values are built first because the base class fills the squelch hysteresis combo from
// that table. CH Step is filled again last, since the base class works from kCombos, which knows
// only the ordinary table.
void CHardwarePage1Dlg::FillCombos() {
    BuildByteValueOptions();
    SettingsPage::FillCombos();
    FillComboTranslated(ChStepTable(), static_cast<CComboBox*>(GetDlgItem(kChStep)), static_cast<int>(IDD), 0,
                        0);
}

// Must agree with FillCombos: otherwise, with a nonzero destination code, CH Step keys would be
// looked up in rows the combo does not show.
const OptionItem* CHardwarePage1Dlg::GetControlOptions(int controlId) {
    if (controlId == kChStep)
        return ChStepTable();
    return SettingsPage::GetControlOptions(controlId);
}

// The CH Step table is chosen anew at every load.
void CHardwarePage1Dlg::LoadFromImage() {
    // Refilled before the base load, so that stored values are selected among the rows now in
    // force.
    FillCombos();
    SettingsPage::LoadFromImage();
}

// A trial board's version (all bits set) shows as the word, not blank.
void CHardwarePage1Dlg::OnLoaded() {
    // Replaces only the text in the edit; the version in the image is left as it is.
    if (GetBackupPcbVersion(m_image) == kTrialPcbVersion)
        SetDlgItemText(kPcbVersion, "Trial");
}
