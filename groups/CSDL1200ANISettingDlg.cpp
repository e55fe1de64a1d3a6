/*
 * Edits the SDL1200 ANI settings of the image and shows, beside them, one entry of the call list.
 * The work is driven by tables handed to SettingsDialog: combo choices, field bindings, edit
 * formats and restrictions. The class adds what the tables do not express: the call and tag texts,
 * the blank for a stored "none", and the rounding of a duration when its edit loses the focus.
 * Printing keeps a marker in the dialog that has to be cleared before each run.
 */
#include "groups/CSDL1200ANISettingDlg.h"

#include "channels/options/CheckOptionTables.h"
#include "data/fields/signalling/Sdl1200Fields.h"
#include "data/image/TagNames.h"
#include "data/image/TagText.h"
#include "platform/sys/core/TextUtil.h"
#include "resources/ResourceIds.h"
#include "settings/SettingsPrint.h"
#include "share/language/Translation.h"
#include "ui/edits/HEditBase.h"
#include "ui/options/Sdl1200AniOptionTables.h"

namespace {

// The radio shows 8 tag characters.
constexpr int kTagLength = 8;
// Preamble Bit Sync stores 255 for "none", shown as an empty field.
constexpr std::uint32_t kNoPreamble = 255;
// The durations are stored in units of 10 ms and typed in msec.
constexpr int kDurationUnit = 10;

// A combo needs a row here for its choices and another in kBindings for its stored value.
constexpr ComboEntry kCombos[] = {
    {IDC_SDL1200_ANI_SETTING_TRANS_TYPE, AniTransTypeOptions},
    {IDC_SDL1200_ANI_SETTING_PTT_SIDE_TONE, Sdl1200PttSideToneOptions},
    {IDC_SDL1200_ANI_SETTING_COURTESY_TONE, EnableDisableOptions},
    {IDC_SDL1200_ANI_SETTING_RELEASE_ANI_DISP, Sdl1200ReleaseAniDispOptions},
};

constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingKind kEdit = BindingKind::Edit;
// Each row joins a control to the getter that reads its field and the setter that writes it. The
// unit at the end of a duration row scales the number, so a stored 25 stands as 250 in the edit.
// The call and tag controls have no row, as they are not settings of this dialog.
constexpr BindingEntry kBindings[] = {
    {IDC_SDL1200_ANI_SETTING_TRANS_TYPE, kCombo, GetSdl1200AniTransType, SetSdl1200AniTransType},
    {IDC_SDL1200_ANI_SETTING_PTT_SIDE_TONE, kCombo, GetSdl1200PttSideTone, SetSdl1200PttSideTone},
    {IDC_SDL1200_ANI_SETTING_COURTESY_TONE, kCombo, GetSdl1200CourtesyTone, SetSdl1200CourtesyTone},
    // Ticked for a stored 0: the sub-audio goes out with the ANI.
    {CSDL1200ANISettingDlg::kSubAudioTransmit, BindingKind::InvertedCheck, GetSdl1200SubAudioTransmit,
     SetSdl1200SubAudioTransmit},
    {CSDL1200ANISettingDlg::kPreambleBitSync, kEdit, GetSdl1200Byte14, SetSdl1200Byte14},
    {CSDL1200ANISettingDlg::kLeadInDelay, kEdit, GetSdl1200Byte16, SetSdl1200Byte16, "%d", kDurationUnit},
    {IDC_SDL1200_ANI_SETTING_DOS_AUTO_MUTE_DURATION, kEdit, GetSdl1200Byte18, SetSdl1200Byte18, "%d",
     kDurationUnit},
    {CSDL1200ANISettingDlg::kDosCoastDuration, kEdit, GetSdl1200Byte19, SetSdl1200Byte19, "%d",
     kDurationUnit},
    {IDC_SDL1200_ANI_SETTING_RELEASE_ANI_DISP, kCombo, GetSdl1200Byte20, SetSdl1200Byte20},
};

// After the id come the digits allowed, the lowest and the highest number. The duration limits
// follow from the unit: 10 is a stored 1, and 2550 is a stored 255, the most a byte holds. The
// "none" value 255 lies outside the 24 to 96 of the preamble, so it cannot be confused with a
// number in range.
constexpr HEditFormat kEditFormats[] = {
    {CSDL1200ANISettingDlg::kPreambleBitSync, 2, 24, 96, kCharModeDecimal},
    {CSDL1200ANISettingDlg::kLeadInDelay, 4, 10, 2550, kCharModeDecimal},
    {IDC_SDL1200_ANI_SETTING_DOS_AUTO_MUTE_DURATION, 4, 10, 2550, kCharModeDecimal},
    {CSDL1200ANISettingDlg::kDosCoastDuration, 4, 10, 2550, kCharModeDecimal},
};

// The call entry is shown, never edited here.
constexpr VariantCodes kCallEntry = CodesByVariant(1, 1, 1, 1, 1);
// Every control of a setting (label, input and unit text) takes its codes from the same constant,
// so a code changed here changes the whole row of the dialog.
constexpr VariantCodes kAniTransType = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kPttSideTone = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kCourtesyTone = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kSubAudio = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kPreamble = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kLeadIn = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kDosAutoMute = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kDosCoast = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kReleaseAniDisp = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kTagCodes = CodesByVariant(1, 1, 1, 1, 1);

// The second value is 1 for an input and 0 for a label or unit text. The row with
// kRestrictionEndId marks the end, so new rows go above it.
constexpr RestrictionEntry kRestriction[] = {
    {IDC_SDL1200_ANI_SETTING_CALL_ID_LABEL, 0, kCallEntry.codes},
    {CSDL1200ANISettingDlg::kCallId, 1, kCallEntry.codes},
    {IDC_SDL1200_ANI_SETTING_TAG_LABEL, 0, kTagCodes.codes},
    {CSDL1200ANISettingDlg::kTag, 1, kTagCodes.codes},
    {IDC_SDL1200_ANI_SETTING_TRANS_TYPE_LABEL, 0, kAniTransType.codes},
    {IDC_SDL1200_ANI_SETTING_TRANS_TYPE, 1, kAniTransType.codes},
    {IDC_SDL1200_ANI_SETTING_PTT_SIDE_TONE_LABEL, 0, kPttSideTone.codes},
    {IDC_SDL1200_ANI_SETTING_PTT_SIDE_TONE, 1, kPttSideTone.codes},
    {IDC_SDL1200_ANI_SETTING_COURTESY_TONE_LABEL, 0, kCourtesyTone.codes},
    {IDC_SDL1200_ANI_SETTING_COURTESY_TONE, 1, kCourtesyTone.codes},
    {CSDL1200ANISettingDlg::kSubAudioTransmit, 1, kSubAudio.codes},
    {IDC_SDL1200_ANI_SETTING_PREAMBLE_BIT_SYNC_LABEL, 0, kPreamble.codes},
    {CSDL1200ANISettingDlg::kPreambleBitSync, 1, kPreamble.codes},
    {IDC_SDL1200_ANI_SETTING_LEAD_IN_DELAY_TIME_LABEL, 0, kLeadIn.codes},
    {CSDL1200ANISettingDlg::kLeadInDelay, 1, kLeadIn.codes},
    {IDC_SDL1200_ANI_SETTING_LEAD_IN_DELAY_TIME_UNIT, 0, kLeadIn.codes},
    {IDC_SDL1200_ANI_SETTING_DOS_AUTO_MUTE_DURATION_LABEL, 0, kDosAutoMute.codes},
    {IDC_SDL1200_ANI_SETTING_DOS_AUTO_MUTE_DURATION, 1, kDosAutoMute.codes},
    {IDC_SDL1200_ANI_SETTING_DOS_AUTO_MUTE_DURATION_UNIT, 0, kDosAutoMute.codes},
    {IDC_SDL1200_ANI_SETTING_DOS_COAST_DURATION_LABEL, 0, kDosCoast.codes},
    {CSDL1200ANISettingDlg::kDosCoastDuration, 1, kDosCoast.codes},
    {IDC_SDL1200_ANI_SETTING_DOS_COAST_DURATION_UNIT, 0, kDosCoast.codes},
    {IDC_SDL1200_ANI_SETTING_RELEASE_ANI_DISP_LABEL, 0, kReleaseAniDisp.codes},
    {IDC_SDL1200_ANI_SETTING_RELEASE_ANI_DISP, 1, kReleaseAniDisp.codes},
    {kRestrictionEndId, 0, nullptr},
};

// Rests on the order of the resource ids: the auto mute duration must lie between these two and
// Preamble Bit Sync outside them. Renumbering the ids changes which edits are rounded to the unit.
bool IsDuration(UINT id) {
    return id >= static_cast<UINT>(CSDL1200ANISettingDlg::kLeadInDelay) &&
           id <= static_cast<UINT>(CSDL1200ANISettingDlg::kDosCoastDuration);
}

} // namespace

