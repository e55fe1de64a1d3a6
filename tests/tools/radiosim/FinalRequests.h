#pragma once
// The simulated radio's request log as a test reads it once it is done with
// the radio. The radio is stopped first: it has then taken everything the PC
// sent, answered or not, so the log is whole (the radio keeps its memory).
#include "support/ListItems.h"
#include "tools/radiosim/link/RadioSimulator.h"

#include <source_location>
#include <vector>

inline std::vector<RequestRecord> FinalRequests(RadioSimulator& radio) {
    radio.Stop();
    return radio.Requests();
}

// The last request; a log that a job left empty fails the test here.
inline RequestRecord FinalRequest(RadioSimulator& radio,
                                  std::source_location where = std::source_location::current()) {
    return LastItem(FinalRequests(radio), where);
}
