#pragma once
// How the simulated radio behaves on its line.
#include "tools/radiosim/link/FaultRule.h"

#include <vector>

struct SimulatorOptions {
    // With pace set, bytes leave no faster than this baud rate allows.
    unsigned baud = 115200;
    bool pace = false;
    // Delay of everything the PC receives, as a USB cable adds.
    unsigned latencyMs = 0;
    // At each opening of the port: already in clone mode, or switched on
    // ("P" sent) this long after the port opened.
    bool inCloneMode = false;
    unsigned powerOnAfterMs = 1000;
    // With powerOnWhenListened the time counts from the PC's last clearing
    // of its input instead, which a program makes just before it waits for
    // "P": the radio is switched on only once the program listens, as a
    // technician switches it on at the program's prompt, and "P" is never
    // cleared away with what came before.
    bool powerOnWhenListened = false;
    std::vector<FaultRule> faults;
};
