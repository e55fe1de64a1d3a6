// What the writer's link itself costs for one 2,048-byte flash piece sent to
// the simulated radio over a pseudo-terminal, in half duplex as the writer
// always works: the time beyond the pauses the link prescribes (the 10 ms
// after each write). Those pauses are kept, but passed by a clock that does
// not wait for them and left out of the figure; the second benchmark sends
// the same piece on the real clock, pauses and all.
#include "platform/sys/files/ProgramFolder.h"
#include "tools/radiosim/link/RadioSimulator.h"
#include "writer/dialog/WriterResults.h"
#include "writer/link/ConnectType.h"
#include "writer/link/HSComCommand.h"

#include "support/PauseFreeClock.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kPort = 7;
constexpr int kPiece = 2048;
// The pieces cycle over an image of this many.
constexpr std::uint32_t kPieces = 64;

// The simulated radio in its firmware-writing mode, with a flash of the CPU
// image started, and the writer's link to it.
class FlashingLink {
public:
    explicit FlashingLink(benchmark::State& state) : m_image(kPiece * kPieces) {
        for (std::size_t i = 0; i < m_image.size(); ++i)
            m_image[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
        SimulatorOptions options;
        options.powerOnAfterMs = 400; // after the port is set up (140 ms)
        m_simulator = std::make_unique<RadioSimulator>(SimulatedRadio(), options);
        std::string error;
        if (!m_simulator->Start(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        SetModulePathOverride(m_dir.File("ZU7"));
        m_dir.Write("Ports.ini", "[Ports]\nCOM7=" + m_simulator->PortPath() + "\n");
        zu7::g_WriterEchoCheck = 1;
        zu7::g_WriterStopBits = ONESTOPBIT;
        link.port = kPort;
        link.baud = 460800;
        link.connectType = 3;
        if (!link.Open() || !link.WaitPowerOnByte() || !link.SendModeByte() ||
            link.FlashWriteStart(zu7::HSComCommand::kTargetCpu) != zu7::kResultOk)
            state.SkipWithError("the radio did not take the flash start");
    }
    ~FlashingLink() {
        link.PortClose();
        m_simulator->Stop();
        SetModulePathOverride("");
    }

    void SendPiece(benchmark::State& state) {
        const std::uint32_t offset = (m_next++ % kPieces) * kPiece;
        if (link.FlashWrite(m_image.data(), offset, kPiece) != zu7::kResultOk)
            state.SkipWithError("the piece was not acknowledged");
    }

    zu7::HSComCommand link;

private:
    TempDir m_dir;
    std::unique_ptr<RadioSimulator> m_simulator;
    std::vector<std::uint8_t> m_image;
    std::uint32_t m_next = 0;
};

void BM_FlashPiece2048_LinkTimeBeyondPrescribedPauses(benchmark::State& state) {
    PauseFreeClock clock;
    SetClock(&clock);
    {
        FlashingLink flashing(state);
        for (auto _ : state) {
            const std::int64_t start = RealNs();
            const std::int64_t timedOut = clock.timedOutNs;
            flashing.SendPiece(state);
            const std::int64_t spent = RealNs() - start - (clock.timedOutNs - timedOut);
            state.SetIterationTime(static_cast<double>(spent) / 1e9);
        }
    }
    SetClock(nullptr);
}
BENCHMARK(BM_FlashPiece2048_LinkTimeBeyondPrescribedPauses)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FlashPiece2048_RealTimeWithPauses(benchmark::State& state) {
    FlashingLink flashing(state);
    for (auto _ : state)
        flashing.SendPiece(state);
}
BENCHMARK(BM_FlashPiece2048_RealTimeWithPauses)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
