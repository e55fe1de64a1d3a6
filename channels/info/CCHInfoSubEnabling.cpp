// Which controls of the channel information page the shown channel lets the
#include "channels/info/ChannelInfoValues.h"
// user change. Everything here reads the record and the controls and stores
// nothing, so a channel can be shown as often as the user likes.
#include "channels/info/CCHInfoSub.h"

#include "channels/info/ChannelInfoFields.h"
#include "data/fields/settings/RadioInfoFields.h"

#include <cstdint>

namespace {

// The controls besides the option combos that the channel status enables.
const int kStatusControls[] = {
    kInfoTag,          kInfoRxFrequency,      kInfoTxFrequency, kInfoSubAudioDec,
    kInfoSubAudioEnc,  kInfoPowerSaveRx,      kInfoPowerSaveTx, kInfoClockShiftRx,
    kInfoClockShiftTx, kInfoClockShiftOption, kInfoCompander,   kInfoPrivateConfirm,
    kInfoIntAfShift,   kInfoTxInhibit,        kInfoTa,          kInfoAllowInterrupt,
    kInfoDirectMode};

// The controls a digital or an analog channel alone uses.
const int kAnalogOnly[] = {kInfoSubAudioDec,    kInfoSubAudioEnc, kInfoSignalingType, kInfoSqlLevel,
                           kInfoDeEmphasis,     kInfoPreEmphasis, kInfoRxHpf,         kInfoTxHpf,
                           kInfoRxSpl,          kInfoTxSpl,       kInfoCompander,     kInfoPrxs,
                           kInfoEqualizerFilter};
const int kDigitalOnly[] = {kInfoColorCode,      kInfoRxGroupList, kInfoContactNo,
                            kInfoPrivateConfirm, kInfoDirectMode,  kInfoMicEqualizer};

bool IsDisplayWithAniMonitor(const RadioDataImage* image) {
    const std::uint32_t type = GetRadioInfoDisplayType(image);
    return type == 2 || type == 5 || type == 6;
}

} // namespace

// A channel out of use offers nothing but its status; one in use what its
// kind, its signalling, its timers and its modes allow.
void CCHInfoSub::EnableForChannel() {
    const bool used = IsUsed();
    EnableControl(kInfoChStatus, true);
    EnableStatusControls(used);
    EnableControl(kInfoSystemNo, used && ReadInfoBits(m_image, m_channel, 4, 20, 23) != kSignalingNone);
    if (!used)
        return;
    ApplyRestriction();
    if (const int tot = ComboKey(kInfoTot); tot >= 0) {
        EnableControl(kInfoPenaltyTimer, tot != 0);
        EnableControl(kInfoReleaseTimer, tot != 0);
    }
    EnableDirectModeFollowers();
    EnableControl(kInfoVox, VoxOffered());
    EnableKindControls(ComboKey(kInfoDigAna) == 1);
    EnableScanOrSearch();
}

void CCHInfoSub::EnableStatusControls(bool used) {
    for (const auto& [id, table] : m_tables)
        if (id != kInfoChStatus)
            EnableControl(id, used);
    for (int id : kStatusControls)
        EnableControl(id, used);
}

void CCHInfoSub::EnableKindControls(bool analog) {
    ApplyBandwidthRule();
    EnableAnalogSide(analog);
    EnableDigitalSide(!analog);
}

void CCHInfoSub::EnableAnalogSide(bool analog) {
    for (int id : kAnalogOnly)
        EnableControl(id, analog);
    const std::uint32_t signaling = RecordBits(1, 20, 23);
    const std::uint32_t ani = RecordBits(1, 12, 13);
    EnableControl(kInfoAniType, analog && signaling != kSignalingFiveTone && signaling != kSignalingSdl);
    EnableControl(kInfoSdl1200Ani, analog && ani == kAniSdl1200);
    EnableControl(kInfoSystemNo, analog && signaling != kSignalingNone);
    EnableControl(kInfoAniMonitor, analog && IsDisplayWithAniMonitor(m_image) &&
                                       signaling != kSignalingFiveTone && ani == kAniDtmf);
    EnableControl(kInfoFlatAfTx, analog);
}

void CCHInfoSub::EnableDigitalSide(bool digital) {
    for (int id : kDigitalOnly)
        EnableControl(id, digital);
    const bool direct = IsDirectMode();
    EnableControl(kInfoRepeaterSlot, digital && (direct || FrequencyTextsDiffer()));
    EnableControl(kInfoTimingLeader, digital && direct);
    EnableControl(kInfoAutoSearch, digital && RecordBits(1, 6, 7) == 0);
    EnableControl(kInfoAllowInterrupt, digital && RecordBits(1, 10, 11) == 0);
    EnableControl(kInfoPrivacy, true);
    EnableControl(kInfoEmergency, true);
}

// Direct mode is a digital setting: an analog channel keeps its own TX
// frequency and PRXS and has no slot or timing leader.
void CCHInfoSub::EnableDirectModeFollowers() {
    if (IsAnalog()) {
        EnableControl(kInfoTimingLeader, false);
        EnableControl(kInfoRepeaterSlot, false);
        EnableControl(kInfoTxFrequency, true);
        EnableControl(kInfoPrxs, true);
        return;
    }
    const bool checked = IsChecked(kInfoDirectMode);
    EnableControl(kInfoTimingLeader, checked);
    EnableControl(kInfoTxFrequency, !checked);
    EnableControl(kInfoRepeaterSlot, checked || FrequencyTextsDiffer());
}

// A digital channel scans or searches, not both.
void CCHInfoSub::EnableScanOrSearch() {
    if (IsAnalog())
        return;
    if (const int search = ComboKey(kInfoAutoSearch); search >= 0)
        EnableControl(kInfoAutoScan, search == kAutoSearchOffKey);
}

// No VOX on a channel that may not transmit, nor on a digital channel that
// lets a call interrupt it.
bool CCHInfoSub::VoxOffered() {
    CWnd* allow = GetDlgItem(kInfoAllowInterrupt);
    const bool allowHidden = allow == nullptr || !allow->IsWindowVisible();
    return !IsChecked(kInfoTxInhibit) && (allowHidden || IsAnalog() || !IsChecked(kInfoAllowInterrupt));
}
