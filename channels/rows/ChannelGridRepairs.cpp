#include "channels/rows/ChannelGridRepairs.h"

#include "channels/cells/ChannelCellColumns.h"
#include "channels/cells/ChannelColumnTable.h"
#include "channels/options/ChannelGridOptionTables.h"
#include "channels/options/ChannelRadioOptionTables.h"
#include "channels/rows/EmergencyDataRepair.h"
#include "data/channels/ChannelDATA.h"
#include "data/channels/ChannelRecord.h"
#include "data/channels/NarrowbandRule.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/types/HeldReads.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kDigitalSql = 1;
constexpr std::uint32_t kCodeDirectModeLacks = 15;
constexpr std::uint32_t kPrxsWithoutFiveTone = 2;
constexpr std::uint32_t kFiveToneSignaling = 2;
constexpr std::uint32_t kEqRxOff = 255;
constexpr std::uint32_t kEqIntMicOff = 15;
constexpr int kFirstOwnLockOutRow = 2;

// One channel's record while it is put right.
struct Channel {
    RadioDataImage* image;
    int number;
    ChannelDATA data;

    Channel(RadioDataImage* image, int number) : image(image), number(number), data(image, number, nullptr) {}

    std::uint32_t Get(const DirectField& field) const {
        return ReadStoredField(field, image->bytes, static_cast<std::uint32_t>(number));
    }
    void Put(const DirectField& field, std::uint32_t value) const {
        if (Get(field) != value)
            WriteStoredField(field, image->bytes, value, static_cast<std::uint32_t>(number));
    }
    bool IsAnalog() const { return data.GetDigitalFlag() != 0; }
};

using Repair = void (*)(const Channel&);

void Squelch(const Channel& c) {
    if (!c.IsAnalog())
        c.Put(kField_ChannelSqlLevel, kDigitalSql);
}

// Direct mode cannot use colour code 15: it becomes 1.
void ColorCode(const Channel& c) {
    const std::uint32_t code = std::max(c.Get(kField_ChannelColorCodeLow), c.Get(kField_ChannelColorCodeHigh));
    if (c.IsAnalog() || c.data.GetDirectMode() != 1 || code != kCodeDirectModeLacks)
        return;
    c.Put(kField_ChannelColorCodeLow, 1);
    c.Put(kField_ChannelColorCodeHigh, 1);
}

// A digital channel has no PRXS; PRXS 2 does not go with 5-tone signalling.
void Prxs(const Channel& c) {
    if (!c.IsAnalog())
        c.Put(kField_ChannelPrxs, 0);
    else if (c.data.GetPrxs() == kPrxsWithoutFiveTone && c.data.GetSignalingType() == kFiveToneSignaling)
        c.Put(kField_ChannelPrxs, 0);
}

// Auto search is off (list 0) on an analogue channel and for a list the
// radio does not have; an analogue channel that scans keeps what it holds.
void AutoSearch(const Channel& c) {
    if (c.IsAnalog() && c.data.GetAutoScan() != 0)
        return;
    const std::uint32_t value = c.data.GetAutoSearch();
    c.Put(kField_ChannelAutoSearchOff, value >> 8);
    c.Put(kField_ChannelAutoSearch, value & 0xFF);
}

void EmergencySystem(const Channel& c) {
    c.Put(kField_ChannelEmergencySystem, GetChannelEmergencySystem(c.image, c.number));
}

// VOX cannot be used while TX is inhibited, nor on a digital channel that
// does not allow interruption on a radio that has the setting; a digital
// channel with VOX allows interruption.
void Vox(const Channel& c) {
    const bool digitalWithoutInterruption =
        !c.IsAnalog() && c.data.GetAllowInterruption() == 0 && c.data.GetVox() != 0 &&
        !IsChannelColumnHidden(c.image, ChannelColumn::kAllowInterruption);
    if (c.data.GetTxInhibit() != 0 || digitalWithoutInterruption)
        c.Put(kField_ChannelVox, 0);
    if (!c.IsAnalog() && c.data.GetVox() != 0)
        c.Put(kField_ChannelAllowInterruption, 1);
}

