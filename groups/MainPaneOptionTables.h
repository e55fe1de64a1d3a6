#pragma once
// The option tables of the main screen's small panes. Keys and row order
// never change; the panes translate the labels in place.
#include "share/tables/OptionItem.h"

// The group numbers of the group list panes, the pane selector and the
// group stepping: keys 0-31, "01" to "32" (key k is group k + 1).
OptionTable& GroupNumberOptions();
// The group information pane's own copy of the group numbers: it holds the
// labels the pane's group combo shows, so the current group is read back
// by the label shown.
OptionTable& ZoneInfoGroupOptions();
// The kinds of a group: {0 "Conventional"}, {1 "LTR"}, {2 "Passport"},
// {3 "CB"}, {4 "ZQ-Trunk"}, {6 "Digital Search"}; there is no kind 5.
OptionTable& ZoneKindOptions();
// The two-line captions of the group list's first two columns while it is
// the main grid: {0 "CH\nNo."}, {1 "List\nNo."}.
OptionTable& ZoneListHeaderOptions();
// The main information pane's product type: {1 "KPR-480"}, {15 "Other"}.
OptionTable& ProductTypeOptions();
// The main information pane's destination: {0 ""}, {1 "USA"}, {2 "CHN"},
// {3 "CHN SP"}, {4 "ZAF"}.
OptionTable& DestinationOptions();
