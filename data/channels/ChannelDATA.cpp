/*
 * Reads and edits the settings of one channel directly in the radio image, holding no copy of
 * them, so a setter takes effect at once. Per-channel record fields pass through Read, Write and
 * WriteLimited, with the channel number as the row. Setters replace many out-of-range values with
 * a fallback, and several getters turn the stored mark of an invalid value into 255. Some settings
 * exclude one another, so setting one can reset others and the order in which a caller applies
 * them decides the result. Storing a TX frequency also clears the TX inhibit and can narrow the
 * bandwidth.
 */
#include "data/channels/ChannelDATA.h"

#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelFrequency.h"
#include "data/channels/ChannelRecord.h"
#include "data/channels/NarrowbandRule.h"
#include "data/digital/ContactQueries.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "share/program/DefaultSplit.h"


namespace {

// What getters report for a setting that is absent or invalid. The scan group and the signaling
// number also store it to mean none.
constexpr std::uint32_t kNone = 255;
constexpr std::uint32_t kNoContact = 0xFFFF;
constexpr std::uint32_t kNoPri2Channel = 0xFFFF;
constexpr std::uint32_t kAnalogSql = 1;
// The stored mark of a rejected squelch level. GetSql reports anything above 3 as 255, so its
// callers do not see the 15.
constexpr std::uint32_t kInvalidSql = 15;
constexpr std::uint32_t kNoSignaling = 15;
constexpr std::uint32_t kLastSignalingNo = 31;
constexpr std::uint32_t kSignalingType4 = 4;
constexpr std::uint32_t kSignalingType5 = 5;
// An auto search value packs the off flag from bit 8 up and the list number below: 256 is off with
// list 0, 5 is on with list 5.
constexpr std::uint32_t kAutoSearchOffKey = 256;
constexpr std::uint32_t kLastAutoSearchList = 31;
constexpr std::uint32_t kAutoScanList = 2;
constexpr std::uint32_t kInvalidAutoScan = 3;
constexpr std::uint32_t kTxPowerOffSecond = 2;
constexpr std::uint32_t kEmergencyNone = 255;
constexpr std::uint32_t kLastEmergencySystem = 32;
constexpr std::uint32_t kEmergencyAnalog = 240;

// Any nonzero byte counts as set, so 2 stores 1. The setters that use WriteLimited with a maximum
// of 1 store 0 for the same 2.
std::uint32_t Flag(std::uint8_t flag) {
    return flag != 0 ? 1 : 0;
}

} // namespace

// The image is kept by pointer and written in place, so it has to outlive this object.
ChannelDATA::ChannelDATA(RadioDataImage* image, int channel, void* owner, int value)
    : m_image(image), m_channel(channel), m_owner(owner), m_value(value) {}

std::uint32_t ChannelDATA::Read(const DirectField& field) const {
    return ReadStoredField(field, m_image->bytes, static_cast<std::uint32_t>(m_channel));
}

void ChannelDATA::Write(const DirectField& field, std::uint32_t value) {
    WriteStoredField(field, m_image->bytes, value, static_cast<std::uint32_t>(m_channel));
}

// The fallback is stored as given and may lie above max, which is how an invalid mark gets in:
// SetSql(4) stores 15, while SetColorCodeLow(16) stores 0. The value is unsigned, so a negative
// argument becomes huge and takes the fallback too.
void ChannelDATA::WriteLimited(const DirectField& field, std::uint32_t value, std::uint32_t max,
                               std::uint32_t fallback) {
    Write(field, value <= max ? value : fallback);
}

// The allocation bit is inverted: 0 means in use. IsInUse turns it back.
void ChannelDATA::SetInUse(std::uint8_t flag) {
    SetChAllocBit(m_image, m_channel, flag != 0 ? 0 : 1);
}

int ChannelDATA::IsInUse() const {
    return GetChAllocBit(m_image, m_channel) == 0 ? 1 : 0;
}

