#pragma once
// The operating system's text for an error number (errno), as a message
// that reports a failure tells the user why: "Permission denied", "No space
// left on device", "No such file or directory".
#include <string>

// Empty for 0.
std::string SystemErrorText(int error);
