#include "share/program/ExternalPrograms.h"

#include "platform/sys/core/DebugOutput.h"
#include "platform/sys/files/PrivateProfile.h"
#include "platform/sys/files/ProgramFolder.h"
#include "platform/sys/processes/RunningPrograms.h"
#include "resources/ResourceIds.h"
#include "share/language/MessageBoxWithCaptions.h"
#include "share/language/TranslatedFormat.h"
#include "share/language/Translation.h"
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

constexpr const char* kResultSection = "RETURN_CODE";
constexpr const char* kResultKey = "LAST_WRITE";
constexpr const char* kMessageKey = "LAST_MESSAGE";
constexpr int kDefaultComPort = 1;
constexpr int kDefaultBaudRate = 460800;

// The writer the user runs tells its own failures; one that a signal ended
// cannot, so HS730 says that it updated nothing.
void SayWhenTheWriterStopped(const ProcessEnd& end) {
    if (end.signal == 0)
        return;
    FirmwareUpdateOutcome stopped;
    stopped.started = true;
    stopped.signal = end.signal;
    MessageBoxWithCaptions(FirmwareNotUpdatedText(stopped), MB_OK | MB_ICONEXCLAMATION, 0);
}

} // namespace

void WriteFirmwareWriterSettings() {
    const std::string file = SettingsFilePath(kFirmwareWriterSettings);
    WriteIniFormat(file, "Initialize", "COM_PORT", "%d",
                   GetProfileInt("Configure", "ComPort", kDefaultComPort));
    WriteIniFormat(file, "Initialize", "BAUDRATE", "%d",
                   GetProfileInt("Configure", "BaudRate", kDefaultBaudRate));
}

std::string FirmwareNotUpdatedText(const FirmwareUpdateOutcome& update) {
    std::string reason = update.reason;
    if (!update.started)
        reason = LoadTranslatedString(IDS_WRITER_NOT_STARTED);
    else if (update.signal != 0)
        reason = LoadTranslatedString(IDS_WRITER_STOPPED_UNEXPECTEDLY);
    else if (reason.empty())
        reason = LoadTranslatedString(IDS_WRITER_GAVE_NO_REASON);
    return FormatTranslatedString(IDS_FIRMWARE_NOT_UPDATED, reason.c_str());
}

void StartFirmwareWriter(ProgramOwnerWindow* owner) {
    if (FirmwareWriterRunner().IsRunning())
        return;
    WriteFirmwareWriterSettings();
    FirmwareWriterRunner().Start(ExternalProgramRunner::Variant::FirmwareWriter, owner,
                                 ProgramPath(kFirmwareWriterProgram), {}, SayWhenTheWriterStopped);
}

std::string FirmwareUpdateArgument(const std::string& bootFile, const std::string& container, int font) {
    return "silent=" + container + "," + bootFile + (font != 0 ? ",Font" : "") + "," + GetModuleBaseName();
}

FirmwareUpdateOutcome RunFirmwareUpdate(ProgramOwnerWindow* owner, const std::string& bootFile,
                                        const std::string& container, int font) {
    FirmwareUpdateOutcome outcome;
    ExternalProgramRunner& runner = FirmwareWriterRunner();
    if (runner.IsRunning())
        return outcome;
    WriteFirmwareWriterSettings();
    // A result left by an earlier run must not pass for this one's.
    const std::string file = SettingsFilePath(kFirmwareWriterSettings);
    WritePrivateProfileString(kResultSection, kResultKey, "", file);
    WritePrivateProfileString(kResultSection, kMessageKey, "", file);
    const std::string argument = FirmwareUpdateArgument(bootFile, container, font);
    OutputDebugString(argument);
    // A missing writer fails in the runner's own time; it never starts.
    ProcessEnd end;
    if (!FileExistsWithSize(ProgramPath(kFirmwareWriterProgram), kAnyFileSize, kAnyFileSize) ||
        !runner.Start(ExternalProgramRunner::Variant::FirmwareWriterSilent, owner,
                      ProgramPath(kFirmwareWriterProgram), {argument},
                      [&end](const ProcessEnd& ended) { end = ended; }))
        return outcome;
    runner.WaitUntilIdle();
    outcome.started = true;
    outcome.signal = end.signal;
    outcome.written = end.signal == 0 && GetPrivateProfileString(kResultSection, kResultKey, "", file) == "1";
    if (!outcome.written)
        outcome.reason = GetPrivateProfileString(kResultSection, kMessageKey, "", file);
    return outcome;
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
