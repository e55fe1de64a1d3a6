#pragma once
// The analogue radio settings of a channel as the channel screens show them:
// short codes in the cells of the channel grids and the same values in the
// channel information pane. Every key is the value stored in the field that
// the reading column or combo edits. Labels that are hyphens mean none/off.
#include "share/tables/OptionItem.h"

// The TX frequency shown for a channel whose transmitter is inhibited; typed
// or pasted as a TX frequency it inhibits the transmitter.
inline constexpr const char* TxInhibitFrequencyText = "---.-----";

// {0 "W5", 1 "W4", 2 "N"}; screens that may not offer "W4" work on a copy.
OptionTable& ChannelWidthCodeOptions();
// {0 "H", 1 "L3", 2 "L2", 3 "L1", 256 "-"}: 256 is a display row only.
OptionTable& TxPowerHighOptions();
OptionTable& TxPowerLowOptions();
OptionTable& TxPowerOptions();
OptionTable& StandardTxPowerModeOptions();
OptionTable& SquelchLevelOptions();
// {0 "------", 1 "C-", 2 "D-"}: the labels are the prefixes of a sub-audio text.
OptionTable& SubAudioTypeOptions();
OptionTable& VoxCodeOptions();
// Two lists in one: rows 0-3 the analogue codes, rows 4-7 the digital ones,
// whose row 7 (key -1, "TX INT") ends a list built from rows 4-7.
OptionTable& LockOutCodeOptions();
OptionTable& SurveillanceCodeOptions();
// Three tables with equal rows, each translated on its own.
OptionTable& HpfCodeOptions();
OptionTable& SplRxCodeOptions();
OptionTable& SplTxCodeOptions();
// 255 "-", then 0-15; only the first two rows are reached.
OptionTable& EqualizerFilterOptions();
OptionTable& PriorityMicCodeOptions();
OptionTable& MicCodeOptions();
// 0 "CUR", 1-16, then 240 "-" (no emergency system).
OptionTable& EmergencySystemCodeOptions();
OptionTable& PrxsCodeOptions();
OptionTable& SelectableToneCodeOptions();
OptionTable& DataPolarityOptions();
// 0 "Disable", then 1-250.
OptionTable& LtrIdOptions();
OptionTable& LightOptions();

// Rows of LockOutCodeOptions.
constexpr int kLockOutAnalogFirstRow = 0;
constexpr int kLockOutDigitalFirstRow = 4;
constexpr int kLockOutListRows = 4;
