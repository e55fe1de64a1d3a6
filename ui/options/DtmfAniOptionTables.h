#pragma once
// The value lists of the DTMF ANI dialog. Transmit, Delay Time and Speed are
// also what the related-items tables show for those settings. Keys are the
// stored values.
#include "share/tables/OptionItem.h"

// 0 "Page", 1 "Page + ANI" (shown by no radio, never stored).
OptionTable& DtmfAniTypeOptions();
// 0 "Disable", 2 "PTT Pressed", 1 "PTT Released", 3 "Press & Release".
OptionTable& DtmfAniTransmitOptions();
// Units of 50 ms: 1 "50 mS", 2 "100 mS", 6 "300 mS", 10 "500 mS".
OptionTable& DtmfAniDelayTimeOptions();
// Tone length in ms: 25 "25 mS (20 dig)" .. 100 "100 mS (5 dig)".
OptionTable& DtmfAniSpeedOptions();
// 0 "Enable", 1 "Disable".
OptionTable& DtmfAniIdRecordOptions();
