/*
 * Describes the page by constant tables which FiveToneCommonPage works through: the options of the
 * combos, the image field bound to a control, the controls that follow the setup, and what is
 * shown and printed. Loading fills the controls and then brings the two linked ANI combos into
 * step; storing writes the common block first and the system records second. The tables share the
 * same control ids, so a new control usually needs a row in several of them.
 */
#include "signalling/fivetone/C5ToneCommonPage3Dlg.h"

#include "data/fields/signalling/FiveToneFields.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "settings/SettingsPrint.h"
#include "signalling/fivetone/FiveToneCommonOptionTables.h"

namespace {

using Page = C5ToneCommonPage3Dlg;

// The fourteen combos; TAG and ANI display are check boxes and need no options here. The setup
// combo's id comes from the base class, but its option table is this page's own.
constexpr ComboEntry kCombos[] = {
    {FiveToneCommonPage::kSetupCombo, FiveToneCommonSetupTypeOptions3},
    {IDC_5_TONE_COMMON_PAGE3_SIGNAL_MUTE, FiveToneCommonSignalMuteOptions},
    {IDC_5_TONE_COMMON_PAGE3_EMERGENCY_SIDE_TONE, FiveToneCommonEmergencySideToneOptions},
    {IDC_5_TONE_COMMON_PAGE3_CALL_SIDE_TONE, FiveToneCommonCallSideToneOptions},
    {IDC_5_TONE_COMMON_PAGE3_ANI_SIDE_TONE, FiveToneCommonAniSideToneOptions},
    {Page::kMinDecodeDigit, FiveToneCommonMinimumDecodeDigitOptions},
    {Page::kMonitorMode, FiveToneCommonMonitorModeOptions},
    {IDC_5_TONE_COMMON_PAGE3_REPEAT_TONE, FiveToneCommonRepeatToneOptions},
    {IDC_5_TONE_COMMON_PAGE3_GROUP_TONE, FiveToneCommonGroupToneOptions},
    {IDC_5_TONE_COMMON_PAGE3_LAST_GAP_TONE, FiveToneCommonLastGapToneOptions},
    {Page::kPeriodicAni, FiveToneCommonPeriodicAniTimeOptions},
    {Page::kAniLockout, FiveToneCommonAniLockoutPeriodTimeOptions},
    {IDC_5_TONE_COMMON_PAGE3_TRANSPOND_DELAY_TIME, FiveToneCommonTranspondDelayTimeOptions},
    {Page::kClearToTranspond, FiveToneCommonClearToTranspondTimeOptions},
};

// Flag bits 10-13 (signal mute, the side tones), then bytes +3, +2, +5, +4
// and +6 to +10; TAG and ANI display are flag bits 8 and 9, set when off.
constexpr BindingKind kCombo = BindingKind::Combo;
// An inverted check shows a clear bit as ticked: with bit 0 of byte +1 set and bit 1 clear, TAG
// display is unticked and ANI display ticked.
constexpr BindingKind kCheck = BindingKind::InvertedCheck;
// The getter and setter of a row must name the same field, as one row serves both loading and
// storing. Flag bits count on from byte 0, so flag bit 10 is bit 2 of byte +1 (8 + 2).
constexpr BindingEntry kBindings[] = {
    {FiveToneCommonPage::kSetupCombo, kCombo, GetFiveToneCommonByte0Bit0, SetFiveToneCommonByte0Bit0},
    {IDC_5_TONE_COMMON_PAGE3_SIGNAL_MUTE, kCombo, GetFiveToneCommonByte1Bit2, SetFiveToneCommonByte1Bit2},
    {IDC_5_TONE_COMMON_PAGE3_EMERGENCY_SIDE_TONE, kCombo, GetFiveToneCommonByte1Bit3,
     SetFiveToneCommonByte1Bit3},
    {IDC_5_TONE_COMMON_PAGE3_CALL_SIDE_TONE, kCombo, GetFiveToneCommonByte1Bit4, SetFiveToneCommonByte1Bit4},
    {IDC_5_TONE_COMMON_PAGE3_ANI_SIDE_TONE, kCombo, GetFiveToneCommonByte1Bit5, SetFiveToneCommonByte1Bit5},
    {Page::kMinDecodeDigit, kCombo, GetFiveToneCommonByte3, SetFiveToneCommonByte3},
    {Page::kMonitorMode, kCombo, GetFiveToneCommonByte2, SetFiveToneCommonByte2},
    {IDC_5_TONE_COMMON_PAGE3_REPEAT_TONE, kCombo, GetFiveToneCommonByte5, SetFiveToneCommonByte5},
    {IDC_5_TONE_COMMON_PAGE3_GROUP_TONE, kCombo, GetFiveToneCommonByte4, SetFiveToneCommonByte4},
    {IDC_5_TONE_COMMON_PAGE3_LAST_GAP_TONE, kCombo, GetFiveToneCommonByte6, SetFiveToneCommonByte6},
    {Page::kPeriodicAni, kCombo, GetFiveToneCommonByte7, SetFiveToneCommonByte7},
    {Page::kAniLockout, kCombo, GetFiveToneCommonByte8, SetFiveToneCommonByte8},
    {IDC_5_TONE_COMMON_PAGE3_TRANSPOND_DELAY_TIME, kCombo, GetFiveToneCommonByte9, SetFiveToneCommonByte9},
    {Page::kClearToTranspond, kCombo, GetFiveToneCommonByte10, SetFiveToneCommonByte10},
    {Page::kTagDisplay, kCheck, GetFiveToneCommonByte1Bit0, SetFiveToneCommonByte1Bit0},
    {Page::kAniDisplay, kCheck, GetFiveToneCommonByte1Bit1, SetFiveToneCommonByte1Bit1},
};

// Every value sits in every system record where it sits in the common block.
constexpr FiveToneSystemCopy kSystemCopies[] = {
    {IDC_5_TONE_COMMON_PAGE3_SIGNAL_MUTE, SetFiveToneSysByte1Bit2},
    {IDC_5_TONE_COMMON_PAGE3_EMERGENCY_SIDE_TONE, SetFiveToneSysEmgSideTone},
    {IDC_5_TONE_COMMON_PAGE3_CALL_SIDE_TONE, SetFiveToneSysCallSideTone},
    {IDC_5_TONE_COMMON_PAGE3_ANI_SIDE_TONE, SetFiveToneSysAniSideTone},
    {Page::kMinDecodeDigit, SetFiveToneSysMinDgt},
    {Page::kMonitorMode, SetFiveToneSysMoniMode},
    {IDC_5_TONE_COMMON_PAGE3_REPEAT_TONE, SetFiveToneSysRepTone},
    {IDC_5_TONE_COMMON_PAGE3_GROUP_TONE, SetFiveToneSysGrpTone},
    {IDC_5_TONE_COMMON_PAGE3_LAST_GAP_TONE, SetFiveToneSysLastGapTone},
    {Page::kPeriodicAni, SetFiveToneSysPeriodicAniTime},
    {Page::kAniLockout, SetFiveToneSysAniLoPrd},
    {IDC_5_TONE_COMMON_PAGE3_TRANSPOND_DELAY_TIME, SetFiveToneSysTranspondDelay},
    {Page::kClearToTranspond, SetFiveToneSysClearToTranspond},
    {Page::kTagDisplay, SetFiveToneSysTagDisp},
    {Page::kAniDisplay, SetFiveToneSysAniDisp},
};

// The setup combo, then every control but it follows the setup.
constexpr int kSetupControls[] = {IDC_5_TONE_COMMON_SETUP,
                                  Page::kTagDisplay,
                                  Page::kAniDisplay,
                                  IDC_5_TONE_COMMON_PAGE3_SIGNAL_MUTE,
                                  IDC_5_TONE_COMMON_PAGE3_EMERGENCY_SIDE_TONE,
                                  IDC_5_TONE_COMMON_PAGE3_CALL_SIDE_TONE,
                                  IDC_5_TONE_COMMON_PAGE3_ANI_SIDE_TONE,
                                  IDC_5_TONE_COMMON_PAGE3_MINIMUM_DECODE_DIGIT,
                                  IDC_5_TONE_COMMON_PAGE3_SIGNALING_MONITOR_MODE,
                                  IDC_5_TONE_COMMON_PAGE3_REPEAT_TONE,
                                  IDC_5_TONE_COMMON_PAGE3_GROUP_TONE,
                                  IDC_5_TONE_COMMON_PAGE3_LAST_GAP_TONE,
                                  IDC_5_TONE_COMMON_PAGE3_PERIODIC_ANI_TIME,
                                  IDC_5_TONE_COMMON_PAGE3_ANI_LOCKOUT_PERIOD_TIME,
                                  IDC_5_TONE_COMMON_PAGE3_TRANSPOND_DELAY_TIME,
                                  Page::kClearToTranspond};
// A position in kSetupControls, not a control id. Position 0, the setup combo, stays out of the
// range because it must remain usable whatever setup it selects.
constexpr int kFirstDependent = 1;
// Inclusive: the list has 16 entries, so the last position is 15. A control added to the list
// needs this raised to 16.
constexpr int kLastDependent = 15;

// Passes one code for all five arguments, so no setting here depends on the variant. The hidden
// settings have 3 (TAG display, ANI display, periodic ANI time) or 4 (signal mute), the shown ones
// 0.
constexpr VariantCodes Same(std::uint8_t code) {
    return CodesByVariant(code, code, code, code, code);
}
// Each setting has an array of its own; the hidden ones are kept as loaded.
constexpr VariantCodes kTag = Same(3), kAni = Same(3), kMute = Same(4), kEmergencyTone = Same(0),
                       kCallTone = Same(0), kAniTone = Same(0), kMinDigit = Same(0), kMonitor = Same(0),
                       kRepeat = Same(0), kGroup = Same(0), kLastGapTone = Same(0), kPeriodic = Same(3),
                       kLockout = Same(0), kTranspondDelay = Same(0), kClear = Same(0), kMarker = Same(0);

// Expands to two table rows, the label's with 0 and the control's with 1 in the middle, which a
// single function call could not put into an array initialiser. Both rows point at the same code
// array, so label and control are shown or hidden together.
#define HS_ROWS(label, control, setting)                                                                     \
    {(label), 0, (setting).codes}, {                                                                         \
        (control), 1, (setting).codes                                                                        \
    }

// The six side tone rows must stay together, from the emergency label to the ANI control, because
// BuildFullRowHtml cuts them out by naming just the first and the last.
constexpr RestrictionEntry kRestriction[] = {
    {Page::kTagDisplay, 1, kTag.codes},
    {Page::kAniDisplay, 1, kAni.codes},
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_SIGNAL_MUTE_LABEL, IDC_5_TONE_COMMON_PAGE3_SIGNAL_MUTE, kMute),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_EMERGENCY_SIDE_TONE_LABEL, IDC_5_TONE_COMMON_PAGE3_EMERGENCY_SIDE_TONE,
            kEmergencyTone),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_CALL_SIDE_TONE_LABEL, IDC_5_TONE_COMMON_PAGE3_CALL_SIDE_TONE, kCallTone),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_ANI_SIDE_TONE_LABEL, IDC_5_TONE_COMMON_PAGE3_ANI_SIDE_TONE, kAniTone),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_MINIMUM_DECODE_DIGIT_LABEL, IDC_5_TONE_COMMON_PAGE3_MINIMUM_DECODE_DIGIT,
            kMinDigit),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_SIGNALING_MONITOR_MODE_LABEL,
            IDC_5_TONE_COMMON_PAGE3_SIGNALING_MONITOR_MODE, kMonitor),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_REPEAT_TONE_LABEL, IDC_5_TONE_COMMON_PAGE3_REPEAT_TONE, kRepeat),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_GROUP_TONE_LABEL, IDC_5_TONE_COMMON_PAGE3_GROUP_TONE, kGroup),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_LAST_GAP_TONE_LABEL, IDC_5_TONE_COMMON_PAGE3_LAST_GAP_TONE, kLastGapTone),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_PERIODIC_ANI_TIME_LABEL, IDC_5_TONE_COMMON_PAGE3_PERIODIC_ANI_TIME,
            kPeriodic),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_ANI_LOCKOUT_PERIOD_TIME_LABEL,
            IDC_5_TONE_COMMON_PAGE3_ANI_LOCKOUT_PERIOD_TIME, kLockout),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_TRANSPOND_DELAY_TIME_LABEL, IDC_5_TONE_COMMON_PAGE3_TRANSPOND_DELAY_TIME,
            kTranspondDelay),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_CLEAR_TO_TRANSPOND_TIME_LABEL,
            IDC_5_TONE_COMMON_PAGE3_CLEAR_TO_TRANSPOND_TIME, kClear),
    {kRestrictionEndId, 0, nullptr},
};

