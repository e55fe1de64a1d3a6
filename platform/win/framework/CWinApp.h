#pragma once
// The application object of a document/frame program: one static object of
// a class derived from CWinApp. AfxWinMain builds the Qt application, runs
// InitInstance, the message loop while the main window lives, and
// ExitInstance. The application owns the document templates, the
// recent-file list and the profile, and is the last target of a command.
#include "platform/win/framework/CCmdTarget.h"
#include "platform/win/windows/DynamicClass.h"

#include <memory>
#include <string>
#include <vector>

class CCmdUI;
class CCommandLineInfo;
class CDocTemplate;
class CDocument;
class CRecentFileList;
class CWnd;

enum AFX_HELP_TYPE { afxWinHelp = 0, afxHTMLHelp = 1 };

class CWinApp : public CCmdTarget {
    HS_DECLARE_DYNAMIC(CWinApp)

public:
    // The one application object; its constructor makes it AfxGetApp().
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    // Writes the recent-file list; returns the code the message loop ended with.
    virtual int ExitInstance();
    // The message loop, until the main window is gone; then ExitInstance.
    virtual int Run();
    // Runs when the loop has nothing else to do: frames update their bars.
    virtual BOOL OnIdle(long count);

    // Documents.
    void AddDocTemplate(CDocTemplate* docTemplate); // the application owns it
    std::vector<CDocTemplate*> GetDocTemplates() const;
    virtual CDocument* OpenDocumentFile(const std::string& path);
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL endSession);
    // The file dialog of New, Open and Save As, with the templates' filters
    // ("HS730 Files (*.h730)|*.h730|All Files (*.*)|*.*||"); FALSE on Cancel.
    virtual BOOL DoPromptFileName(std::string& fileName, const std::string& title, BOOL open,
                                  CDocTemplate* docTemplate);

    // The command line (parameters after the program's name, in the program's code page).
    void SetCommandLine(const std::vector<std::string>& arguments) { m_arguments = arguments; }
    const std::vector<std::string>& GetCommandLine() const { return m_arguments; }
    void ParseCommandLine(CCommandLineInfo& info);
    // New document, open the file, print, or nothing; FALSE when the program is to end.
    BOOL ProcessShellCommand(CCommandLineInfo& info);

    // Recent files: the standard list of maxMRU entries in the profile's "Recent File List".
    void LoadStdProfileSettings(UINT maxMRU = 4);
    virtual void AddToRecentFileList(const std::string& path);

    // The profile: the INI file m_pszProfileName (beside the program, by the settings-file rule).
    virtual UINT GetProfileInt(const std::string& section, const std::string& entry, int defaultValue);
    virtual std::string GetProfileString(const std::string& section, const std::string& entry,
                                         const std::string& defaultValue);
    virtual BOOL WriteProfileInt(const std::string& section, const std::string& entry, int value);
    virtual BOOL WriteProfileString(const std::string& section, const std::string& entry,
                                    const std::string& value);

    CWnd* GetMainWnd() const { return m_pMainWnd; }

    std::string m_pszAppName;
    std::string m_pszExeName; // the program file's name without folder and extension
    std::string m_pszProfileName;
    std::string m_pszHelpFilePath;
    AFX_HELP_TYPE m_eHelpType = afxWinHelp;
    int m_nCmdShow; // how the main window is first shown
    CWnd* m_pMainWnd = nullptr;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;

    // Standard commands: New (57600), Open (57601), the recent files
    // (57616-57631) and Exit; a derived application may map its own.
    void OnFileNew();
    void OnFileOpen();
    BOOL OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* cmdUI);
    void OnAppExit();

    // Sets the code the message loop ends with and ends the loop (once the
    // current message is handled); before Run, Run then returns at once.
    void PostQuit(int exitCode);

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::vector<std::string> m_arguments;
    int m_nExitCode = 0;
    bool m_running = false; // the message loop of Run is going
    bool m_quitRequested = false;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// Ends the message loop with the exit code.
void AfxPostQuitMessage(int exitCode);
inline void PostQuitMessage(int exitCode) {
    AfxPostQuitMessage(exitCode);
}
// The program's entry: the Qt application, the message-box responder, then
// the application object's InitInstance, Run and ExitInstance.
int AfxWinMain(int argc, char* argv[]);
