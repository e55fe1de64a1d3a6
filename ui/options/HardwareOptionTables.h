#pragma once
// Option tables of the Hardware screen's two pages, and the shared "Disable"
// text. Keys are the stored values of the radio information and hardware
// fields; the combos of settings this program does not keep show their
// first row and store nothing.
#include "share/tables/OptionItem.h"

#include <string>

// CH Step by band type (shown only). Band type 4 allows 2.5 kHz unless the
// band-limit-free byte is set, when it reads as the others' "5/6.25 kHz".
OptionTable& ChStepOptions();
OptionTable& ChStepFlagSetOptions();
// 1 "Upper", 0 "Lower", in this order.
OptionTable& LocalOffsetOptions();
// 0 "Normal", 1 "Invert".
OptionTable& RxDcsDataOptions();
OptionTable& TxDcsDataOptions();
// "0" to "255"; the Hardware page fills it each time it fills its combos
// (BuildByteValueOptions), empty before.
OptionTable& SqlHysteresisOptions();
// "0" to "15".
OptionTable& VoxHysteresisOptions();
// Keys 0 to 15 labelled "1" to "16".
OptionTable& VoxOffsetStepOptions();
// Keys 0 to 7 labelled "REF1" to "REF8".
OptionTable& TxPllRefOptions();
OptionTable& RxPllRefOptions();

// 1 "KPR-480", 15 "Other".
OptionTable& ProductNameOptions();
// 0 "Normal", 9 "IS", 10 "FM", 11 "ATEX", 12 "CQST", 255 "Other".
OptionTable& SafetyTypeOptions();
// 0 "HF" ... 4 "UHF".
OptionTable& BandTypeOptions();
// 0 "A(G6)" ... 10 "K(F5)".
OptionTable& FrequencyTypeOptions();
// 0 "None", 1 "Reserve", 2 "13Seg", 3 "7Seg", 5 "5*7Dot", 6 "Full Dot".
OptionTable& DisplayTypeOptions();
// 0 "None", 1 "4 Key", 2 "16 Key", 3 "Simple".
OptionTable& KeypadOptions();
// 0 "None", 1 "Up/Down Key", 2 "Position SW", 3 "Rotary Encoder".
OptionTable& ChSelectorOptions();
// 0 "None", 1 "Possible".
OptionTable& OptionBoardOptions();
// "1" to "15".
OptionTable& DisplayDigitOptions();

// "Disable": the label other screens give their key-255 rows.
const std::string& DisableText();
