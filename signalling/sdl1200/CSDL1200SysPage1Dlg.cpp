/*
 * Runs one settings page mostly from four constant tables (option lists, field bindings, edit
 * formats and restrictions) that the constructor hands to the base page. The two IDs, Call Alert
 * Decode and the overwrite tick stay outside the bindings, so LoadFromImage and StoreToImage treat
 * them by hand around the base call. Loading shows a single value per setting, while storing
 * writes the common record and the system records alike, so a value that one system held on its
 * own is replaced. OnLoaded works on texts the load has already put into the edits. Printing
 * carries a little state from control to control, which BuildHtml resets first.
 */
#include "signalling/sdl1200/CSDL1200SysPage1Dlg.h"

#include "data/fields/signalling/Sdl1200Fields.h"
#include "data/radio/OverwriteFlags.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "settings/SettingsPrint.h"
#include "signalling/sdl1200/CSDL1200SysPage1Dlg_Restraction.h"
#include "signalling/sdl1200/Sdl1200CommonOptionTables.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/edits/HEditBase.h"
#include "ui/options/Sdl1200AniOptionTables.h"

namespace {

// Both Call Alert Decode flags set: erased.
constexpr std::uint32_t kErasedCallAlertDecode = 3;

// Joins the two setters of one setting into the single setter a binding takes. The second has an
// extra int for the system record, so the order of the arguments matters: common first, system
// second. Both must mean the same field, and the compiler can't check that because the signatures
// of all such pairs are alike.
template <int (*Common)(RadioDataImage*, std::uint32_t), int (*System)(RadioDataImage*, int, std::uint32_t)>
constexpr FieldSetter kEvery = SetSdl1200EveryRecord<Common, System>;

// Call Alert Decode is listed here for its options although kBindings has no entry for it:
// LoadFromImage and StoreToImage look its rows up by control ID.
constexpr ComboEntry kCombos[] = {
    {IDC_SDL1200_SYS_PAGE1_ANI_TRANS_TYPE, AniTransTypeOptions},
    {IDC_SDL1200_SYS_PAGE1_PTT_SIDE_TONE, Sdl1200PttSideToneOptions},
    {CSDL1200SysPage1Dlg::kCallAlertDecode, Sdl1200CommonCallAlertDecodeOptions},
    {IDC_SDL1200_SYS_PAGE1_TX_PTT_SIDE_TONE_SHORT, Sdl1200CommonTxPttSideToneShortOptions},
    {IDC_SDL1200_SYS_PAGE1_COURTESY_TONE, Sdl1200CommonCourtesyToneOptions},
    {IDC_SDL1200_SYS_PAGE1_RELEASE_ANI_DISP, Sdl1200ReleaseAniDispOptions},
};

// Call Alert Decode is not a field of its own (LoadFromImage, StoreToImage).
constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingKind kCheck = BindingKind::InvertedCheck;
// The getter reads the common record only, while the setter reaches the system records too. A
// system that differs from the common value is therefore not visible on this page and takes the
// common value when the page is stored. A new entry needs a getter and two setters for the same
// bits.
constexpr BindingEntry kBindings[] = {
    {IDC_SDL1200_SYS_PAGE1_ANI_TRANS_TYPE, kCombo, GetSdl1200AniTransType,
     kEvery<SetSdl1200AniTransType, SetSdl1200SysByte4Bits0to1>},
    {IDC_SDL1200_SYS_PAGE1_PTT_SIDE_TONE, kCombo, GetSdl1200PttSideTone,
     kEvery<SetSdl1200PttSideTone, SetSdl1200SysByte4Bits2to3>},
    {IDC_SDL1200_SYS_PAGE1_TX_PTT_SIDE_TONE_SHORT, kCombo, GetSdl1200Byte7Bit3,
     kEvery<SetSdl1200Byte7Bit3, SetSdl1200SysByte7Bit3>},
    {IDC_SDL1200_SYS_PAGE1_COURTESY_TONE, kCombo, GetSdl1200CourtesyTone,
     kEvery<SetSdl1200CourtesyTone, SetSdl1200SysByte7Bit4>},
    {IDC_SDL1200_SYS_PAGE1_RELEASE_ANI_DISP, kCombo, GetSdl1200Byte20,
     kEvery<SetSdl1200Byte20, SetSdl1200SysByte20>},
    {IDC_SDL1200_SYS_PAGE1_WILD_CARD, kCheck, GetSdl1200Byte6Bit7,
     kEvery<SetSdl1200Byte6Bit7, SetSdl1200SysByte6Bit7>},
    {IDC_SDL1200_SYS_PAGE1_CALL_ALERT_MENU, kCheck, GetSdl1200Byte4Bit4,
     kEvery<SetSdl1200Byte4Bit4, SetSdl1200SysByte4Bit4>},
    {IDC_SDL1200_SYS_PAGE1_SEL_CALL_MENU, kCheck, GetSdl1200Byte4Bit5,
     kEvery<SetSdl1200Byte4Bit5, SetSdl1200SysByte4Bit5>},
    {IDC_SDL1200_SYS_PAGE1_RADIO_CHECK_MENU, kCheck, GetSdl1200Byte4Bit6,
     kEvery<SetSdl1200Byte4Bit6, SetSdl1200SysByte4Bit6>},
    {IDC_SDL1200_SYS_PAGE1_BASIC_SEL_CALL, kCheck, GetSdl1200Byte4Bit7,
     kEvery<SetSdl1200Byte4Bit7, SetSdl1200SysByte4Bit7>},
    {IDC_SDL1200_SYS_PAGE1_REMOTE_MONITOR, kCheck, GetSdl1200Byte5Bit0,
     kEvery<SetSdl1200Byte5Bit0, SetSdl1200SysByte5Bit0>},
    {IDC_SDL1200_SYS_PAGE1_EMG_REMOTE_MONITOR, kCheck, GetSdl1200Byte5Bit1,
     kEvery<SetSdl1200Byte5Bit1, SetSdl1200SysByte5Bit1>},
    {IDC_SDL1200_SYS_PAGE1_CALL_STACK, kCheck, GetSdl1200Byte5Bit2,
     kEvery<SetSdl1200Byte5Bit2, SetSdl1200SysByte5Bit2>},
    {IDC_SDL1200_SYS_PAGE1_CALL_STACK_ICON, kCheck, GetSdl1200Byte5Bit3,
     kEvery<SetSdl1200Byte5Bit3, SetSdl1200SysByte5Bit3>},
    {IDC_SDL1200_SYS_PAGE1_SUB_AUDIO_TRANSMIT, kCheck, GetSdl1200SubAudioTransmit,
     kEvery<SetSdl1200SubAudioTransmit, SetSdl1200SysByte5Bit4>},
    {IDC_SDL1200_SYS_PAGE1_DISPLAY_DECODE_ID, kCheck, GetSdl1200Byte5Bit5,
     kEvery<SetSdl1200Byte5Bit5, SetSdl1200SysByte5Bit5>},
    {IDC_SDL1200_SYS_PAGE1_RADIO_CHECK_DECODE, kCheck, GetSdl1200Byte5Bit6,
     kEvery<SetSdl1200Byte5Bit6, SetSdl1200SysByte5Bit6>},
    {IDC_SDL1200_SYS_PAGE1_EMERGENCY_DECODE, kCheck, GetSdl1200Byte5Bit7,
     kEvery<SetSdl1200Byte5Bit7, SetSdl1200SysByte5Bit7>},
    {IDC_SDL1200_SYS_PAGE1_SEL_CALL_DECODE, kCheck, GetSdl1200Byte6Bit0,
     kEvery<SetSdl1200Byte6Bit0, SetSdl1200SysByte6Bit0>},
    {IDC_SDL1200_SYS_PAGE1_TRANSPOND_LED, kCheck, GetSdl1200Byte6Bit6,
     kEvery<SetSdl1200Byte6Bit6, SetSdl1200SysByte6Bit6>},
    // Stun/Revive: both of its bits take the box's value.
    {IDC_SDL1200_SYS_PAGE1_STUN_REVIVE_MENU, kCheck, GetSdl1200Byte6Bit3,
     kEvery<SetSdl1200RemoteMonitorEmg, SetSdl1200SysRemoteMonitorEmg>},
    {IDC_SDL1200_SYS_PAGE1_CTCSS_DCS_COMPLEMENT, kCheck, GetSdl1200Byte6Bit5,
     kEvery<SetSdl1200Byte6Bit5, SetSdl1200SysByte6Bit5>},
};

// The digits and the range of each ID: four digits from 1 to DEEE, and three digits from 0 to EEE.
// The digit counts match the %04X and %03X that LoadFromImage uses, so change them together.
constexpr HEditFormat kEditFormats[] = {
    {CSDL1200SysPage1Dlg::kPrimaryId, 4, 1, 0xDEEE, kCharModeSdl1200Id},
    {CSDL1200SysPage1Dlg::kGroupId, 3, 0, 0xEEE, kCharModeSdl1200Id},
};

// Each of these constants repeats one code for all five variants, so the entries that use them act
// the same whichever variant is in force. A setting that must differ by variant needs a
// CodesByVariant with unlike arguments.
constexpr VariantCodes kLeave = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kLeftAlone = CodesByVariant(2, 2, 2, 2, 2);
constexpr VariantCodes kHidden = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kNeverShown = CodesByVariant(4, 4, 4, 4, 4);
constexpr VariantCodes kDisplayOnly = CodesByVariant(5, 5, 5, 5, 5);
// A label and its control share one array, so they print as one row.
constexpr VariantCodes kPrimaryIdCodes = kLeave;
// Equal in value to kPrimaryIdCodes but a separate object, so its array has another address. Using
// kLeave directly for both IDs would give their labels and edits one shared array and with it one
// printed row.
constexpr VariantCodes kGroupIdCodes = kLeave;
constexpr VariantCodes kAniTransCodes = kLeave;
constexpr VariantCodes kPttSideToneCodes = kLeave;
constexpr VariantCodes kTxPttShortCodes = kNeverShown;
constexpr VariantCodes kCourtesyCodes = kLeave;
constexpr VariantCodes kCallAlertDecodeCodes = kHidden;
constexpr VariantCodes kReleaseAniCodes = kHidden;

// The entry with kRestrictionEndId and a null pointer closes the list, so new entries go above it.
// The middle number is 0 for the labels and 1 for the controls the user works with; a label stands
// just before its control and uses the same codes.
constexpr RestrictionEntry kRestriction[] = {
    {IDC_SDL1200_SYS_PAGE1_PRIMARY_ID_LABEL, 0, kPrimaryIdCodes.codes},
    {CSDL1200SysPage1Dlg::kPrimaryId, 1, kPrimaryIdCodes.codes},
    {IDC_SDL1200_SYS_PAGE1_WILD_CARD, 1, kHidden.codes},
    {IDC_SDL1200_SYS_PAGE1_GROUP_ID_LABEL, 0, kGroupIdCodes.codes},
    {CSDL1200SysPage1Dlg::kGroupId, 1, kGroupIdCodes.codes},
    {IDC_SDL1200_SYS_PAGE1_ANI_TRANS_TYPE_LABEL, 0, kAniTransCodes.codes},
    {IDC_SDL1200_SYS_PAGE1_ANI_TRANS_TYPE, 1, kAniTransCodes.codes},
    {IDC_SDL1200_SYS_PAGE1_PTT_SIDE_TONE_LABEL, 0, kPttSideToneCodes.codes},
    {IDC_SDL1200_SYS_PAGE1_PTT_SIDE_TONE, 1, kPttSideToneCodes.codes},
    {IDC_SDL1200_SYS_PAGE1_TX_PTT_SIDE_TONE_SHORT_LABEL, 0, kTxPttShortCodes.codes},
    {IDC_SDL1200_SYS_PAGE1_TX_PTT_SIDE_TONE_SHORT, 1, kTxPttShortCodes.codes},
    {IDC_SDL1200_SYS_PAGE1_COURTESY_TONE_LABEL, 0, kCourtesyCodes.codes},
    {IDC_SDL1200_SYS_PAGE1_COURTESY_TONE, 1, kCourtesyCodes.codes},
    {IDC_SDL1200_SYS_PAGE1_CALL_ALERT_MENU, 1, kDisplayOnly.codes},
    {IDC_SDL1200_SYS_PAGE1_SEL_CALL_MENU, 1, kDisplayOnly.codes},
    {IDC_SDL1200_SYS_PAGE1_RADIO_CHECK_MENU, 1, kDisplayOnly.codes},
    {IDC_SDL1200_SYS_PAGE1_STUN_REVIVE_MENU, 1, kDisplayOnly.codes},
    {IDC_SDL1200_SYS_PAGE1_BASIC_SEL_CALL, 1, kHidden.codes},
    {IDC_SDL1200_SYS_PAGE1_CTCSS_DCS_COMPLEMENT, 1, kLeftAlone.codes},
    {IDC_SDL1200_SYS_PAGE1_SUB_AUDIO_TRANSMIT, 1, kLeave.codes},
    {IDC_SDL1200_SYS_PAGE1_DISPLAY_DECODE_ID, 1, kDisplayOnly.codes},
    {IDC_SDL1200_SYS_PAGE1_RADIO_CHECK_DECODE, 1, kHidden.codes},
    {IDC_SDL1200_SYS_PAGE1_EMERGENCY_DECODE, 1, kHidden.codes},
    {IDC_SDL1200_SYS_PAGE1_SEL_CALL_DECODE, 1, kHidden.codes},
    {IDC_SDL1200_SYS_PAGE1_CALL_ALERT_DECODE_CHECK, 1, kHidden.codes},
    {IDC_SDL1200_SYS_PAGE1_CALL_ALERT_DECODE_LABEL, 0, kCallAlertDecodeCodes.codes},
    {CSDL1200SysPage1Dlg::kCallAlertDecode, 1, kCallAlertDecodeCodes.codes},
    {IDC_SDL1200_SYS_PAGE1_RELEASE_ANI_DISP_LABEL, 0, kReleaseAniCodes.codes},
    {IDC_SDL1200_SYS_PAGE1_RELEASE_ANI_DISP, 1, kReleaseAniCodes.codes},
    {IDC_SDL1200_SYS_PAGE1_TRANSPOND_LED, 1, kHidden.codes},
    {IDC_SDL1200_SYS_PAGE1_REMOTE_MONITOR, 1, kHidden.codes},
    {IDC_SDL1200_SYS_PAGE1_EMG_REMOTE_MONITOR, 1, kHidden.codes},
    {IDC_SDL1200_SYS_PAGE1_CALL_STACK, 1, kHidden.codes},
    {IDC_SDL1200_SYS_PAGE1_CALL_STACK_ICON, 1, kHidden.codes},
    {IDC_SDL1200_SYS_PAGE1_ALERT_TONE_AUTO_RESET, 1, kNeverShown.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

// The four tables are constants with static storage, so they outlive every page built from them.
CSDL1200SysPage1Dlg::CSDL1200SysPage1Dlg(SettingsScreen* container, RadioDataImage* image)
    : SettingsPage(IDD, container, image, {kCombos, kBindings, kEditFormats, kRestriction}) {
    // The tick has no binding, so the page itself must react to a click and lock or free the
    // primary ID.
    ON_BN_CLICKED(kOverWrite, &CSDL1200SysPage1Dlg::OnOverWrite);
}

// Ties the two members to their edit windows and moves no values. OnLoaded, OnOverWrite and
// StoreId work through these members, so this has to run before them.
void CSDL1200SysPage1Dlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kPrimaryId, m_primaryId);
    DDX_Control(pDX, kGroupId, m_groupId);
}

// Builds the restriction object for this page and image; the caller owns the result.
std::unique_ptr<CRestraction> CSDL1200SysPage1Dlg::MakeRestraction() {
    return std::make_unique<CSDL1200SysPage1Dlg_Restraction>(this, m_image);
}

// Fills by hand what the bindings don't cover, then lets the base load the rest. The IDs are shown
// in upper-case hexadecimal with leading zeros: a stored 0x1A appears as "001A" for the primary ID
// and as "01A" for the group ID.
void CSDL1200SysPage1Dlg::LoadFromImage() {
    if (HoldsOwnSetting(kPrimaryId, GetSdl1200Word0))
        SetDlgItemTextFormat(this, kPrimaryId, "%04X", GetSdl1200Word0(m_image));
    if (HoldsOwnSetting(kGroupId, GetSdl1200Byte2Bits0to11))
        SetDlgItemTextFormat(this, kGroupId, "%03X", GetSdl1200Byte2Bits0to11(m_image));
    // Only record 0 is read, and its value stands for all the records. If the others differ, the
    // page doesn't show it, and storing gives them the value chosen here.
    if (HoldsOwnSetting(kCallAlertDecode, kSdl1200CallAlertDecodeHighField)) {
        const int row = FindOptionIndex(GetSdl1200RecordCallAlertDecode(m_image, 0), kCallAlertDecode);
        GetDlgItem(kCallAlertDecode)->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(row));
    }
    SettingsPage::LoadFromImage();
    // The tick comes from a global and not from the image, so it isn't tied to the radio data
    // being shown.
    CheckDlgButton(kOverWrite, g_PrimaryIdOverwrite ? BST_CHECKED : BST_UNCHECKED);
}

