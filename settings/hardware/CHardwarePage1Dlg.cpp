#include "settings/hardware/CHardwarePage1Dlg.h"

#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/HardwareAlignmentFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/language/WindowTranslation.h"
#include "ui/options/HardwareOptionTables.h"

#include <string>

namespace {

constexpr int kFrequencyEdits[] = {2301, 2302, 2303, 2309};
constexpr const char* kFrequencyFormats[] = {"%5.1f", "%5.1f", "%5.1f", "%5.2f"};
constexpr int kByteValues = 256;

constexpr ComboEntry kCombos[] = {
    {CHardwarePage1Dlg::kChStep, ChStepOptions},
    {2105, LocalOffsetOptions},
    {2107, RxDcsDataOptions},
    {2108, TxDcsDataOptions},
    {2112, SqlHysteresisOptions},
    {2115, VoxHysteresisOptions},
    {2116, VoxOffsetStepOptions},
    {2117, TxPllRefOptions},
    {2118, RxPllRefOptions},
};

constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingKind kEdit = BindingKind::Edit;
// Frequencies in tenths of a MHz, the squelch times in units of 5 ms. The
// CH Step shows the band type and stores nothing.
constexpr BindingEntry kBindings[] = {
    {2301, kEdit, GetRadioInfoMinFrequency, SetRadioInfoMinFrequency, "%5.1f", 0.1},
    {2302, kEdit, GetRadioInfoMaxFrequency, SetRadioInfoMaxFrequency, "%5.1f", 0.1},
    {2303, kEdit, ZeroFieldValue, IgnoreFieldValue, "%5.1f", 0.001},
    {2304, kEdit, ZeroFieldValue, IgnoreFieldValue},
    {2305, kEdit, GetSqlReleaseTime, SetSqlReleaseTime, "%d", 5},
    {2306, kEdit, GetSqlAttackTime, SetSqlAttackTime, "%d", 5},
    {2309, kEdit, ZeroFieldValue, IgnoreFieldValue, "%5.2f", 0.001},
    {CHardwarePage1Dlg::kPcbVersion, kEdit, GetBackupPcbVersion, SetBackupPcbVersion},
    {CHardwarePage1Dlg::kChStep, kCombo, GetRadioInfoBandType, IgnoreFieldValue},
    {2105, kCombo, GetAdjLocalOffset, SetAdjLocalOffset},
    {2107, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {2108, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {2112, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {2115, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {2116, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {2117, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {2118, kCombo, ZeroFieldValue, IgnoreFieldValue},
};

constexpr HEditFormat kEditFormats[] = {
    {2301, 5, 100.0, 555.0, 5}, {2302, 5, 100.0, 555.0, 5}, {2303, 4, 0.0, 65.5, 5},
    {2304, 2, 2.0, 30.0, 1},    {2305, 4, 0.0, 280.0, 1},   {2306, 3, 0.0, 100.0, 1},
    {2309, 6, 0.0, 999.99, 5},
};

// Read-only at the service level: the values the radio keeps show
// disabled, the hardware tuning values not at all.
constexpr VariantCodes kMinFrequency = CodesByVariant(1, 1, 1, 1, 1);
constexpr VariantCodes kMaxFrequency = CodesByVariant(1, 1, 1, 1, 1);
constexpr VariantCodes kRefXtal = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kSqlStability = CodesByVariant(3, 3, 3, 3, 3);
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

constexpr RestrictionEntry kRestriction[] = {
    {2001, 0, kMinFrequency.codes},  {2301, 1, kMinFrequency.codes},  {3101, 0, kMinFrequency.codes},
    {2002, 0, kMaxFrequency.codes},  {2302, 1, kMaxFrequency.codes},  {3102, 0, kMaxFrequency.codes},
    {2003, 0, kRefXtal.codes},       {2303, 1, kRefXtal.codes},       {3103, 0, kRefXtal.codes},
    {2004, 0, kSqlStability.codes},  {2304, 1, kSqlStability.codes},  {3104, 0, kSqlStability.codes},
    {2005, 0, kSqlRelease.codes},    {2305, 1, kSqlRelease.codes},    {3109, 0, kSqlRelease.codes},
    {2006, 0, kSqlAttack.codes},     {2306, 1, kSqlAttack.codes},     {3110, 0, kSqlAttack.codes},
    {2009, 0, kFirstIf.codes},       {2309, 1, kFirstIf.codes},       {3111, 0, kFirstIf.codes},
    {2010, 0, kPcbVersion.codes},    {2310, 1, kPcbVersion.codes},    {2011, 0, kChStep.codes},
    {2104, 1, kChStep.codes},        {2012, 0, kLocalOffset.codes},   {2105, 1, kLocalOffset.codes},
    {2013, 0, kRxDcs.codes},         {2107, 1, kRxDcs.codes},         {2014, 0, kTxDcs.codes},
    {2108, 1, kTxDcs.codes},         {2015, 0, kSqlHysteresis.codes}, {2112, 1, kSqlHysteresis.codes},
    {2016, 0, kVoxHysteresis.codes}, {2115, 1, kVoxHysteresis.codes}, {2017, 0, kVoxOffsetStep.codes},
    {2116, 1, kVoxOffsetStep.codes}, {2018, 0, kTxPllRef.codes},      {2117, 1, kTxPllRef.codes},
    {2007, 0, kRxPllRef.codes},      {2118, 1, kRxPllRef.codes},      {kRestrictionEndId, 0, nullptr},
};

} // namespace

CHardwarePage1Dlg::CHardwarePage1Dlg(SettingsScreen* container, RadioDataImage* image)
    : SettingsPage(IDD, container, image, {kCombos, kBindings, kEditFormats, kRestriction}) {}

void CHardwarePage1Dlg::DoDataExchange(CDataExchange* pDX) {
    for (std::size_t i = 0; i < m_frequencies.size(); ++i)
        DDX_Control(pDX, kFrequencyEdits[i], m_frequencies[i]);
}

// The frequency edits write their values with the page's formats.
BOOL CHardwarePage1Dlg::OnInitDialog() {
    SettingsPage::OnInitDialog();
    for (std::size_t i = 0; i < m_frequencies.size(); ++i)
        for (const HEditFormat& format : kEditFormats)
            if (format.controlId == kFrequencyEdits[i])
                m_frequencies[i].SetFormat(format, kFrequencyFormats[i]);
    return TRUE;
}

void CHardwarePage1Dlg::BuildByteValueOptions() {
    OptionTable& table = SqlHysteresisOptions();
    table.resize(kByteValues + 1);
    for (int key = 0; key < kByteValues; ++key) {
        table[static_cast<std::size_t>(key)].key = key;
        table[static_cast<std::size_t>(key)].label = std::to_string(key);
    }
    table[kByteValues].key = kOptionEnd;
    table[kByteValues].label.clear();
}

OptionItem* CHardwarePage1Dlg::ChStepTable() const {
    return GetPcProgBandLimitFree(m_image) != 0 ? ChStepFlagSetOptions().data() : ChStepOptions().data();
}

void CHardwarePage1Dlg::FillCombos() {
    BuildByteValueOptions();
    SettingsPage::FillCombos();
    FillComboTranslated(ChStepTable(), static_cast<CComboBox*>(GetDlgItem(kChStep)), static_cast<int>(IDD), 0,
                        0);
}

const OptionItem* CHardwarePage1Dlg::GetControlOptions(int controlId) {
    if (controlId == kChStep)
        return ChStepTable();
    return SettingsPage::GetControlOptions(controlId);
}

// The CH Step table is chosen anew at every load.
void CHardwarePage1Dlg::LoadFromImage() {
    FillCombos();
    SettingsPage::LoadFromImage();
}

// A trial board's version (all bits set) shows as the word, not blank.
void CHardwarePage1Dlg::OnLoaded() {
    if (GetBackupPcbVersion(m_image) == kTrialPcbVersion)
        SetDlgItemText(kPcbVersion, "Trial");
}
