/*
 * Drives one dialog for three deviation alignments, where a table row per kind supplies the title,
 * channel base, stored word, modulation mode and starting tone. The overridden hooks each choose a
 * set of step bits, and SendPointCommands runs the chosen ones in one fixed order. While the
 * dialog is open the working values are the scroll positions of the points; FinishCommands copies
 * them into the image and then sends the blocks. The tone is kept only in its edit and is read
 * again for each run.
 */
#include "alignment/screens/CCHBaseMaxDev.h"

#include "alignment/commands/AlignmentCommands.h"
#include "alignment/commands/AlignmentStepRunner.h"
#include "data/alignment/AdjDspChecksum.h"
#include "data/fields/DirectField.h"
#include "platform/sys/core/VirtualKeyCodes.h"
#include "ui/controls/DialogHelpers.h"

HS_IMPLEMENT_DYNAMIC(CCHBaseMaxDev, HPointAlignmentDlg);

namespace {

constexpr std::uint16_t kAlignmentPointData = 82;
constexpr std::uint16_t kDspSetData = 83;
constexpr std::uint8_t kDeviationItem = 19;
constexpr std::uint8_t kSineTone = 0;
constexpr int kTenthsPerHz = 10;

// The words of the 17 alignment-point records (96 bytes each) that hold
// the value of each kind.
constexpr DirectField PointWord(std::uint32_t offset) {
    // One row per point: the narrow word of point 2 is at 201132 + 26 + 2 * 96 = 201350.
    return Word(kAlignmentPointData, 201132 + offset).Rows(96, 17);
}

struct KindRow {
    const char* title;
    int alignChannelBase;
    DirectField storedWord;
    std::uint8_t modulationMode;
    const char* toneHz;
};

constexpr KindRow kKinds[] = {
    {"Max Deviation (Wide) Alignment", 0, PointWord(24), 0, "1000"},
    {"Max Deviation (Narrow) Alignment", 32, PointWord(26), 0, "1000"},
    {"Symbol Deviation Alignment", 64, PointWord(28), 2, "1200"},
};

const KindRow& RowOf(int kind) {
    // A kind outside the table falls back to row 0, so the lookup never reads past the array.
    return kKinds[kind >= 0 && kind < static_cast<int>(std::size(kKinds)) ? kind : 0];
}

const HPointAlignmentDlg::PointScale kScale{0xFFFF, 4, {"0000", "4000", "8000", "C000", "FFFF"}};

} // namespace

// The base is built first, so the row is looked up from the kind argument and not through
// GetKind().
CCHBaseMaxDev::CCHBaseMaxDev(RadioDataImage* image, int kind, CWnd* parent)
    : HPointAlignmentDlg(IDD, image, kind, RowOf(kind).alignChannelBase, RowOf(kind).title, kScale, parent) {
    ON_EN_KILLFOCUS(kToneFrequencyEdit, &CCHBaseMaxDev::OnToneFrequencyKillFocus);
}

int CCHBaseMaxDev::StoredValue(int point) const {
    return static_cast<int>(
        ReadStoredField(RowOf(GetKind()).storedWord, Image()->bytes, static_cast<std::uint32_t>(point)));
}

// The symbol deviation is aligned on its fixed tone; the target deviation
// text belongs to it alone.
void CCHBaseMaxDev::InitScreenControls() {
    m_toneFrequency.SubclassDlgItem(kToneFrequencyEdit, this);
    // The upper limit keeps the tone within 16 bits once it is in tenths of a hertz: 6553 gives
    // 65530, while 6554 would give 65540 and wrap to 4.
    m_toneFrequency.SetFormat(HEditFormat{kToneFrequencyEdit, 4, 0, 6553, kCharModeDecimal});
    m_toneFrequency.SetWindowText(RowOf(GetKind()).toneHz);
    if (GetKind() == kSymbolDev)
        m_toneFrequency.SetReadOnly(TRUE);
    else
        GetDlgItem(kTargetDeviationText)->ShowWindow(SW_HIDE);
}

