#pragma once
// The protocol's own floor for a transfer job against the paced simulator:
// the wire time of every byte that crosses the line (10 bits a byte) plus
// the pauses the protocol prescribes. The cable echoes each request byte as
// it arrives, so a request and its echo share their time on the line: a
// frame costs the time of its echo and then of its answer.
// Those are the 20 ms before each request; the input drain before each
// request and at the end of the job, which waits 5 ms and then gives its
// one-byte read the port's time-out of 11 ms; the 500 ms before each
// identity read; the port's 280 ms between its two set-up passes and the
// 2 x 100 ms of its closing, at each opening and closing. The strict floor
// leaves out the drains and the port's own pauses.
#include "tools/radiosim/link/RequestRecord.h"

#include <vector>

struct ProtocolFloor {
    double wire = 0;
    double strict = 0;
    double full = 0;
};

struct ProtocolPauses {
    int identityReads = 1; // 500 ms each
    int portSessions = 1;  // openings, each closed again
};

inline ProtocolFloor FloorOf(const std::vector<RequestRecord>& requests, unsigned baud,
                             ProtocolPauses pauses = {}) {
    constexpr double kBitsPerByte = 10.0;
    constexpr double kRequestPauseS = 0.020;
    constexpr double kDrainS = 0.005 + 0.011;
    constexpr double kIdentityPauseS = 0.500;
    constexpr double kPortSetUpS = 0.280;
    constexpr double kPortCloseS = 0.200;
    constexpr std::uint64_t kRequestBytes = 11; // header, id, offset, length, sum
    constexpr std::uint64_t kFrameOverhead = 5; // header, length, sum
    std::uint64_t bytes = 0;
    int frames = 0;
    for (const RequestRecord& r : requests) {
        const bool refused = r.answer == AnswerKind::Nak;
        if (r.command == 0xF3) {
            bytes += kRequestBytes + (refused ? kFrameOverhead : r.length + kFrameOverhead);
        } else if (r.command == 0xF4) {
            bytes += kRequestBytes + r.length + kFrameOverhead;
        } else if (r.command == 0x38) {
            bytes += kFrameOverhead;
        } else {
            continue;
        }
        ++frames;
    }
    ProtocolFloor floor;
    floor.wire = static_cast<double>(bytes) * kBitsPerByte / baud;
    floor.strict = floor.wire + frames * kRequestPauseS + pauses.identityReads * kIdentityPauseS;
    floor.full = floor.strict + (frames + pauses.portSessions) * kDrainS +
                 pauses.portSessions * (kPortSetUpS + kPortCloseS);
    return floor;
}
