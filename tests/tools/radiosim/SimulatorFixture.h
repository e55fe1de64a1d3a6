#pragma once
// A simulator on a fresh pseudo-terminal for each test, stopped afterwards.
#include "RawLink.h"
#include "tools/radiosim/link/RadioSimulator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

class SimulatorFixture : public ::testing::Test {
protected:
    using Bytes = RawLink::Bytes;
    using ms = std::chrono::milliseconds;

    static SimulatorOptions InCloneMode() {
        SimulatorOptions options;
        options.inCloneMode = true;
        return options;
    }
    // In clone mode, with one fault rule ("slow:cmd=F3:ms=300").
    static SimulatorOptions InCloneModeWith(const char* fault) {
        SimulatorOptions options = InCloneMode();
        FaultRule rule;
        std::string error;
        EXPECT_TRUE(FaultRule::Parse(fault, rule, error)) << error;
        options.faults.push_back(rule);
        return options;
    }
    static SimulatorOptions PowerOnAfter(unsigned milliseconds) {
        SimulatorOptions options;
        options.powerOnAfterMs = milliseconds;
        return options;
    }

    void Start(const SimulatorOptions& options, SimulatedRadio radio = SimulatedRadio()) {
        simulator = std::make_unique<RadioSimulator>(std::move(radio), options);
        std::string error;
        ASSERT_TRUE(simulator->Start(error)) << error;
    }
    std::unique_ptr<RawLink> Connect() {
        auto link = std::make_unique<RawLink>(simulator->PortPath());
        EXPECT_TRUE(link->IsOpen());
        return link;
    }
    // Waits for "P" and answers with the mode byte; true when the cable's
    // and the radio's echo of it came back.
    static bool PowerOn(RawLink& link, std::uint8_t mode = 0x40) {
        if (link.Read(1, Patience()) != Bytes{'P'} || !link.Write({mode}))
            return false;
        return link.Read(2, Patience()) == Bytes{mode, mode};
    }
    // The pause the radio comes to within the tests' patience (none when it
    // never rests): then it has taken all that came, the opening included.
    std::optional<RadioRest::Pause> Rested() const {
        const auto deadline = std::chrono::steady_clock::now() + Patience();
        std::optional<RadioRest::Pause> pause;
        while (!(pause = simulator->Rest().Now()) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(ms(1));
        return pause;
    }
    // The answer frame a correct radio sends for the data.
    static Bytes DataAnswer(std::uint8_t command, const Bytes& data) { return RawLink::Frame(command, data); }
    static Bytes Ack() { return {0x06, 0x00, 0x02, 0x00, 0x08}; }
    static Bytes Nak() { return {0x15, 0x00, 0x02, 0x00, 0x17}; }

    Bytes Block(std::uint16_t id) {
        return simulator->WithRadio([id](SimulatedRadio& radio) {
            std::span<const std::uint8_t> block = radio.DataBlock(id);
            return Bytes(block.begin(), block.end());
        });
    }

    std::unique_ptr<RadioSimulator> simulator;
};