CCHBaseMaxDev::ModulationParams CCHBaseMaxDev::GetModulationParams() const {
    const long hz = GetDlgItemIntBase(const_cast<CCHBaseMaxDev*>(this), kToneFrequencyEdit, 10);
    return {static_cast<std::uint16_t>(hz * kTenthsPerHz), kSineTone, RowOf(GetKind()).modulationMode};
}

bool CCHBaseMaxDev::SendPointCommands(int point, unsigned steps) {
    // Read once before the steps, so stopping and starting in one run use the same pattern and
    // mode; stopping differs only in sending a value of 0.
    const ModulationParams tone = GetModulationParams();
    AlignmentStepRunner run(this, steps);
    run.Run(kStopModulation, [&] { return SendModulation(0, tone.pattern, tone.kindMode); });
    // The channel is the kind's base plus the point: narrow, point 3, gives 32 + 3 = 35.
    run.Run(kSelectChannel, [&] { return SendAlignmentChannel(Legacy(), AlignChannelBase() + point); });
    run.Run(kReceive, SendReceive);
    run.Run(kTransmit, [&] { return KeyTransmitter(Image(), point); });
    run.Run(kStartModulation, [&] { return SendModulation(tone.value, tone.pattern, tone.kindMode); });
    run.Run(kSendLiveValue,
            [&] { return SendLiveValue(kDeviationItem, static_cast<std::uint16_t>(ScrollPosition(point))); });
    run.Run(kWriteAlignmentData, [&] {
        return WriteAlignmentBlocks(Image(), {kAlignmentPointData, kDspSetData});
    });
    run.Run(kApplyAlignmentData, ApplyAlignmentData);
    return run.Succeeded();
}

void CCHBaseMaxDev::SelectPointCommands(int point) {
    SendPointCommands(point, kSelectChannel | kReceive);
}

void CCHBaseMaxDev::KeyCommands(int point) {
    SendPointCommands(point, kSelectChannel | kReceive | kTransmit | kStartModulation | kSendLiveValue);
}

void CCHBaseMaxDev::UnkeyCommands(int point) {
    SendPointCommands(point, kStopModulation | kReceive);
}

void CCHBaseMaxDev::LiveValueCommands(int point) {
    SendPointCommands(point, kSendLiveValue);
}

// The radio's RAM gets the values whatever the outcome: the image copy holds
// them and goes back to the menu in any case.
void CCHBaseMaxDev::FinishCommands() {
    for (int i = 0; i < kPoints; ++i)
        WriteStoredField(RowOf(GetKind()).storedWord, Image()->bytes,
                         static_cast<std::uint32_t>(ScrollPosition(i)), static_cast<std::uint32_t>(i));
    // Must follow the stored words and precede the sending, so that the blocks go out with the
    // refreshed checksum.
    UpdateAdjDspChecksum(Image());
    // None of these four steps uses the point; the selected one only fills the parameter.
    SendPointCommands(GetSelectedPoint(),
                      kStopModulation | kReceive | kWriteAlignmentData | kApplyAlignmentData);
}

// A new tone is transmitted at once. The text is brought into range first,
// so that what is sent is the number shown.
void CCHBaseMaxDev::ApplyToneFrequency() {
    m_toneFrequency.NormalizeText();
    if (IsTransmitting())
        SendPointCommands(GetSelectedPoint(), kStartModulation);
}

void CCHBaseMaxDev::OnToneFrequencyKillFocus() {
    if (!HasEnded())
        ApplyToneFrequency();
}

BOOL CCHBaseMaxDev::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN &&
        pMsg->hwnd == m_toneFrequency.GetSafeHwnd())
        ApplyToneFrequency();
    // Return is passed on after the tone is applied, so the base class still handles the key.
    return HPointAlignmentDlg::PreTranslateMessage(pMsg);
}

INT_PTR OpenMaxDevScreen(AlignmentScreenRun& run) {
    CCHBaseMaxDev screen(run.image, run.kind, run.parent);
    screen.SetLegacyImage(run.legacy);
    return screen.DoModal();
}
