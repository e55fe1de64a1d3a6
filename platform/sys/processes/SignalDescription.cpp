#include "platform/sys/processes/SignalDescription.h"

#include <csignal>
#include <cstring>

namespace {

// "SIGRTMIN", "SIGRTMIN+1" .. up to the middle of the range, then
// "SIGRTMAX-n" .. "SIGRTMAX".
std::string RealTimeName(int signal) {
    const int fromMin = signal - SIGRTMIN;
    const int toMax = SIGRTMAX - signal;
    if (fromMin == 0)
        return "SIGRTMIN";
    if (toMax == 0)
        return "SIGRTMAX";
    if (fromMin <= toMax)
        return "SIGRTMIN+" + std::to_string(fromMin);
    return "SIGRTMAX-" + std::to_string(toMax);
}

// Name and meaning, or empty when the number names no signal.
std::string NameAndMeaning(int signal) {
    if (signal >= SIGRTMIN && signal <= SIGRTMAX)
        return RealTimeName(signal) + ", Real-time signal " + std::to_string(signal - SIGRTMIN);
    const char* abbreviation = ::sigabbrev_np(signal);
    const char* meaning = ::sigdescr_np(signal);
    if (!abbreviation || !meaning)
        return {};
    return std::string("SIG") + abbreviation + ", " + meaning;
}

} // namespace

std::string DescribeSignal(int signal) {
    const std::string text = "signal " + std::to_string(signal);
    const std::string named = NameAndMeaning(signal);
    return named.empty() ? text : text + " (" + named + ")";
}
