#include "signalling/fivetone/C5ToneCommonPage3Dlg.h"

#include "data/fields/signalling/FiveToneFields.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "settings/SettingsPrint.h"
#include "signalling/fivetone/FiveToneCommonOptionTables.h"

namespace {

using Page = C5ToneCommonPage3Dlg;

constexpr ComboEntry kCombos[] = {
    {FiveToneCommonPage::kSetupCombo, FiveToneCommonSetupTypeOptions3},
    {2104, FiveToneCommonSignalMuteOptions},
    {2105, FiveToneCommonEmergencySideToneOptions},
    {2106, FiveToneCommonCallSideToneOptions},
    {2107, FiveToneCommonAniSideToneOptions},
    {Page::kMinDecodeDigit, FiveToneCommonMinimumDecodeDigitOptions},
    {Page::kMonitorMode, FiveToneCommonMonitorModeOptions},
    {2110, FiveToneCommonRepeatToneOptions},
    {2111, FiveToneCommonGroupToneOptions},
    {2112, FiveToneCommonLastGapToneOptions},
    {Page::kPeriodicAni, FiveToneCommonPeriodicAniTimeOptions},
    {Page::kAniLockout, FiveToneCommonAniLockoutPeriodTimeOptions},
    {2115, FiveToneCommonTranspondDelayTimeOptions},
    {Page::kClearToTranspond, FiveToneCommonClearToTranspondTimeOptions},
};

// Flag bits 10-13 (signal mute, the side tones), then bytes +3, +2, +5, +4
// and +6 to +10; TAG and ANI display are flag bits 8 and 9, set when off.
constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingKind kCheck = BindingKind::InvertedCheck;
constexpr BindingEntry kBindings[] = {
    {FiveToneCommonPage::kSetupCombo, kCombo, GetFiveToneCommonByte0Bit0, SetFiveToneCommonByte0Bit0},
    {2104, kCombo, GetFiveToneCommonByte1Bit2, SetFiveToneCommonByte1Bit2},
    {2105, kCombo, GetFiveToneCommonByte1Bit3, SetFiveToneCommonByte1Bit3},
    {2106, kCombo, GetFiveToneCommonByte1Bit4, SetFiveToneCommonByte1Bit4},
    {2107, kCombo, GetFiveToneCommonByte1Bit5, SetFiveToneCommonByte1Bit5},
    {Page::kMinDecodeDigit, kCombo, GetFiveToneCommonByte3, SetFiveToneCommonByte3},
    {Page::kMonitorMode, kCombo, GetFiveToneCommonByte2, SetFiveToneCommonByte2},
    {2110, kCombo, GetFiveToneCommonByte5, SetFiveToneCommonByte5},
    {2111, kCombo, GetFiveToneCommonByte4, SetFiveToneCommonByte4},
    {2112, kCombo, GetFiveToneCommonByte6, SetFiveToneCommonByte6},
    {Page::kPeriodicAni, kCombo, GetFiveToneCommonByte7, SetFiveToneCommonByte7},
    {Page::kAniLockout, kCombo, GetFiveToneCommonByte8, SetFiveToneCommonByte8},
    {2115, kCombo, GetFiveToneCommonByte9, SetFiveToneCommonByte9},
    {Page::kClearToTranspond, kCombo, GetFiveToneCommonByte10, SetFiveToneCommonByte10},
    {Page::kTagDisplay, kCheck, GetFiveToneCommonByte1Bit0, SetFiveToneCommonByte1Bit0},
    {Page::kAniDisplay, kCheck, GetFiveToneCommonByte1Bit1, SetFiveToneCommonByte1Bit1},
};

// Every value sits in every system record where it sits in the common block.
constexpr FiveToneSystemCopy kSystemCopies[] = {
    {2104, SetFiveToneSysByte1Bit2},
    {2105, SetFiveToneSysEmgSideTone},
    {2106, SetFiveToneSysCallSideTone},
    {2107, SetFiveToneSysAniSideTone},
    {Page::kMinDecodeDigit, SetFiveToneSysMinDgt},
    {Page::kMonitorMode, SetFiveToneSysMoniMode},
    {2110, SetFiveToneSysRepTone},
    {2111, SetFiveToneSysGrpTone},
    {2112, SetFiveToneSysLastGapTone},
    {Page::kPeriodicAni, SetFiveToneSysPeriodicAniTime},
    {Page::kAniLockout, SetFiveToneSysAniLoPrd},
    {2115, SetFiveToneSysTranspondDelay},
    {Page::kClearToTranspond, SetFiveToneSysClearToTranspond},
    {Page::kTagDisplay, SetFiveToneSysTagDisp},
    {Page::kAniDisplay, SetFiveToneSysAniDisp},
};

// The setup combo, then every control but it follows the setup.
constexpr int kSetupControls[] = {2101,
                                  Page::kTagDisplay,
                                  Page::kAniDisplay,
                                  2104,
                                  2105,
                                  2106,
                                  2107,
                                  2108,
                                  2109,
                                  2110,
                                  2111,
                                  2112,
                                  2113,
                                  2114,
                                  2115,
                                  Page::kClearToTranspond};
constexpr int kFirstDependent = 1;
constexpr int kLastDependent = 15;

constexpr VariantCodes Same(std::uint8_t code) {
    return CodesByVariant(code, code, code, code, code);
}
// Each setting has an array of its own; the hidden ones are kept as loaded.
constexpr VariantCodes kTag = Same(3), kAni = Same(3), kMute = Same(4), kEmergencyTone = Same(0),
                       kCallTone = Same(0), kAniTone = Same(0), kMinDigit = Same(0), kMonitor = Same(0),
                       kRepeat = Same(0), kGroup = Same(0), kLastGapTone = Same(0), kPeriodic = Same(3),
                       kLockout = Same(0), kTranspondDelay = Same(0), kClear = Same(0), kMarker = Same(0);

#define HS_ROWS(label, control, setting)                                                                     \
    {(label), 0, (setting).codes}, {                                                                         \
        (control), 1, (setting).codes                                                                        \
    }

constexpr RestrictionEntry kRestriction[] = {
    {Page::kTagDisplay, 1, kTag.codes},  {Page::kAniDisplay, 1, kAni.codes},   HS_ROWS(2004, 2104, kMute),
    HS_ROWS(2005, 2105, kEmergencyTone), HS_ROWS(2006, 2106, kCallTone),       HS_ROWS(2007, 2107, kAniTone),
    HS_ROWS(2008, 2108, kMinDigit),      HS_ROWS(2009, 2109, kMonitor),        HS_ROWS(2010, 2110, kRepeat),
    HS_ROWS(2011, 2111, kGroup),         HS_ROWS(2012, 2112, kLastGapTone),    HS_ROWS(2013, 2113, kPeriodic),
    HS_ROWS(2014, 2114, kLockout),       HS_ROWS(2015, 2115, kTranspondDelay), HS_ROWS(2016, 2117, kClear),
    {kRestrictionEndId, 0, nullptr},
};

// The check boxes (each twice: caption, then mark), signal mute, the side
// tones as a group of their own, the decode settings.
constexpr RestrictionEntry kPrintRows[] = {
    {Page::kTagDisplay, 1, kTag.codes}, {Page::kTagDisplay, 1, kTag.codes},
    {Page::kAniDisplay, 1, kAni.codes}, {Page::kAniDisplay, 1, kAni.codes},
    HS_ROWS(2004, 2104, kMute),         {kPrintMarkerId, 1, kMarker.codes},
    HS_ROWS(2008, 2108, kMinDigit),     HS_ROWS(2009, 2109, kMonitor),
    HS_ROWS(2010, 2110, kRepeat),       HS_ROWS(2011, 2111, kGroup),
    HS_ROWS(2012, 2112, kLastGapTone),  HS_ROWS(2013, 2113, kPeriodic),
    HS_ROWS(2014, 2114, kLockout),      HS_ROWS(2015, 2115, kTranspondDelay),
    HS_ROWS(2016, 2117, kClear),        {kRestrictionEndId, 0, nullptr},
};

#undef HS_ROWS

} // namespace

