/*
 * Moves the second group of common settings between the radio image and its dialog controls,
 * mostly through tables handed to SettingsPage. The base class loads and stores the rows of
 * kBindings; the code here adds what a row cannot express: an empty preamble, emptied durations,
 * and an LED colour whose option list depends on the LED mode. Loading must run the base step
 * first, because LoadLedColour reads the mode combo it has filled. LoadLedColour leaves behind
 * m_ledOff and m_loadedColourRow, which StoreToImage needs to read the combo with the right table
 * and to tell an untouched colour from a chosen one.
 */
#include "signalling/sdl1200/CSDL1200SysPage2Dlg.h"

#include "data/fields/ErasedFieldValue.h"
#include "data/fields/signalling/Sdl1200Fields.h"
#include "platform/win/controls/CComboBox.h"
#include "resources/ResourceIds.h"
#include "signalling/sdl1200/Sdl1200CommonOptionTables.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/edits/HEditBase.h"
#include "ui/language/WindowTranslation.h"

namespace {

// Compared with the raw stored colour in StoreToImage. It has the same value as kUnknownColour, so
// a colour written as unknown reads as erased the next time.
constexpr std::uint32_t kErasedColour = 0xFF;

// Joins a common setter and a per-system setter into one function, so that a binding row can write
// both kinds of record through its single setter pointer.
template <int (*Common)(RadioDataImage*, std::uint32_t), int (*System)(RadioDataImage*, int, std::uint32_t)>
constexpr FieldSetter kEvery = SetSdl1200EveryRecord<Common, System>;

// Durations are typed in msec and kept in units of 10 ms, truncated.
constexpr std::uint32_t kDurationUnit = 10;
template <FieldGetter Get> std::uint32_t GetMilliseconds(const RadioDataImage* image) {
    // A stored 25 shows as 250, and a stored 255 as 2550, the upper limit in kEditFormats.
    return Get(image) * kDurationUnit;
}
template <FieldSetter Set> int SetMilliseconds(RadioDataImage* image, std::uint32_t milliseconds) {
    // Integer division drops the rest: 257 is stored as 25 and reads back as 250.
    return Set(image, milliseconds / kDurationUnit);
}

// Preamble Bit Sync 255: none, shown as an empty field.
constexpr std::uint32_t kNoPreamble = 255;
constexpr std::uint32_t kLedColourMax = 7;
constexpr std::uint8_t kUnknownColour = 255;
// An option key, not a combo row; OnAlertModeChange compares it with the key of the selected
// option.
constexpr int kAlertModeRepeat = 3;
constexpr int kLedOffSubScreen = 1;

constexpr int kDosAutoMute = IDC_SDL1200_SYS_PAGE2_DOS_AUTO_MUTE_DURATION;
constexpr int kDosCoast = IDC_SDL1200_SYS_PAGE2_DOS_COAST_DURATION;
constexpr int kTranspondDelay = IDC_SDL1200_SYS_PAGE2_TRANSPOND_DELAY_TIME;
// Membership here decides two things through IsDuration: rounding when the field loses focus, and
// storing 0 when it is emptied. A new field kept in 10 ms units has to be added here as well as to
// kBindings.
constexpr int kDurations[] = {CSDL1200SysPage2Dlg::kLeadInDelay, kDosAutoMute, kDosCoast, kTranspondDelay};

// Option tables by control. The LED colour is listed although it has no binding row, since
// StoreToImage fetches its table through GetControlOptions.
constexpr ComboEntry kCombos[] = {
    {CSDL1200SysPage2Dlg::kLedMode, Sdl1200CommonLedModeOptions},
    {CSDL1200SysPage2Dlg::kLedColour, Sdl1200CommonLedColourOptions},
    {CSDL1200SysPage2Dlg::kAlertMode, Sdl1200CommonAlertModeOptions},
    {IDC_SDL1200_SYS_PAGE2_DUTY, Sdl1200CommonDutyOptions},
    {IDC_SDL1200_SYS_PAGE2_DOS_CRITERIA_TYPE, Sdl1200CommonDosCriteriaOptions},
    {CSDL1200SysPage2Dlg::kAlertRepeat, Sdl1200CommonAlertRepeatOptions},
    {IDC_SDL1200_SYS_PAGE2_BEEP_TONE_TYPE, Sdl1200CommonBeepToneOptions},
    {IDC_SDL1200_SYS_PAGE2_AUTO_RESET_TIME, Sdl1200CommonAutoResetTimeOptions},
    {IDC_SDL1200_SYS_PAGE2_ALERT_BEEP_LEVEL, Sdl1200CommonAlertBeepLevelOptions},
    {IDC_SDL1200_SYS_PAGE2_CLEAR_TO_TRANSPOND, Sdl1200CommonClearToTranspondOptions},
    {IDC_SDL1200_SYS_PAGE2_ACK_DECODE_TIME, Sdl1200CommonAckDecodeTimeOptions},
    {IDC_SDL1200_SYS_PAGE2_GLOBAL_TIMES_TWO_MULTIPLIER, Sdl1200CommonGlobalTimesTwoOptions},
    {IDC_SDL1200_SYS_PAGE2_EMERGENCY_RX_TIME, Sdl1200CommonEmergencyRxTimeOptions},
    {IDC_SDL1200_SYS_PAGE2_EMERGENCY_TX_TIME, Sdl1200CommonEmergencyTxTimeOptions},
};

// The LED colour has no row: it is written whatever the combo shows (StoreToImage).
constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingKind kEdit = BindingKind::Edit;
// Duration rows end with the raw getter, which StoreToImage hands to IsErasedFieldValue. The
// milliseconds getter would not do there, as it turns a stored 255 into 2550.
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
    {IDC_SDL1200_SYS_PAGE2_DUTY, kCombo, GetSdl1200Byte7Bit2,
     kEvery<SetSdl1200Byte7Bit2, SetSdl1200SysByte7Bit2>},
    {IDC_SDL1200_SYS_PAGE2_DOS_CRITERIA_TYPE, kCombo, GetSdl1200Byte7Bit5,
     kEvery<SetSdl1200Byte7Bit5, SetSdl1200SysByte7Bit5>},
    {CSDL1200SysPage2Dlg::kAlertRepeat, kCombo, GetSdl1200Byte10,
     kEvery<SetSdl1200Byte10, SetSdl1200SysByte10>},
    {IDC_SDL1200_SYS_PAGE2_BEEP_TONE_TYPE, kCombo, GetSdl1200Byte11,
     kEvery<SetSdl1200Byte11, SetSdl1200SysByte11>},
    {IDC_SDL1200_SYS_PAGE2_AUTO_RESET_TIME, kCombo, GetSdl1200Byte12,
     kEvery<SetSdl1200Byte12, SetSdl1200SysByte12>},
    {IDC_SDL1200_SYS_PAGE2_ALERT_BEEP_LEVEL, kCombo, GetSdl1200Byte13,
     kEvery<SetSdl1200Byte13, SetSdl1200SysAlertBeepLevel>},
    {IDC_SDL1200_SYS_PAGE2_CLEAR_TO_TRANSPOND, kCombo, GetSdl1200Byte15,
     kEvery<SetSdl1200Byte15, SetSdl1200SysClearToTranspond>},
    {IDC_SDL1200_SYS_PAGE2_ACK_DECODE_TIME, kCombo, GetSdl1200Byte17,
     kEvery<SetSdl1200Byte17, SetSdl1200SysByte17>},
    {IDC_SDL1200_SYS_PAGE2_GLOBAL_TIMES_TWO_MULTIPLIER, kCombo, GetSdl1200Byte7Bit7,
     kEvery<SetSdl1200Byte7Bit7, SetSdl1200SysByte7Bit7>},
    {IDC_SDL1200_SYS_PAGE2_EMERGENCY_RX_TIME, kCombo, GetSdl1200Byte21,
     kEvery<SetSdl1200Byte21, SetSdl1200SysByte21>},
    {IDC_SDL1200_SYS_PAGE2_EMERGENCY_TX_TIME, kCombo, GetSdl1200Byte22,
     kEvery<SetSdl1200Byte22, SetSdl1200SysByte22>},
    // Auto Reset Beep, stored inverted.
    {IDC_SDL1200_SYS_PAGE2_AUTO_RESET_BEEP, BindingKind::InvertedCheck, GetSdl1200AutoResetBeep,
     kEvery<SetSdl1200AutoResetBeep, SetSdl1200SysAutoResetBeep>},
};

