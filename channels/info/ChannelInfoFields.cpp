/*
 * Ties page controls to bit runs of a channel record and moves values in and out of those runs. A
 * caller finds the field by control id and passes it to the read or write function, which hands
 * its place on to ReadInfoBits or WriteInfoBits. The record is fetched from the image on each
 * call, so the constant tables are all that is held here. Values travel as raw bits: the limit and
 * the inverted sense of a check box are left for the caller to apply.
 */
#include "channels/info/ChannelInfoFields.h"

#include "channels/info/ChannelInfoControls.h"
#include "data/channels/ChannelRecord.h"

#include <iterator>

namespace {

constexpr int kNoLimit = -1;
constexpr int kInverted = 1;
constexpr int kPlain = 0;

// A limit is given where the bits can hold more than the list has rows: the signalling type has
// four bits, so up to 15, but is valid to 5. The place {4, 8, 9} means bits 8-9 of the value
// starting at byte 4, which are the two lowest bits of byte 5.
const InfoField kComboFields[] = {
    {kInfoPrivacy, 4, 8, 9, kNoLimit},
    {kInfoRepeaterSlot, 34, 3, 3, kNoLimit},
    {kInfoTimingLeader, 34, 6, 7, kNoLimit},
    {kInfoRxGroupList, 33, 0, 7, kNoLimit},
    {kInfoSignalingType, 4, 20, 23, 5},
    {kInfoAniType, 4, 12, 13, kNoLimit},
    {kInfoAniMonitor, 4, 14, 14, kNoLimit},
    {kInfoSdl1200Ani, 21, 0, 7, 127},
    {kInfoSqlLevel, 4, 24, 27, 3},
    {kInfoScanGroup, 22, 0, 7, kNoLimit},
    {kInfoAutoScan, 4, 6, 7, 2},
    {kInfoLight, 4, 15, 15, kNoLimit},
    {kInfoBeep, 4, 16, 16, kNoLimit},
    {kInfoDeEmphasis, 8, 1, 1, kNoLimit},
    {kInfoFlatAfRx, 4, 31, 31, kNoLimit},
    {kInfoRxHpf, 8, 3, 3, kNoLimit},
    {kInfoRxSpl, 8, 5, 5, kNoLimit},
    {kInfoDsubAfOutput, 8, 7, 7, kNoLimit},
    {kInfoEqualizerFilter, 40, 0, 7, kNoLimit},
    {kInfoVox, 4, 10, 11, kNoLimit},
    {kInfoTot, 20, 0, 7, kNoLimit},
    {kInfoPenaltyTimer, 4, 0, 1, kNoLimit},
    {kInfoReleaseTimer, 4, 2, 3, kNoLimit},
    {kInfoPreEmphasis, 8, 0, 0, kNoLimit},
    {kInfoFlatAfTx, 4, 30, 30, kNoLimit},
    {kInfoTxHpf, 8, 2, 2, kNoLimit},
    {kInfoTxSpl, 8, 4, 4, kNoLimit},
    {kInfoDsubAfTxSelect, 8, 6, 6, kNoLimit},
    {kInfoPriorityMic, 8, 6, 6, kNoLimit},
    {kInfoMicEqualizer, 39, 0, 3, kNoLimit},
    {kInfoSystemNo, 23, 0, 7, 31},
    {kInfoPowerH, 0, 26, 27, kNoLimit},
};

// The Clock Shift boxes use the channel grid's sense: a clear bit shows
// checked, so the two screens never disagree.
const InfoField kCheckFields[] = {
    {kInfoCompander, 4, 28, 28, kInverted},      {kInfoDirectMode, 34, 2, 2, kInverted},
    {kInfoPrivateConfirm, 34, 4, 4, kInverted},  {kInfoAllowInterrupt, 44, 0, 0, kInverted},
    {kInfoTxInterruptFreq, 44, 1, 1, kInverted}, {kInfoIntAfShift, 0, 24, 24, kInverted},
    {kInfoPowerSaveRx, 0, 30, 30, kInverted},    {kInfoTxInhibit, 0, 4, 4, kPlain},
    {kInfoPowerSaveTx, 0, 31, 31, kInverted},    {kInfoTa, 34, 5, 5, kInverted},
    {kInfoClockShiftOption, 0, 5, 5, kInverted}, {kInfoClockShiftRx, 0, 6, 6, kInverted},
    {kInfoClockShiftTx, 0, 7, 7, kInverted},
};

template <std::size_t N> const InfoField* Find(const InfoField (&table)[N], int controlId) {
    for (const InfoField& field : table)
        if (field.controlId == controlId)
            return &field;
    return nullptr;
}

// Bits 8 to 9 give width 2 and the mask 0x300. A full width of 32 is handled apart because
// shifting a 32-bit value by 32 is undefined.
std::uint32_t Mask(int low, int high) {
    const int width = high - low + 1;
    return width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1) << low;
}

} // namespace

const InfoField* FindInfoComboField(int controlId) {
    return Find(kComboFields, controlId);
}

const InfoField* FindInfoCheckField(int controlId) {
    return Find(kCheckFields, controlId);
}

std::uint32_t ReadInfoBits(const RadioDataImage* image, int channel, int at, int low, int high) {
    const ChannelRecord* record = GetChannelRecord(image, channel);
    if (record == nullptr)
        return 0;
    // The value is put together byte by byte, lowest first, and stops at the end of the record;
    // bytes past it count as 0.
    std::uint32_t value = 0;
    for (int i = 0; i < 4 && at + i < static_cast<int>(ChannelRecord::kSize); ++i)
        value |= static_cast<std::uint32_t>(record->bytes[at + i]) << (8 * i);
    return (value & Mask(low, high)) >> low;
}

void WriteInfoBits(RadioDataImage* image, int channel, int at, int low, int high, std::uint32_t value) {
    ChannelRecord* record = GetChannelRecord(image, channel);
    if (record == nullptr)
        return;
    const std::uint32_t mask = Mask(low, high);
    for (int i = 0; i < 4 && at + i < static_cast<int>(ChannelRecord::kSize); ++i) {
        // Bytes outside the field are skipped. Writing 2 to bits 8-9 at byte 4 leaves byte 4 alone
        // and changes byte 5 under the mask 0x03.
        const auto byteMask = static_cast<std::uint8_t>(mask >> (8 * i));
        if (byteMask == 0)
            continue;
        // A value too wide for the field is cut, not limited: 5 in a two-bit field stores 1.
        const auto bits = static_cast<std::uint8_t>((value << low) >> (8 * i));
        record->bytes[at + i] =
            static_cast<std::uint8_t>((record->bytes[at + i] & ~byteMask) | (bits & byteMask));
    }
}

std::uint32_t ReadInfoField(const RadioDataImage* image, int channel, const InfoField& field) {
    return ReadInfoBits(image, channel, field.at, field.low, field.high);
}

void WriteInfoField(RadioDataImage* image, int channel, const InfoField& field, std::uint32_t value) {
    WriteInfoBits(image, channel, field.at, field.low, field.high, value);
}
