#pragma once
// The simulated radio on a fresh pseudo-terminal where the program looks
// for its port: named as COM<port> in the Ports.ini of the test's folder,
// with the fast-forward clock following it as the program's clock.
#include "FastForwardClock.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

inline void StartRadioAtPort(std::unique_ptr<RadioSimulator>& simulator, SimulatedRadio radio,
                             const SimulatorOptions& options, TempDir& dir, FastForwardClock& clock,
                             RadioSimulator::Observer observer = {}, int port = 7) {
    simulator = std::make_unique<RadioSimulator>(std::move(radio), options);
    simulator->SetObserver(std::move(observer));
    std::string error;
    ASSERT_TRUE(simulator->Start(error)) << error;
    dir.Write("Ports.ini", "[Ports]\nCOM" + std::to_string(port) + "=" + simulator->PortPath() + "\n");
    SetClock(&clock);
    clock.Follow(simulator.get());
}
