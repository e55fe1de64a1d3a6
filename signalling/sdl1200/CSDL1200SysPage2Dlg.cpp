#include "signalling/sdl1200/CSDL1200SysPage2Dlg.h"

#include "data/fields/ErasedFieldValue.h"
#include "data/fields/signalling/Sdl1200Fields.h"
#include "platform/win/controls/CComboBox.h"
#include "signalling/sdl1200/Sdl1200CommonOptionTables.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/edits/HEditBase.h"
#include "ui/language/WindowTranslation.h"

namespace {

constexpr std::uint32_t kErasedColour = 0xFF;

template <int (*Common)(RadioDataImage*, std::uint32_t), int (*System)(RadioDataImage*, int, std::uint32_t)>
constexpr FieldSetter kEvery = SetSdl1200EveryRecord<Common, System>;

// Durations are typed in msec and kept in units of 10 ms, truncated.
constexpr std::uint32_t kDurationUnit = 10;
template <FieldGetter Get> std::uint32_t GetMilliseconds(const RadioDataImage* image) {
    return Get(image) * kDurationUnit;
}
template <FieldSetter Set> int SetMilliseconds(RadioDataImage* image, std::uint32_t milliseconds) {
    return Set(image, milliseconds / kDurationUnit);
}

// Preamble Bit Sync 255: none, shown as an empty field.
constexpr std::uint32_t kNoPreamble = 255;
constexpr std::uint32_t kLedColourMax = 7;
constexpr std::uint8_t kUnknownColour = 255;
constexpr int kAlertModeRepeat = 3;
constexpr int kLedOffSubScreen = 1;

constexpr int kDosAutoMute = 2306;
constexpr int kDosCoast = 2307;
constexpr int kTranspondDelay = 2305;
constexpr int kDurations[] = {CSDL1200SysPage2Dlg::kLeadInDelay, kDosAutoMute, kDosCoast, kTranspondDelay};

constexpr ComboEntry kCombos[] = {
    {CSDL1200SysPage2Dlg::kLedMode, Sdl1200CommonLedModeOptions},
    {CSDL1200SysPage2Dlg::kLedColour, Sdl1200CommonLedColourOptions},
    {CSDL1200SysPage2Dlg::kAlertMode, Sdl1200CommonAlertModeOptions},
    {2105, Sdl1200CommonDutyOptions},
    {2106, Sdl1200CommonDosCriteriaOptions},
    {CSDL1200SysPage2Dlg::kAlertRepeat, Sdl1200CommonAlertRepeatOptions},
    {2108, Sdl1200CommonBeepToneOptions},
    {2111, Sdl1200CommonAutoResetTimeOptions},
    {2109, Sdl1200CommonAlertBeepLevelOptions},
    {2112, Sdl1200CommonClearToTranspondOptions},
    {2113, Sdl1200CommonAckDecodeTimeOptions},
    {2110, Sdl1200CommonGlobalTimesTwoOptions},
    {2114, Sdl1200CommonEmergencyRxTimeOptions},
    {2115, Sdl1200CommonEmergencyTxTimeOptions},
};

// The LED colour has no row: it is written whatever the combo shows (StoreToImage).
constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingKind kEdit = BindingKind::Edit;
constexpr BindingEntry kBindings[] = {
    {CSDL1200SysPage2Dlg::kPreambleBitSync, kEdit, GetSdl1200Byte14,
     kEvery<SetSdl1200Byte14, SetSdl1200SysPreambleBitSync>},
    {CSDL1200SysPage2Dlg::kLeadInDelay, kEdit, GetMilliseconds<GetSdl1200Byte16>,
     SetMilliseconds<kEvery<SetSdl1200Byte16, SetSdl1200SysByte16>>, "%d", 1, GetSdl1200Byte16},
    {kDosAutoMute, kEdit, GetMilliseconds<GetSdl1200Byte18>,
     SetMilliseconds<kEvery<SetSdl1200Byte18, SetSdl1200SysByte18>>, "%d", 1, GetSdl1200Byte18},
    {kDosCoast, kEdit, GetMilliseconds<GetSdl1200Byte19>,
     SetMilliseconds<kEvery<SetSdl1200Byte19, SetSdl1200SysByte19>>, "%d", 1, GetSdl1200Byte19},
    {kTranspondDelay, kEdit, GetMilliseconds<GetSdl1200Byte23>,
     SetMilliseconds<kEvery<SetSdl1200Byte23, SetSdl1200SysByte23>>, "%d", 1, GetSdl1200Byte23},
    {CSDL1200SysPage2Dlg::kLedMode, kCombo, GetSdl1200Byte8, kEvery<SetSdl1200Byte8, SetSdl1200SysByte8>},
    {CSDL1200SysPage2Dlg::kAlertMode, kCombo, GetSdl1200Byte7Bits0to1,
     kEvery<SetSdl1200Byte7Bits0to1, SetSdl1200SysAlertMode>},
    {2105, kCombo, GetSdl1200Byte7Bit2, kEvery<SetSdl1200Byte7Bit2, SetSdl1200SysByte7Bit2>},
    {2106, kCombo, GetSdl1200Byte7Bit5, kEvery<SetSdl1200Byte7Bit5, SetSdl1200SysByte7Bit5>},
    {CSDL1200SysPage2Dlg::kAlertRepeat, kCombo, GetSdl1200Byte10,
     kEvery<SetSdl1200Byte10, SetSdl1200SysByte10>},
    {2108, kCombo, GetSdl1200Byte11, kEvery<SetSdl1200Byte11, SetSdl1200SysByte11>},
    {2111, kCombo, GetSdl1200Byte12, kEvery<SetSdl1200Byte12, SetSdl1200SysByte12>},
    {2109, kCombo, GetSdl1200Byte13, kEvery<SetSdl1200Byte13, SetSdl1200SysAlertBeepLevel>},
    {2112, kCombo, GetSdl1200Byte15, kEvery<SetSdl1200Byte15, SetSdl1200SysClearToTranspond>},
    {2113, kCombo, GetSdl1200Byte17, kEvery<SetSdl1200Byte17, SetSdl1200SysByte17>},
    {2110, kCombo, GetSdl1200Byte7Bit7, kEvery<SetSdl1200Byte7Bit7, SetSdl1200SysByte7Bit7>},
    {2114, kCombo, GetSdl1200Byte21, kEvery<SetSdl1200Byte21, SetSdl1200SysByte21>},
    {2115, kCombo, GetSdl1200Byte22, kEvery<SetSdl1200Byte22, SetSdl1200SysByte22>},
    // Auto Reset Beep, stored inverted.
    {2201, BindingKind::InvertedCheck, GetSdl1200AutoResetBeep,
     kEvery<SetSdl1200AutoResetBeep, SetSdl1200SysAutoResetBeep>},
};

constexpr HEditFormat kEditFormats[] = {
    {CSDL1200SysPage2Dlg::kPreambleBitSync, 2, 24, 96, kCharModeDecimal},
    {CSDL1200SysPage2Dlg::kLeadInDelay, 4, 10, 2550, kCharModeDecimal},
    {kDosAutoMute, 4, 10, 2550, kCharModeDecimal},
    {kDosCoast, 4, 10, 2550, kCharModeDecimal},
    {kTranspondDelay, 4, 10, 2550, kCharModeDecimal},
};

constexpr VariantCodes kShown = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kHidden = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kNeverShown = CodesByVariant(4, 4, 4, 4, 4);
// A label and its control share one array, so they print as one row.
constexpr VariantCodes kLedModeCodes = kHidden;
constexpr VariantCodes kLedColourCodes = kHidden;
constexpr VariantCodes kAlertModeCodes = kHidden;
constexpr VariantCodes kAlertRepeatCodes = kHidden;
constexpr VariantCodes kDutyCodes = kHidden;
constexpr VariantCodes kDosCriteriaCodes = kNeverShown;
constexpr VariantCodes kBeepToneCodes = kHidden;
constexpr VariantCodes kAutoResetCodes = kHidden;
constexpr VariantCodes kBeepLevelCodes = kHidden;
constexpr VariantCodes kPreambleCodes = kShown;
constexpr VariantCodes kClearToTranspondCodes = kHidden;
constexpr VariantCodes kTranspondDelayCodes = kHidden;
constexpr VariantCodes kLeadInCodes = kShown;
constexpr VariantCodes kAckCodes = kHidden;
constexpr VariantCodes kDosAutoMuteCodes = kHidden;
constexpr VariantCodes kDosCoastCodes = kHidden;
constexpr VariantCodes kDosRetryCodes = kNeverShown;
constexpr VariantCodes kTimesTwoCodes = kNeverShown;
constexpr VariantCodes kEmergencyRxCodes = kNeverShown;
constexpr VariantCodes kEmergencyTxCodes = kNeverShown;

constexpr RestrictionEntry kRestriction[] = {
    {2001, 0, kLedModeCodes.codes},
    {CSDL1200SysPage2Dlg::kLedMode, 1, kLedModeCodes.codes},
    {2005, 0, kLedColourCodes.codes},
    {CSDL1200SysPage2Dlg::kLedColour, 1, kLedColourCodes.codes},
    {2014, 0, kAlertModeCodes.codes},
    {CSDL1200SysPage2Dlg::kAlertMode, 1, kAlertModeCodes.codes},
    {2011, 0, kAlertRepeatCodes.codes},
    {CSDL1200SysPage2Dlg::kAlertRepeat, 1, kAlertRepeatCodes.codes},
    {2202, 1, kHidden.codes},
    {2009, 0, kDutyCodes.codes},
    {2105, 1, kDutyCodes.codes},
    {2010, 0, kDosCriteriaCodes.codes},
    {2106, 1, kDosCriteriaCodes.codes},
    {2016, 0, kBeepToneCodes.codes},
    {2108, 1, kBeepToneCodes.codes},
    {2401, 1, kBeepToneCodes.codes},
    {2201, 1, kHidden.codes},
    {2018, 0, kAutoResetCodes.codes},
    {2111, 1, kAutoResetCodes.codes},
    {2019, 0, kBeepLevelCodes.codes},
    {2109, 1, kBeepLevelCodes.codes},
    {2002, 0, kPreambleCodes.codes},
    {CSDL1200SysPage2Dlg::kPreambleBitSync, 1, kPreambleCodes.codes},
    {2007, 0, kClearToTranspondCodes.codes},
    {2112, 1, kClearToTranspondCodes.codes},
    {2013, 0, kTranspondDelayCodes.codes},
    {kTranspondDelay, 1, kTranspondDelayCodes.codes},
    {3105, 0, kTranspondDelayCodes.codes},
    {2008, 0, kLeadInCodes.codes},
    {CSDL1200SysPage2Dlg::kLeadInDelay, 1, kLeadInCodes.codes},
    {3104, 0, kLeadInCodes.codes},
    {2015, 0, kAckCodes.codes},
    {2113, 1, kAckCodes.codes},
    {2012, 0, kDosAutoMuteCodes.codes},
    {kDosAutoMute, 1, kDosAutoMuteCodes.codes},
    {3106, 0, kDosAutoMuteCodes.codes},
    {2020, 0, kDosCoastCodes.codes},
    {kDosCoast, 1, kDosCoastCodes.codes},
    {3107, 0, kDosCoastCodes.codes},
    {2021, 0, kDosRetryCodes.codes},
    {2308, 1, kDosRetryCodes.codes},
    {3108, 0, kDosRetryCodes.codes},
    {2022, 0, kTimesTwoCodes.codes},
    {2110, 1, kTimesTwoCodes.codes},
    {2023, 0, kEmergencyRxCodes.codes},
    {2114, 1, kEmergencyRxCodes.codes},
    {2024, 0, kEmergencyTxCodes.codes},
    {2115, 1, kEmergencyTxCodes.codes},
    {kRestrictionEndId, 0, nullptr},
};

bool IsDuration(UINT id) {
    return std::find(std::begin(kDurations), std::end(kDurations), static_cast<int>(id)) !=
           std::end(kDurations);
}

} // namespace

