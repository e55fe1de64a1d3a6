#pragma once
// The process's peak resident memory (VmHWM), and a reset of it, so that a
// benchmark case reports the peak of its own work and not that of the cases
// that ran before it in the same program.
#include <fstream>
#include <string>

inline void ResetPeakResidentMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// In MB; 0 where the system does not tell.
inline double PeakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1024, '\n');
    }
    return 0;
}
