#pragma once
// The commands the simulated radio understands in its firmware-writing
// mode, which the mode byte 0xA0 starts: flash start, pieces and end for the
// boot, CPU and DSP images, reads and writes of data types (the version
// records 0-2 and the product data 3 among them), font blocks and their set
// requests, and the end of the session. Requests and answers are framed as
// in clone mode; every request is acknowledged with the 5-byte ACK or
// refused with the NAK, and a data-type read answers with a data frame.
#include "tools/radiosim/radio/RadioCommandSet.h"

#include <cstdint>
#include <span>

class FirmwareCommandSet {
public:
    static constexpr std::uint8_t kModeByte = 0xA0;

    // The command of a whole request frame whose sum is right; null when the
    // mode has none with this code and payload.
    static const RadioCommand* Find(std::span<const std::uint8_t> frame);
};
