#pragma once
// What the command line asks of the program, by the framework's standard
// rule: the first parameter that is not a flag is the file to open; the
// flags p (print the file), pt (print it to a printer, driver and port),
// dde, Automation, Embedding, Register/Regserver and Unregister/Unregserver
// keep their usual meaning. A flag starts with '-', or with '/' when the
// word after it is one of these flags (a path such as /home/... is a file).
#include "platform/win/messages/WinTypes.h"

#include <string>

class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister, AppUnregister, FileNothing = -1 };

    virtual ~CCommandLineInfo() = default;
    // One parameter: param without its flag character when flag is set; last for the final one.
    virtual void ParseParam(const char* param, BOOL flag, BOOL last);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    int m_nShellCommand = FileNew;
    std::string m_strFileName;
    std::string m_strPrinterName;
    std::string m_strDriverName;
    std::string m_strPortName;

    // Whether a parameter is a flag by the rule above.
    static bool IsFlag(const std::string& param);

protected:
    void ParseParamFlag(const std::string& flag);
    void ParseParamNotFlag(const std::string& param);
    void ParseLast(BOOL last);
};
