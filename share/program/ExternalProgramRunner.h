#pragma once
// Starts one outside program (the firmware writer or the announcement tool)
// on a thread of its own and waits there for its end; a start while the
// previous run goes on is ignored. The firmware writer's interactive run
// minimises its owner window while the writer runs, and both writer runs
// restore it afterwards. A program that is missing or cannot be started ends
// the run without a word. A firmware writer that a signal ended (a crash, an
// abort, a kill) is reported on the error output, naming the signal.
#include "platform/sys/processes/ProcessRunner.h"
#include "platform/sys/processes/ProgramOwnerWindow.h"

#include <functional>
#include <string>
#include <vector>

// The words of that report; the program's name goes before them, the
// signal after them.
inline constexpr const char* kWriterStoppedReport = "the firmware writer stopped unexpectedly";

class ExternalProgramRunner {
public:
    enum class Variant { FirmwareWriter, FirmwareWriterSilent, AnnouncementTool };
    // Called on the runner thread once the program has ended (never when it
    // could not be started), after the owner window was restored.
    using EndHandler = std::function<void(const ProcessEnd& end)>;

    // False when a run is still going on.
    bool Start(Variant variant, ProgramOwnerWindow* owner, const std::string& executable,
               const std::vector<std::string>& arguments, EndHandler onEnded = {});
    bool IsRunning() const { return m_runner.IsRunning(); }
    // Returns when the current run (if any) has ended.
    void WaitUntilIdle() { m_runner.WaitUntilIdle(); }

private:
    ProcessRunner m_runner;
};