C5ToneCommonPage3Dlg::C5ToneCommonPage3Dlg(C5ToneCommonDlg* container, RadioDataImage* image)
    : FiveToneCommonPage(IDD, container, image, {kCombos, kBindings, {}, kRestriction}, kSetupControls,
                         kFirstDependent, kLastDependent) {}

void C5ToneCommonPage3Dlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kPeriodicAni, m_periodicAni);
    DDX_Control(pDX, kAniLockout, m_aniLockout);
}

void C5ToneCommonPage3Dlg::WriteOptionTables() {
    WriteFiveToneCommonPage3Tables();
}

void C5ToneCommonPage3Dlg::AttachLinkedCombos() {
    m_periodicAni.SetTable(FiveToneCommonPage::GetControlOptions(kPeriodicAni));
    m_aniLockout.SetTable(FiveToneCommonPage::GetControlOptions(kAniLockout));
}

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
    SendMessage(WM_COMMAND, MAKEWPARAM(kAniLockout, CBN_SELCHANGE),
                reinterpret_cast<LPARAM>(m_aniLockout.GetSafeHwnd()));
    SendDlgItemMessage(kPeriodicAni, CB_SETCURSEL,
                       static_cast<WPARAM>(FindOptionIndex(GetFiveToneCommonByte7(m_image), kPeriodicAni)));
}

void C5ToneCommonPage3Dlg::StoreToImage() {
    FiveToneCommonPage::StoreToImage();
    CopyToSystems(kSystemCopies);
}

void C5ToneCommonPage3Dlg::BuildHtml(std::string& out, RadioDataImage* image) {
    BuildPageHtml(out, image, kPrintRows);
}

void C5ToneCommonPage3Dlg::BuildFullRowHtml(std::string& out, RadioDataImage* image) {
    BuildGroupHtml(out, image, kSideToneGroup, PrintRows(kRestriction, 2005, 2107).data());
}
