#include "alignment/screens/CCHBaseSubAudioDialog.h"

#include "alignment/commands/AlignmentCommands.h"
#include "alignment/commands/AlignmentStepRunner.h"
#include "data/alignment/AdjDspChecksum.h"
#include "data/fields/DirectField.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/controls/CSpinButtonCtrl.h"
#include "ui/controls/DialogHelpers.h"

#include <algorithm>
#include <cmath>

HS_IMPLEMENT_DYNAMIC(CCHBaseSubAudioDialog, HRowAlignmentDlg);

namespace {

constexpr std::uint16_t kAlignmentPointData = 82;
constexpr std::uint16_t kDspSetData = 83;
// The transmitter is keyed at the power of alignment point 7.
constexpr int kTxPowerPoint = 7;
// The level moves in steps of 0.05 dB: a scroll or up-down position is a
// level of five hundredths.
constexpr int kLevelStep = 5;
constexpr int kLowestLevel = -2000;
constexpr int kHighestLevel = 2000;
constexpr double kWordsPerHundredth = 16.38375;
constexpr int kPageStep = 16;
constexpr const char* kScale[] = {"-20dB", "-10", "0", "10", "20dB"};
constexpr HEditFormat kLevelFormat{HRowAlignmentDlg::kValueEdit, 6, -20.0, 20.0, kCharModeDouble2};

// The tone the radio transmits and how the tone edit shows it: a CTCSS
// frequency in Hz with one decimal, a DCS code in octal, a DTMF digit, the
// MSK frequency. The radio takes a frequency in tenths of a hertz.
struct ToneRow {
    const char* caption;
    HEditFormat format;
    const char* printfFormat;
    const char* unit;
    double initial;
    int base; // 0: a decimal number with a fraction
    int scale;
    std::uint8_t pattern;
    std::uint8_t kindMode;
};

constexpr ToneRow kCtcss{"CTCSS Freq.",
                         {HRowAlignmentDlg::kToneEdit, 5, 0.0, 300.0, kCharModeDouble2},
                         "%.1lf",
                         "Hz",
                         300.0,
                         0,
                         10,
                         0,
                         6};
constexpr ToneRow kDcs{
    "DCS Code", {HRowAlignmentDlg::kToneEdit, 3, 0.0, 511.0, kCharModeOctal}, "%03o", "", 346, 8, 1, 1, 5};
constexpr ToneRow kDtmf{
    "DTMF Code", {HRowAlignmentDlg::kToneEdit, 1, 0.0, 15.0, kCharModeHex}, "%X", "", 0, 16, 1, 0, 4};
constexpr ToneRow kMsk{
    "Freq.", {HRowAlignmentDlg::kToneEdit, 4, 1200.0, 1200.0, kCharModeDecimal}, "%d", "Hz", 1200, 10, 10, 0,
    3};

struct KindRow {
    const char* title;
    DirectField storedWord;
    const ToneRow& tone;
    // CTCSS and DCS are aligned on their level from the first moment on the
    // air; DTMF and MSK only once the level is moved.
    bool liveValueOnKeying;
    std::uint8_t liveValueItem;
};

constexpr KindRow kKinds[] = {
    {"CTCSS Deviation (Wide) Alignment", Word(kDspSetData, 204690), kCtcss, true, 5},
    {"CTCSS Deviation (Narrow) Alignment", Word(kDspSetData, 204692), kCtcss, true, 5},
    {"DCS Deviation (Wide) Alignment", Word(kDspSetData, 204686), kDcs, true, 5},
    {"DCS Deviation (Narrow) Alignment", Word(kDspSetData, 204688), kDcs, true, 5},
    {"DTMF Deviation Alignment", Word(kDspSetData, 204682), kDtmf, false, 4},
    {"MSK Deviation Alignment", Word(kDspSetData, 204680), kMsk, false, 4},
};

const KindRow& RowOf(int kind) {
    return kKinds[kind >= 0 && kind < static_cast<int>(std::size(kKinds)) ? kind : 0];
}

std::string FormatTone(const ToneRow& tone) {
    return tone.base == 0 ? FormatString(tone.printfFormat, tone.initial)
                          : FormatString(tone.printfFormat, static_cast<int>(tone.initial));
}

} // namespace