// An ID the radio cannot hold (a wildcard F, beyond the range) is shown as
// it will be stored.
void CSDL1200SysPage1Dlg::OnLoaded() {
    m_primaryId.NormalizeText();
    m_groupId.NormalizeText();
    // CheckDlgButton sends no click notification, so the edit's state has to be brought into line
    // with the loaded tick here.
    OnOverWrite();
}

// The primary ID is typed only where it will overwrite the radio's; its
// text is stored either way.
void CSDL1200SysPage1Dlg::OnOverWrite() {
    // A disabled edit still returns its text, which is why StoreId can read the ID with the box
    // unticked.
    m_primaryId.EnableWindow(IsDlgButtonChecked(kOverWrite) == BST_CHECKED);
}

// Each setting is named by its label for the box that tells a refused OK.
void CSDL1200SysPage1Dlg::StoreToImage() {
    StoreId(kPrimaryId, m_primaryId, SetSdl1200EveryRecord<SetSdl1200Word0, SetSdl1200SysWord0>);
    StoreId(kGroupId, m_groupId, SetSdl1200EveryRecord<SetSdl1200Byte2Bits0to11, SetSdl1200SysGrpId>);
    SettingsPage::StoreToImage();
    g_PrimaryIdOverwrite = IsDlgButtonChecked(kOverWrite) == BST_CHECKED ? 1 : 0;
    // This return skips only Call Alert Decode because that comes last. Anything added below it
    // would also be skipped whenever the page doesn't hold that control.
    if (IsNotHeld(kCallAlertDecode))
        return;
    // Always written: a value without a row comes back as "Disable"; but
    // erased flags left without a choice stay erased.
    const NamedDirectEdit named(m_image, ControlLabelWords(this, kCallAlertDecode));
    // The name set just above stays in force until the function ends, so it covers the writes in
    // the loop.
    const int key = GetComboSelKey(static_cast<CComboBox*>(GetDlgItem(kCallAlertDecode)),
                                   GetControlOptions(kCallAlertDecode));
    // Both conditions are needed. With no choice and a stored 3, the loop makes no pass and the
    // flags stay as they are; with no choice and a stored 2, kOptionEnd is written to the records.
    // A chosen row is written even over a stored 3.
    const bool keepErased =
        key == kOptionEnd && GetSdl1200RecordCallAlertDecode(m_image, 0) == kErasedCallAlertDecode;
    for (int row = 0; !keepErased && row < kSdl1200RecordRows; ++row)
        SetSdl1200RecordCallAlertDecode(m_image, row, key);
}