// The duration limits are whole units: 10 ms is stored as 1 and 2550 ms as 255. An emptied
// duration is the way to get 0, which StoreToImage writes separately.
constexpr HEditFormat kEditFormats[] = {
    {CSDL1200SysPage2Dlg::kPreambleBitSync, 2, 24, 96, kCharModeDecimal},
    {CSDL1200SysPage2Dlg::kLeadInDelay, 4, 10, 2550, kCharModeDecimal},
    {kDosAutoMute, 4, 10, 2550, kCharModeDecimal},
    {kDosCoast, 4, 10, 2550, kCharModeDecimal},
    {kTranspondDelay, 4, 10, 2550, kCharModeDecimal},
};

// Each of these three gives the same code in all five places, so the state of a control on this
// page does not vary by variant.
constexpr VariantCodes kShown = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kHidden = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kNeverShown = CodesByVariant(4, 4, 4, 4, 4);
// A label and its control share one array, so they print as one row.
constexpr VariantCodes kLedModeCodes = kHidden;
// Each named constant is a copy with its own array, so two settings stay apart in the table even
// where their codes are equal. Pointing a label and its control at different constants would break
// the pair.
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

// Labels and unit texts carry 0 in the second member and controls carry 1. The two check boxes
// have no separate label row and use kHidden directly. The entry with kRestrictionEndId closes the
// list and must stay last.
constexpr RestrictionEntry kRestriction[] = {
    {IDC_SDL1200_SYS_PAGE2_DECODE_LED_MODE_LABEL, 0, kLedModeCodes.codes},
    {CSDL1200SysPage2Dlg::kLedMode, 1, kLedModeCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_DECODE_LED_COLOR_LABEL, 0, kLedColourCodes.codes},
    {CSDL1200SysPage2Dlg::kLedColour, 1, kLedColourCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_ALERT_MODE_LABEL, 0, kAlertModeCodes.codes},
    {CSDL1200SysPage2Dlg::kAlertMode, 1, kAlertModeCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_ALERT_REPEAT_TIME_LABEL, 0, kAlertRepeatCodes.codes},
    {CSDL1200SysPage2Dlg::kAlertRepeat, 1, kAlertRepeatCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_CTCSS_DCS_COMPLEMENT, 1, kHidden.codes},
    {IDC_SDL1200_SYS_PAGE2_DUTY_LABEL, 0, kDutyCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_DUTY, 1, kDutyCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_DOS_CRITERIA_TYPE_LABEL, 0, kDosCriteriaCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_DOS_CRITERIA_TYPE, 1, kDosCriteriaCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_BEEP_TONE_TYPE_LABEL, 0, kBeepToneCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_BEEP_TONE_TYPE, 1, kBeepToneCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_BEEP_TONE_TYPE_PLAY, 1, kBeepToneCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_AUTO_RESET_BEEP, 1, kHidden.codes},
    {IDC_SDL1200_SYS_PAGE2_AUTO_RESET_TIME_LABEL, 0, kAutoResetCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_AUTO_RESET_TIME, 1, kAutoResetCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_ALERT_BEEP_LEVEL_LABEL, 0, kBeepLevelCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_ALERT_BEEP_LEVEL, 1, kBeepLevelCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_PREAMBLE_BIT_SYNC_LABEL, 0, kPreambleCodes.codes},
    {CSDL1200SysPage2Dlg::kPreambleBitSync, 1, kPreambleCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_CLEAR_TO_TRANSPOND_LABEL, 0, kClearToTranspondCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_CLEAR_TO_TRANSPOND, 1, kClearToTranspondCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_TRANSPOND_DELAY_TIME_LABEL, 0, kTranspondDelayCodes.codes},
    {kTranspondDelay, 1, kTranspondDelayCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_TRANSPOND_DELAY_TIME_UNIT, 0, kTranspondDelayCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_LEAD_IN_DELAY_TIME_LABEL, 0, kLeadInCodes.codes},
    {CSDL1200SysPage2Dlg::kLeadInDelay, 1, kLeadInCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_LEAD_IN_DELAY_TIME_UNIT, 0, kLeadInCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_ACK_DECODE_TIME_LABEL, 0, kAckCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_ACK_DECODE_TIME, 1, kAckCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_DOS_AUTO_MUTE_DURATION_LABEL, 0, kDosAutoMuteCodes.codes},
    {kDosAutoMute, 1, kDosAutoMuteCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_DOS_AUTO_MUTE_DURATION_UNIT, 0, kDosAutoMuteCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_DOS_COAST_DURATION_LABEL, 0, kDosCoastCodes.codes},
    {kDosCoast, 1, kDosCoastCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_DOS_COAST_DURATION_UNIT, 0, kDosCoastCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_DOS_FIXED_RETRY_WAIT_LABEL, 0, kDosRetryCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_DOS_FIXED_RETRY_WAIT, 1, kDosRetryCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_DOS_FIXED_RETRY_WAIT_UNIT, 0, kDosRetryCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_GLOBAL_TIMES_TWO_MULTIPLIER_LABEL, 0, kTimesTwoCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_GLOBAL_TIMES_TWO_MULTIPLIER, 1, kTimesTwoCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_EMERGENCY_RX_TIME_LABEL, 0, kEmergencyRxCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_EMERGENCY_RX_TIME, 1, kEmergencyRxCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_EMERGENCY_TX_TIME_LABEL, 0, kEmergencyTxCodes.codes},
    {IDC_SDL1200_SYS_PAGE2_EMERGENCY_TX_TIME, 1, kEmergencyTxCodes.codes},
    {kRestrictionEndId, 0, nullptr},
};