// One field holds the PRI-2 channel for the whole image. A value of 1 replaces whichever channel
// was there; any other value stores none, even when a different channel held it.
void ChannelDATA::SetPri2Channel(std::uint32_t value) {
    WriteStoredField(kField_Pri2Channel, m_image->bytes,
                     value == 1 ? static_cast<std::uint32_t>(m_channel) : kNoPri2Channel);
}

// Going analog resets the squelch level to 1; going digital leaves the level as it is.
void ChannelDATA::SetDigitalFlag(std::uint8_t flag) {
    Write(kField_ChannelDigAna, Flag(flag));
    if (flag == 0)
        Write(kField_ChannelSqlLevel, kAnalogSql);
}

void ChannelDATA::SetDigitalFlag2(std::uint8_t flag) {
    Write(kField_ChannelDigAnaBit1, Flag(flag));
}

std::uint32_t ChannelDATA::GetDigitalFlag() const {
    return Read(kField_ChannelDigAna);
}

std::uint32_t ChannelDATA::GetDigitalFlag2() const {
    return Read(kField_ChannelDigAnaBit1);
}

std::uint32_t ChannelDATA::GetBandwidth() const {
    return Read(kField_ChannelWn);
}

void ChannelDATA::SetTag(const std::string& text) {
    WriteChannelTag(m_image, m_channel, text);
}

std::string ChannelDATA::GetTag() const {
    return ReadChannelTag(m_image, m_channel);
}

// Stores the RX frequency and derives the TX frequency from it, so a separately chosen TX
// frequency has to be set afterwards. The result tells whether the band rules were held, not
// whether anything was stored: both frequencies are written either way, and without held rules the
// show argument is forced to 0.
bool ChannelDATA::SetRxFrequency(double frequencyMhz, int show) {
    const BandRules rules = DecideBandRules(m_image);
    if (!rules.held)
        show = 0;
    int inBand = 1;
    const double rxMhz = NormalizeRxFrequency(rules, &inBand, frequencyMhz, show);
    const std::uint32_t rxHz = ChannelFrequencyHz(rxMhz);
    Write(kField_ChannelRxFrequency, rxHz);
    UpdateChannelIntAfShift(m_image, m_channel, rxHz);
    // StoreTxFrequency clears the inhibit, so it is read before that call and put back after it.
    const std::uint32_t inhibit = Read(kField_ChannelTxInhibit);
    // The split counts in tenths of a megahertz: 450 MHz with a split of 50 gives 450 + 50 / 10.0
    // = 455 MHz. The range argument is 0 here, and the narrowband caution is possible only if
    // inBand is still nonzero after the RX check.
    StoreTxFrequency(rules, rxMhz + LoadDefaultSplit() / 10.0, 0, show != 0 ? inBand : 0);
    if (inhibit != 0)
        Write(kField_ChannelTxInhibit, 1);
    return rules.held;
}

double ChannelDATA::GetRxFrequency() const {
    return Read(kField_ChannelRxFrequency) / 1000000.0;
}

bool ChannelDATA::SetTxFrequency(double frequencyMhz, int showRange, int showNarrowband) {
    const BandRules rules = DecideBandRules(m_image);
    StoreTxFrequency(rules, frequencyMhz, rules.held ? showRange : 0, rules.held ? showNarrowband : 0);
    return rules.held;
}

// Shared end of both frequency setters. Storing a TX frequency lifts the inhibit, so SetTxInhibit
// has to come after it. Unless the channel is exempt from the narrowband rule, it is also set to
// narrow, whatever bandwidth it had.
void ChannelDATA::StoreTxFrequency(const BandRules& rules, double frequencyMhz, int showRange,
                                   int showNarrowband) {
    const double txMhz = NormalizeChannelFrequency(rules, frequencyMhz, showRange);
    Write(kField_ChannelTxInhibit, 0);
    Write(kField_ChannelTxFrequency, ChannelFrequencyHz(txMhz));
    if (IsNarrowbandRuleExempt(m_image, m_channel))
        return;
    // Tested before the bandwidth is changed, since afterwards the old value is gone; a channel
    // that is already narrow gets no caution.
    if (GetBandwidth() != kBandwidthNarrow && showNarrowband != 0)
        ShowNarrowbandCaution();
    SetChannelBandwidth(m_image, m_channel, kBandwidthNarrow);
}

