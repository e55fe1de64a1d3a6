#pragma once
// The writer's link against the simulated radio through a real
// pseudo-terminal: COM 7 is the simulator's port by the ports file, the
// link's device notes every write (bytes and the clock's time) and every
// modem-line call, and a clock lets the writer's pauses and time-outs pass
// at once while the radio keeps real time (FastForwardClock).
#include "platform/sys/files/ProgramFolder.h"
#include "tools/radiosim/link/RadioSimulator.h"
#include "writer/link/ConnectType.h"
#include "writer/link/HSComCommand.h"
#include "writer/link/Logging.h"
#include "writer/link/WriterCancelFlag.h"

#include "support/TempDir.h"
#include "tools/radiosim/RadioAtPort.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A serial device that forwards to the real one and notes what the link
// does with it. With fakeModemLines set it answers the modem-line calls
// itself, as a port with a real UART would; a pseudo-terminal has no lines.
class RecordingDevice : public SerialDevice {
public:
    struct Write {
        std::uint32_t timeMs;
        std::vector<std::uint8_t> bytes;
    };

    bool WriteFile(const void* buffer, std::uint32_t count, std::uint32_t& written) override {
        const auto* bytes = static_cast<const std::uint8_t*>(buffer);
        {
            std::lock_guard lock(m_mutex);
            m_writes.push_back({CurrentClock().TickMs(), {bytes, bytes + count}});
        }
        return SerialDevice::WriteFile(buffer, count, written);
    }
    bool EscapeCommFunction(std::uint32_t function) override {
        lineCalls.push_back(function);
        return fakeModemLines || SerialDevice::EscapeCommFunction(function);
    }
    bool Open(const std::string& path) override {
        ++opens;
        return SerialDevice::Open(path);
    }
    bool Close() override {
        ++closes;
        return SerialDevice::Close();
    }

    std::vector<Write> Writes() const {
        std::lock_guard lock(m_mutex);
        return m_writes;
    }
    // The writes that began with the command byte.
    std::vector<Write> Frames(std::uint8_t command) const {
        std::vector<Write> found;
        for (const Write& write : Writes())
            if (!write.bytes.empty() && write.bytes[0] == command)
                found.push_back(write);
        return found;
    }
    void ClearWrites() {
        std::lock_guard lock(m_mutex);
        m_writes.clear();
    }

    bool fakeModemLines = false;
    std::vector<std::uint32_t> lineCalls;
    int opens = 0;
    int closes = 0;

private:
    mutable std::mutex m_mutex;
    std::vector<Write> m_writes;
};

class WriterLinkFixture : public ::testing::Test {
protected:
    static constexpr int kPort = 7;

    void SetUp() override {
        SetModulePathOverride(dir.File("ZU7"));
        auto owned = std::make_unique<RecordingDevice>();
        device = owned.get();
        link = std::make_unique<zu7::HSComCommand>(std::move(owned));
        link->port = kPort;
        link->connectType = 3; // a programming cable in half duplex
        link->FollowDialog(&radioVariant, &echoFlag);
        zu7::g_WriterEchoCheck = 1;
        zu7::g_WriterStopBits = ONESTOPBIT;
        zu7::g_WriterCancelFlag = zu7::kWriteGoesOn;
    }
    void TearDown() override {
        link.reset();
        SetClock(nullptr);
        if (simulator)
            simulator->Stop();
        zu7::g_WriterCancelFlag = zu7::kWriteGoesOn;
        zu7::g_WriterLog = nullptr;
        zu7::g_WriterEchoCheck = -1;
        zu7::g_WriterStopBits = TWOSTOPBITS;
        SetModulePathOverride("");
    }

    static FaultRule Fault(const std::string& spec) {
        FaultRule rule;
        std::string error;
        EXPECT_TRUE(FaultRule::Parse(spec, rule, error)) << error;
        return rule;
    }
    // A radio that switches on soon after the link, at each opening of the
    // port, listens for it.
    static SimulatorOptions Options(const std::vector<std::string>& faults = {}) {
        SimulatorOptions options;
        options.powerOnAfterMs = 150;
        options.powerOnWhenListened = true;
        for (const std::string& spec : faults)
            options.faults.push_back(Fault(spec));
        return options;
    }

    void StartRadio(const SimulatorOptions& options = Options(), SimulatedRadio radio = SimulatedRadio(),
                    RadioSimulator::Observer observer = {}) {
        StartRadioAtPort(simulator, std::move(radio), options, dir, clock, std::move(observer));
    }
    // True once the radio has taken in all the PC did (an opening of the
    // port among it) and rests, within the tests' patience.
    bool RadioRests() const {
        const auto deadline = std::chrono::steady_clock::now() + Patience();
        while (!simulator->Rest().Now()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Opens the port and puts the radio into its firmware-writing mode.
    void Connect() {
        ASSERT_TRUE(link->Open());
        ASSERT_TRUE(link->WaitPowerOnByte());
        ASSERT_TRUE(link->SendModeByte());
        device->ClearWrites();
    }

    std::vector<RequestRecord> Requests(std::uint8_t command) const {
        std::vector<RequestRecord> found;
        for (const RequestRecord& r : simulator->Requests())
            if (r.command == command)
                found.push_back(r);
        return found;
    }
    std::vector<std::uint8_t> RadioBlock(std::uint16_t id) {
        return simulator->WithRadio([id](SimulatedRadio& radio) {
            std::span<const std::uint8_t> block = radio.DataBlock(id);
            return std::vector<std::uint8_t>(block.begin(), block.end());
        });
    }

    TempDir dir;
    FastForwardClock clock;
    std::unique_ptr<RadioSimulator> simulator;
    RecordingDevice* device = nullptr;
    std::unique_ptr<zu7::HSComCommand> link;
    std::atomic<int> radioVariant{0};
    int echoFlag = 1;
};
