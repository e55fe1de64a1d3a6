#pragma once
// One request the simulated radio received, as the request log keeps it.
#include <cstdint>
#include <string>

enum class AnswerKind : std::uint8_t {
    None, // nothing but the cable's echo
    Echo, // the radio echoed the power-on mode byte
    Ack,
    Nak,
    Data,
};

struct RequestRecord {
    std::int64_t timeUs = 0; // since the simulator started
    std::uint8_t command = 0;
    const char* name = "";
    // The data-type id of a data-type read or write or of a RAM write, the
    // announcement number of an announcement command, the block of a flash
    // command; -1 otherwise.
    int id = -1;
    // Byte offset and byte count the request names; 0 when it names none.
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    // The other arguments of an alignment command, as "name=value" words
    // ("reg=0x0209 value=0xA7FF"); empty for the other commands.
    std::string arguments;
    AnswerKind answer = AnswerKind::None;
    // The faults that struck this request, by kind name, comma-separated.
    std::string faults;
};
