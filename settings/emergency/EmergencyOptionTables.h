#pragma once
// The value lists of the emergency systems grid, one table per column (like
// tables stay separate, so each column is translated under its own key).
// Keys are the stored values; row order is the order the cells step
// through. The alarm types are EmgAlarmTypeOptions of the emergency data
// repair, the emergency channel choice EmergencyChannelTable (shared with
// the related items).
//
// Five tables are written each time the grid is prepared
// (FillEmergencyRunTimeTables): the channel numbers, the RX and TX times,
// the ACK decode times and the revert channels. Each fill writes the label
// and its base text, so a second preparation after a translation gives the
// same rows as the first.
#include "share/tables/OptionItem.h"

// 0 "Current", 1-32 "System 1" ... "System 32": the grid's row names.
OptionTable& EmergencySystemNameTable();
// 0 "Analog", 1 "Digital".
OptionTable& EmergencySystemSelectTable();
// 0 "01" ... 31 "32": the group combo's group numbers.
OptionTable& EmergencyGroupNumberTable();
// Filled: 0 "01" ... 511 "512", whatever the radio's channel count.
OptionTable& EmergencyChannelNumberTable();
// 0 "Current", 1 "PRI-1", 2 "PRI-2", 3 "Start CH".
OptionTable& EmergencyRevertChannelSourceTable();
// Filled: the source's rows; without a display, row 1 offers nothing.
OptionTable& EmergencyRevertChannelTable();
// 0 "OFF", 1 "EMG TAG", 2 "EMG CH", 3 "-----".
OptionTable& EmergencyDisplayTable();
// 0 "-----", 255 "OFF", 1 "Lighting", 2 "Flash(S)", 3 "Flash(M)", 4 "Flash(F)", 5 "User".
OptionTable& EmergencyLedModeTable();
// 1 "Red", 2 "Green", 3 "Yellow"; the no-colour table has the one row 0 "------".
OptionTable& EmergencyLedColorTable();
OptionTable& EmergencyLedNoColorTable();
// 0 "Normal", 1 "High".
OptionTable& EmergencyLedIntensityTable();
// 0 "Normal", 1 "Max".
OptionTable& EmergencyMicLevelTable();
// 0 "No Limit", 5 "5 min" ... 60 "60 min" (minutes, step 5).
OptionTable& EmergencyContinuousTimeTable();
// Filled: 0 "TX Only" (resp. "ENI Only"), then 1 "1 sec" ... 255 "255 sec".
OptionTable& EmergencyRxTimeTable();
OptionTable& EmergencyTxTimeTable();
// 0 "OFF", 1 "-----", 2 "Flash", 3 "ON".
OptionTable& EmergencyLcdBacklightTable();
// 0 "Disable", 1 "Tone 1" ... 4 "Tone 4".
OptionTable& EmergencyAlertToneTable();
// 0 "Normal", 1 "Beep Mute", 2 "AF Mute", 3 "All Mute".
OptionTable& EmergencyAfTable();
// 1 "Once", 2 "2 times" ... 10 "10 times".
OptionTable& EmergencyCycleTrxTable();
// 1 "10 sec" ... 12 "120 sec" (tens of seconds), three tables.
OptionTable& EmergencyCycleRxTimeTable();
OptionTable& EmergencyCycleTxTimeTable();
OptionTable& PriMicDurationTable();
// 0 "Alarm", 1 "w/Call", 2 "w/V to Follow".
OptionTable& EmergencyModeTable();
// 0 "OFF", 1 "Single", 2 "Step", 3 "Repeat"; for the alert and the RX alert.
OptionTable& EmergencyAlertModeTable();
OptionTable& EmergencyRxAlertModeTable();
// 0 "-", 1 "A" ... 10 "J"; for the alert and the RX alert.
OptionTable& EmergencyAlertBeepTable();
OptionTable& EmergencyRxAlertBeepTable();
// 1 "1" ... 15 "15".
OptionTable& EmergencyCallRetryTable();
// 0 "-----", 1 "Lighting", 2 "Flash(S)", 3 "Flash(M)", 4 "Flash(F)", 5 "User" (no "OFF").
OptionTable& EmergencyRxLedModeTable();
// As the LED colour tables, for the RX LED.
OptionTable& EmergencyRxLedColorTable();
OptionTable& EmergencyRxLedNoColorTable();
// Filled: 1 "0.1 sec" ... 255 "25.5 sec" (tenths of a second).
OptionTable& AckDecodeTimeTable();

// Writes the five run-time tables; a radio without a display (noDisplay)
// gets no "PRI-1" among the revert channels.
void FillEmergencyRunTimeTables(bool noDisplay);
