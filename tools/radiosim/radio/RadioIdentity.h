#pragma once
// Who the simulated radio says it is: the bytes of its firmware, product and
// radio information blocks that HS730 reads and checks before any job. A
// blank radio is a KPR-480 with these values; tests change them to play a
// radio of another family, band or product.
#include <array>
#include <cstdint>

struct RadioIdentity {
    // Version parts (two BCD digits each) of the boot, ARM and DSP firmware.
    std::array<std::uint8_t, 3> firmwareVersion{0x01, 0x00, 0x00};
    // Bytes 4 and 5 of the ARM firmware block: ':' and 0 on this family.
    std::array<std::uint8_t, 2> firmwareMarker{':', 0x00};

    // Product information block.
    std::uint8_t productKind = 0;     // byte 0; 2 and 3 belong to other products
    std::uint8_t productLetter = 1;   // byte 1: 1 "N", 2 "U", 3 "L"
    std::uint16_t modelCode = 0x0482; // bytes 2-3, little-endian
    std::uint16_t productVariant = 0; // bytes 4-5, little-endian

    // Radio information block.
    std::uint8_t productType = 0;     // byte 0
    std::uint8_t bandType = 0;        // byte 3
    std::uint8_t frequencyType = 0;   // byte 4
    std::uint8_t maxGroup = 32;       // byte 6
    std::uint16_t maxChannels = 1024; // bytes 8-9
    std::uint8_t txPowerType = 0;     // byte 10
    std::uint8_t displayType = 2;     // byte 13
    std::uint16_t lowerEdge = 1360;   // bytes 24-25, 100 kHz units: 136 MHz
    std::uint16_t upperEdge = 1740;   // bytes 26-27: 174 MHz
};
