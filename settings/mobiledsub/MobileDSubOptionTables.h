#pragma once
// The option tables of Common > Mobile D-SUB 15 that no other screen lists
// (the output functions and the AF output level are the related-items
// tables' own, RelatedValueTables). English labels; keys are the stored values.
#include "share/tables/OptionItem.h"

// The input functions of an accessory port, 0 "None" ... 25 "Data Mode"
// (there is no function 20).
OptionTable& AccInputFunctionOptions();
// {0 "Group01"} ... {31 "Group32"}: the group numbers of a group combo.
OptionTable& AccGroupNumberOptions();
// Keys 0-31, every label "CH": the channel table a group combo is given.
OptionTable& AccChannelLabelOptions();