// The check boxes (each twice: caption, then mark), signal mute, the side
// tones as a group of their own, the decode settings.
constexpr RestrictionEntry kPrintRows[] = {
    {Page::kTagDisplay, 1, kTag.codes},
    {Page::kTagDisplay, 1, kTag.codes},
    {Page::kAniDisplay, 1, kAni.codes},
    {Page::kAniDisplay, 1, kAni.codes},
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_SIGNAL_MUTE_LABEL, IDC_5_TONE_COMMON_PAGE3_SIGNAL_MUTE, kMute),
    {kPrintMarkerId, 1, kMarker.codes},
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_MINIMUM_DECODE_DIGIT_LABEL, IDC_5_TONE_COMMON_PAGE3_MINIMUM_DECODE_DIGIT,
            kMinDigit),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_SIGNALING_MONITOR_MODE_LABEL,
            IDC_5_TONE_COMMON_PAGE3_SIGNALING_MONITOR_MODE, kMonitor),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_REPEAT_TONE_LABEL, IDC_5_TONE_COMMON_PAGE3_REPEAT_TONE, kRepeat),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_GROUP_TONE_LABEL, IDC_5_TONE_COMMON_PAGE3_GROUP_TONE, kGroup),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_LAST_GAP_TONE_LABEL, IDC_5_TONE_COMMON_PAGE3_LAST_GAP_TONE, kLastGapTone),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_PERIODIC_ANI_TIME_LABEL, IDC_5_TONE_COMMON_PAGE3_PERIODIC_ANI_TIME,
            kPeriodic),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_ANI_LOCKOUT_PERIOD_TIME_LABEL,
            IDC_5_TONE_COMMON_PAGE3_ANI_LOCKOUT_PERIOD_TIME, kLockout),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_TRANSPOND_DELAY_TIME_LABEL, IDC_5_TONE_COMMON_PAGE3_TRANSPOND_DELAY_TIME,
            kTranspondDelay),
    HS_ROWS(IDC_5_TONE_COMMON_PAGE3_CLEAR_TO_TRANSPOND_TIME_LABEL,
            IDC_5_TONE_COMMON_PAGE3_CLEAR_TO_TRANSPOND_TIME, kClear),
    {kRestrictionEndId, 0, nullptr},
};