CSDL1200ANISettingDlg::CSDL1200ANISettingDlg(RadioDataImage* image, int entry, CWnd* parent)
    : SettingsDialog(IDD, parent, image, {kCombos, kBindings, kEditFormats, kRestriction},
                     "SDL1200_ANI_Setting"),
      m_entry(entry) {
    m_hasRelatedWindow = false;
    // One handler serves all the edits by id range, so an edit added outside this range would not
    // be normalized on leaving it.
    ON_CONTROL_RANGE(EN_KILLFOCUS, kPreambleBitSync, kDosCoastDuration,
                     &CSDL1200ANISettingDlg::OnKillFocusEdit);
}

void CSDL1200ANISettingDlg::LoadFromImage() {
    ShowCallEntry();
    SettingsDialog::LoadFromImage();
    // Has to follow the base load, which fills the bound edits and would otherwise put the stored
    // 255 back.
    if (GetSdl1200Byte14(m_image) == kNoPreamble)
        SetDlgItemText(kPreambleBitSync, "");
}

// An index beyond the call list (255: the channel has none) shows no call
// and never reads the list.
void CSDL1200ANISettingDlg::ShowCallEntry() {
    if (m_entry < 0 || m_entry >= kCallEntries)
        return;
    // Entries count from 0 in the image and from 1 on the screen: entry 0 reads "Call 1".
    SetDlgItemText(kCallId, TranslateCommonWord("Call") + FormatString(" %d", m_entry + 1));
    const std::uint32_t tag = GetSdl1200CallTagNumber(m_image, m_entry);
    std::uint8_t bytes[kTagNameSize] = {};
    // A tag number of kCustomTagCount or more names no custom tag; the list is then not read, and
    // the count of 0 goes with the zeroed bytes.
    const int count = tag < kCustomTagCount ? GetCustomTagText(m_image, static_cast<int>(tag), bytes) : 0;
    SetDlgItemText(kTag, PadText(count, bytes, kTagLength));
}

