#pragma once
// The serial settings every radio job opens its port with, as the Configure
// dialog chose them and the profile keeps them (section "Configure").
#include <string>

// The COM port number.
extern int g_ComPort;
// The cable type of that port (CableType of platform/sys/devices/SerialPortList.h).
extern int g_ComType;
// The link's baud rate: row 0 of BaudRateOptions until the profile is read.
extern int g_BaudRate;

inline constexpr const char* kConfigureSection = "Configure";

// The rate a cable type runs at unless the user chose one: the first row of
// BaudRateOptions for the PCL-5 cables, the third for every other.
int DefaultBaudRate(int cableType);

// Reads ComPort (default 1), ComType (default 1) and BaudRate into the
// globals; a rate that is not a row of BaudRateOptions reads as the cable
// type's default.
void LoadConfigureSettings();
// Writes the three globals to the profile.
void SaveConfigureSettings();