// The cast matches the signed IDs in kDurations; callers pass the unsigned ID of a notification or
// a converted row ID.
bool IsDuration(UINT id) {
    return std::find(std::begin(kDurations), std::end(kDurations), static_cast<int>(id)) !=
           std::end(kDurations);
}

} // namespace

CSDL1200SysPage2Dlg::CSDL1200SysPage2Dlg(SettingsScreen* container, RadioDataImage* image)
    : SettingsPage(IDD, container, image, {kCombos, kBindings, kEditFormats, kRestriction}) {
    // The range takes in every control ID from the preamble edit to the DOS coast edit, so the
    // edits must keep their resource numbers between those two. IDs in the range that belong to
    // other controls are sorted out in OnKillFocusEdit.
    ON_CONTROL_RANGE(EN_KILLFOCUS, kPreambleBitSync, kDosCoast, &CSDL1200SysPage2Dlg::OnKillFocusEdit);
    ON_CBN_SELCHANGE(kAlertMode, &CSDL1200SysPage2Dlg::OnAlertModeChange);
}

void CSDL1200SysPage2Dlg::LoadFromImage() {
    SettingsPage::LoadFromImage();
    // Runs after the base load, which has already put the stored number into the field; done
    // earlier, the empty text would be overwritten by 255.
    if (GetSdl1200Byte14(m_image) == kNoPreamble)
        SetDlgItemText(kPreambleBitSync, "");
    // The colour has no binding row, so the base load does not select it. If the page holds no
    // setting of its own here, m_ledOff and m_loadedColourRow keep their previous values.
    if (HoldsOwnSetting(kLedColour, kSdl1200LedColourField))
        LoadLedColour();
}