#undef HS_ROWS

} // namespace

// The third table is empty because the page has no edits to format. The combo members are built
// after the base, m_periodicAni before m_aniLockout, which takes its address; the declaration
// order in the class has to keep it so.
C5ToneCommonPage3Dlg::C5ToneCommonPage3Dlg(C5ToneCommonDlg* container, RadioDataImage* image)
    : FiveToneCommonPage(IDD, container, image, {kCombos, kBindings, {}, kRestriction}, kSetupControls,
                         kFirstDependent, kLastDependent) {}

// Attaches the two linked combos to their member objects; the other controls are reached by id.
// LoadOwnControls needs the window handle that m_aniLockout gets here.
void C5ToneCommonPage3Dlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kPeriodicAni, m_periodicAni);
    DDX_Control(pDX, kAniLockout, m_aniLockout);
}

void C5ToneCommonPage3Dlg::WriteOptionTables() {
    WriteFiveToneCommonPage3Tables();
}

// Names the base class to get the full option tables. An unqualified call would reach the override
// below, which could hand a combo its own working rows back as its source.
void C5ToneCommonPage3Dlg::AttachLinkedCombos() {
    m_periodicAni.SetTable(FiveToneCommonPage::GetControlOptions(kPeriodicAni));
    m_aniLockout.SetTable(FiveToneCommonPage::GetControlOptions(kAniLockout));
}

