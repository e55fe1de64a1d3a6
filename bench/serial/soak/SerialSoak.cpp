// A soak run of the radio link: paced Uploads and Downloads of a full image
// against the simulated radio, at 460,800 and at 115,200 baud, while CPU
// burners that this program starts and stops keep every core busy and, as
// other programs on a busy machine may, a prober opens and closes the port's
// path now and then while HS730 holds it. For each rate and job it prints
// the runs, the jobs that failed, the requests sent again after a failed
// exchange, the reads that timed out (echo or answer) and the runs whose
// data differ between the radio and the PC. Exits 1 when any of those is not
// zero.
//
//   serial_soak [burner threads]   (default: two per core)
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/DebugOutput.h"
#include "platform/sys/files/ProgramFolder.h"
#include "serial/jobs/HSCommunicationEvent.h"
#include "tools/radiosim/link/RadioSimulator.h"

#include "serial/RecordingObserver.h"
#include "support/TempDir.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Steady = std::chrono::steady_clock;

constexpr int kPort = 7;
constexpr std::uint8_t kRead = 0xF3;
constexpr std::uint8_t kWrite = 0xF4;

struct SoakPass {
    unsigned baud;
    int job;
    int runs;
};

constexpr SoakPass kPasses[] = {
    {460800, kJobReadRadio, 20},
    {460800, kJobWriteRadio, 20},
    {115200, kJobReadRadio, 5},
    {115200, kJobWriteRadio, 5},
};

struct SoakCounts {
    int runs = 0;
    int failed = 0;
    int retries = 0;
    int timeouts = 0;
    int mismatched = 0;
    int probes = 0;
    double seconds = 0;

    bool Clean() const { return failed == 0 && retries == 0 && timeouts == 0 && mismatched == 0; }
};

// Threads that keep the processors busy until the burner is destroyed.
class CpuBurner {
public:
    explicit CpuBurner(unsigned threads) {
        for (unsigned i = 0; i < threads; ++i)
            m_threads.emplace_back([this, i] { Burn(i); });
    }
    ~CpuBurner() {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }

private:
    void Burn(unsigned seed) {
        std::vector<std::uint32_t> scratch(1 << 16, seed);
        std::uint32_t value = seed;
        while (!m_stop) {
            for (std::uint32_t& word : scratch)
                word = value = value * 1664525u + 1013904223u + word;
        }
        m_sink += value;
    }

    std::atomic<bool> m_stop{false};
    std::atomic<std::uint32_t> m_sink{0};
    std::vector<std::thread> m_threads;
};

// Opens the port's path and closes it again every so often until it is
// destroyed; counts the opens that succeeded.
class PortProber {
public:
    explicit PortProber(std::string path) : m_path(std::move(path)), m_thread([this] { Probe(); }) {}
    ~PortProber() {
        m_stop = true;
        m_thread.join();
    }
    int Opens() const { return m_opens; }

private:
    void Probe() {
        while (!m_stop) {
            std::this_thread::sleep_for(kProbeEvery);
            const int fd = ::open(m_path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
                ++m_opens;
            }
        }
    }

    static constexpr auto kProbeEvery = std::chrono::milliseconds(700);
    const std::string m_path;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_opens{0};
    std::thread m_thread;
};

// Random bytes in every block but the radio's identity (types 0-6) and
// password block, so that each run moves other data.
void Randomize(RadioDataImage* image, std::mt19937& random) {
    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        std::uint8_t* block = GetDataAddr(id, image);
        if (block == nullptr || id <= 6 || id == 24)
            continue;
        for (std::uint32_t i = 0; i < row.record.size; ++i)
            block[i] = static_cast<std::uint8_t>(random());
    }
}

// A job that runs without a failed exchange sends the same requests every
// time (the plan does not change between runs), and every retry adds one;
// so the requests beyond those of the pass's shortest successful run were
// sent again.
int CountRetries(const std::vector<std::size_t>& requestsOfRuns) {
    if (requestsOfRuns.empty())
        return 0;
    const std::size_t fewest = *std::min_element(requestsOfRuns.begin(), requestsOfRuns.end());
    int retries = 0;
    for (std::size_t requests : requestsOfRuns)
        retries += static_cast<int>(requests - fewest);
    return retries;
}

