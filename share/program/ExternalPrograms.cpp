#include "share/program/ExternalPrograms.h"

#include "platform/sys/core/DebugOutput.h"
#include "platform/sys/files/ProgramFolder.h"
#include "platform/sys/processes/RunningPrograms.h"
#include "share/program/ExternalProgramRunner.h"
#include "share/program/SystemHelpers.h"
#include "share/program/XmlProfile.h"

namespace {

// One runner for the writer, shared by its interactive and unattended runs
// so that only one writer ever runs, and one for the announcement tool.
ExternalProgramRunner& FirmwareWriterRunner() {
    static ExternalProgramRunner runner;
    return runner;
}

ExternalProgramRunner& AnnouncementToolRunner() {
    static ExternalProgramRunner runner;
    return runner;
}

std::string ProgramPath(const char* program) {
    return GetModuleFolder() + program;
}

constexpr int kDefaultComPort = 1;
constexpr int kDefaultBaudRate = 460800;

} // namespace

void WriteFirmwareWriterSettings() {
    const std::string file = SettingsFilePath(kFirmwareWriterSettings);
    WriteIniFormat(file, "Initialize", "COM_PORT", "%d",
                   GetProfileInt("Configure", "ComPort", kDefaultComPort));
    WriteIniFormat(file, "Initialize", "BAUDRATE", "%d",
                   GetProfileInt("Configure", "BaudRate", kDefaultBaudRate));
}

void StartFirmwareWriter(ProgramOwnerWindow* owner) {
    if (FirmwareWriterRunner().IsRunning())
        return;
    WriteFirmwareWriterSettings();
    FirmwareWriterRunner().Start(ExternalProgramRunner::Variant::FirmwareWriter, owner,
                                 ProgramPath(kFirmwareWriterProgram), {});
}

std::string FirmwareUpdateArgument(const std::string& bootFile, const std::string& container, int font) {
    return "silent=" + container + "," + bootFile + (font != 0 ? ",Font" : "") + "," + GetModuleBaseName();
}

void RunFirmwareUpdate(ProgramOwnerWindow* owner, const std::string& bootFile, const std::string& container,
                       int font) {
    ExternalProgramRunner& runner = FirmwareWriterRunner();
    if (runner.IsRunning())
        return;
    WriteFirmwareWriterSettings();
    const std::string argument = FirmwareUpdateArgument(bootFile, container, font);
    OutputDebugString(argument);
    if (runner.Start(ExternalProgramRunner::Variant::FirmwareWriterSilent, owner,
                     ProgramPath(kFirmwareWriterProgram), {argument}))
        runner.WaitUntilIdle();
}

bool IsFirmwareWriterRunning() {
    return FirmwareWriterRunner().IsRunning();
}

bool AnnouncementToolExists() {
    return FileExistsWithSize(ProgramPath(kAnnouncementToolProgram), kAnyFileSize, kAnyFileSize);
}

void StartAnnouncementTool(ProgramOwnerWindow* owner) {
    // A missing tool starts no runner at all, so the runner is never left
    // busy for a moment by a start that could not succeed.
    if (!AnnouncementToolExists() || AnnouncementToolRunner().IsRunning() ||
        IsProgramRunning(kAnnouncementToolProgram))
        return;
    AnnouncementToolRunner().Start(ExternalProgramRunner::Variant::AnnouncementTool, owner,
                                   ProgramPath(kAnnouncementToolProgram), {});
}
