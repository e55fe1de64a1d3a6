// A whole unattended firmware write (a 128 KB CPU and a 64 KB DSP image)
// against the simulated radio paced at 460,800 baud, on the system clock,
// timed against the protocol's own floor: the wire time of every byte that
// crosses the line (10 bits a byte; the cable's echo shares its time with
// the request) plus the pauses the writer prescribes (counted as the write
// takes them: after each write, before each answer, the 100 ms after the
// mode byte and the version reads, the port's set-up and closing) plus the
// radio's own switch-on after the port opened.
#include "platform/sys/devices/Clock.h"
#include "platform/sys/devices/SerialDevice.h"
#include "platform/sys/files/ProgramFolder.h"
#include "tools/radiosim/link/RadioSimulator.h"
#include "writer/dialog/CZU4Dlg.h"
#include "writer/link/ConnectType.h"
#include "writer/link/WriterCancelFlag.h"
#include "writer/write/WriteSequence.h"

#include "support/FirmwareContainerFile.h"
#include "support/TempDir.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>

namespace {

constexpr unsigned kBaud = 460800;
constexpr unsigned kPowerOnAfterMs = 300;

// The system clock, with the pauses taken through it added up.
class CountingClock : public Clock {
public:
    explicit CountingClock(Clock& real) : m_real(real) {}
    std::uint32_t TickMs() override { return m_real.TickMs(); }
    std::int64_t Counter() override { return m_real.Counter(); }
    std::int64_t CounterFrequency() override { return m_real.CounterFrequency(); }
    void Sleep(std::uint32_t ms) override {
        pausedS = pausedS + ms / 1000.0;
        m_real.Sleep(ms);
    }
    void SleepUntil(std::int64_t deadline) override {
        pausedS =
            pausedS + static_cast<double>(deadline - Counter()) / static_cast<double>(CounterFrequency());
        m_real.SleepUntil(deadline);
    }
    bool WaitForFd(int fd, short events, std::uint32_t ms) override {
        return m_real.WaitForFd(fd, events, ms);
    }
    std::atomic<double> pausedS{0};

private:
    Clock& m_real;
};

// Bytes on the line for each request and its answer (frames carry 5 bytes
// around their payload).
double WireSeconds(const std::vector<RequestRecord>& requests) {
    constexpr std::uint64_t kFrame = 5;
    std::uint64_t bytes = 0;
    for (const RequestRecord& r : requests) {
        switch (r.command) {
        case 0xF0:
            bytes += (kFrame + 1) + kFrame;
            break;
        case 0xF1:
        case 0xE0:
            bytes += (kFrame + 6 + r.length) + kFrame;
            break;
        case 0xF2:
            bytes += kFrame + kFrame;
            break;
        case 0xE1:
            bytes += (kFrame + 4) + kFrame;
            break;
        case 0xF3:
            bytes += (kFrame + 6) + (kFrame + r.length);
            break;
        case 0xF4:
            bytes += (kFrame + 6 + r.length) + kFrame;
            break;
        default:
            bytes += 2;
            break; // the mode byte and its answer, the session end
        }
    }
    return static_cast<double>(bytes) * 10.0 / kBaud;
}

// The time from one full-size flash piece to the next as the radio saw them
// (the median), against what the line and the pause after each write allow.
struct PieceSpacing {
    double measuredMs = 0;
    double floorMs = 0;
};

PieceSpacing SpacingOfPieces(const std::vector<RequestRecord>& requests) {
    constexpr std::uint32_t kFullPiece = 2048;
    std::vector<double> gaps;
    for (std::size_t i = 1; i < requests.size(); ++i)
        if (requests[i].command == 0xF1 && requests[i - 1].command == 0xF1 &&
            requests[i - 1].length == kFullPiece)
            gaps.push_back(static_cast<double>(requests[i].timeUs - requests[i - 1].timeUs) / 1000.0);
    PieceSpacing spacing;
    if (gaps.empty())
        return spacing;
    std::sort(gaps.begin(), gaps.end());
    spacing.measuredMs = gaps[gaps.size() / 2];
    RequestRecord piece;
    piece.command = 0xF1;
    piece.length = kFullPiece;
    spacing.floorMs = WireSeconds({piece}) * 1000.0 + 10.0;
    return spacing;
}

// The main dialog holds pictures, which need the application; it is never shown.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench_writer";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

void BM_UnattendedWrite_AgainstTheProtocolFloor(benchmark::State& state) {
    using namespace firmware_test;
    EnsureApplication();
    TempDir dir;
    SetModulePathOverride(dir.File("ZU7"));
    SimulatorOptions options;
    options.pace = true;
    options.baud = kBaud;
    options.powerOnAfterMs = kPowerOnAfterMs;
    RadioSimulator simulator{SimulatedRadio(), options};
    std::string error;
    if (!simulator.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    dir.Write("Ports.ini", "[Ports]\nCOM7=" + simulator.PortPath() + "\n");
    const Bytes cpu = Image(128 * 1024, Version(2, 0));
    const Bytes dsp = Image(64 * 1024, Version(2, 0), 9);

    CountingClock clock(CurrentClock());
    SetClock(&clock);
    double ratio = 0, elapsed = 0, floor = 0;
    PieceSpacing spacing;
    for (auto _ : state) {
        zu7::CZU4Dlg dialog;
        dialog.m_runMode = zu7::kRunSilent;
        dialog.m_radioVariant = 0;
        dialog.m_comPort = 7;
        dialog.m_baudRate = kBaud;
        dialog.m_connectType = 0;
        dialog.m_duplex = 1;
        dialog.m_echoCheck = 1;
        zu7::g_WriterEchoCheck = 1;
        zu7::g_WriterStopBits = ONESTOPBIT;
        zu7::g_WriterCancelFlag = zu7::kWriteUnattended;
        zu7::WriteJob& job = dialog.Job();
        job.targets[zu7::kCpuTarget] = {1, cpu};
        job.targets[zu7::kDspTarget] = {1, dsp};
        dialog.Page(zu7::kCpuPage).selectedForWrite = 1;
        dialog.Page(zu7::kDspPage).selectedForWrite = 1;
        simulator.ClearRequests();
        clock.pausedS = 0;
        const auto start = std::chrono::steady_clock::now();
        zu7::WriteSequence(dialog, nullptr).RunWriteSequence();
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::vector<RequestRecord> requests = simulator.Requests();
        if (simulator.WithRadio([](SimulatedRadio& r) { return r.Firmware().Image(0x01); }) != dsp)
            state.SkipWithError("the DSP image did not arrive whole");
        // The radio switches on a while after the port opened; the writer's set-up pauses overlap it.
        floor = WireSeconds(requests) + clock.pausedS + kPowerOnAfterMs / 1000.0 - 0.140;
        ratio = elapsed / floor;
        spacing = SpacingOfPieces(requests);
        state.SetIterationTime(elapsed);
    }
    state.counters["floor_s"] = floor;
    state.counters["elapsed_s"] = elapsed;
    state.counters["ratio"] = ratio;
    state.counters["piece_ms"] = spacing.measuredMs;
    state.counters["piece_floor_ms"] = spacing.floorMs;
    SetClock(nullptr);
    simulator.Stop();
    SetModulePathOverride("");
}
BENCHMARK(BM_UnattendedWrite_AgainstTheProtocolFloor)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
