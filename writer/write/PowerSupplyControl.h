#pragma once
// The power-supply control program switches the radio's supply for the
// writer when it runs: the writer finds its published window by name and
// sends it numbered commands (0 boot erase started, 1 boot write started, 2
// switch the radio on, 3 firmware flashed, 4 normal end, 5 failed run).
// When it does not run, nothing is sent and nothing changes.
#include <string>

namespace zu7 {

inline constexpr const char* kPowerSupplyWindowName = "Power Supply Control Tool";
inline constexpr unsigned kPowerSupplyMessage = 0x8200;

enum PowerSupplyCommand {
    kPowerBootErase = 0,
    kPowerBootWrite = 1,
    kPowerSwitchOn = 2,
    kPowerFlashed = 3,
    kPowerWriteEnded = 4,
    kPowerWriteFailed = 5,
};

// Looks for the program's window; when there is one, waits a second and
// sends it the command.
void SendPowerSupplyCommand(int command);

} // namespace zu7
