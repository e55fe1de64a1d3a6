#include "alignment/screens/CCHBaseFrequency.h"

#include "alignment/commands/AlignmentCommands.h"
#include "alignment/commands/AlignmentStepRunner.h"
#include "data/alignment/AdjDspChecksum.h"
#include "data/fields/DirectField.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/controls/CSpinButtonCtrl.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"

#include <algorithm>
#include <cstdint>

HS_IMPLEMENT_DYNAMIC(CCHBaseFrequency, HRowAlignmentDlg);

namespace {

constexpr std::uint16_t kAlignmentPointData = 82;
constexpr std::uint16_t kDspSetData = 83;
// Bytes 2-3 of the DSP settings, right after their checksum.
constexpr DirectField kFrequencyWord = Word(kDspSetData, 204670);
constexpr std::uint8_t kFrequencyItem = 0;
// The transmitter is keyed at the power of alignment point 7.
constexpr int kTxPowerPoint = 7;
constexpr int kLowest = -32768;
constexpr int kHighest = 32767;
constexpr int kDigits = 4;
constexpr const char* kScale[] = {"7FFF", "3FFF", "0000", "BFFF", "8000"};

// The scroll position of a value and the value of a position.
int Complement(int value) {
    return ~value;
}

int SignedWord(long value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

// Four hexadecimal digits of the word.
std::string HexWord(int value) {
    return FormatString("%04X", static_cast<unsigned>(static_cast<std::uint16_t>(value)));
}

} // namespace

CCHBaseFrequency::CCHBaseFrequency(RadioDataImage* image, CWnd* parent)
    : HRowAlignmentDlg(image, 0, kRecordIndex, kRecordIndex % 16 + 1, "Frequency Alignment", parent) {
    ON_EN_KILLFOCUS(kStepEdit, &CCHBaseFrequency::OnStepEditKillFocus);
}

void CCHBaseFrequency::InitScreenControls() {
    m_valueEdit.SubclassDlgItem(kValueEdit, this);
    m_valueEdit.SetFormat(HEditFormat{kValueEdit, kDigits, kLowest, kHighest, kCharModeHex});
    m_stepEdit.SubclassDlgItem(kStepEdit, this);
    m_stepEdit.SetFormat(HEditFormat{kStepEdit, kDigits, 1, 4096, kCharModeHex});
    HideControls({kToneCaption, kToneEdit, kToneUnit, kLastProgrammedHeader, kLastProgrammed}, true);
    SetScaleLabels(kScale);
    SetRanges(kLowest, kHighest);
    ShowFrequencyValue(SignedWord(static_cast<long>(ReadStoredField(kFrequencyWord, Image()->bytes))));
    SetDlgItemTextFormat(this, kStepEdit, "%0*X", kDigits, m_pageStep);
    CentreControls({kStepLabel, kStepEdit});
}

void CCHBaseFrequency::ShowFrequencyValue(int value) {
    SetDlgItemText(kValueEdit, HexWord(value));
    static_cast<CSpinButtonCtrl*>(GetDlgItem(kUpDown))->SetPos(value);
    m_value = value;
    Bar().SetScrollPos(Complement(value), TRUE);
    if (!IsWindowVisible())
        return;
    RedrawRow();
    if (IsTransmitting())
        SendFrequencySteps(kSendLiveValue);
}

void CCHBaseFrequency::OnBarMoved(int position) {
    ShowFrequencyValue(Complement(position));
}

// A click moves the value one step the other way than the up-down's own
// position, as the bar runs from the highest value to the lowest; at an end
// of the range the click turns back into it.
void CCHBaseFrequency::OnUpDownMoved(int position) {
    int value = 2 * m_value - position;
    if (position == kLowest && m_value == kLowest)
        value = kLowest + 1;
    else if (position == kHighest && m_value == kHighest)
        value = kHighest - 1;
    ShowFrequencyValue(std::clamp(value, kLowest, kHighest));
}

// Four hexadecimal digits are a signed 16-bit number ("8000" is -32768). A
// text that is not a number (an emptied edit) leaves the value as it was.
void CCHBaseFrequency::ApplyValueEdit() {
    if (!m_valueEdit.TextParses()) {
        SetDlgItemText(kValueEdit, HexWord(m_value));
        return;
    }
    m_valueEdit.NormalizeText();
    ShowFrequencyValue(SignedWord(GetDlgItemIntBase(this, kValueEdit, 16)));
}

// An emptied step edit keeps the step: a step of 0 would stop the page clicks.
void CCHBaseFrequency::ApplyStepEdit() {
    if (m_stepEdit.TextParses()) {
        m_stepEdit.NormalizeText();
        m_pageStep = static_cast<int>(GetDlgItemIntBase(this, kStepEdit, 16));
    }
    SetDlgItemTextFormat(this, kStepEdit, "%0*X", kDigits, m_pageStep);
}

void CCHBaseFrequency::OnStepEditKillFocus() {
    if (!HasEnded())
        ApplyStepEdit();
}

BOOL CCHBaseFrequency::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && pMsg->hwnd == m_stepEdit.GetSafeHwnd()) {
        ApplyStepEdit();
        return TRUE;
    }
    return HRowAlignmentDlg::PreTranslateMessage(pMsg);
}

bool CCHBaseFrequency::SendFrequencySteps(unsigned steps) {
    AlignmentStepRunner run(this, steps);
    run.Run(kReceive, SendReceive);
    run.Run(kTransmit, [&] { return KeyTransmitter(Image(), kTxPowerPoint); });
    run.Run(kSendLiveValue, [&] {
        return SendLiveValueAfterPause(kFrequencyItem,
                                       static_cast<std::uint16_t>(Complement(Bar().GetScrollPos())));
    });
    run.Run(kWriteAlignmentData, [&] {
        return WriteAlignmentBlocks(Image(), {kAlignmentPointData, kDspSetData});
    });
    run.Run(kApplyAlignmentData, ApplyAlignmentData);
    return run.Succeeded();
}

void CCHBaseFrequency::KeyCommands() {
    SendFrequencySteps(kTransmit | kSendLiveValue);
}

void CCHBaseFrequency::UnkeyCommands() {
    SendFrequencySteps(kReceive);
}

// The image copy gets the value whatever the radio answers: it goes back to
// the menu in any case.
void CCHBaseFrequency::FinishCommands() {
    WriteStoredField(kFrequencyWord, Image()->bytes,
                     static_cast<std::uint16_t>(Complement(Bar().GetScrollPos())));
    UpdateAdjDspChecksum(Image());
    SendFrequencySteps(kReceive | kWriteAlignmentData | kApplyAlignmentData);
}

std::string CCHBaseFrequency::StateText(bool transmitting) const {
    return GetCommonWordText(transmitting ? "TX" : "RX");
}

INT_PTR OpenFrequencyScreen(AlignmentScreenRun& run) {
    CCHBaseFrequency screen(run.image, run.parent);
    screen.SetLegacyImage(run.legacy);
    screen.SetPageStep(static_cast<int>(*run.pageStep));
    const INT_PTR result = screen.DoModal();
    *run.pageStep = screen.GetPageStep();
    return result;
}
