#pragma once
// HS730 as a program: one running copy per user, the data-type registry,
// the log, the XML profile and the display language started in order, the
// one document template, the main window shown as it was left, and the
// recent files and the log's closing line at exit. The profile operations
// go to the XML profile. The program's object, theApp, lives beside main().
#include "platform/win/framework/CWinApp.h"

#include <memory>
#include <string>

class CHestaraDoc;
class InstanceHandOver;

class HestaraApp : public CWinApp {
    HS_DECLARE_DYNAMIC(HestaraApp)

public:
    HestaraApp();
    ~HestaraApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    // The application's commands (File New, Open and Save, the recent files,
    // About) are the main window's, whichever window passes them on: they
    // run only while it takes commands (CMainFrame::TakesCommands).
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;

    UINT GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) override;
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& defaultValue) override;
    BOOL WriteProfileInt(const std::string& section, const std::string& entry, int value) override;
    BOOL WriteProfileString(const std::string& section, const std::string& entry,
                            const std::string& value) override;

    // The first document of the first template, or none.
    CHestaraDoc* GetOpenDocument() const;

    int m_nPreviewPages = 0;
    // Where the single-instance lock and socket live (empty: the user's
    // runtime folder); tests give each run a folder of its own.
    std::string m_instanceFolder;

private:
    void OnAppAbout();
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnRecentFile(UINT id);

    // Hands the file to the running copy; false when this start runs itself
    // (it is the first copy, or no running copy is left, or no place takes
    // the lock). A start that ends says why where a person sees it.
    bool HandOverToFirstCopy();
    // Once the log is open: a copy without the lock says that another may run.
    void WarnWithoutLock();
    void LoadStartupSettings();
    void LoadRecentFiles();
    void ShowMainWindow();

    std::unique_ptr<InstanceHandOver> m_handOver;
};
