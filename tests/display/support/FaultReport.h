#pragma once
// What a program of a walk writes on its error output when it met a fault:
// a sanitizer's report, a failed assertion of the C library or of the
// standard library's own checks, the standard library's terminate, and
// HS730's report of a firmware writer that a signal ended (the writer HS730
// starts writes its own error output into HS730's).
#include <string>

// The error output from the first fault's line on (as much as a failure
// shows), or nothing when it holds no fault.
std::string FaultReport(const std::string& errors);
