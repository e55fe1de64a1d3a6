#pragma once
// For a test program that registers or opens the program's screens: a screen
// fault (a refused registration, a binding row without its control) fails
// the test that meets it, with the fault's message. Without it a release
// build would only write the fault to the standard error, where no test
// notices it. Each such program installs it once, from a file of its own:
//
//     [[maybe_unused]] const bool kScreenFaultsFailTests = FailTestsOnScreenFaults();
#include "ui/screens/ScreenFaults.h"

#include <gtest/gtest.h>

inline bool FailTestsOnScreenFaults() {
    SetScreenFaultHandler([](const std::string& message) { ADD_FAILURE() << "screen fault: " << message; });
    return true;
}
