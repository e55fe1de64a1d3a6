/*
 * Holds the fixed tables that tie the control numbers of the LTR system pane to record fields,
 * option tables and edit rules. Callers walk the binding table and look up by control number what
 * else a control needs, so a number must agree across the tables. A combo or check box needs a row
 * in both the binding and the option list; an edit needs one in the binding and format lists. The
 * tables are constant, but the option tables reached through them can be changed and are shared.
 */
#include "groups/ltr/LtrSystemBindingTable.h"

#include "channels/options/ChannelRadioOptionTables.h"
#include "channels/options/CheckOptionTables.h"
#include "data/fields/settings/FlashAreaFields.h"
#include "groups/ltr/LtrSystemOptionTables.h"

#include <utility>

namespace {

using Kind = LtrSystemControlKind;

// One name is pasted into the getter, the setter and the area, so a row cannot mix fields:
// AreaCode gives GetFlashLtrSystemAreaCode, SetFlashLtrSystemAreaCode and
// kArea_FlashLtrSystemAreaCode. A name missing one of the three does not compile.
#define HS_LTR_FIELD(id, kind, Name)                                                                         \
    { id, kind, &GetFlashLtrSystem##Name, &SetFlashLtrSystem##Name, &kArea_FlashLtrSystem##Name }

// The size is fixed at kLtrSystemBindings. A row too many does not compile, but a row too few
// leaves a zeroed one at the end with control number 0 and null functions, so change the constant
// together with the rows. The two ID-range check boxes carry nulls, so code walking the table must
// test get, set and field before use.
const std::array<LtrSystemBinding, kLtrSystemBindings> kBindings = {{
    HS_LTR_FIELD(2101, Kind::Combo, AreaCode),
    HS_LTR_FIELD(2102, Kind::Combo, TXTimeoutTimer),
    HS_LTR_FIELD(2112, Kind::Combo, TOTPenaltyTime),
    HS_LTR_FIELD(2113, Kind::Combo, TOTReleaseTime),
    HS_LTR_FIELD(kLtrPowerHighCombo, Kind::Combo, PrimaryTXPowerHigh),
    HS_LTR_FIELD(2104, Kind::Combo, PrimaryTXPowerLow),
    HS_LTR_FIELD(2105, Kind::Combo, ChannelHangTime),
    HS_LTR_FIELD(2106, Kind::Combo, ChannelFadeTime),
    HS_LTR_FIELD(2201, Kind::Check, EndOfTXTone),
    HS_LTR_FIELD(2202, Kind::Check, TalkPermitTone),
    HS_LTR_FIELD(2203, Kind::Check, MultipleGroupDecode),
    HS_LTR_FIELD(kLtrScanWordsEdit, Kind::Edit, ScanWords),
    HS_LTR_FIELD(2109, Kind::Combo, DataRiseTime),
    HS_LTR_FIELD(kLtrDeviationWideCombo, Kind::Combo, DeviationWide),
    HS_LTR_FIELD(kLtrDeviationNarrowCombo, Kind::Combo, DeviationNarrow),
    {kLtrRxIdCheck, Kind::Check, nullptr, nullptr, nullptr},
    HS_LTR_FIELD(kLtrRxStartEdit, Kind::Edit, RXIDsStart),
    HS_LTR_FIELD(kLtrRxStopEdit, Kind::Edit, RXIDsStop),
    {kLtrTxInhibitIdCheck, Kind::Check, nullptr, nullptr, nullptr},
    HS_LTR_FIELD(kLtrDecodeResumeEdit, Kind::Edit, DecodeResumeTime),
    HS_LTR_FIELD(kLtrTxInhibitStartEdit, Kind::Edit, TXINHIDsStart),
    HS_LTR_FIELD(kLtrTxInhibitStopEdit, Kind::Edit, TXINHIDsStop),
    HS_LTR_FIELD(kLtrTxInhibitResumeEdit, Kind::Edit, TXInhibitResumeTime),
    HS_LTR_FIELD(kLtrInterconnectCombo, Kind::Combo, PhoneInterconnect),
    HS_LTR_FIELD(2108, Kind::Combo, TXTimeoutTimerInterconnect),
    HS_LTR_FIELD(2114, Kind::Combo, TOTPenaltyTimeInterconnect),
    HS_LTR_FIELD(2115, Kind::Combo, TOTReleaseTimeInterconnect),
    HS_LTR_FIELD(2308, Kind::Edit, InterconnectID),
    HS_LTR_FIELD(kLtrDisconnectCodeEdit, Kind::Edit, DisconnectCode),
    HS_LTR_FIELD(2116, Kind::Combo, DisconnectDTMFSpeed),
    HS_LTR_FIELD(2208, Kind::Check, EndOfTXToneInterconnect),
    HS_LTR_FIELD(2117, Kind::Combo, RevertCH),
    HS_LTR_FIELD(2118, Kind::Combo, UniversalIDList),
    HS_LTR_FIELD(2209, Kind::Check, CallAlert),
    HS_LTR_FIELD(kLtrDecodeLedModeCombo, Kind::Combo, DecodeLEDMode),
    HS_LTR_FIELD(kLtrDecodeLedColorCombo, Kind::Combo, DecodeLEDColor),
}};

#undef HS_LTR_FIELD

// Functions are listed instead of tables, so a table is built when first asked for and does not
// depend on the start-up order of other source files.
const std::pair<int, OptionTable& (*)()> kOptionTables[] = {
    {2101, LtrAreaCodeOptions},
    {2102, LtrTxTimeoutOptions},
    {2112, LtrTotPenaltyOptions},
    {2113, LtrTotReleaseOptions},
    {kLtrPowerHighCombo, LtrPowerHighOptions},
    {2104, LtrPowerLowOptions},
    {2105, LtrHangTimeOptions},
    {2106, LtrFadeTimeOptions},
    {2109, LtrDataRiseTimeOptions},
    {kLtrDeviationWideCombo, LtrDeviationWideOptions},
    {kLtrDeviationNarrowCombo, LtrDeviationNarrowOptions},
    {kLtrInterconnectCombo, LtrInterconnectOptions},
    {2108, LtrIcTxTimeoutOptions},
    {2114, LtrIcTotPenaltyOptions},
    {2115, LtrIcTotReleaseOptions},
    {2116, LtrDisconnectSpeedOptions},
    {2117, LtrRevertChannelOptions},
    {2118, LtrUniversalIdListOptions},
    {kLtrDecodeLedModeCombo, LightOptions},
    {kLtrDecodeLedColorCombo, LtrDecodeLedColorOptions},
    {2201, CheckOptionsInverted},
    {2202, CheckOptionsInverted},
    {2203, CheckOptionsInverted},
    {kLtrRxIdCheck, CheckOptions},
    {kLtrTxInhibitIdCheck, CheckOptions},
    {2208, CheckOptionsInverted},
    {2209, CheckOptions},
};

// In the decimal rows the second number equals the digit count of the last one: 20 has 2, 250 has
// 3, 15 has 2. Keep the two in step when a range grows by a digit.
const HEditFormat kEditFormats[] = {
    {kLtrScanWordsEdit, 2, 5, 20, kCharModeDecimal},
    {kLtrRxStartEdit, 3, 1, 250, kCharModeDecimal},
    {kLtrRxStopEdit, 3, 1, 250, kCharModeDecimal},
    {kLtrDecodeResumeEdit, 2, 0, 15, kCharModeDecimal},
    {kLtrTxInhibitStartEdit, 3, 1, 250, kCharModeDecimal},
    {kLtrTxInhibitStopEdit, 3, 1, 250, kCharModeDecimal},
    {kLtrTxInhibitResumeEdit, 2, 0, 15, kCharModeDecimal},
    {2308, 3, 1, 250, kCharModeDecimal},
    {kLtrDisconnectCodeEdit, 1, 0, 0, kCharModeDtmf},
};

// Kept as plain numbers that must match the binding table. The Phone Interconnect combo 2107 is
// left out, as it has to stay usable to switch the others on again.
const std::array<int, 11> kInterconnectControls = {2108, 2308, 2309, 2114, 2115, 2116,
                                                   2208, 2117, 2209, 2119, 2120};

} // namespace

const std::array<LtrSystemBinding, kLtrSystemBindings>& LtrSystemBindingTable() {
    return kBindings;
}

OptionTable* LtrSystemOptionTable(int controlId) {
    // The pointer refers to a table that lives as long as the program. BuildLtrTimeTables rewrites
    // the two time lists in place, so keep the table pointer, not pointers to its labels.
    for (const auto& [id, table] : kOptionTables)
        if (id == controlId)
            return &table();
    return nullptr;
}

std::span<const HEditFormat> LtrSystemEditFormats() {
    return kEditFormats;
}

const std::array<int, 11>& LtrInterconnectControls() {
    return kInterconnectControls;
}