double ChannelDATA::GetTxFrequency() const {
    return Read(kField_ChannelTxFrequency) / 1000000.0;
}

void ChannelDATA::SetTxInhibit(std::uint8_t flag) {
    Write(kField_ChannelTxInhibit, Flag(flag));
}

std::uint32_t ChannelDATA::GetTxInhibit() const {
    return Read(kField_ChannelTxInhibit);
}

void ChannelDATA::SetColorCodeLow(std::uint32_t value) {
    WriteLimited(kField_ChannelColorCodeLow, value, 15, 0);
}

void ChannelDATA::SetColorCodeHigh(std::uint32_t value) {
    WriteLimited(kField_ChannelColorCodeHigh, value, 15, 0);
}

// Stored inverted: 0 in the record means direct mode on, and GetDirectMode turns it back.
void ChannelDATA::SetDirectMode(std::uint8_t flag) {
    Write(kField_ChannelDirectMode, flag == 0 ? 1 : 0);
}

std::uint32_t ChannelDATA::GetDirectMode() const {
    return Read(kField_ChannelDirectMode) == 0 ? 1 : 0;
}

void ChannelDATA::SetRepeaterSlot(std::uint8_t flag) {
    Write(kField_ChannelRepeaterTimeSlot, Flag(flag));
}

void ChannelDATA::SetTimingLeader(std::uint32_t value) {
    WriteLimited(kField_ChannelTimingLeader, value, 3, 0);
}

void ChannelDATA::SetSelCallRx(std::uint32_t value) {
    WriteLimited(kField_ChannelSelCallRx, value, 1, 0);
}

void ChannelDATA::SetSelCallTx(std::uint32_t value) {
    WriteLimited(kField_ChannelSelCallTx, value, 1, 0);
}

// A stored list number that HasLowEntry rejects is reported as 255; the record itself is not
// corrected.
std::uint32_t ChannelDATA::GetRxGroupList() const {
    const std::uint32_t list = Read(kField_ChannelRxGroupList);
    return HasLowEntry(static_cast<int>(list), m_image) ? list : kNone;
}

// Filters only the answer: a contact that is not in use reads as 0xFFFF while its number stays
// stored.
std::uint32_t ChannelDATA::GetContactNo() const {
    if (m_image == nullptr)
        return kNoContact;
    const std::uint32_t contact = Read(kField_ChannelContactNo);
    return IsContactInUse(m_image, contact) ? contact : kNoContact;
}

// Sets decoder and encoder together, so a different encoder code needs SetSubAudioEnc afterwards.
// The ranges differ: type 4 is kept for the decoder but becomes 0 for the encoder, and type 5 is
// stored as 7 and 0. The two setters take code and type in opposite order.
void ChannelDATA::SetSubAudioDec(std::uint32_t code, std::uint32_t type) {
    WriteLimited(kField_ChannelSubAudioDecType, type, 4, 7);
    WriteLimited(kField_ChannelSubAudioDec, code, 0xFFFF, 0);
    SetSubAudioEnc(type, code);
}

// Types above 4, such as the 7 stored for a rejected one, come back as 255; the code is returned
// as stored even then.
void ChannelDATA::GetSubAudioDec(std::uint32_t* type, std::uint32_t* code, std::uint32_t* compander) const {
    const std::uint32_t stored = Read(kField_ChannelSubAudioDecType);
    *type = stored > 4 ? kNone : stored;
    *code = Read(kField_ChannelSubAudioDec);
    *compander = Read(kField_ChannelCompander);
}

void ChannelDATA::SetSubAudioEnc(std::uint32_t type, std::uint32_t code) {
    WriteLimited(kField_ChannelSubAudioEncType, type, 3, 0);
    WriteLimited(kField_ChannelSubAudioEnc, code, 0xFFFF, 0);
    // PRXS 1 does not survive an encoder type other than 2 or 3; PRXS 2 is left alone.
    if (type != 2 && type != 3 && Read(kField_ChannelPrxs) == 1)
        Write(kField_ChannelPrxs, 0);
}