// Out-of-range numbers come back to the range; durations go down to whole
// units of 10 ms, as the radio keeps them.
void CSDL1200ANISettingDlg::OnKillFocusEdit(UINT id) {
    auto* edit = dynamic_cast<HEditBase*>(GetDlgItem(static_cast<int>(id)));
    if (!edit)
        return;
    // A typed 1234 becomes 1230, which is 123 whole units, so the edit shows a number the image
    // can hold exactly.
    if (IsDuration(id))
        NormalizeToMultiple(edit, kDurationUnit);
    else
        edit->NormalizeText();
}

void CSDL1200ANISettingDlg::BuildHtml(std::string& out, RadioDataImage* image) {
    // GetControlHtmlText hands this marker to PrintCheckBoxCaption for each control, and check
    // boxes have two rows in the table. Clearing it keeps an earlier print from affecting this
    // one.
    m_lastPrintedCheck = 0;
    BuildControlTableHtml(out, image, 2, WithCheckBoxRowsTwice(printTable, this).data());
}

// Check boxes are tried first; a control PrintCheckBoxCaption does not take gets its text from the
// base class.
void CSDL1200ANISettingDlg::GetControlHtmlText(std::string& out, int controlId) {
    if (!PrintCheckBoxCaption(this, controlId, &m_lastPrintedCheck, &out))
        SettingsDialog::GetControlHtmlText(out, controlId);
}
