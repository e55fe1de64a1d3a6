#pragma once
// The commands the simulated radio understands in clone mode, one row each:
// how a request is recognised (command byte and payload size), what it names
// (for the request log and the fault rules) and what the radio does with it.
// Two command bytes carry two commands each; the payload size tells them
// apart.
#include "tools/radiosim/link/RequestRecord.h"
#include "tools/radiosim/radio/SimulatedRadio.h"

#include <cstdint>
#include <span>
#include <vector>

struct RadioCommand {
    std::uint8_t code;
    const char* name;
    // True when a payload of this size (and content) is this command's.
    bool (*fits)(std::span<const std::uint8_t> payload);
    // Fills the id, offset and length the request names.
    void (*describe)(std::span<const std::uint8_t> payload, RequestRecord& record);
    // Carries the request out; the whole answer frame, or nothing when the
    // command has no answer.
    std::vector<std::uint8_t> (*execute)(SimulatedRadio& radio, std::span<const std::uint8_t> payload);
    bool endsCloneMode;
};

class RadioCommandSet {
public:
    static constexpr std::uint8_t kEndCloneSession = 0x38;
    static constexpr std::size_t kMaxTransfer = 2048;

    // The command of a whole request frame whose sum is right; null when the
    // radio has none with this code and payload.
    static const RadioCommand* Find(std::span<const std::uint8_t> frame);
    // The payload of a whole frame.
    static std::span<const std::uint8_t> Payload(std::span<const std::uint8_t> frame);
    static std::span<const RadioCommand> All();
};