void ChannelDATA::GetSubAudioEnc(std::uint32_t* type, std::uint32_t* code) const {
    *type = Read(kField_ChannelSubAudioEncType);
    *code = Read(kField_ChannelSubAudioEnc);
}

// The type goes in first because IsSignalingNoValid judges the number against the stored type. A
// number that does not fit becomes 0: number 12 survives a change to type 1 (up to 15) but not to
// type 3 (up to 9).
void ChannelDATA::SetSignalingType(std::uint32_t type) {
    WriteLimited(kField_ChannelSignalingType, type, 5, kNoSignaling);
    std::uint32_t number = Read(kField_ChannelSystemNo);
    if (number > kLastSignalingNo)
        number = kNone;
    if (!IsSignalingNoValid(number))
        number = 0;
    Write(kField_ChannelSystemNo, number > kLastSignalingNo ? kNone : number);
    // Type 4 cannot stand beside PRXS 2 or ANI type 2, and finding either one clears both fields.
    // SetAniType and SetPrxs keep the same rule from the other side, so the latest setter wins.
    if (type == kSignalingType4) {
        if (Read(kField_ChannelPrxs) == 2 || Read(kField_ChannelAniType) == 2) {
            Write(kField_ChannelPrxs, 0);
            Write(kField_ChannelAniType, 0);
        }
    } else if (type == kSignalingType5) {
        Write(kField_ChannelPrivacyEncryption, 0);
        Write(kField_ChannelAniType, 0);
        Write(kField_ChannelAniMonitor, 0);
        Write(kField_ChannelSdl1200Ani, 0);
    }
}

std::uint32_t ChannelDATA::GetSignalingType() const {
    const std::uint32_t type = Read(kField_ChannelSignalingType);
    return type > 5 ? kNone : type;
}

void ChannelDATA::SetAniType(std::uint32_t value) {
    WriteLimited(kField_ChannelAniType, value, 3, 0);
    // Number 0 is written along with type 0 because it is the only number that type accepts.
    if (value == 2 && Read(kField_ChannelSignalingType) == kSignalingType4) {
        Write(kField_ChannelSignalingType, 0);
        Write(kField_ChannelSystemNo, 0);
    }
}

// Checks only the general limit of 31, not the lower limit a type may have. IsSignalingNoValid
// tells whether a number fits, once the type is set.
void ChannelDATA::SetSignalingNo(std::uint32_t value) {
    WriteLimited(kField_ChannelSystemNo, value, kLastSignalingNo, kNone);
}

std::uint32_t ChannelDATA::GetSignalingNo() const {
    const std::uint32_t number = Read(kField_ChannelSystemNo);
    return number <= kLastSignalingNo ? number : kNone;
}

// The default covers types 2 and 4 and the invalid mark 15. The 255 that stands for no number is
// valid for no type.
bool ChannelDATA::IsSignalingNoValid(std::uint32_t value) const {
    switch (Read(kField_ChannelSignalingType)) {
    case 0:
        return value == 0;
    case 1:
        return value <= 15;
    case 3:
        return value <= 9;
    case 5:
        return value <= 3;
    default:
        return value <= kLastSignalingNo;
    }
}

void ChannelDATA::SetSql(std::uint32_t value) {
    WriteLimited(kField_ChannelSqlLevel, value, 3, kInvalidSql);
}

std::uint32_t ChannelDATA::GetSql() const {
    const std::uint32_t sql = Read(kField_ChannelSqlLevel);
    return sql > 3 ? kNone : sql;
}

