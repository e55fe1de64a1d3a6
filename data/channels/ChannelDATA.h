#pragma once
// One row of the main channel grid: the grid builds one for each channel and
// reads and writes every column's field of the channel's record through it.
// Setters keep the record consistent: a value out of range stores the
// column's fallback, and switching one setting clears or forces the settings
// that depend on it. Flags are one byte, tested for non-zero. The channel
// number is not range-tested: the grid only builds rows 0-1023.
#include "data/fields/DirectField.h"
#include "data/image/RadioDataImage.h"
#include "data/radio/RadioBand.h"
#include "resources/ResourceIds.h"

#include <cstdint>
#include <string>

// String resource of the band warning.
constexpr unsigned kOutOfFrequencyRangeStringId = IDS_OUT_OF_FREQUENCY_RANGE;

class ChannelDATA {
public:
    // owner is the window that holds the grid, the parent of the warnings;
    // this class never looks at it.
    ChannelDATA(RadioDataImage* image, int channel, void* owner, int value = 0);
    virtual ~ChannelDATA() = default;

    RadioDataImage* Image() const { return m_image; }
    int Channel() const { return m_channel; }
    void* Owner() const { return m_owner; }
    int Value() const { return m_value; }

    // Column 0: in use when the channel's allocation bit is clear.
    void SetInUse(std::uint8_t flag);
    int IsInUse() const;
    // Column 1: 1 makes this channel the PRI-2 channel; anything else clears it.
    void SetPri2Channel(std::uint32_t value);
    // Column 2: word 0 bit 0, 1 for an analog channel and 0 for a digital
    // one; a digital channel always has SQL 1.
    void SetDigitalFlag(std::uint8_t flag);
    void SetDigitalFlag2(std::uint8_t flag);
    std::uint32_t GetDigitalFlag() const;
    std::uint32_t GetDigitalFlag2() const;
    // Column 3 (stored through SetChannelBandwidth).
    std::uint32_t GetBandwidth() const;
    // Column 4.
    void SetTag(const std::string& text);
    std::string GetTag() const;
    // Columns 6 and 7, in MHz: see ChannelFrequency.h for the entry rules.
    // The TX side follows at the default split; show 0 stores without the
    // band warning and the narrowband caution. False when the data lack the
    // band rules: the frequency is stored as their blank gives it, without
    // a warning, and the edit that read the blank is refused as it is
    // judged (DecideBandRules).
    bool SetRxFrequency(double frequencyMhz, int show = 1);
    double GetRxFrequency() const;
    bool SetTxFrequency(double frequencyMhz, int showRange, int showNarrowband);
    double GetTxFrequency() const;
    void SetTxInhibit(std::uint8_t flag);
    std::uint32_t GetTxInhibit() const;
    // Column 8: the colour code goes into both nibbles of byte 32.
    void SetColorCodeLow(std::uint32_t value);
    void SetColorCodeHigh(std::uint32_t value);
    // Column 9: direct mode is stored inverted.
    void SetDirectMode(std::uint8_t flag);
    std::uint32_t GetDirectMode() const;
    // Columns 10-13.
    void SetRepeaterSlot(std::uint8_t flag);
    void SetTimingLeader(std::uint32_t value);
    void SetSelCallRx(std::uint32_t value);
    void SetSelCallTx(std::uint32_t value);
    // Column 14: 255 when the list does not exist.
    std::uint32_t GetRxGroupList() const;
    // Column 16: 0xFFFF unless the index names a contact in use.
    std::uint32_t GetContactNo() const;
    // Column 17: the decoder; the encoder follows it.
    void SetSubAudioDec(std::uint32_t code, std::uint32_t type);
    void GetSubAudioDec(std::uint32_t* type, std::uint32_t* code, std::uint32_t* compander) const;
    // Column 18.
    void SetSubAudioEnc(std::uint32_t type, std::uint32_t code);
    void GetSubAudioEnc(std::uint32_t* type, std::uint32_t* code) const;
    // Column 20 and the ANI type that goes with it.
    void SetSignalingType(std::uint32_t type);
    std::uint32_t GetSignalingType() const;
    void SetAniType(std::uint32_t value);
    // Column 21: the numbers valid depend on the signalling type.
    void SetSignalingNo(std::uint32_t value);
    std::uint32_t GetSignalingNo() const;
    bool IsSignalingNoValid(std::uint32_t value) const;
    // Column 22.
    void SetSql(std::uint32_t value);
    std::uint32_t GetSql() const;
    // Column 23: PRXS mode 1 forces the sub-audio kinds it needs, mode 2 the ANI.
    void SetPrxs(std::uint32_t mode);
    std::uint32_t GetPrxs() const;
    // Column 24: -1 while auto scan is 2.
    void SetScanGroup(int group);
    int GetScanGroup() const;
    // Column 25.
    void SetScanAllocation(std::uint8_t flag);
    // Columns 26 and 27: auto scan and auto search exclude each other. The
    // auto search value is off * 256 + list; it reads as off (and list 0)
    // for an analog channel or a list above 31, whatever is stored.
    void SetAutoScan(std::uint32_t value);
    std::uint32_t GetAutoScan() const;
    void SetAutoSearch(std::uint32_t value);
    std::uint32_t GetAutoSearch() const;
    // Columns 28, 29 and 32.
    void SetSaveRx(std::uint8_t flag);
    void SetSaveTx(std::uint8_t flag);
    void SetTxPower(std::uint32_t value);
    std::uint32_t GetTxPower() const;
    // Columns 35-38.
    void SetPriMic(std::uint8_t flag);
    void SetVox(std::uint32_t value);
    std::uint32_t GetVox() const;
    std::uint32_t GetAllowInterruption() const;
    void SetPrivacyEncryption(std::uint32_t value);
    std::uint32_t GetPrivacyEncryption() const;
    // Column 39: the nibble of byte 39, which column 60 also writes.
    std::uint32_t GetEncryptionCode() const;
    // Columns 40-46.
    void SetTalkAround(std::uint8_t flag);
    void SetLockOut(std::uint32_t value);
    void SetCompander(std::uint8_t flag);
    void SetSurveillanceLight(std::uint32_t value);
    void SetSurveillanceBeep(std::uint32_t value);
    void SetAnnounceType(std::uint32_t value);
    std::uint32_t GetAnnounceType() const;
    void SetAnnounceNo(std::uint32_t value);
    std::uint32_t GetAnnounceNo() const;
    // Columns 47-60.
    void SetClockShiftRx(std::uint8_t flag);
    std::uint32_t GetClockShiftRx() const;
    void SetClockShiftTx(std::uint8_t flag);
    std::uint32_t GetClockShiftTx() const;
    void SetIntAfShift(std::uint8_t flag);
    void SetDsubAfOut(std::uint8_t flag);
    void SetFlatAudioRx(std::uint8_t flag);
    void SetFlatTx(std::uint8_t flag);
    void SetDeEmphasis(std::uint8_t flag);
    void SetPreEmphasis(std::uint8_t flag);
    void SetHpfRx(std::uint32_t value);
    std::uint32_t GetHpfRx() const;
    void SetHpfTx(std::uint32_t value);
    std::uint32_t GetHpfTx() const;
    void SetSplRx(std::uint32_t value);
    std::uint32_t GetSplRx() const;
    void SetSplTx(std::uint32_t value);
    std::uint32_t GetSplTx() const;
    void SetEqRx(std::uint32_t value);
    void SetEqIntMic(std::uint32_t value);

private:
    std::uint32_t Read(const DirectField& field) const;
    void Write(const DirectField& field, std::uint32_t value);
    // The value when it is at most max, else the fallback.
    void WriteLimited(const DirectField& field, std::uint32_t value, std::uint32_t max,
                      std::uint32_t fallback);
    void StoreTxFrequency(const BandRules& rules, double frequencyMhz, int showRange, int showNarrowband);

    RadioDataImage* m_image;
    int m_channel;
    void* m_owner;
    int m_value;
};

// Column 34: the channel's emergency system as the radio takes it: 255 reads
// as 0, other values above 32 as 240, and the 0 of a digital channel (Dig/Ana
// bit clear: the grid shows 0 as "D") as 240. Reading stores nothing: the
// record is put right where the data change.
std::uint32_t GetChannelEmergencySystem(const RadioDataImage* image, int channel);