// An option's position can differ between the full table and the rows a linked combo lists, so an
// index found in the wrong one would select another option. Without working rows the base answers
// with the full table.
const OptionItem* C5ToneCommonPage3Dlg::GetControlOptions(int controlId) {
    if (controlId == kPeriodicAni && m_periodicAni.GetWorkingRows())
        return m_periodicAni.GetWorkingRows();
    if (controlId == kAniLockout && m_aniLockout.GetWorkingRows())
        return m_aniLockout.GetWorkingRows();
    return FiveToneCommonPage::GetControlOptions(controlId);
}

// The lockout's link hears the loaded value, then the periodic ANI time is
// selected again in the rows its combo lists.
void C5ToneCommonPage3Dlg::LoadOwnControls() {
    // Selecting a combo row from code raises no CBN_SELCHANGE in Windows, so the notification is
    // sent by hand, with the id in the low word and the code in the high word. SendMessage returns
    // only once it is handled, so the link has done its work before the next statement.
    SendMessage(WM_COMMAND, MAKEWPARAM(kAniLockout, CBN_SELCHANGE),
                reinterpret_cast<LPARAM>(m_aniLockout.GetSafeHwnd()));
    // Has to follow the notification, since listing the rows anew can move or drop the selection.
    // For the same reason the value comes from the image and not from the combo.
    SendDlgItemMessage(kPeriodicAni, CB_SETCURSEL,
                       static_cast<WPARAM>(FindOptionIndex(GetFiveToneCommonByte7(m_image), kPeriodicAni)));
}