// PRXS-1 takes the sub-audio codes Common's PRXS mode asks for: the mode is
// read before anything is written, so what it decides (a code written or
// none) is judged by that read.
void ChannelDATA::SetPrxs(std::uint32_t mode) {
    const std::uint32_t common = mode == 1 ? ReadStoredField(kField_CommonPrxsMode, m_image->bytes) : 0;
    // Modes above 2 are stored as 3, which GetPrxs reports as 255.
    WriteLimited(kField_ChannelPrxs, mode, 2, 3);
    if (mode == 1) {
        // Common mode 0 asks for both codes, 1 for the decoder only and 2 for the encoder only. A
        // type that already suits keeps its code. With common mode 1 and decoder type 0, the
        // decoder becomes type 2 with code 0 and the encoder is untouched.
        if (common == 0 || common == 1) {
            const std::uint32_t decoder = Read(kField_ChannelSubAudioDecType);
            if (decoder < 2 || decoder > 4) {
                Write(kField_ChannelSubAudioDecType, 2);
                Write(kField_ChannelSubAudioDec, 0);
            }
        }
        if (common == 0 || common == 2) {
            const std::uint32_t encoder = Read(kField_ChannelSubAudioEncType);
            if (encoder != 2 && encoder != 3) {
                Write(kField_ChannelSubAudioEncType, 2);
                Write(kField_ChannelSubAudioEnc, 0);
            }
        }
    } else if (mode == 2) {
        // PRXS 2 brings ANI type 2 with it, and so has to displace signaling type 4 as SetAniType
        // does.
        Write(kField_ChannelAniType, 2);
        if (Read(kField_ChannelSignalingType) == kSignalingType4) {
            Write(kField_ChannelSignalingType, 0);
            Write(kField_ChannelSystemNo, 0);
        }
    }
}

std::uint32_t ChannelDATA::GetPrxs() const {
    const std::uint32_t mode = Read(kField_ChannelPrxs);
    return mode == 3 ? kNone : mode;
}

// 255 means no group and passes the check; a group outside 0 to the radio's maximum, inclusive,
// becomes 255 too.
void ChannelDATA::SetScanGroup(int group) {
    const auto maxGroup = static_cast<int>(GetRadioInfoMaxGroup(m_image));
    if (group != static_cast<int>(kNone) && (group < 0 || group > maxGroup))
        group = static_cast<int>(kNone);
    Write(kField_ChannelScanGroup, static_cast<std::uint32_t>(group));
}

// With auto scan at 2 the answer is -1, distinct from the 255 of no group, and the stored group is
// not read.
int ChannelDATA::GetScanGroup() const {
    if (Read(kField_ChannelAutoScan) == kAutoScanList)
        return -1;
    return static_cast<int>(Read(kField_ChannelScanGroup));
}

// Unlike the allocation bit, the scan bit is not inverted.
void ChannelDATA::SetScanAllocation(std::uint8_t flag) {
    SetScanAllocBit(m_image, m_channel, flag != 0 ? 1 : 0);
}

// With a maximum group of 1, value 2 is turned into 0 before anything is stored, so it leaves auto
// search alone. Any other nonzero value switches auto search off and clears its list, since the
// two exclude each other.
void ChannelDATA::SetAutoScan(std::uint32_t value) {
    if (GetRadioInfoMaxGroup(m_image) == 1 && value == kAutoScanList)
        value = 0;
    WriteLimited(kField_ChannelAutoScan, value, kAutoScanList, kInvalidAutoScan);
    if (value != 0) {
        Write(kField_ChannelAutoSearchOff, 1);
        Write(kField_ChannelAutoSearch, 0);
    }
}

std::uint32_t ChannelDATA::GetAutoScan() const {
    const std::uint32_t value = Read(kField_ChannelAutoScan);
    return value == kInvalidAutoScan ? kNone : value;
}

// Bits 8 to 11 are the off flag, where anything above 1 is stored as 0. Every value but exactly
// 256 ends auto scan: 5 selects list 5 and clears it, 256 leaves it as it was.
void ChannelDATA::SetAutoSearch(std::uint32_t value) {
    WriteLimited(kField_ChannelAutoSearchOff, (value >> 8) & 15, 1, 0);
    Write(kField_ChannelAutoSearch, value & 0xFF);
    if (value != kAutoSearchOffKey)
        Write(kField_ChannelAutoScan, 0);
}

