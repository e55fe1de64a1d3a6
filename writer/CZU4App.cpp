/*
 * Runs the writer from start to end inside InitInstance: it takes the locks, raises the process
 * priority, loads the settings into a new dialog, opens the log and runs the dialog modally. An
 * unattended command line first goes through ParseSilentCommandLine and PrepareSilentStart, which
 * put its files and flags into the dialog; if a file is missing, the dialog is not run and the
 * return code is written here. Both ways meet again at SaveSettings, after which the log pointer
 * and the priority are reset.
 */
#include "writer/CZU4App.h"

#include "platform/sys/core/ErrorOutput.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/ProgramFolder.h"
#include "platform/sys/files/WinPath.h"
#include "platform/sys/processes/NamedMutex.h"
#include "platform/sys/processes/NoLockWarning.h"
#include "platform/sys/processes/ProcessPriority.h"
#include "platform/win/resources/ResourceLoader.h"
#include "share/program/SystemHelpers.h"
#include "share/text/TextHelpers.h"
#include "writer/dialog/CZU4Dlg.h"
#include "writer/dialog/PageSettings.h"
#include "writer/dialog/WriterResults.h"
#include "writer/files/WriterDataTypes.h"
#include "writer/link/Logging.h"
#include "writer/link/WriterHelpers.h"

#include <memory>
#include <optional>

