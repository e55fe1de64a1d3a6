#pragma once
// Starts one outside program (the firmware writer or the announcement tool)
// on a thread of its own and waits there for its end; a start while the
// previous run goes on is ignored. The firmware writer's interactive run
// minimises its owner window while the writer runs, and both writer runs
// restore it afterwards. A program that is missing or cannot be started ends
// the run without a word.
#include "platform/sys/processes/ProcessRunner.h"
#include "platform/sys/processes/ProgramOwnerWindow.h"

#include <string>
#include <vector>

class ExternalProgramRunner {
public:
    enum class Variant { FirmwareWriter, FirmwareWriterSilent, AnnouncementTool };

    // False when a run is still going on.
    bool Start(Variant variant, ProgramOwnerWindow* owner, const std::string& executable,
               const std::vector<std::string>& arguments);
    bool IsRunning() const { return m_runner.IsRunning(); }
    // Returns when the current run (if any) has ended.
    void WaitUntilIdle() { m_runner.WaitUntilIdle(); }

private:
    ProcessRunner m_runner;
};
