#pragma once
// Repair of an image whose emergency systems 1-16 were never set up (one
// converted from a radio that kept its emergency settings only in the DMR
// emergency block and in system 0, "Current"). It runs as a file or a
// radio's data are taken (RepairChannels); once repaired, the image needs
// nothing more.
#include "data/image/RadioDataImage.h"
#include "share/tables/OptionItem.h"

// The alarm types of an emergency system: {0 "Disable", 1 "Normal",
// 2 "Silent", 3 "S w/Voice"}.
OptionTable& EmgAlarmTypeOptions();

// System 1's alarm type is not a key of the alarm-type table (an erased
// image reads 255), in an image that holds the emergency systems and the DMR
// emergency block: a blank the radio did not give or a file lacked is no
// sign of systems never set up, and the repair would fill the channels from
// it.
bool EmergencySystemsNeedInit(const RadioDataImage* image);
// Copies the 18 settings of the DMR emergency block into systems 1-16
// through the systems' setters, so out-of-range values store the setters'
// fallbacks.
void InitEmergencySystemsFromCommon(RadioDataImage* image);
// Copies 15 settings of system 0 into systems 1-16 (not its type, its tags
// or what only the Emergency dialog edits).
void InitEmergencySystemsFromFirst(RadioDataImage* image);
// Gives every channel below Max CH (above 1024 read as 512) whose block the
// image holds emergency system 1 when digital and 0 when analog.
void InitChannelEmergencySystems(RadioDataImage* image);