CSDL1200SysPage2Dlg::CSDL1200SysPage2Dlg(SettingsScreen* container, RadioDataImage* image)
    : SettingsPage(IDD, container, image, {kCombos, kBindings, kEditFormats, kRestriction}) {
    ON_CONTROL_RANGE(EN_KILLFOCUS, kPreambleBitSync, kDosCoast, &CSDL1200SysPage2Dlg::OnKillFocusEdit);
    ON_CBN_SELCHANGE(kAlertMode, &CSDL1200SysPage2Dlg::OnAlertModeChange);
}

void CSDL1200SysPage2Dlg::LoadFromImage() {
    SettingsPage::LoadFromImage();
    if (GetSdl1200Byte14(m_image) == kNoPreamble)
        SetDlgItemText(kPreambleBitSync, "");
    LoadLedColour();
}

// With the LED off ("-----", or no colour stored) the colour combo lists
// "-----" only and cannot be changed. The stored colour is looked up among
// the colours (none above 7) and selected in whatever the combo lists.
void CSDL1200SysPage2Dlg::LoadLedColour() {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kLedColour));
    std::uint32_t colour = GetSdl1200RecordLedColour(m_image, 0);
    if (colour > kLedColourMax)
        colour = kUnknownColour;
    const int modeRow = static_cast<int>(GetDlgItem(kLedMode)->SendMessage(CB_GETCURSEL));
    m_ledOff = modeRow == 0 || colour == 0;
    if (m_ledOff) {
        FillComboTranslated(Sdl1200CommonLedOffOptions().data(), combo, static_cast<int>(IDD),
                            kLedOffSubScreen, kOptionEnd);
        combo->EnableWindow(FALSE);
    }
    const int row = FindOptionRowByKey(Sdl1200CommonLedColourOptions().data(), static_cast<int>(colour));
    combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(row));
    m_loadedColourRow = combo->SendMessage(CB_GETCURSEL);
}

