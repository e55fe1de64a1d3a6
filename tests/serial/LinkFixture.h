/*
 * SetUp puts the module path, the ports file, the clock and the debug sink in place before the
 * command object opens its port, and every wait on that clock pumps the scripted radio first.
 * TearDown destroys the command object before it removes the sink and the clock, so closing still
 * runs under the manual clock.
 */
#pragma once
// A command object on COM 7, which the ports file points at a
// pseudo-terminal whose far end a ScriptedRadio plays, under a manual clock.
#include "platform/sys/core/DebugOutput.h"
#include "platform/sys/devices/Clock.h"
#include "platform/sys/files/ProgramFolder.h"
#include "serial/protocol/HSComCommandRetry.h"

#include "ScriptedRadio.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class LinkFixture : public ::testing::Test {
protected:
    static constexpr int kPort = 7;

    void SetUp() override {
        ASSERT_TRUE(pty.Ok());
        SetModulePathOverride(dir.File("HS730"));
        dir.Write("Ports.ini", "[Ports]\nCOM7=" + pty.SlavePath() + "\n");
        clock.pump = [this] { radio.Pump(clock.TickMs()); };
        SetClock(&clock);
        SetDebugOutputSink([this](std::string_view text) { debug += text; });
        com = std::make_unique<HSComCommandRetry>(kPort, 115200);
        ASSERT_TRUE(com->OpenAndConfigure());
        // Drops what opening the port printed, so a test sees its own output alone.
        debug.clear();
    }
    void TearDown() override {
        com.reset();
        SetDebugOutputSink({});
        SetClock(nullptr);
        SetModulePathOverride("");
    }

    std::uint32_t Now() { return clock.TickMs(); }

    TempDir dir;
    PtyPair pty;
    // Keeps a reference to pty, which therefore has to be declared above it.
    ScriptedRadio radio{pty};
    PumpedClock clock;
    std::string debug;
    std::unique_ptr<HSComCommandRetry> com;
};