// A list above 31 or a digital channel reads as off. Off drops the list number from the answer, so
// it comes back as exactly 256, the one value that SetAutoSearch lets stand beside auto scan; the
// stored list is kept.
std::uint32_t ChannelDATA::GetAutoSearch() const {
    std::uint32_t off = Read(kField_ChannelAutoSearchOff);
    std::uint32_t list = Read(kField_ChannelAutoSearch);
    if (list > kLastAutoSearchList || Read(kField_ChannelDigAna) != 0)
        off = 1;
    if (off == 1)
        list = 0;
    return off * 256 + list;
}

void ChannelDATA::SetSaveRx(std::uint8_t flag) {
    Write(kField_ChannelPowerSaveRx, Flag(flag));
}

void ChannelDATA::SetSaveTx(std::uint8_t flag) {
    Write(kField_ChannelPowerSaveTx, Flag(flag));
}

// Power 0 is expressed by the select flag, with the second power field set to 2. Value 3 stores
// select 1 and 3 in both power fields; value 0 stores select 0, power 0 and second power 2.
void ChannelDATA::SetTxPower(std::uint32_t value) {
    Write(kField_ChannelTxPowerSelect, value != 0 ? 1 : 0);
    WriteLimited(kField_ChannelTxPower, value, 3, 0);
    if (value != 0)
        WriteLimited(kField_ChannelTxPower2, value, 3, 0);
    else
        Write(kField_ChannelTxPower2, kTxPowerOffSecond);
}

std::uint32_t ChannelDATA::GetTxPower() const {
    return Read(kField_ChannelTxPowerSelect) != 0 ? Read(kField_ChannelTxPower) : 0;
}

void ChannelDATA::SetPriMic(std::uint8_t flag) {
    Write(kField_ChannelPriorityMic, Flag(flag));
}

// A nonzero value also turns on both interruption fields; setting 0 later leaves them on.
void ChannelDATA::SetVox(std::uint32_t value) {
    WriteLimited(kField_ChannelVox, value, 3, 0);
    if (value != 0) {
        Write(kField_ChannelAllowInterruption, 1);
        Write(kField_ChannelTxInterruptFreq, 1);
    }
}

std::uint32_t ChannelDATA::GetVox() const {
    return Read(kField_ChannelVox);
}

std::uint32_t ChannelDATA::GetAllowInterruption() const {
    return Read(kField_ChannelAllowInterruption);
}

void ChannelDATA::SetPrivacyEncryption(std::uint32_t value) {
    WriteLimited(kField_ChannelPrivacyEncryption, value, 3, 0);
}

std::uint32_t ChannelDATA::GetPrivacyEncryption() const {
    return Read(kField_ChannelPrivacyEncryption);
}

// Reads the same field that SetEqIntMic writes, so the two share one value.
std::uint32_t ChannelDATA::GetEncryptionCode() const {
    return Read(kField_ChannelMicEqualizer);
}

void ChannelDATA::SetTalkAround(std::uint8_t flag) {
    Write(kField_ChannelTa, Flag(flag));
}

void ChannelDATA::SetLockOut(std::uint32_t value) {
    WriteLimited(kField_ChannelLockOut, value, 3, 0);
}

// Two fields hold the compander flag and are kept equal here; GetSubAudioDec returns the first.
void ChannelDATA::SetCompander(std::uint8_t flag) {
    Write(kField_ChannelCompander, Flag(flag));
    Write(kField_ChannelCompander2, Flag(flag));
}

void ChannelDATA::SetSurveillanceLight(std::uint32_t value) {
    WriteLimited(kField_ChannelSurveillanceLight, value, 1, 0);
}

void ChannelDATA::SetSurveillanceBeep(std::uint32_t value) {
    WriteLimited(kField_ChannelSurveillanceBeep, value, 1, 0);
}

// Type 0 clears the announce number as well; SetAnnounceNo does not look at the type.
void ChannelDATA::SetAnnounceType(std::uint32_t value) {
    WriteLimited(kField_ChannelAnnounceType, value, 3, 0);
    if (value == 0)
        Write(kField_ChannelAnnounceNo, 0);
}

std::uint32_t ChannelDATA::GetAnnounceType() const {
    return Read(kField_ChannelAnnounceType);
}