void CSDL1200SysPage2Dlg::OnLoaded() {
    OnAlertModeChange();
}

// The repeat time applies to the repeating alert only.
void CSDL1200SysPage2Dlg::OnAlertModeChange() {
    const int key =
        GetComboSelKey(static_cast<CComboBox*>(GetDlgItem(kAlertMode)), GetControlOptions(kAlertMode));
    GetDlgItem(kAlertRepeat)->EnableWindow(key == kAlertModeRepeat);
}

void CSDL1200SysPage2Dlg::OnKillFocusEdit(UINT id) {
    auto* edit = dynamic_cast<HEditBase*>(GetDlgItem(static_cast<int>(id)));
    if (!edit)
        return;
    if (IsDuration(id))
        NormalizeToMultiple(edit, static_cast<int>(kDurationUnit));
    else
        edit->NormalizeText();
}

// An emptied duration is none (0), but an erased one left empty stays
// erased; the colour is written whatever the combo shows (its key, 0 with
// nothing chosen, 255 for a colour the radio does not have) unless it was
// left as it showed while it or the LED mode is still erased (an erased
// mode shows the LED off, which nobody chose).
void CSDL1200SysPage2Dlg::StoreToImage() {
    SettingsPage::StoreToImage();
    for (const BindingEntry& row : kBindings)
        if (IsDuration(static_cast<UINT>(row.controlId)) && GetDlgItemText(row.controlId).empty() &&
            !IsErasedFieldValue(row.stored, m_image))
            row.set(m_image, 0);
    const bool erased = GetSdl1200RecordLedColour(m_image, 0) == kErasedColour ||
                        IsErasedDirectField(kField_Sdl1200Byte8, m_image);
    if (erased && GetDlgItem(kLedColour)->SendMessage(CB_GETCURSEL) == m_loadedColourRow)
        return;
    const OptionItem* colours =
        m_ledOff ? Sdl1200CommonLedOffOptions().data() : GetControlOptions(kLedColour);
    const int key = GetComboSelKey(static_cast<CComboBox*>(GetDlgItem(kLedColour)), colours);
    std::uint8_t colour = kUnknownColour;
    if (key == kOptionEnd)
        colour = 0;
    else if (key >= 0 && static_cast<std::uint32_t>(key) <= kLedColourMax)
        colour = static_cast<std::uint8_t>(key);
    for (int row = 0; row < kSdl1200RecordRows; ++row)
        SetSdl1200RecordLedColour(m_image, row, colour);
}