// True when every block the radio answered to a read or took with a write
// holds the same bytes on both sides.
bool SameData(RadioSimulator& simulator, const RadioDataImage* image) {
    return simulator.WithRadio([&](SimulatedRadio& radio) {
        for (const RequestRecord& r : simulator.Requests()) {
            const bool moved = (r.command == kRead && r.answer == AnswerKind::Data) ||
                               (r.command == kWrite && r.answer == AnswerKind::Ack);
            if (!moved)
                continue;
            std::span<const std::uint8_t> radioBlock = radio.DataBlock(static_cast<std::uint16_t>(r.id));
            const std::uint8_t* pcBlock = GetDataAddr(static_cast<std::uint16_t>(r.id), image);
            if (pcBlock == nullptr || radioBlock.size() < r.offset + r.length ||
                std::memcmp(radioBlock.data() + r.offset, pcBlock + r.offset, r.length) != 0)
                return false;
        }
        return true;
    });
}

SoakCounts RunPass(const SoakPass& pass, TempDir& dir, std::atomic<int>& timeouts, std::mt19937& random) {
    SimulatorOptions options;
    options.inCloneMode = true;
    options.pace = true;
    options.baud = pass.baud;
    SimulatedRadio radio;
    Randomize(radio.Image(), random);
    RadioSimulator simulator{std::move(radio), options};
    SoakCounts counts;
    std::string error;
    if (!simulator.Start(error)) {
        std::fprintf(stderr, "serial_soak: %s\n", error.c_str());
        counts.failed = pass.runs;
        return counts;
    }
    dir.Write("Ports.ini", "[Ports]\nCOM7=" + simulator.PortPath() + "\n");
    PortProber prober(simulator.PortPath());
    const auto start = Steady::now();
    std::vector<std::size_t> requestsOfRuns;
    for (int run = 0; run < pass.runs; ++run) {
        RadioImageHolder image;
        if (pass.job == kJobWriteRadio) {
            simulator.WithRadio([&](SimulatedRadio& r) { CopyRadioImage(image.Image(), r.Image()); });
            Randomize(image.Image(), random);
        } else {
            ResetRadioImage(image.Image());
        }
        simulator.ClearRequests();
        const int timeoutsBefore = timeouts;
        HSCommunicationEvent event(kPort, static_cast<int>(pass.baud));
        const bool ok = event.RunTransferJob(pass.job, image.Image());
        const std::vector<RequestRecord> requests = simulator.Requests();
        ++counts.runs;
        counts.failed += ok ? 0 : 1;
        if (ok)
            requestsOfRuns.push_back(requests.size());
        counts.timeouts += timeouts - timeoutsBefore;
        counts.mismatched += SameData(simulator, image.Image()) ? 0 : 1;
        std::fprintf(stderr, "  %s %u run %d: %s, %zu requests\n",
                     pass.job == kJobReadRadio ? "upload" : "download", pass.baud, run + 1,
                     ok ? "done" : "FAILED", requests.size());
    }
    counts.retries = CountRetries(requestsOfRuns);
    counts.probes = prober.Opens();
    counts.seconds = std::chrono::duration<double>(Steady::now() - start).count();
    simulator.Stop();
    return counts;
}

} // namespace

int main(int argc, char** argv) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned burners = argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : 2 * cores;
    TempDir dir;
    SetModulePathOverride(dir.File("HS730"));
    TransferRecord record;
    TransferScript script;
    SetTransferDialogFactory(RecordingObserver::Factory(record, script));
    std::atomic<int> timeouts{0};
    SetDebugOutputSink([&timeouts](std::string_view text) {
        if (text.find(" Timeout timeGetTime()") != std::string_view::npos)
            ++timeouts;
    });
    std::mt19937 random(480);

    std::printf("serial_soak: %u burner threads on %u cores\n", burners, cores);
    bool clean = true;
    {
        CpuBurner burner(burners);
        for (const SoakPass& pass : kPasses) {
            const SoakCounts c = RunPass(pass, dir, timeouts, random);
            std::printf("%-8s at %6u baud: %2d runs, %d failed, %d retries, %d read time-outs, "
                        "%d with differing data (%.0f s, the port opened %d times by another)\n",
                        pass.job == kJobReadRadio ? "Upload" : "Download", pass.baud, c.runs, c.failed,
                        c.retries, c.timeouts, c.mismatched, c.seconds, c.probes);
            std::fflush(stdout);
            clean = clean && c.Clean();
        }
    }
    SetDebugOutputSink({});
    SetTransferDialogFactory({});
    SetModulePathOverride("");
    return clean ? 0 : 1;
}
