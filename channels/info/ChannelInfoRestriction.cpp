/*
 * Holds the constant rows that tie each label, box and control of the page to one code per radio
 * variant. The rows store pointers to the codes arrays, which live as long as the program, so the
 * two accessors can hand out plain pointers. No length goes with them: a reader has to walk on
 * until it meets kRestrictionEndId.
 */
#include "channels/info/ChannelInfoRestriction.h"

#include "channels/info/ChannelInfoControls.h"

namespace {

// The first five sets give all five variants the same code; the three after them tell the first
// three variants from the last two.
constexpr VariantCodes kLeave = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kRule = CodesByVariant(2, 2, 2, 2, 2);
constexpr VariantCodes kHidden = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kHiddenAlso = CodesByVariant(4, 4, 4, 4, 4);
constexpr VariantCodes kVisible = CodesByVariant(5, 5, 5, 5, 5);
// Code 0 for the first three variants, 3 for the last two; kDsubAfOutput is the exact reverse.
constexpr VariantCodes kPowerSaveRx = CodesByVariant(0, 0, 0, 3, 3);
constexpr VariantCodes kLight = CodesByVariant(0, 0, 0, 1, 1);
constexpr VariantCodes kDsubAfOutput = CodesByVariant(3, 3, 3, 0, 0);

// A setting: its label row and its control row share one codes array.
#define SETTING(name, variantCodes)                                                                          \
    {kInfo##name##Label, 0, variantCodes.codes}, {                                                           \
        kInfo##name, 1, variantCodes.codes                                                                   \
    }

// SETTING(Wn, kRule) becomes the rows {kInfoWnLabel, 0, kRule.codes} and {kInfoWn, 1,
// kRule.codes}; group boxes have a single row and are written out. Rows are grouped by their
// codes, so a setting that changes its behaviour moves to another group. The end row must stay
// last, since it alone stops a reader.
const RestrictionEntry kTable[] = {
    SETTING(DigAna, kLeave),
    SETTING(DsubAfTxSelect, kLeave),
    SETTING(Beep, kLeave),
    SETTING(ScanAllocation, kLeave),
    SETTING(SubAudioDec, kLeave),
    SETTING(SubAudioEnc, kLeave),
    {kInfoBoxANI, 0, kLeave.codes},
    {kInfoBoxSignaling, 0, kLeave.codes},
    SETTING(SignalingType, kLeave),
    SETTING(SystemNo, kLeave),
    SETTING(SqlLevel, kLeave),
    SETTING(Prxs, kLeave),
    SETTING(Emergency, kLeave),
    SETTING(TxInhibit, kLeave),
    SETTING(Power, kLeave),
    {kInfoBoxAdvanceSetup, 0, kLeave.codes},
    SETTING(FlatAfTx, kLeave),
    SETTING(DeEmphasis, kLeave),
    SETTING(TxHpf, kLeave),
    SETTING(RxHpf, kLeave),
    SETTING(TxSpl, kLeave),
    SETTING(RxSpl, kLeave),
    SETTING(RepeaterSlot, kLeave),
    SETTING(Vox, kLeave),
    SETTING(Wn, kRule),
    SETTING(Tag, kRule),
    SETTING(Sdl1200Ani, kRule),
    SETTING(PreEmphasis, kRule),
    SETTING(Ta, kRule),
    SETTING(AniType, kRule),
    SETTING(DsubAfInputLevel, kHidden),
    SETTING(TxPllRef, kHidden),
    SETTING(RxPllRef, kHidden),
    SETTING(Announce, kHidden),
    SETTING(ScanGroup, kHidden),
    SETTING(AniMonitor, kHidden),
    SETTING(FlatAfRx, kHidden),
    SETTING(ClockShiftOption, kHidden),
    SETTING(ClockShiftRx, kHidden),
    SETTING(ClockShiftTx, kHidden),
    SETTING(Compander, kHidden),
    SETTING(IntAfShift, kHidden),
    SETTING(TxInterruptFreq, kHidden),
    SETTING(PowerH, kHidden),
    SETTING(PowerL, kHidden),
    SETTING(StandardTxPower, kHidden),
    SETTING(SystemNo2, kHidden),
    SETTING(SurveilAudio, kHidden),
    SETTING(PriorityMic, kHiddenAlso),
    SETTING(SelectableTone, kVisible),
    SETTING(Privacy, kVisible),
    SETTING(EqualizerFilter, kVisible),
    SETTING(AllowInterrupt, kVisible),
    SETTING(DirectMode, kVisible),
    SETTING(TimingLeader, kVisible),
    SETTING(AutoSearch, kVisible),
    SETTING(MicEqualizer, kVisible),
    SETTING(PowerSaveRx, kPowerSaveRx),
    SETTING(Light, kLight),
    SETTING(DsubAfOutput, kDsubAfOutput),
    {kRestrictionEndId, 0, nullptr},
};

#undef SETTING

// Shares the kRule codes with the W/N rows of the full table, so a change to kRule reaches both.
// The label has no row here.
const RestrictionEntry kBandwidthTable[] = {
    {kInfoWn, 1, kRule.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

const RestrictionEntry* ChannelInfoRestrictionTable() {
    return kTable;
}

const RestrictionEntry* ChannelInfoBandwidthRuleTable() {
    return kBandwidthTable;
}
