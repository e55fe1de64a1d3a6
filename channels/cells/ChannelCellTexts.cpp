// The text rule of each channel grid column. A rule marks its cell usable or
// locked where the column depends on the channel's kind or settings; a locked
// cell shows no text unless the rule says otherwise. A rule shows the record
// as it is and writes nothing: settings that contradict each other are put
// right where the data change (ChannelGridRepairs.h).
#include "channels/cells/ChannelCellColumns.h"
#include "channels/cells/ChannelCellFormats.h"
#include "channels/cells/ChannelCellOptions.h"
#include "channels/options/ChannelDigitalOptionTables.h"
#include "channels/options/ChannelGridOptionTables.h"
#include "channels/options/ChannelRadioOptionTables.h"
#include "channels/options/CheckOptionTables.h"
#include "channels/rows/ChannelGridCells.h"
#include "data/channels/AllocationBits.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"

#include <algorithm>
#include <iterator>

namespace {

using TextRule = std::string (*)(const ChannelCell&);

constexpr const char* kDash = "-";

int Flag(bool set) {
    return set ? 1 : 0;
}

// The label of a stored bit or value in the column's table, for a column
// that only a digital (analogue) channel uses.
template <typename Text> std::string IfDigital(const ChannelCell& cell, Text text) {
    if (cell.IsAnalog())
        return cell.Lock();
    cell.MarkUsable();
    return text();
}

template <typename Text> std::string IfAnalog(const ChannelCell& cell, Text text) {
    if (!cell.IsAnalog())
        return cell.Lock();
    cell.MarkUsable();
    return text();
}

std::string DashWhenEmpty(const std::string& text) {
    return text.empty() ? kDash : text;
}

std::string ChNo(const ChannelCell& cell) {
    return std::to_string(cell.Channel() + 1);
}

std::string Pri2(const ChannelCell& cell) {
    return cell.ColumnLabel(Flag(GetPri2Channel(cell.Image()) == static_cast<std::uint32_t>(cell.Channel())));
}

std::string DigAna(const ChannelCell& cell) {
    return cell.ColumnLabel(Flag(cell.BothModeBitsSet()));
}

std::string Bandwidth(const ChannelCell& cell) {
    return cell.ColumnLabel(cell.Data().GetBandwidth());
}

std::string Tag(const ChannelCell& cell) {
    return cell.Data().GetTag();
}

std::string Empty(const ChannelCell&) {
    return {};
}

std::string RxFrequency(const ChannelCell& cell) {
    return FormatChannelFrequency(cell.Data(), cell.Data().GetRxFrequency());
}

std::string TxFrequency(const ChannelCell& cell) {
    if (cell.Data().GetTxInhibit() == 1)
        return TxInhibitFrequencyText;
    if (!cell.IsAnalog() && cell.Data().GetDirectMode() == 1)
        return cell.Lock();
    cell.MarkUsable();
    return FormatChannelFrequency(cell.Data(), cell.Data().GetTxFrequency());
}

// The larger of the two nibbles; in direct mode from the codes direct mode
// can use.
std::string ColorCode(const ChannelCell& cell) {
    return IfDigital(cell, [&cell] {
        const std::uint32_t low = cell.Field(kField_ChannelColorCodeLow);
        const std::uint32_t code = std::max(low, cell.Field(kField_ChannelColorCodeHigh));
        if (cell.Data().GetDirectMode() != 1)
            return cell.ColumnLabel(code);
        return cell.Label(BuildColorCodeOptions(cell.set, cell.row).data(), static_cast<int>(code));
    });
}

// A cell showing the label of one stored field, usable for a digital channel only.
template <const DirectField& field> std::string DigitalField(const ChannelCell& cell) {
    return IfDigital(cell, [&cell] { return cell.ColumnLabel(cell.Field(field)); });
}

template <const DirectField& field> std::string AnalogField(const ChannelCell& cell) {
    return IfAnalog(cell, [&cell] { return cell.ColumnLabel(cell.Field(field)); });
}

template <const DirectField& field> std::string PlainField(const ChannelCell& cell) {
    return cell.ColumnLabel(cell.Field(field));
}

std::string RepeaterSlot(const ChannelCell& cell) {
    const bool usable =
        !cell.IsAnalog() && (IsChannelDuplex(cell.set, cell.row) != 0 || cell.Data().GetDirectMode() == 1);
    if (!usable)
        return cell.Lock();
    cell.MarkUsable();
    return cell.ColumnLabel(cell.Field(kField_ChannelRepeaterTimeSlot));
}

std::string TimingLeader(const ChannelCell& cell) {
    if (cell.IsAnalog() || cell.Data().GetDirectMode() != 1)
        return cell.Lock();
    cell.MarkUsable();
    return cell.ColumnLabel(cell.Field(kField_ChannelTimingLeader));
}

std::string RxGroupList(const ChannelCell& cell) {
    return IfDigital(cell, [&cell] { return cell.ColumnLabel(cell.Data().GetRxGroupList()); });
}

std::string ContactNo(const ChannelCell& cell) {
    return IfDigital(cell, [&cell] { return cell.ColumnLabel(cell.Data().GetContactNo()); });
}

std::string SubAudio(const ChannelCell& cell) {
    return IfAnalog(cell, [&cell] {
        std::uint32_t type = 0, code = 0, compander = 0;
        if (cell.column == ChannelColumn::kSubAudioDec)
            cell.Data().GetSubAudioDec(&type, &code, &compander);
        else
            cell.Data().GetSubAudioEnc(&type, &code);
        const bool dcs = type >= 2 && type <= 4;
        const std::string prefix = cell.Label(SubAudioTypeOptions().data(), dcs ? 2 : static_cast<int>(type));
        return prefix + SubAudioCodeText(type, code);
    });
}

// Shown for both kinds; only an analogue channel may change it.
std::string Ani(const ChannelCell& cell) {
    const std::string text = cell.Label(CheckOptions().data(), Flag(cell.Field(kField_ChannelAniType) != 0));
    if (cell.IsAnalog())
        cell.MarkUsable();
    else
        cell.Lock();
    return text;
}

std::string SignalingType(const ChannelCell& cell) {
    return IfAnalog(cell, [&cell] { return cell.ColumnLabel(cell.Data().GetSignalingType()); });
}

std::string SignalingNo(const ChannelCell& cell) {
    return IfAnalog(cell, [&cell] {
        return cell.Label(BuildSignalingNoOptions(cell.set, cell.row).data(),
                          static_cast<int>(cell.Data().GetSignalingNo()));
    });
}

std::string Sql(const ChannelCell& cell) {
    return IfAnalog(cell, [&cell] { return cell.ColumnLabel(cell.Data().GetSql()); });
}

std::string Prxs(const ChannelCell& cell) {
    return IfAnalog(cell, [&cell] { return cell.ColumnLabel(cell.Data().GetPrxs()); });
}

std::string ScanGroup(const ChannelCell& cell) {
    const int group = cell.Data().GetScanGroup();
    if (group == -1)
        return cell.Lock();
    cell.MarkUsable();
    return cell.ColumnLabel(group);
}

std::string ScanAllocation(const ChannelCell& cell) {
    return cell.ColumnLabel(GetScanAllocBit(cell.Image(), cell.Channel()));
}

// Auto scan and auto search exclude each other: the one that is off is
// locked while the other is on.
std::string AutoScan(const ChannelCell& cell) {
    const std::uint32_t autoScan = cell.Data().GetAutoScan();
    if (autoScan == 0 && cell.Data().GetAutoSearch() != kAutoSearchOff)
        return cell.Lock();
    cell.MarkUsable();
    return DashWhenEmpty(cell.ColumnLabel(autoScan));
}

std::string AutoSearch(const ChannelCell& cell) {
    if (cell.IsAnalog())
        return cell.Lock();
    const std::uint32_t autoSearch = cell.Data().GetAutoSearch();
    if (autoSearch == kAutoSearchOff && cell.Data().GetAutoScan() != 0)
        return cell.Lock();
    cell.MarkUsable();
    return DashWhenEmpty(cell.ColumnLabel(autoSearch));
}

// Columns that a product type decides for every row at once.
std::string ForProductType(const ChannelCell& cell, bool usable, const DirectField& field) {
    cell.MarkWholeColumn(!usable);
    return usable ? cell.ColumnLabel(cell.Field(field)) : kDash;
}

std::string SaveRx(const ChannelCell& cell) {
    return ForProductType(cell, GetRadioInfoProductType(cell.Image()) != 0, kField_ChannelPowerSaveRx);
}

std::string DsubAfOut(const ChannelCell& cell) {
    return ForProductType(cell, GetRadioInfoProductType(cell.Image()) == 0, kField_ChannelDsubAfOutput);
}

std::string FirstRowLabel(const ChannelCell& cell) {
    return cell.ColumnLabel(0);
}

std::string TxPower(const ChannelCell& cell) {
    return cell.ColumnLabel(cell.Data().GetTxPower());
}

std::string Tot(const ChannelCell& cell) {
    return cell.Label(CheckOptions().data(), Flag(GetChannelTot(cell.Image(), cell.Channel()) != 0));
}

std::string EmergencySystem(const ChannelCell& cell) {
    return cell.ColumnLabel(GetChannelEmergencySystem(cell.Image(), cell.Channel()));
}

// VOX cannot be used while TX is inhibited, nor on a digital channel that
// does not allow interruption (when that column is shown).
std::string Vox(const ChannelCell& cell) {
    const bool blockedByInterruption = !cell.Marks().IsAllowInterruptionColumnHidden() &&
                                       cell.Data().GetAllowInterruption() == 0 && !cell.IsAnalog();
    if (cell.Data().GetTxInhibit() != 0 || blockedByInterruption)
        return cell.Lock();
    cell.MarkUsable();
    return cell.ColumnLabel(cell.Data().GetVox());
}

// A digital channel with VOX allows interruption, which it cannot change.
std::string AllowInterruption(const ChannelCell& cell) {
    if (cell.IsAnalog() || cell.Data().GetVox() != 0)
        return cell.Lock();
    cell.MarkUsable();
    return cell.ColumnLabel(cell.Data().GetAllowInterruption());
}

std::string Privacy(const ChannelCell& cell) {
    cell.MarkUsable();
    return cell.ColumnLabel(cell.Data().GetPrivacyEncryption());
}

std::string EncryptionCode(const ChannelCell& cell) {
    if (cell.IsAnalog()) {
        cell.Marks().MarkLockedPlain(cell.row, cell.column);
        return {};
    }
    const std::string text = cell.ColumnLabel(cell.Data().GetEncryptionCode());
    if (cell.Data().GetPrivacyEncryption() == 0)
        cell.Marks().MarkDimmed(cell.row, cell.column);
    else
        cell.Marks().MarkEnabled(cell.row, cell.column);
    return text;
}

// Talk-around only means something on a duplex channel.
std::string TalkAround(const ChannelCell& cell) {
    if (IsChannelDuplex(cell.set, cell.row) == 0)
        return cell.Lock();
    cell.MarkUsable();
    return cell.ColumnLabel(cell.Field(kField_ChannelTa));
}

// The label in the list of the channel's kind.
std::string LockOut(const ChannelCell& cell) {
    const OptionTable list = BuildLockOutOptions(cell.set, cell.row);
    return DashWhenEmpty(cell.Label(list.data(), static_cast<int>(cell.Field(kField_ChannelLockOut))));
}

std::string AnnounceType(const ChannelCell& cell) {
    return cell.ColumnLabel(cell.Data().GetAnnounceType());
}

// A "User" announcement from the table's numbers; any other shows none.
std::string AnnounceNo(const ChannelCell& cell) {
    return cell.Label(BuildAnnounceNoOptions(cell.set, cell.row).data(),
                      static_cast<int>(cell.Data().GetAnnounceNo()));
}

std::string ClockShiftRx(const ChannelCell& cell) {
    return cell.ColumnLabel(Flag(cell.Data().GetClockShiftRx() != 0));
}

std::string ClockShiftTx(const ChannelCell& cell) {
    return cell.ColumnLabel(Flag(cell.Data().GetClockShiftTx() != 0));
}

std::string FlatTx(const ChannelCell& cell) {
    return IfAnalog(cell, [&cell] { return cell.ColumnLabel(cell.Field(kField_ChannelFlatAfTx)); });
}

std::string HpfRx(const ChannelCell& cell) {
    return IfAnalog(cell, [&cell] { return cell.ColumnLabel(cell.Data().GetHpfRx()); });
}

std::string HpfTx(const ChannelCell& cell) {
    return IfAnalog(cell, [&cell] { return cell.ColumnLabel(cell.Data().GetHpfTx()); });
}

std::string SplRx(const ChannelCell& cell) {
    return IfAnalog(cell, [&cell] { return cell.ColumnLabel(cell.Data().GetSplRx()); });
}

std::string SplTx(const ChannelCell& cell) {
    return IfAnalog(cell, [&cell] { return cell.ColumnLabel(cell.Data().GetSplTx()); });
}

// The RX equalizer is an analogue setting, the microphone equalizer a digital one.
std::string EqRx(const ChannelCell& cell) {
    return IfAnalog(cell, [&cell] { return cell.ColumnLabel(cell.Field(kField_ChannelEqualizerFilter)); });
}

std::string EqIntMic(const ChannelCell& cell) {
    return IfDigital(cell, [&cell] { return cell.ColumnLabel(cell.Field(kField_ChannelMicEqualizer)); });
}

const TextRule kTextRules[] = {
    ChNo,                                        // 0 CH No.
    Pri2,                                        // 1 P2
    DigAna,                                      // 2 Dig/Ana
    Bandwidth,                                   // 3 W/N
    Tag,                                         // 4 TAG
    Empty,                                       // 5 CH Info
    RxFrequency,                                 // 6 Frequency RX
    TxFrequency,                                 // 7 Frequency TX
    ColorCode,                                   // 8 Color Code
    DigitalField<kField_ChannelDirectMode>,      // 9 Direct Mode
    RepeaterSlot,                                // 10 Rpt Slot
    TimingLeader,                                // 11 Timing Leader
    DigitalField<kField_ChannelSelCallRx>,       // 12 Sel Call RX
    DigitalField<kField_ChannelSelCallTx>,       // 13 Sel Call TX
    RxGroupList,                                 // 14 RX Grp List
    DigitalField<kField_ChannelPrivateConfirm>,  // 15 Priv Cfm
    ContactNo,                                   // 16 Contact No.
    SubAudio,                                    // 17 Sub Audio Dec
    SubAudio,                                    // 18 Sub Audio Enc
    Ani,                                         // 19 ANI
    SignalingType,                               // 20 Signaling Type
    SignalingNo,                                 // 21 Signaling No.
    Sql,                                         // 22 SQL
    Prxs,                                        // 23 PRXS
    ScanGroup,                                   // 24 SC Grp
    ScanAllocation,                              // 25 SC
    AutoScan,                                    // 26 Auto Scan
    AutoSearch,                                  // 27 Auto Search
    SaveRx,                                      // 28 Save RX
    PlainField<kField_ChannelPowerSaveTx>,       // 29 Save TX
    FirstRowLabel,                               // 30 TX PWR 1
    FirstRowLabel,                               // 31 TX PWR 2
    TxPower,                                     // 32 TX PWR
    Tot,                                         // 33 TOT
    EmergencySystem,                             // 34 EMG SYS
    PlainField<kField_ChannelPriorityMic>,       // 35 Pri MIC
    Vox,                                         // 36 VOX
    AllowInterruption,                           // 37 Allow Interruption
    Privacy,                                     // 38 PVCY ENCR
    EncryptionCode,                              // 39 ENCR Code
    TalkAround,                                  // 40 TA
    LockOut,                                     // 41 Lock Out
    AnalogField<kField_ChannelCompander>,        // 42 COMP
    PlainField<kField_ChannelSurveillanceLight>, // 43 Surveillance Light
    PlainField<kField_ChannelSurveillanceBeep>,  // 44 Surveillance Beep
    AnnounceType,                                // 45 Announce Type
    AnnounceNo,                                  // 46 Announce No.
    ClockShiftRx,                                // 47 Clock Shift RX
    ClockShiftTx,                                // 48 Clock Shift TX
    PlainField<kField_ChannelIntAfShift>,        // 49 INT AF Shift
    DsubAfOut,                                   // 50 D-SUB AF OUT
    PlainField<kField_ChannelFlatAfRx>,          // 51 Flat Audio RX
    FlatTx,                                      // 52 Flat TX
    AnalogField<kField_ChannelDeEmphasis>,       // 53 Emphasis De
    AnalogField<kField_ChannelPreEmphasis>,      // 54 Emphasis Pre
    HpfRx,                                       // 55 HPF RX
    HpfTx,                                       // 56 HPF TX
    SplRx,                                       // 57 SPL RX
    SplTx,                                       // 58 SPL TX
    EqRx,                                        // 59 EQ RX
    EqIntMic,                                    // 60 EQ INT MIC
};
static_assert(std::size(kTextRules) == kChannelGridColumns);

} // namespace

std::string ComputeColumnText(const ChannelCell& cell) {
    return kTextRules[cell.column](cell);
}