namespace zu7 {

namespace {

constexpr const char* kSettingsFile = "ZU7.ini";
constexpr const char* kSection = "Initialize";
constexpr const char* kSilentPrefix = "SILENT=";
constexpr const char* kProgramFile = "ZU7.exe"; // the title shows its version, whatever runs
constexpr int kDefaultComPort = 1;
constexpr int kDefaultBaudRate = 115200;

// The programs that start the writer unattended, by their base names.
constexpr const char* kCallerNames[] = {"hs615", "HS615", "hs622",  "HS622",  "hs647", "HS647",
                                        "hs658", "HS658", "hs658f", "HS658F", "hs730", "HS730"};

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Looks for a name anywhere in the field, so a caller given with a folder or an extension counts
// as well; HS730.EXE is recognised by HS730.
bool IsCaller(const std::string& field) {
    for (const char* name : kCallerNames)
        if (Contains(field, name))
            return true;
    return false;
}

std::string JoinArguments(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments)
        text += (text.empty() ? "" : " ") + argument;
    return text;
}

// Takes off one separator at most and leaves a lone "/" as it is, since that is the root folder
// and not an empty path.
std::string WithoutTrailingSeparator(std::string folder) {
    if (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    return folder;
}

} // namespace

// substr stops at the end of a shorter text, so an empty or short command line compares unequal
// instead of failing.
bool IsSilentCommandLine(const std::string& commandLine) {
    return EqualsNoCase(commandLine.substr(0, std::char_traits<char>::length(kSilentPrefix)), kSilentPrefix);
}

SilentArguments ParseSilentCommandLine(const std::string& commandLine) {
    std::string rest = commandLine;
    ReplaceAll(rest, "silent=", "");
    ReplaceAll(rest, kSilentPrefix, "");
    std::vector<std::string> fields;
    SplitString(rest, ",", fields);
    SilentArguments arguments;
    for (const std::string& field : fields) {
        // Each field goes to the first test it passes, so the order decides: HS730.ZU7 is taken as
        // the container, not as the caller.
        if (Contains(field, ".zu7") || Contains(field, ".ZU7"))
            arguments.container = field;
        else if (Contains(field, ".ais") || Contains(field, ".AIS"))
            arguments.boot = field;
        else if (IsCaller(field))
            arguments.caller = field;
        else if (EqualsNoCase(field, "font"))
            arguments.font = true;
        else if (EqualsNoCase(field, "LANG_CHN"))
            arguments.chinese = true;
    }
    return arguments;
}

CZU4App::CZU4App() : CWinApp("ZU7") {}

BOOL CZU4App::InitInstance() {
    const std::string programFolder = WithoutTrailingSeparator(GetModuleFolder());

    // One copy at a time; an unattended copy may run beside an interactive one.
    const std::string commandLine = JoinArguments(GetCommandLine());
    const std::string upper = ToUpperAscii(commandLine);
    const std::string mutexName = m_pszExeName + "_MUTEX_STRING";
    // Both locks are objects of this function and stay held until it returns, which covers the
    // whole run.
    NamedMutex running(mutexName, m_instanceFolder);
    std::optional<NamedMutex> silentRunning;
    if (Contains(upper, kSilentPrefix))
        silentRunning.emplace(mutexName + "_SILENT", m_instanceFolder);
    // An unattended copy is turned away only when both locks exist already. With an interactive
    // copy running, running existed but silentRunning did not, so it goes on; a second unattended
    // copy then finds both and stops.
    if (running.AlreadyExisted() && (!silentRunning || silentRunning->AlreadyExisted())) {
        WriteErrorLine(m_pszExeName + " is already running.");
        return FALSE;
    }
    // The lock that let this copy run, when no place would take it.
    const NamedMutex& deciding = running.AlreadyExisted() ? *silentRunning : running;
    const bool unguarded = deciding.GetState() == NamedMutex::State::Unavailable;

    SetProcessPriority(ProcessPriority::High);
    auto dialog = std::make_unique<CZU4Dlg>();
    dialog->m_programFolder = programFolder;
    const bool silent = IsSilentCommandLine(upper);
    // Set before LoadSettings, which passes it on, and before the log, which is kept in the same
    // folder.
    m_pszProfileName = SettingsFilePath(kSettingsFile);
    LoadSettings(*dialog);
    Logging log(PathFolder(m_pszProfileName), kWriterLogFile, GetProfileInt(kSection, "LOGLEVEL", 0));
    // The global points at a local object, so it is cleared before this function returns. The lock
    // warning waits until it is set because it is also written to the log.
    g_WriterLog = &log;
    if (unguarded)
        WarnWithoutLock(deciding);
    dialog->m_title = "ZU7 " + GetFileVersionText(programFolder, kProgramFile);

    if (!silent || PrepareSilentStart(*dialog, upper)) {
        m_pMainWnd = dialog.get();
        InitDataTypeTable(dialog->m_radioVariant == -1 ? 0 : dialog->m_radioVariant.load());
        dialog->DoModal();
        m_pMainWnd = nullptr;
    } else {
        // The program that asked for the unattended write learns why none
        // ran; LAST_RESULT is the dialog's, and no dialog ran.
        WriteProfileString("RETURN_CODE", "LAST_WRITE", "0");
        WriteProfileString("RETURN_CODE", "LAST_MESSAGE", LoadString(kResultCannotOpen));
    }
    SaveSettings(*dialog);

    g_WriterLog = nullptr;
    SetProcessPriority(ProcessPriority::Normal);
    // FALSE although the run went well: the dialog has finished and no message loop is to follow.
    return FALSE;
}

// Said once, in the log and on the error output: nothing keeps a second
// copy out, and a person who finds two should know why.
void CZU4App::WarnWithoutLock(const NamedMutex& lock) {
    const std::string warning = NoLockWarning(m_pszExeName, lock.Lock());
    WriteErrorLine(warning);
    WriteWriterLog(warning);
}

void CZU4App::LoadSettings(CZU4Dlg& dialog) {
    dialog.m_comPort = static_cast<int>(GetProfileInt(kSection, "COM_PORT", kDefaultComPort));
    dialog.m_baudRate = static_cast<int>(GetProfileInt(kSection, "BAUDRATE", kDefaultBaudRate));
    LoadPageSettings(dialog, m_pszProfileName);
}

void CZU4App::SaveSettings(CZU4Dlg& dialog) {
    WriteProfileInt(kSection, "COM_PORT", dialog.m_comPort);
    WriteProfileInt(kSection, "BAUDRATE", dialog.m_baudRate);
    SavePageSettings(m_pszProfileName, dialog);
}

bool CZU4App::PrepareSilentStart(CZU4Dlg& dialog, const std::string& commandLine) {
    const SilentArguments arguments = ParseSilentCommandLine(commandLine);
    // The names stand for files of the program folder, whatever their case there.
    const std::string& folder = dialog.m_programFolder;
    const std::string container =
        arguments.container.empty() ? "" : FileInFolder(folder, arguments.container);
    const std::string boot = arguments.boot.empty() ? "" : FileInFolder(folder, arguments.boot);
    dialog.m_callerName = arguments.caller;
    dialog.m_radioVariant = 0;
    dialog.m_chineseFlag = arguments.chinese ? 1 : 0;
    // A file not named on the command line counts as present, so the test fails only for a named
    // file that is missing; the fonts are tested only when asked for.
    const auto exists = [](const std::string& path) {
        return path.empty() || FileExistsWithSize(path, kAnyFileSize, kAnyFileSize);
    };
    if (!exists(container) || !exists(boot) || (arguments.font && !FontFilesExist(folder)))
        return false;
    // Set only once all files are found; kRunSilent makes the dialog hide itself and start the
    // write from OnInitDialog.
    dialog.Page(kBootPage).names.currentFile = boot;
    dialog.Page(kFirmwarePage).names.currentFile = container;
    dialog.m_runMode = kRunSilent;
    dialog.m_fontFlag = arguments.font ? 1 : 0;
    return true;
}

} // namespace zu7
