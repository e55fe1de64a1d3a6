#pragma once
// The value lists of the LTR system information pane: one option table per
// combo box (keys as stored in the system record, labels as shown), the unit
// words of the two time lists, the digits of the Disconnect Code and the
// single "------" colour row. The hang and fade time lists are made at run
// time from their unit words, so a translated unit shows in every row.
#include "share/tables/OptionItem.h"

OptionTable& LtrAreaCodeOptions();
OptionTable& LtrTxTimeoutOptions();
OptionTable& LtrTotPenaltyOptions();
OptionTable& LtrTotReleaseOptions();
OptionTable& LtrPowerHighOptions();
OptionTable& LtrPowerLowOptions();
OptionTable& LtrHangTimeOptions();
OptionTable& LtrFadeTimeOptions();
OptionTable& LtrDataRiseTimeOptions();
OptionTable& LtrDeviationWideOptions();
OptionTable& LtrDeviationNarrowOptions();
OptionTable& LtrInterconnectOptions();
OptionTable& LtrIcTxTimeoutOptions();
OptionTable& LtrIcTotPenaltyOptions();
OptionTable& LtrIcTotReleaseOptions();
OptionTable& LtrDisconnectSpeedOptions();
OptionTable& LtrRevertChannelOptions();
OptionTable& LtrUniversalIdListOptions();
OptionTable& LtrDecodeLedColorOptions();

OptionTable& LtrHangTimeUnit();
OptionTable& LtrFadeTimeUnit();
OptionTable& LtrDisconnectDigitOptions();
OptionTable& LtrNoColorOptions();

// Fills the hang time list (0.00 to 12.75 sec in steps of 0.05) and the fade
// time list (0.0 to 127.5 sec in steps of 0.5), keys 0-255, each label the
// number, one blank and the unit word as its table holds it now.
void BuildLtrTimeTables();