// An empty text (an erased ID) or one that is no hexadecimal number leaves the stored ID.
void CSDL1200SysPage1Dlg::StoreId(int id, const HEditSDL1200ID& edit,
                                  int (*set)(RadioDataImage*, std::uint32_t)) {
    // The name is set before the setter runs, so that a refused write can be told by its label.
    // The text "001A" is parsed in base 16 to 26 and goes to the common and system records through
    // the one setter passed in.
    const NamedDirectEdit named(m_image, ControlLabelWords(this, id));
    long long value = 0;
    if (!IsNotHeld(id) && ParseWholeLong(edit.GetWindowText(), 16, &value))
        set(m_image, static_cast<std::uint32_t>(value));
}

void CSDL1200SysPage1Dlg::BuildHtml(std::string& out, RadioDataImage* image) {
    // GetControlHtmlText updates this value while the table is built, so one left from an earlier
    // print must not carry over. The doubled table in the next statement is a temporary that lasts
    // until that call returns; keeping its data() pointer for later use would leave it dangling.
    m_lastPrintedCheck = 0;
    BuildControlTableHtml(out, image, 2, WithCheckBoxRowsTwice(printTable, this).data());
}

// Check boxes are tried first; whatever the helper doesn't take gets the base page's text. The
// helper receives the address of m_lastPrintedCheck, so the order in which the controls are
// printed matters.
void CSDL1200SysPage1Dlg::GetControlHtmlText(std::string& out, int controlId) {
    if (!PrintCheckBoxCaption(this, controlId, &m_lastPrintedCheck, &out))
        SettingsPage::GetControlHtmlText(out, controlId);
}
