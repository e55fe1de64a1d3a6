#include "display/support/FaultReport.h"

#include "share/program/ExternalProgramRunner.h"

#include <algorithm>

namespace {

const char* const kFaultMarkers[] = {"ERROR: AddressSanitizer", "SUMMARY: AddressSanitizer",
                                     "runtime error:",          "SUMMARY: UndefinedBehaviorSanitizer",
                                     ": Assertion `",     // the C library's assert
                                     ": Assertion '",     // the standard library's checks
                                     "terminate called ", // after an exception nobody caught, or without one
                                     kWriterStoppedReport};
// As much of a program's error output as a failure shows.
constexpr std::size_t kShownOutput = 12000;

} // namespace

std::string FaultReport(const std::string& errors) {
    std::size_t first = std::string::npos;
    for (const char* marker : kFaultMarkers)
        first = std::min(first, errors.find(marker));
    if (first == std::string::npos)
        return {};
    // From the start of the fault's line.
    const std::size_t line = errors.rfind('\n', first);
    return errors.substr(line == std::string::npos ? 0 : line + 1, kShownOutput);
}