// With the LED off ("-----", or no colour stored) the colour combo lists
// "-----" only and cannot be changed. The stored colour is looked up among
// the colours (none above 7) and selected in whatever the combo lists.
void CSDL1200SysPage2Dlg::LoadLedColour() {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kLedColour));
    std::uint32_t colour = GetSdl1200RecordLedColour(m_image, 0);
    // Colours 0 to 7 pass unchanged; a stored 9, for example, is looked up as 255.
    if (colour > kLedColourMax)
        colour = kUnknownColour;
    const int modeRow = static_cast<int>(GetDlgItem(kLedMode)->SendMessage(CB_GETCURSEL));
    // The mode is judged by its row, the first one being off, while the colour is judged by its
    // stored number. Either is enough: colour 0 gives the short list even when the mode combo
    // shows a lit mode.
    m_ledOff = modeRow == 0 || colour == 0;
    if (m_ledOff) {
        FillComboTranslated(Sdl1200CommonLedOffOptions().data(), combo, static_cast<int>(IDD),
                            kLedOffSubScreen, kOptionEnd);
        combo->EnableWindow(FALSE);
    }
    // The row comes from the full colour table even when the combo has the short list. A row
    // beyond the end of that list clears the selection, because CB_SETCURSEL does so for an index
    // out of range.
    const int row = FindOptionRowByKey(Sdl1200CommonLedColourOptions().data(), static_cast<int>(colour));
    combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(row));
    // Read back rather than copied from row, so that a cleared selection is remembered as -1.
    // StoreToImage compares the selection at OK with this value.
    m_loadedColourRow = combo->SendMessage(CB_GETCURSEL);
}

