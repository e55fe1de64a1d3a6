#pragma once
// How the writer drives its cable. The connect type (0-4) follows from the
// cable of the chosen port and the duplex setting, and decides how command
// frames go out, the chunk size of block writes, the modem lines while the
// port is open and how often closing goes over the port.
#include <cstdint>

namespace zu7 {

struct ConnectTypeRules {
    bool packets;            // frames go in 56-byte packets behind an 8-byte header
    std::uint32_t chunkSize; // of the font blocks' writes
    std::uint8_t dtrControl; // DTR_CONTROL_*
    std::uint8_t rtsControl; // RTS_CONTROL_*
    int closePasses;
    std::uint32_t setupPauseMs; // after the port is set up
};

// The rules of a connect type; a number outside 0-4 gets those of 0.
const ConnectTypeRules& RulesOfConnectType(int connectType);

// The connect type of a cable type (CableType) with the duplex combo's
// index (0 "Full", 1 "Half").
int ConnectTypeOf(int cableType, int duplexIndex);

// Set before every write from the connection settings, read by the link:
// the stop-bits code of the port (two until the first write, then one) and
// whether every frame comes back as the cable's echo (1 in half duplex, 0
// in full, -1 until the first write).
inline int g_WriterStopBits = 2;
inline int g_WriterEchoCheck = -1;

} // namespace zu7
