#pragma once
// The two-state vocabulary shared by every screen: the check columns of the
// grids, the clipboard form of their cells, and the Enable/Disable combos.
// Each table has two value rows and its end row. In the check tables and
// their mark tables row 0 is the clear state and row 1 the set state; a
// check table and its mark table are matched by row, not by key, and some
// readers take labels by row index, so the rows never move. Only labels and
// base texts change, when a screen translates a table under its own key.
#include "share/tables/OptionItem.h"

// Stored bit, 1 = set: {0 "-", 1 " "}. Also the dash table of the channel
// grid and of the System No. combo.
OptionTable& CheckOptions();
// Clipboard text of a CheckOptions cell: {0 "-", 1 "v"}.
OptionTable& CheckMarkOptions();
// Stored bit, 0 = set (the setting is stored inverted): {1 "-", 0 " "}.
OptionTable& CheckOptionsInverted();
// Clipboard text of the inverted and EQ check columns: {1 "-", 0 "v"}.
OptionTable& CheckMarkOptionsInverted();
// RX equalizer byte: {255 "-", 0 " "}.
OptionTable& EqRxCheckOptions();
// Internal-microphone equalizer nibble: {15 "-", 0 " "}.
OptionTable& EqIntMicCheckOptions();
// Stored flag, 1 = disabled: {0 "Enable", 1 "Disable"}.
OptionTable& EnableDisableOptions();
// Stored flag, 1 = enabled: {0 "Disable", 1 "Enable"}.
OptionTable& EnableFlagOptions();
// RX equalizer byte as a combo: {255 "Disable", 0 "Enable"}.
OptionTable& EqRxEnableOptions();
// Internal-microphone equalizer nibble as a combo: {15 "Disable", 0 "Enable"}.
OptionTable& MicEqualizerOptions();