std::uint16_t CCHBaseSubAudioDialog::LevelToWord(int level) {
    const int clamped = std::clamp(level, kLowestLevel, kHighestLevel);
    return static_cast<std::uint16_t>((clamped - kLowestLevel) * kWordsPerHundredth + 0.5);
}

int CCHBaseSubAudioDialog::WordToLevel(std::uint16_t word) {
    return static_cast<int>(word / kWordsPerHundredth + 0.5) + kLowestLevel;
}

std::string CCHBaseSubAudioDialog::FormatDbLevel(int level) {
    std::string text = FormatString("%.3f", level / 100.0);
    text.pop_back();
    return text;
}

CCHBaseSubAudioDialog::CCHBaseSubAudioDialog(int recordIndex, RadioDataImage* image, int kind, CWnd* parent)
    : HRowAlignmentDlg(image, kind, recordIndex, recordIndex + 1, RowOf(kind).title, parent) {
    ON_EN_KILLFOCUS(kToneEdit, &CCHBaseSubAudioDialog::OnToneEditKillFocus);
}

int CCHBaseSubAudioDialog::GetLevel() const {
    return Bar().GetScrollPos() * kLevelStep;
}

int CCHBaseSubAudioDialog::PageStep() const {
    return kPageStep;
}

void CCHBaseSubAudioDialog::InitScreenControls() {
    const KindRow& row = RowOf(GetKind());
    SetScaleLabels(kScale);
    m_levelEdit.SubclassDlgItem(kValueEdit, this);
    m_levelEdit.SetFormat(kLevelFormat, "%.2f");
    m_toneEdit.SubclassDlgItem(kToneEdit, this);
    m_toneEdit.SetFormat(row.tone.format, row.tone.printfFormat);
    SetRanges(kLowestLevel / kLevelStep, kHighestLevel / kLevelStep);
    const int stored =
        WordToLevel(static_cast<std::uint16_t>(ReadStoredField(row.storedWord, Image()->bytes)));
    SetSubAudioLevel(stored);
    SetDlgItemText(kToneCaption, row.tone.caption);
    m_tone = FormatTone(row.tone);
    m_toneEdit.SetWindowText(m_tone);
    SetDlgItemText(kToneUnit, row.tone.unit);
    if (GetKind() == kMsk)
        m_toneEdit.SetReadOnly(TRUE);
    SetDlgItemText(kLastProgrammed, FormatDbLevel(stored));
    HideControls({kStepLabel, kStepEdit, kLastProgrammedHeader, kLastProgrammed}, false);
    CentreControls({kToneCaption, kToneEdit, kToneUnit});
}

// Levels are whole steps of 0.05 dB, cut toward 0 dB.
void CCHBaseSubAudioDialog::SetSubAudioLevel(int level) {
    level = level / kLevelStep * kLevelStep;
    m_levelEdit.SetWindowText(FormatDbLevel(level));
    static_cast<CSpinButtonCtrl*>(GetDlgItem(kUpDown))->SetPos(level / kLevelStep);
    Bar().SetScrollPos(level / kLevelStep, TRUE);
    if (!IsWindowVisible())
        return;
    RedrawRow();
    if (IsTransmitting())
        SendPointCommands(kSendLiveValue);
}

void CCHBaseSubAudioDialog::OnBarMoved(int position) {
    SetSubAudioLevel(position * kLevelStep);
}

void CCHBaseSubAudioDialog::OnUpDownMoved(int position) {
    SetSubAudioLevel(position * kLevelStep);
}

