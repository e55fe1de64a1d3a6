#include "alignment/screens/CCHBaseTxPower.h"

#include "alignment/commands/AlignmentCommands.h"
#include "alignment/commands/AlignmentStepRunner.h"
#include "data/fields/DirectField.h"
#include "data/image/RadioDataImage.h"
#include "resources/ResourceIds.h"

HS_IMPLEMENT_DYNAMIC(CCHBaseTxPower, HPointAlignmentDlg);

namespace {

constexpr std::uint16_t kAlignmentPointData = 82;
constexpr int kVcvLabel = IDC_CH_BASE_TX_POWER_VCV_LABEL;
constexpr int kVcvValue = IDC_CH_BASE_TX_POWER_VCV;
constexpr int kUlLabel = IDC_CH_BASE_TX_POWER_UL_LABEL;
constexpr int kUlValue = IDC_CH_BASE_TX_POWER_UL;

// The power words of the 17 alignment-point records (96 bytes each); a word
// outside the 10 bits reads, and is stored, as the kind's default.
constexpr DirectField PowerWord(std::uint32_t offset, std::uint32_t defaultPower) {
    return Word(kAlignmentPointData, 201132 + offset).Rows(96, 17).Range(0, 1023).Default(defaultPower);
}

struct KindRow {
    const char* title;
    int alignChannelBase;
    DirectField storedWord;
};

// Kinds 0 and 2; kind 1 has no screen.
constexpr KindRow kHigh = {"TX High Power Alignment", 128, PowerWord(8, 597)};
constexpr KindRow kLow = {"TX Low Power Alignment", 32, PowerWord(12, 170)};

const KindRow& RowOf(int kind) {
    return kind == CCHBaseTxPower::kLowPower ? kLow : kHigh;
}

const HPointAlignmentDlg::PointScale kScale{1023, 3, {"0", "FF", "1FF", "2FF", "3FF"}};

} // namespace

CCHBaseTxPower::CCHBaseTxPower(RadioDataImage* image, int kind, CWnd* parent)
    : HPointAlignmentDlg(IDD, image, kind, RowOf(kind).alignChannelBase, RowOf(kind).title, kScale, parent) {}

int CCHBaseTxPower::StoredValue(int point) const {
    return static_cast<int>(
        GetDirectField(RowOf(GetKind()).storedWord, Image()->bytes, static_cast<std::uint32_t>(point)));
}

void CCHBaseTxPower::InitScreenControls() {
    for (const int id : {kVcvLabel, kVcvValue, kUlLabel, kUlValue})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
}

// Keying the transmitter always writes the power: the register would
// otherwise hold whatever the radio had.
bool CCHBaseTxPower::SendPointCommands(int point, unsigned steps) {
    if (steps & kTransmit)
        steps |= kWritePower;
    AlignmentStepRunner run(this, steps);
    run.Run(kSelectChannel, [&] { return SendAlignmentChannel(Legacy(), AlignChannelBase() + point); });
    run.Run(kReceive, SendReceive);
    run.Run(kTransmit, SendTransmit);
    run.Run(kReadPowerRegister, [&] {
        std::uint16_t reg = 0;
        if (!ReadRegister(kTxPowerRegister, &reg))
            return false;
        m_upperBits = WithPowerSetting(reg, 0); // the register without its power
        return true;
    });
    run.Run(kWritePower, [&] {
        return WriteRegister(kTxPowerRegister, WithPowerSetting(m_upperBits, static_cast<std::uint16_t>(
                                                                                 ScrollPosition(point))));
    });
    run.Run(kWriteAlignmentData, [&] { return WriteAlignmentBlocks(Image(), {kAlignmentPointData}); });
    run.Run(kApplyAlignmentData, ApplyAlignmentData);
    return run.Succeeded();
}

void CCHBaseTxPower::SelectPointCommands(int point) {
    SendPointCommands(point, kSelectChannel | kReceive);
}

void CCHBaseTxPower::KeyCommands(int point) {
    SendPointCommands(point, kSelectChannel | kReceive | kTransmit | kReadPowerRegister | kWritePower);
}

// The register keeps the power it was given.
void CCHBaseTxPower::UnkeyCommands(int point) {
    SendPointCommands(point, kReceive);
}

void CCHBaseTxPower::LiveValueCommands(int point) {
    SendPointCommands(point, kWritePower);
}

// The DSP settings and their checksum are the menu's to write; the radio's
// RAM gets the points whatever the outcome, as the image copy goes back to
// the menu in any case.
void CCHBaseTxPower::FinishCommands() {
    for (int i = 0; i < kPoints; ++i)
        SetDirectField(RowOf(GetKind()).storedWord, Image()->bytes, static_cast<std::uint32_t>(EditValue(i)),
                       static_cast<std::uint32_t>(i));
    SendPointCommands(GetSelectedPoint(), kReceive | kWriteAlignmentData | kApplyAlignmentData);
}

INT_PTR OpenTxPowerScreen(AlignmentScreenRun& run) {
    CCHBaseTxPower screen(run.image, run.kind, run.parent);
    screen.SetLegacyImage(run.legacy);
    return screen.DoModal();
}