// Talk-around only means something on a duplex channel; a simplex one has it off.
void TalkAround(const Channel& c) {
    if (c.data.GetRxFrequency() == c.data.GetTxFrequency())
        c.Put(kField_ChannelTa, 1);
}

// Only a "User" announcement has a number, one of the table's.
void Announcement(const Channel& c) {
    if (c.data.GetAnnounceType() != kAnnounceTypeUser) {
        c.Put(kField_ChannelAnnounceNo, 0);
        return;
    }
    const OptionItem* table = AnnounceNumberOptions().data();
    const int rows = OptionRowCount(table);
    const int highest = rows > 0 ? table[rows - 1].key : kAnnounceNumberFirstKey;
    const int number = static_cast<int>(c.data.GetAnnounceNo());
    c.Put(kField_ChannelAnnounceNo, static_cast<std::uint32_t>(std::clamp(number, kAnnounceNumberFirstKey, highest)));
}

// A digital channel sends its audio flat and has the RX equalizer off; the
// RX equalizer is on (0) or off (255) only; an analogue channel has the
// microphone equalizer off.
void AudioFilters(const Channel& c) {
    if (!c.IsAnalog())
        c.Put(kField_ChannelFlatAfTx, 1);
    const std::uint32_t eqRx = c.Get(kField_ChannelEqualizerFilter);
    if (!c.IsAnalog() || (eqRx != 0 && eqRx != kEqRxOff))
        c.Put(kField_ChannelEqualizerFilter, kEqRxOff);
    if (c.IsAnalog())
        c.Put(kField_ChannelMicEqualizer, kEqIntMicOff);
}

void TagSlot(const Channel& c) {
    StoreChannelTagSlot(c.image, c.number);
}

// A channel with neither mode bit set is narrow, and so is one the
// narrowband rule reaches.
void Bandwidth(const Channel& c) {
    if (c.data.GetBandwidth() == kBandwidthNarrow)
        return;
    const bool neitherModeBit = c.Get(kField_ChannelDigAna) == 0 && c.Get(kField_ChannelDigAnaBit1) == 0;
    if (neitherModeBit || !IsNarrowbandRuleExempt(c.image, c.number))
        SetChannelBandwidth(c.image, c.number, kBandwidthNarrow);
}

// In the order the grid's columns once applied them; the narrowband rule last.
const Repair kRepairs[] = {Squelch, ColorCode,    Prxs,         AutoSearch, EmergencySystem,
                           Vox,     TalkAround,   Announcement, AudioFilters, TagSlot,
                           Bandwidth};

} // namespace

void RepairChannelRecord(RadioDataImage* image, int channel) {
    if (!IsChannel(channel) || !HoldsChannelRecord(image, channel))
        return;
    const Channel c(image, channel);
    for (Repair repair : kRepairs)
        repair(c);
}

void RepairChannels(RadioDataImage* image) {
    if (EmergencySystemsNeedInit(image)) {
        InitEmergencySystemsFromCommon(image);
        InitEmergencySystemsFromFirst(image);
        InitChannelEmergencySystems(image);
    }
    const int count = ListedChannelCount(image);
    for (int channel = 0; channel < count; ++channel)
        RepairChannelRecord(image, channel);
}

// Of each kind's four lock-out rows the first two ("-" and "BC") are both
// kinds'; the others are the kind's own. A key the list has no row for
// showed nothing, and is kept.
void ClearLockOutOfOtherKind(RadioDataImage* image, int channel, bool analogBefore) {
    if (!IsChannel(channel) || !HoldsChannelRecord(image, channel))
        return;
    const Channel c(image, channel);
    if (c.IsAnalog() == analogBefore)
        return;
    const OptionItem* before =
        LockOutCodeOptions().data() + (analogBefore ? kLockOutAnalogFirstRow : kLockOutDigitalFirstRow);
    const auto key = static_cast<int>(c.Get(kField_ChannelLockOut));
    for (int row = 0; row < kLockOutListRows && before[row].key != kOptionEnd; ++row)
        if (before[row].key == key) {
            if (row >= kFirstOwnLockOutRow)
                c.Put(kField_ChannelLockOut, 0);
            return;
        }
}
