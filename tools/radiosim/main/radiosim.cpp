// radiosim: a simulated radio on a pseudo-terminal, for trying HS730 and ZU7
// without a radio. Prints the terminal's path as its first line, serves until
// it is stopped, and reports every request on standard error.
#include "tools/radiosim/link/RadioSimulator.h"
#include "tools/radiosim/link/SimulatorCommandLine.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <pthread.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "radiosim: %s\n", message.c_str());
    return 1;
}

bool PrepareRadio(const CommandLineSettings& settings, SimulatedRadio& radio, std::string& error) {
    if (!settings.imagePath.empty() && !radio.LoadMemory(settings.imagePath, error))
        return false;
    if (settings.password)
        radio.SetPassword(*settings.password);
    if (settings.destination)
        radio.SetDestination(*settings.destination);
    for (const auto& [reg, value] : settings.registers)
        radio.Alignment().varnoke[reg] = value;
    settings.firmware.ApplyTo(radio);
    return true;
}

bool SaveFolderWritable(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    CommandLineSettings settings;
    std::string error;
    if (!SimulatorCommandLine::Parse(arguments, settings, error)) {
        std::fprintf(stderr, "radiosim: %s\n%s", error.c_str(), SimulatorCommandLine::Usage());
        return 2;
    }
    if (settings.showHelp) {
        std::fputs(SimulatorCommandLine::Usage(), stdout);
        return 0;
    }
    SimulatedRadio radio;
    if (!PrepareRadio(settings, radio, error))
        return Fail(error);
    // Found out now, not after a session whose memory could then not be kept.
    if (!settings.savePath.empty() && !SaveFolderWritable(settings.savePath))
        return Fail("cannot write '" + settings.savePath + "': its folder is missing or read-only");
    const std::string& flashFolder = settings.firmware.saveFlashFolder;
    if (!flashFolder.empty() && ::access(flashFolder.c_str(), W_OK) != 0)
        return Fail("cannot write into '" + flashFolder + "': it is missing or read-only");

    // The stop signals are taken by sigwait below, never by a handler, so
    // they are blocked before the simulator's thread inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    RadioSimulator simulator(std::move(radio), settings.options);
    simulator.SetObserver([](const RequestRecord& record) {
        std::fprintf(stderr, "radiosim: %s\n", RequestLog::FormatLine(record).c_str());
    });
    if (!simulator.Start(error))
        return Fail(error);
    std::printf("%s\n", simulator.PortPath().c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    simulator.Stop();

    int status = 0;
    if (!settings.savePath.empty() &&
        !simulator.WithRadio([&](SimulatedRadio& r) { return r.SaveMemory(settings.savePath, error); }))
        status = Fail(error);
    if (!flashFolder.empty() &&
        !simulator.WithRadio([&](SimulatedRadio& r) { return r.Firmware().Save(flashFolder, error); }))
        status = Fail(error);
    std::fprintf(stderr, "radiosim: %s\n", RadioSimulator::FormatSummary(simulator.GetSummary()).c_str());
    return status;
}
