#pragma once
// The radiosim program's command line:
//
//   radiosim [--image FILE] [--baud N] [--pace] [--latency MS]
//            [--in-clone-mode | --power-on-after MS] [--password HEX6]
//            [--destination N] [--register REG=VALUE]... [--fault SPEC]...
//            [--save FILE] [--versions B/C/D] [--product-code HEX]
//            [--save-flash DIR]
//
// Each option with a value also takes the form --option=value.
#include "tools/radiosim/link/SimulatorOptions.h"
#include "tools/radiosim/radio/FirmwareOptions.h"
#include "tools/radiosim/radio/SimulatedRadio.h"

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>

struct CommandLineSettings {
    std::string imagePath; // raw image to load; empty: a blank radio
    std::string savePath;  // where the memory goes on exit; empty: nowhere
    SimulatorOptions options;
    std::optional<std::array<std::uint8_t, SimulatedRadio::kPasswordDigits>> password;
    std::optional<std::uint8_t> destination;
    // Register values the radio starts with (what VarnokeGet reads).
    std::map<std::uint16_t, std::uint16_t> registers;
    FirmwareOptions firmware;
    bool showHelp = false;
};

class SimulatorCommandLine {
public:
    // Parses the arguments after the program name; on failure error says
    // which argument is wrong and why.
    static bool Parse(std::span<const std::string> arguments, CommandLineSettings& settings,
                      std::string& error);
    static const char* Usage();
};