void C5ToneCommonPage3Dlg::StoreToImage() {
    // Goes first, so that the common block holds the new values by the time the systems are
    // written.
    FiveToneCommonPage::StoreToImage();
    // The setup combo has no row in kSystemCopies, so the choice of setup stays in the common
    // block. The setup is not tested at this point.
    CopyToSystems(kSystemCopies);
}

// Differs from kRestriction in that each check box takes two rows and one kPrintMarkerId row
// stands in place of the six side tone rows, which BuildFullRowHtml prints.
void C5ToneCommonPage3Dlg::BuildHtml(std::string& out, RadioDataImage* image) {
    BuildPageHtml(out, image, kPrintRows);
}

void C5ToneCommonPage3Dlg::BuildFullRowHtml(std::string& out, RadioDataImage* image) {
    // PrintRows returns a temporary and data() points into it. The temporary lives until the end
    // of this statement, so the pointer holds throughout BuildGroupHtml but must not be kept after
    // it.
    BuildGroupHtml(out, image, kSideToneGroup,
                   PrintRows(kRestriction, IDC_5_TONE_COMMON_PAGE3_EMERGENCY_SIDE_TONE_LABEL,
                             IDC_5_TONE_COMMON_PAGE3_ANI_SIDE_TONE)
                       .data());
}