void ChannelDATA::SetAnnounceNo(std::uint32_t value) {
    WriteLimited(kField_ChannelAnnounceNo, value, 255, 0);
}

std::uint32_t ChannelDATA::GetAnnounceNo() const {
    return Read(kField_ChannelAnnounceNo);
}

void ChannelDATA::SetClockShiftRx(std::uint8_t flag) {
    Write(kField_ChannelClockShiftRx, Flag(flag));
}

std::uint32_t ChannelDATA::GetClockShiftRx() const {
    return Read(kField_ChannelClockShiftRx);
}

void ChannelDATA::SetClockShiftTx(std::uint8_t flag) {
    Write(kField_ChannelClockShiftTx, Flag(flag));
}

std::uint32_t ChannelDATA::GetClockShiftTx() const {
    return Read(kField_ChannelClockShiftTx);
}

void ChannelDATA::SetIntAfShift(std::uint8_t flag) {
    Write(kField_ChannelIntAfShift, Flag(flag));
}

void ChannelDATA::SetDsubAfOut(std::uint8_t flag) {
    Write(kField_ChannelDsubAfOutput, Flag(flag));
}

void ChannelDATA::SetFlatAudioRx(std::uint8_t flag) {
    Write(kField_ChannelFlatAfRx, Flag(flag));
}

void ChannelDATA::SetFlatTx(std::uint8_t flag) {
    Write(kField_ChannelFlatAfTx, Flag(flag));
}

void ChannelDATA::SetDeEmphasis(std::uint8_t flag) {
    Write(kField_ChannelDeEmphasis, Flag(flag));
}

void ChannelDATA::SetPreEmphasis(std::uint8_t flag) {
    Write(kField_ChannelPreEmphasis, Flag(flag));
}

void ChannelDATA::SetHpfRx(std::uint32_t value) {
    WriteLimited(kField_ChannelRxHpf, value, 1, 0);
}

std::uint32_t ChannelDATA::GetHpfRx() const {
    return Read(kField_ChannelRxHpf);
}

void ChannelDATA::SetHpfTx(std::uint32_t value) {
    WriteLimited(kField_ChannelTxHpf, value, 1, 0);
}

std::uint32_t ChannelDATA::GetHpfTx() const {
    return Read(kField_ChannelTxHpf);
}

void ChannelDATA::SetSplRx(std::uint32_t value) {
    WriteLimited(kField_ChannelRxSpl, value, 1, 0);
}

std::uint32_t ChannelDATA::GetSplRx() const {
    return Read(kField_ChannelRxSpl);
}

void ChannelDATA::SetSplTx(std::uint32_t value) {
    WriteLimited(kField_ChannelTxSpl, value, 1, 0);
}

std::uint32_t ChannelDATA::GetSplTx() const {
    return Read(kField_ChannelTxSpl);
}

void ChannelDATA::SetEqRx(std::uint32_t value) {
    WriteLimited(kField_ChannelEqualizerFilter, value, 255, 0);
}

void ChannelDATA::SetEqIntMic(std::uint32_t value) {
    WriteLimited(kField_ChannelMicEqualizer, value, 15, 0);
}

// Works from an image and a channel number, without a ChannelDATA. A channel without a record
// gives 0. A stored 5 gives 5, and 40 gives 240, as does anything else above 32 except 255.
std::uint32_t GetChannelEmergencySystem(const RadioDataImage* image, int channel) {
    if (GetChannelRecord(image, channel) == nullptr)
        return 0;
    const auto row = static_cast<std::uint32_t>(channel);
    std::uint32_t system = ReadStoredField(kField_ChannelEmergencySystem, image->bytes, row);
    if (system == kEmergencyNone)
        system = 0;
    else if (system > kLastEmergencySystem)
        system = kEmergencyAnalog;
    // Comes after the mapping above so that it covers 255 as well: on an analog channel 255
    // becomes 0 and then 240, on a digital one it stays 0.
    if (system == 0 && ReadStoredField(kField_ChannelDigAna, image->bytes, row) == 0)
        system = kEmergencyAnalog;
    return system;
}
