/*
 * Wraps a process run with the handling of its owner window and the report of a writer ended by a
 * signal. Start refuses while a run goes on, then gives the runner two hooks, which share a flag
 * telling whether the program started.
 */
#include "share/program/ExternalProgramRunner.h"

#include "platform/sys/files/ProgramFolder.h"
#include "platform/sys/processes/SignalDescription.h"

#include <cstdio>
#include <memory>

namespace {

bool IsFirmwareWriter(ExternalProgramRunner::Variant variant) {
    return variant != ExternalProgramRunner::Variant::AnnouncementTool;
}

// "HS730: the firmware writer stopped unexpectedly: signal 11 (SIGSEGV, Segmentation fault)"
void ReportStoppedWriter(int signal) {
    std::fprintf(stderr, "%s: %s: %s\n", GetModuleBaseName().c_str(), kWriterStoppedReport,
                 DescribeSignal(signal).c_str());
    std::fflush(stderr);
}

} // namespace

bool ExternalProgramRunner::Start(Variant variant, ProgramOwnerWindow* owner, const std::string& executable,
                                  const std::vector<std::string>& arguments, EndHandler onEnded) {
    if (m_runner.IsRunning())
        return false;
    // Shared ownership keeps the flag alive for the hooks after this call returns. The owner is
    // held as a plain pointer, so it must outlive the run.
    auto started = std::make_shared<bool>(false);
    ProcessRunner::Hooks hooks;
    hooks.onStarted = [variant, owner, started](bool ok) {
        *started = ok;
        if (ok && variant == Variant::FirmwareWriter && owner != nullptr)
            owner->Minimize();
    };
    hooks.onEnded = [variant, owner, started, onEnded = std::move(onEnded)](const ProcessEnd& end) {
        if (!*started)
            return;
        // A window that is no longer minimised is left as it is.
        if (IsFirmwareWriter(variant) && owner != nullptr && owner->IsMinimized())
            owner->Restore();
        if (IsFirmwareWriter(variant) && end.signal != 0)
            ReportStoppedWriter(end.signal);
        if (onEnded)
            onEnded(end);
    };
    return m_runner.Start(executable, arguments, std::move(hooks));
}
