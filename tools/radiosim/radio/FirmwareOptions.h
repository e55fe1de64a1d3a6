#pragma once
// The simulated radio's options for the firmware writer:
//
//   --versions BOOT/CPU/DSP  the versions the radio reports, each up to four
//                            hexadecimal bytes joined by '.' ("01.05.00")
//   --product-code HEX       byte 4 of the CPU version (':', 3A, by default)
//   --save-flash DIR         where the flashed images and fonts go on exit
#include "tools/radiosim/radio/SimulatedRadio.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct FirmwareOptions {
    using Version = std::array<std::uint8_t, 4>;

    std::optional<std::array<Version, 3>> versions; // boot, CPU, DSP
    std::optional<std::uint8_t> productCode;
    std::string saveFlashFolder;

    // True for the name of an option of these.
    static bool Takes(const std::string& name);
    // Takes the option's value; on failure error says what is wrong.
    bool Set(const std::string& name, const std::string& value, std::string& error);
    // Puts the versions and the product code into the radio's version records.
    void ApplyTo(SimulatedRadio& radio) const;
};