void CSDL1200SysPage2Dlg::OnLoaded() {
    // Selecting a row by message sends no CBN_SELCHANGE, so the handler is called once by hand to
    // match the repeat combo to the loaded alert mode.
    OnAlertModeChange();
}

// The repeat time applies to the repeating alert only.
void CSDL1200SysPage2Dlg::OnAlertModeChange() {
    const int key =
        GetComboSelKey(static_cast<CComboBox*>(GetDlgItem(kAlertMode)), GetControlOptions(kAlertMode));
    // Just the enabled state changes; the selected repeat time stays in the combo and returns to
    // use when the repeating mode is chosen again.
    GetDlgItem(kAlertRepeat)->EnableWindow(key == kAlertModeRepeat);
}

void CSDL1200SysPage2Dlg::OnKillFocusEdit(UINT id) {
    // The cast gives null for an ID without a window and for a control that is not an HEditBase,
    // and both are ignored.
    auto* edit = dynamic_cast<HEditBase*>(GetDlgItem(static_cast<int>(id)));
    if (!edit)
        return;
    // Durations are brought to a multiple of 10 as soon as the field is left, so the user sees the
    // value that can be stored rather than having SetMilliseconds drop the last digit unseen. The
    // preamble has no such unit.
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
// Each is named by its label for the box that tells a refused OK.
void CSDL1200SysPage2Dlg::StoreToImage() {
    // The base step writes the bound rows first; the loop after it deals just with durations whose
    // field is empty.
    SettingsPage::StoreToImage();
    for (const BindingEntry& row : kBindings) {
        // Three reasons to pass over a row: it is not a duration, it has text, or the page does
        // not hold a setting for it.
        if (!IsDuration(static_cast<UINT>(row.controlId)) || !GetDlgItemText(row.controlId).empty() ||
            IsNotHeld(row.controlId))
            continue;
        // Created before the write and alive until the end of this pass, so the label belongs to
        // this row alone.
        const NamedDirectEdit named(m_image, ControlLabelWords(this, row.controlId));
        // Tests the stored value, not the field. A duration of 250 ms that was emptied holds 25
        // and becomes 0, while one that was erased already is left untouched.
        if (!IsErasedFieldValue(row.stored, m_image))
            row.set(m_image, 0);
    }
    if (IsNotHeld(kLedColour))
        return;
    // Lives to the end of the function, so the name covers every write in the last loop.
    const NamedDirectEdit named(m_image, ControlLabelWords(this, kLedColour));
    // An erased LED mode counts too, because LoadLedColour derives the list from the mode. With
    // colour 255 and row -1 at load, OK with row -1 leaves everything as it was; with another row
    // chosen the colour is written.
    const bool erased = GetSdl1200RecordLedColour(m_image, 0) == kErasedColour ||
                        IsErasedDirectField(kField_Sdl1200Byte8, m_image);
    if (erased && GetDlgItem(kLedColour)->SendMessage(CB_GETCURSEL) == m_loadedColourRow)
        return;
    // The key must be read from the table the combo was filled with. m_ledOff is set at load and
    // records which one that was.
    const OptionItem* colours =
        m_ledOff ? Sdl1200CommonLedOffOptions().data() : GetControlOptions(kLedColour);
    const int key = GetComboSelKey(static_cast<CComboBox*>(GetDlgItem(kLedColour)), colours);
    std::uint8_t colour = kUnknownColour;
    // An empty selection is caught first and gives 0. After that keys 0 to 7 are stored as they
    // are, and any other key leaves the 255 set above.
    if (key == kOptionEnd)
        colour = 0;
    else if (key >= 0 && static_cast<std::uint32_t>(key) <= kLedColourMax)
        colour = static_cast<std::uint8_t>(key);
    // All rows receive the same colour, including row 0, the one that LoadLedColour reads.
    for (int row = 0; row < kSdl1200RecordRows; ++row)
        SetSdl1200RecordLedColour(m_image, row, colour);
}
