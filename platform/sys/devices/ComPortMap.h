#pragma once
// COM port numbers, as the profile, ZU7.ini and the screens speak of them,
// and the tty devices they stand for. One rule for both programs and for the
// serial-port list:
//   1. the ports file (kPortsFileName, found by SettingsFilePath) may name
//      any tty for any number: section [Ports], key COM<n>, value a device
//      path, e.g. COM7=/dev/pts/3 for a simulated radio's pseudo-terminal;
//   2. otherwise COM 1-100 are /dev/ttyS0-99, COM 101-150 are
//      /dev/ttyUSB0-49 and COM 151-256 are /dev/ttyACM0-105.
#include <string>

inline constexpr const char* kPortsFileName = "Ports.ini";
inline constexpr const char* kPortsSection = "Ports";

// The device of COM n; empty for a number outside 1-256 that the ports file
// does not name.
std::string ComPortDevicePath(int portNumber);

// The COM number of a device path (the ports file first, then the fixed
// ranges); 0 when the rule gives it none.
int ComPortNumberOfDevice(const std::string& devicePath);
