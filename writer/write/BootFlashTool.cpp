/*
 * Runs the outside flash program once per request and turns its end into a writer result. The tool
 * is looked up, started, announced to the power-supply callback and then waited for, so the
 * calling thread blocks until it ends. Erasing and writing are separate requests, and nothing is
 * remembered between them.
 */
#include "writer/write/BootFlashTool.h"

#include "platform/sys/processes/ChildProcess.h"
#include "platform/sys/processes/SignalDescription.h"
#include "writer/dialog/WriterResults.h"
#include "writer/link/Logging.h"
#include "writer/link/WriterHelpers.h"

#include <filesystem>

namespace zu7 {

namespace {

constexpr const char* kExeSuffix = ".exe";

bool IsFile(const std::string& path) {
    // With the error code a path that cannot be examined counts as no file instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace

std::string FindBootFlashTool(const std::string& programFolder) {
    const std::string name = kBootFlashToolName;
    // The full name is tried first, then the name less its last four characters, so the ".exe"
    // file wins when both exist.
    for (const std::string& candidate :
         {name, name.substr(0, name.size() - std::string(kExeSuffix).size())}) {
        const std::string path = FileInFolder(programFolder, candidate);
        if (IsFile(path))
            return path;
    }
    return {};
}

std::vector<std::string> BootFlashArguments(const BootFlashRequest& request) {
    const std::string port = "COM" + std::to_string(request.comPort);
    // The erase run names no image, so bootFile matters only for the write run.
    if (request.run == BootFlashRun::Erase)
        return {"-p", port, "-flashType", "NAND", "-erase"};
    return {"-p", port, "-flash_noubl", "-flashType", "NAND", request.bootFile};
}

int RunBootFlashTool(const BootFlashRequest& request) {
    const std::string tool = FindBootFlashTool(request.programFolder);
    if (tool.empty()) {
        WriteWriterLog("The boot flash tool is not in the program folder.");
        return kResultBootToolMissing;
    }
    ChildProcess process;
    if (!process.Start(tool, BootFlashArguments(request))) {
        WriteWriterLog("The boot flash tool could not be started: " + tool);
        return kResultBootToolMissing;
    }
    // The callback is optional, and calling an empty one would throw. It must come before the
    // wait, while the tool is running; it gets 0 for an erase and 1 for a write.
    if (request.powerSupply)
        request.powerSupply(static_cast<int>(request.run));
    const int status = process.Wait();
    // The signal is looked at before the status, so a tool that was stopped gets its own result
    // whatever the status says.
    if (const int signal = process.End().signal) {
        WriteWriterLog("The boot flash tool stopped: " + DescribeSignal(signal) + ".");
        return kResultBootToolStopped;
    }
    WriteWriterLog("The boot flash tool ended with status " + std::to_string(status) + ".");
    // A failed erase or write leaves no boot to flash the firmware over.
    return status == 0 ? kResultOk : kResultBootToolMissing;
}

} // namespace zu7
