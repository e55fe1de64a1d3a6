#pragma once
// The boot image goes into the radio through an outside flash program when
// the writer works in full duplex: one run erases the boot area, a second
// writes the image, both over the serial port, which the writer leaves
// closed meanwhile. The writer knows only the program's command lines and
// its end: an exit status other than 0 is a failed run, and so is an end by
// a signal, which is told apart as the tool having stopped.
#include <functional>
#include <string>
#include <vector>

namespace zu7 {

inline constexpr const char* kBootFlashToolName = "sfh_OMAP-L138_V4.exe";

enum class BootFlashRun { Erase = 0, Write = 1 };

struct BootFlashRequest {
    BootFlashRun run = BootFlashRun::Erase;
    std::string programFolder;
    int comPort = 1;
    std::string bootFile; // the image's path (the write run)
    // Told once the tool has started: the power-supply command of the run.
    std::function<void(int command)> powerSupply;
};

// The tool in the program folder, under its name or without ".exe"; empty when absent.
std::string FindBootFlashTool(const std::string& programFolder);

// The arguments of a run, one string each.
std::vector<std::string> BootFlashArguments(const BootFlashRequest& request);

// Runs the tool and waits for its end: 0; 236 when it is absent, cannot be
// started or ends with a status other than 0; 239 when a signal ended it.
// The log says which, naming the status or the signal.
int RunBootFlashTool(const BootFlashRequest& request);

} // namespace zu7
