/*
 * Turns command-line parameters, handed over one at a time, into a shell command, names and run
 * flags. ParseParam sends each to the flag or the plain branch, and ParseLast settles the command
 * after the final one. Order matters: printer, driver and port names are taken only once pt has
 * been seen.
 */
#include "platform/win/framework/CCommandLineInfo.h"

#include "platform/sys/core/TextUtil.h"

namespace {

const char* const kFlags[] = {"p",        "pt",        "dde",        "Automation", "Embedding",
                              "Register", "Regserver", "Unregister", "Unregserver"};

bool IsKnownFlag(const std::string& word) {
    for (const char* flag : kFlags)
        if (EqualsNoCase(word, flag))
            return true;
    return false;
}

} // namespace

bool CCommandLineInfo::IsFlag(const std::string& param) {
    if (param.size() < 2)
        return false;
    // "-x" counts as a flag though no such word is known, and ParseParamFlag then ignores it; "/x"
    // is taken as a file.
    return param[0] == '-' || (param[0] == '/' && IsKnownFlag(param.substr(1)));
}

void CCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last) {
    if (flag)
        ParseParamFlag(param);
    else
        ParseParamNotFlag(param);
    ParseLast(last);
}

void CCommandLineInfo::ParseParamFlag(const std::string& flag) {
    if (EqualsNoCase(flag, "p")) {
        m_nShellCommand = FilePrint;
    } else if (EqualsNoCase(flag, "pt")) {
        m_nShellCommand = FilePrintTo;
    } else if (EqualsNoCase(flag, "dde")) {
        m_nShellCommand = FileDDE;
    } else if (EqualsNoCase(flag, "Automation")) {
        m_bRunAutomated = TRUE;
        m_bShowSplash = FALSE;
    } else if (EqualsNoCase(flag, "Embedding")) {
        m_bRunEmbedded = TRUE;
        m_bShowSplash = FALSE;
    } else if (EqualsNoCase(flag, "Register") || EqualsNoCase(flag, "Regserver")) {
        m_nShellCommand = AppRegister;
    } else if (EqualsNoCase(flag, "Unregister") || EqualsNoCase(flag, "Unregserver")) {
        m_nShellCommand = AppUnregister;
    }
}

void CCommandLineInfo::ParseParamNotFlag(const std::string& param) {
    // After pt, the parameters "a.h730 Laser drv port" fill file, printer, driver and port in
    // turn; a fifth is dropped.
    if (m_strFileName.empty()) {
        m_strFileName = param;
    } else if (m_nShellCommand == FilePrintTo) {
        if (m_strPrinterName.empty())
            m_strPrinterName = param;
        else if (m_strDriverName.empty())
            m_strDriverName = param;
        else if (m_strPortName.empty())
            m_strPortName = param;
    }
}

void CCommandLineInfo::ParseLast(BOOL last) {
    if (!last)
        return;
    // Only the default command changes, so p with a file stays FilePrint. This test runs before
    // the next one, so an embedded start with a file becomes FileOpen, not FileNothing.
    if (m_nShellCommand == FileNew && !m_strFileName.empty())
        m_nShellCommand = FileOpen;
    // Embedded or automated, the program waits to be told what to open.
    if (m_nShellCommand == FileNew && (m_bRunEmbedded || m_bRunAutomated))
        m_nShellCommand = FileNothing;
}