// The normalised text has two decimals, so it is a whole number of
// hundredths: rounding it (not cutting it) keeps 1.15 at 1.15, which the
// binary fraction of 115.0 / 100 would otherwise cut to 1.10. A text that is
// not a number leaves the level as it was.
void CCHBaseSubAudioDialog::ApplyValueEdit() {
    if (!m_levelEdit.TextParses()) {
        m_levelEdit.SetWindowText(FormatDbLevel(GetLevel()));
        return;
    }
    m_levelEdit.NormalizeText();
    SetSubAudioLevel(static_cast<int>(std::lround(GetDlgItemDouble(this, kValueEdit) * 100)));
}

// A new tone is transmitted at once.
void CCHBaseSubAudioDialog::ApplyToneEdit() {
    if (!m_toneEdit.TextParses()) {
        m_toneEdit.SetWindowText(m_tone);
        return;
    }
    m_toneEdit.NormalizeText();
    m_tone = m_toneEdit.GetWindowText();
    if (IsTransmitting())
        SendPointCommands(kStartModulation);
}

void CCHBaseSubAudioDialog::OnToneEditKillFocus() {
    if (!HasEnded())
        ApplyToneEdit();
}

BOOL CCHBaseSubAudioDialog::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && pMsg->hwnd == m_toneEdit.GetSafeHwnd()) {
        ApplyToneEdit();
        return TRUE;
    }
    return HRowAlignmentDlg::PreTranslateMessage(pMsg);
}

CCHBaseSubAudioDialog::ModulationParams CCHBaseSubAudioDialog::GetToneModulationParams() const {
    const ToneRow& tone = RowOf(GetKind()).tone;
    auto* self = const_cast<CCHBaseSubAudioDialog*>(this);
    const long value = tone.base == 0 ? std::lround(GetDlgItemDouble(self, kToneEdit) * tone.scale)
                                      : GetDlgItemIntBase(self, kToneEdit, tone.base) * tone.scale;
    return {static_cast<std::uint16_t>(value), tone.pattern, tone.kindMode};
}

bool CCHBaseSubAudioDialog::SendPointCommands(unsigned steps) {
    const ModulationParams tone = GetToneModulationParams();
    AlignmentStepRunner run(this, steps);
    run.Run(kStopModulation, [&] { return SendModulation(0, tone.pattern, tone.kindMode); });
    run.Run(kReceive, SendReceive);
    run.Run(kTransmit, [&] { return KeyTransmitter(Image(), kTxPowerPoint); });
    run.Run(kStartModulation, [&] { return SendModulation(tone.value, tone.pattern, tone.kindMode); });
    run.Run(kSendLiveValue,
            [&] { return SendLiveValueAfterPause(RowOf(GetKind()).liveValueItem, LevelToWord(GetLevel())); });
    run.Run(kWriteAlignmentData, [&] {
        return WriteAlignmentBlocks(Image(), {kAlignmentPointData, kDspSetData});
    });
    run.Run(kApplyAlignmentData, ApplyAlignmentData);
    return run.Succeeded();
}

void CCHBaseSubAudioDialog::KeyCommands() {
    unsigned steps = kTransmit | kStartModulation;
    if (RowOf(GetKind()).liveValueOnKeying)
        steps |= kSendLiveValue;
    SendPointCommands(steps);
}

void CCHBaseSubAudioDialog::UnkeyCommands() {
    SendPointCommands(kStopModulation | kReceive);
}

// The image copy gets the level whatever the radio answers: it goes back to
// the menu in any case.
void CCHBaseSubAudioDialog::FinishCommands() {
    WriteStoredField(RowOf(GetKind()).storedWord, Image()->bytes, LevelToWord(GetLevel()));
    UpdateAdjDspChecksum(Image());
    SendPointCommands(kStopModulation | kReceive | kWriteAlignmentData | kApplyAlignmentData);
}

// This screen shows "TX" and "RX" as they are, not in the language's common words.
std::string CCHBaseSubAudioDialog::StateText(bool transmitting) const {
    return transmitting ? "TX" : "RX";
}

INT_PTR OpenSubAudioScreen(AlignmentScreenRun& run) {
    CCHBaseSubAudioDialog screen(run.point - 1, run.image, run.kind, run.parent);
    screen.SetLegacyImage(run.legacy);
    return screen.DoModal();
}
