// The store rule of each channel grid column: an edited or pasted text goes
// back into the record through the column's setter. Texts of option columns
// become the key of their row in the column's table (row 0 when the text is
// not a label).
#include "channels/cells/ChannelCellColumns.h"
#include "channels/cells/ChannelCellFormats.h"
#include "channels/cells/ChannelCellOptions.h"
#include "channels/options/ChannelGridOptionTables.h"
#include "channels/options/ChannelRadioOptionTables.h"
#include "channels/rows/ChannelGridRepairs.h"
#include "data/channels/NarrowbandRule.h"
#include "data/fields/settings/ChannelRecordFields.h"

#include <iterator>

namespace {

using StoreRule = void (*)(const ChannelCell&, const std::string&);

constexpr std::uint32_t kTimingLeaderEligible = 2;

int Key(const ChannelCell& cell, const std::string& text) {
    return KeyOfText(cell.Table(), text);
}

std::uint32_t UKey(const ChannelCell& cell, const std::string& text) {
    return static_cast<std::uint32_t>(Key(cell, text));
}

std::uint8_t Is1(const ChannelCell& cell, const std::string& text) {
    return Key(cell, text) == 1 ? 1 : 0;
}

std::uint8_t NotZero(const ChannelCell& cell, const std::string& text) {
    return Key(cell, text) != 0 ? 1 : 0;
}

void Nothing(const ChannelCell&, const std::string&) {}

void Pri2(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetPri2Channel(Is1(cell, text));
}

// A change of kind clears the privacy setting and a lock-out only the other
// kind offers; a digital channel has no PRXS.
void DigAna(const ChannelCell& cell, const std::string& text) {
    const int key = Key(cell, text);
    ChannelDATA& data = cell.Data();
    const bool analogBefore = cell.IsAnalog();
    if (static_cast<std::uint32_t>(key) != cell.Field(kField_ChannelDigAna))
        data.SetPrivacyEncryption(0);
    if (key == 0 && data.GetPrxs() == 1)
        cell.SetField(kField_ChannelPrxs, 0);
    data.SetDigitalFlag(key == 1 ? 1 : 0);
    data.SetDigitalFlag2(key == 1 ? 1 : 0);
    ClearLockOutOfOtherKind(cell.Image(), cell.Channel(), analogBefore);
}

void Bandwidth(const ChannelCell& cell, const std::string& text) {
    SetChannelBandwidth(cell.Image(), cell.Channel(), UKey(cell, text));
}

void Tag(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetTag(text);
}

void RxFrequency(const ChannelCell& cell, const std::string& text) {
    double mhz = 0.0;
    if (ParseChannelFrequency(cell.Data(), text, &mhz))
        cell.Data().SetRxFrequency(mhz);
}

void TxFrequency(const ChannelCell& cell, const std::string& text) {
    if (text == TxInhibitFrequencyText) {
        cell.Data().SetTxInhibit(1);
        return;
    }
    double mhz = 0.0;
    if (ParseChannelFrequency(cell.Data(), text, &mhz))
        cell.Data().SetTxFrequency(mhz, 1, 1);
}

void ColorCode(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetColorCodeLow(UKey(cell, text));
    cell.Data().SetColorCodeHigh(UKey(cell, text));
}

// Direct mode talks on the RX frequency, with this radio eligible to lead
// the timing.
void DirectMode(const ChannelCell& cell, const std::string& text) {
    ChannelDATA& data = cell.Data();
    if (Key(cell, text) != 0) {
        data.SetDirectMode(0);
        return;
    }
    data.SetDirectMode(1);
    data.SetTxFrequency(data.GetRxFrequency(), 1, 1);
    data.SetTimingLeader(kTimingLeaderEligible);
}

void RepeaterSlot(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetRepeaterSlot(NotZero(cell, text));
}

void TimingLeader(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetTimingLeader(UKey(cell, text));
}

void SelCallRx(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetSelCallRx(UKey(cell, text));
}

void SelCallTx(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetSelCallTx(UKey(cell, text));
}

void RxGroupList(const ChannelCell& cell, const std::string& text) {
    SetChannelRxGroupList(cell.Image(), cell.Channel(), UKey(cell, text));
}

void PrivateConfirm(const ChannelCell& cell, const std::string& text) {
    SetChannelPrivateConfirm(cell.Image(), cell.Channel(), NotZero(cell, text));
}

void ContactNo(const ChannelCell& cell, const std::string& text) {
    SetChannelContactNo(cell.Image(), cell.Channel(), UKey(cell, text));
}

// The decoder's setting is given to the encoder as well; the encoder's stays its own.
void SubAudio(const ChannelCell& cell, const std::string& text) {
    const bool decoder = cell.column == ChannelColumn::kSubAudioDec;
    const SubAudioSetting setting = ParseSubAudioText(text, decoder);
    if (decoder)
        cell.Data().SetSubAudioDec(setting.code, setting.type);
    else
        cell.Data().SetSubAudioEnc(setting.type, setting.code);
}

// 5-tone and SDL1200 signalling carry no ANI of their own.
void SignalingType(const ChannelCell& cell, const std::string& text) {
    const std::uint32_t key = UKey(cell, text);
    cell.Data().SetSignalingType(key);
    if (key == 2 || key == 4)
        cell.Data().SetAniType(0);
}

void SignalingNo(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetSignalingNo(UKey(cell, text));
}

void Sql(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetSql(UKey(cell, text));
}

void Prxs(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetPrxs(UKey(cell, text));
}

void ScanGroup(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetScanGroup(Key(cell, text));
}

void ScanAllocation(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetScanAllocation(Key(cell, text) != 0 ? 1 : 0);
}

void AutoScan(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetAutoScan(UKey(cell, text));
}

void AutoSearch(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetAutoSearch(UKey(cell, text));
}

void SaveRx(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetSaveRx(Is1(cell, text));
}

void SaveTx(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetSaveTx(Is1(cell, text));
}

void TxPower(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetTxPower(UKey(cell, text));
}

void EmergencySystem(const ChannelCell& cell, const std::string& text) {
    SetChannelEmergencySystem(cell.Image(), cell.Channel(), UKey(cell, text));
}

void PriMic(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetPriMic(NotZero(cell, text));
}

void Vox(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetVox(UKey(cell, text));
}

void AllowInterruption(const ChannelCell& cell, const std::string& text) {
    cell.SetField(kField_ChannelAllowInterruption, NotZero(cell, text));
}

void Privacy(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetPrivacyEncryption(UKey(cell, text));
}

void TalkAround(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetTalkAround(NotZero(cell, text));
}

// A label only the other kind offers (pasted from a channel of that kind)
// sets no lock-out.
void LockOut(const ChannelCell& cell, const std::string& text) {
    const OptionTable offered = BuildLockOutOptions(cell.set, cell.row);
    cell.Data().SetLockOut(FindOptionRowByLabel(offered.data(), text) >= 0 ? UKey(cell, text) : 0);
}

void Compander(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetCompander(Is1(cell, text));
}

void SurveillanceLight(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetSurveillanceLight(UKey(cell, text));
}

void SurveillanceBeep(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetSurveillanceBeep(UKey(cell, text));
}

// Only a "User" announcement keeps a number.
void AnnounceType(const ChannelCell& cell, const std::string& text) {
    const OptionItem* table = cell.Table();
    const bool user = table != nullptr && OptionRowCount(table) > kAnnounceTypeUserRow &&
                      text == table[kAnnounceTypeUserRow].label;
    if (!user)
        cell.SetField(kField_ChannelAnnounceNo, 0);
    cell.Data().SetAnnounceType(UKey(cell, text));
}

void AnnounceNo(const ChannelCell& cell, const std::string& text) {
    int key = Key(cell, text);
    if (cell.Data().GetAnnounceType() == kAnnounceTypeUser && key < kAnnounceNumberFirstKey)
        key = kAnnounceNumberFirstKey;
    cell.Data().SetAnnounceNo(static_cast<std::uint32_t>(key));
}

void ClockShiftRx(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetClockShiftRx(Is1(cell, text));
}

void ClockShiftTx(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetClockShiftTx(Is1(cell, text));
}

void IntAfShift(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetIntAfShift(Is1(cell, text));
}

void DsubAfOut(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetDsubAfOut(Is1(cell, text));
}

void FlatAudioRx(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetFlatAudioRx(Is1(cell, text));
}

void FlatTx(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetFlatTx(Is1(cell, text));
}

void DeEmphasis(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetDeEmphasis(Is1(cell, text));
}

void PreEmphasis(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetPreEmphasis(Is1(cell, text));
}

void HpfRx(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetHpfRx(UKey(cell, text));
}

void HpfTx(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetHpfTx(UKey(cell, text));
}

void SplRx(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetSplRx(UKey(cell, text));
}

void SplTx(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetSplTx(UKey(cell, text));
}

void EqRx(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetEqRx(UKey(cell, text));
}

void EqIntMic(const ChannelCell& cell, const std::string& text) {
    cell.Data().SetEqIntMic(UKey(cell, text));
}

const StoreRule kStoreRules[] = {
    Nothing,           // 0 CH No.
    Pri2,              // 1 P2
    DigAna,            // 2 Dig/Ana
    Bandwidth,         // 3 W/N
    Tag,               // 4 TAG
    Nothing,           // 5 CH Info
    RxFrequency,       // 6 Frequency RX
    TxFrequency,       // 7 Frequency TX
    ColorCode,         // 8 Color Code
    DirectMode,        // 9 Direct Mode
    RepeaterSlot,      // 10 Rpt Slot
    TimingLeader,      // 11 Timing Leader
    SelCallRx,         // 12 Sel Call RX
    SelCallTx,         // 13 Sel Call TX
    RxGroupList,       // 14 RX Grp List
    PrivateConfirm,    // 15 Priv Cfm
    ContactNo,         // 16 Contact No.
    SubAudio,          // 17 Sub Audio Dec
    SubAudio,          // 18 Sub Audio Enc
    Nothing,           // 19 ANI
    SignalingType,     // 20 Signaling Type
    SignalingNo,       // 21 Signaling No.
    Sql,               // 22 SQL
    Prxs,              // 23 PRXS
    ScanGroup,         // 24 SC Grp
    ScanAllocation,    // 25 SC
    AutoScan,          // 26 Auto Scan
    AutoSearch,        // 27 Auto Search
    SaveRx,            // 28 Save RX
    SaveTx,            // 29 Save TX
    Nothing,           // 30 TX PWR 1
    Nothing,           // 31 TX PWR 2
    TxPower,           // 32 TX PWR
    Nothing,           // 33 TOT
    EmergencySystem,   // 34 EMG SYS
    PriMic,            // 35 Pri MIC
    Vox,               // 36 VOX
    AllowInterruption, // 37 Allow Interruption
    Privacy,           // 38 PVCY ENCR
    Nothing,           // 39 ENCR Code
    TalkAround,        // 40 TA
    LockOut,           // 41 Lock Out
    Compander,         // 42 COMP
    SurveillanceLight, // 43 Surveillance Light
    SurveillanceBeep,  // 44 Surveillance Beep
    AnnounceType,      // 45 Announce Type
    AnnounceNo,        // 46 Announce No.
    ClockShiftRx,      // 47 Clock Shift RX
    ClockShiftTx,      // 48 Clock Shift TX
    IntAfShift,        // 49 INT AF Shift
    DsubAfOut,         // 50 D-SUB AF OUT
    FlatAudioRx,       // 51 Flat Audio RX
    FlatTx,            // 52 Flat TX
    DeEmphasis,        // 53 Emphasis De
    PreEmphasis,       // 54 Emphasis Pre
    HpfRx,             // 55 HPF RX
    HpfTx,             // 56 HPF TX
    SplRx,             // 57 SPL RX
    SplTx,             // 58 SPL TX
    EqRx,              // 59 EQ RX
    EqIntMic,          // 60 EQ INT MIC
};
static_assert(std::size(kStoreRules) == kChannelGridColumns);

} // namespace

void StoreColumnText(const ChannelCell& cell, const std::string& text) {
    kStoreRules[cell.column](cell, text);
}
