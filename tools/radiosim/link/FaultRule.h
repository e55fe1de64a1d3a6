#pragma once
// One scripted fault of the simulated radio, and its text form:
//
//   KIND[:key=value]...
//
// Kinds: noanswer (the radio ignores the request; the cable still echoes
// it), nak (the radio refuses it), badsum (the answer's sum is wrong),
// badecho (one echo byte comes back changed), dropbyte (one answer byte is
// lost), slow (the answer comes ms=N late), cut (the line goes dead after
// after=N bytes of the request's echo and answer, until the port is closed),
// nopoweron (the radio never powers on while the port is open).
//
// Keys: cmd=HEX the command byte to strike (all when absent); id=N the id
// the request names (see RequestRecord); skip=N matching requests (port
// sessions for nopoweron) that pass before the fault strikes; times=N|always
// how often it strikes (always by default); ms=N for slow; after=N for cut
// (0 by default); at=N the echo or answer byte that badecho changes or
// dropbyte drops (the last by default).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class FaultKind : std::uint8_t { NoAnswer, Nak, BadSum, BadEcho, DropByte, Slow, Cut, NoPowerOn };

struct FaultRule {
    static constexpr unsigned kAlways = 0;

    FaultKind kind = FaultKind::NoAnswer;
    std::optional<std::uint8_t> command;
    std::optional<int> id;
    unsigned skip = 0;
    unsigned times = kAlways;
    unsigned milliseconds = 0;         // slow
    unsigned cutAfter = 0;             // cut
    std::optional<std::size_t> byteAt; // badecho, dropbyte

    // Parses the text form; on failure error says what is wrong.
    static bool Parse(std::string_view spec, FaultRule& rule, std::string& error);
    static const char* KindName(FaultKind kind);
};
