#pragma once
// The drop-down lists of one channel's cells, narrowed from the column's
// table by the channel's settings. Each list ends with its own end row (key
// -1, empty label).
#include "channels/rows/ChannelRowSet.h"

// Announce No.: the announcement numbers for a "User" channel, else {0 "-"}.
OptionTable BuildAnnounceNoOptions(const ChannelRowSet& set, int row);
// Signaling No. by signalling type: none ({0 "-"}), the first 8, 16, 10 or
// 16 numbers for types 1-4, the four choices of type 5, else the 32 numbers.
OptionTable BuildSignalingNoOptions(const ChannelRowSet& set, int row);
// Lock Out: the analogue codes or the digital ones.
OptionTable BuildLockOutOptions(const ChannelRowSet& set, int row);
// Auto Search: off, then the groups of the Digital Search kind.
OptionTable BuildAutoSearchOptions(const ChannelRowSet& set, int row);
// Color Code: 0-14 in direct mode (15 cannot be used there), else 0-15.
OptionTable BuildColorCodeOptions(const ChannelRowSet& set, int row);
// Signaling Type: without "SDL", "OP" and "MSK", and without "Page" on radios
// of the display types 0, 1 and 4.
OptionTable BuildSignalingTypeOptions(const ChannelRowSet& set, int row);
// PRXS: "---", and "1" for an analogue channel.
OptionTable BuildPrxsOptions(const ChannelRowSet& set, int row);
