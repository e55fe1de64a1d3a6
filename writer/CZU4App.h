#pragma once
// ZU7's application object. The whole run happens in InitInstance: one copy
// at a time (an unattended copy may run beside an interactive one, never
// beside another unattended one), the settings of ZU7.ini, the command line
// (interactive, or "silent=" from HS730), the debug log, the main dialog run
// modally, the settings written back; then the program ends.
#include "platform/win/framework/CWinApp.h"

#include <string>

class NamedMutex;

namespace zu7 {

class CZU4Dlg;

// The fields of an unattended command line.
struct SilentArguments {
    std::string container; // the firmware container (.zu7)
    std::string boot;      // the boot image (.ais)
    std::string caller;    // the base name of the program that started the writer
    bool font = false;     // write the display fonts too
    bool chinese = false;  // the progress window speaks Chinese
};

// Whether the command line asks for an unattended run ("silent=" in any case at its start).
bool IsSilentCommandLine(const std::string& commandLine);
// The upper-cased command line without "SILENT=", split at ",", each field
// classified in order (container, boot image, caller, "FONT", "LANG_CHN");
// a later field of a class replaces an earlier one, others are ignored.
SilentArguments ParseSilentCommandLine(const std::string& commandLine);

class CZU4App : public CWinApp {
public:
    CZU4App();
    BOOL InitInstance() override;

    // Where the locks of the running copies are kept (empty: the user's runtime folder).
    std::string m_instanceFolder;

private:
    // Fills the dialog from the command line; false when a file it names is missing.
    bool PrepareSilentStart(CZU4Dlg& dialog, const std::string& commandLine);
    void WarnWithoutLock(const NamedMutex& lock);
    void LoadSettings(CZU4Dlg& dialog);
    void SaveSettings(CZU4Dlg& dialog);
};

} // namespace zu7
