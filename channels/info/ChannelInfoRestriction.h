#pragma once
// The restriction table of the channel information page: for each setting's
// label and control, what each radio variant does with it.
#include "ui/restriction/RestrictionEntry.h"

// Ends with the row of id kRestrictionEndId.
const RestrictionEntry* ChannelInfoRestrictionTable();
// The one-row table of the W/N rule alone.
const RestrictionEntry* ChannelInfoBandwidthRuleTable();
