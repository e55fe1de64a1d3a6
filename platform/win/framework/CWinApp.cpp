/*
 * Carries a document program from start to exit. AfxWinMain() finds the application object through
 * g_app, which the constructor set, passes it the arguments and calls InitInstance() and then
 * Run(), whose Qt loop drives OnIdle() through IdleHook. Commands reach the handlers mapped in the
 * constructor, and files are opened through OpenDocumentFile(), which picks one of the owned
 * templates. PostQuit() records the exit code and ends the loop; ExitInstance() returns that code.
 * The recent-file list is optional, so its users here check for null first.
 */
#include "platform/win/framework/CWinApp.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/PrivateProfile.h"
#include "platform/sys/files/ProgramFolder.h"
#include "platform/sys/files/WinPath.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/dialogs/CFileDialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/framework/CCmdUI.h"
#include "platform/win/framework/CCommandLineInfo.h"
#include "platform/win/framework/CDocTemplate.h"
#include "platform/win/framework/CDocument.h"
#include "platform/win/framework/CRecentFileList.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QWidget>

#include <limits>

HS_IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget);

namespace {

CWinApp* g_app = nullptr;

// Runs the application's idle processing once each time the loop has
// worked off what woke it and is about to wait again.
class IdleHook : public QObject {
public:
    // The connections use this hook as their context, so they end when it goes out of scope in
    // Run(). The dispatcher must exist by then, which the QApplication built in AfxWinMain()
    // ensures.
    explicit IdleHook(CWinApp* app) : m_app(app) {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { m_pending = true; });
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (!m_pending)
                return;
            // Cleared before the idle work, so that a wake-up during that work marks another round
            // instead of being lost.
            m_pending = false;
            // The idle work shows what the program is at (bars, menus, the
            // window's limits), also in the loop of a box a command shows:
            // what it reads decides no edit under way.
            const MessageDispatch::Showing showing;
            // OnIdle() gets 0, 1, 2 and so on until it returns FALSE; an override that kept
            // returning TRUE would keep the loop from waiting.
            for (long count = 0; m_app->OnIdle(count); ++count) {
            }
        });
    }

private:
    CWinApp* m_app;
    // Starts true so that idle work precedes the first wait even if no wake-up was signalled.
    bool m_pending = true;
};

// Returns the extension with its dot, or an empty string. A dot counts only after the last slash
// of either kind: in "v1.2/plan" the dot at 2 lies before the slash at 4, so the result is empty,
// while "v1.2/plan.txt" gives ".txt".
std::string ExtensionOf(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    std::size_t dot = path.find_last_of('.');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? std::string()
                                                                                   : path.substr(dot);
}

} // namespace

// For a static object this runs before AfxWinMain() builds the QApplication, so nothing here may
// need Qt widgets. The recent-file ids share one handler, which is told the chosen id.
CWinApp::CWinApp(const char* appName)
    : m_pszAppName(appName ? appName : ""), m_pszExeName(GetModuleBaseName()), m_nCmdShow(SW_SHOWNORMAL) {
    g_app = this;
    ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew);
    ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen);
    AddCommandHandler(CN_COMMAND, ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST,
                      [this](UINT id, void*) { return OnOpenRecentFile(id); });
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu);
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit);
}

CWinApp::~CWinApp() {
    // The templates go while AfxGetApp() still returns this object, so their destructors can reach
    // it.
    m_templates.clear();
    if (g_app == this)
        g_app = nullptr;
}

CWinApp* AfxGetApp() {
    return g_app;
}

CWnd* AfxGetMainWnd() {
    return g_app ? g_app->m_pMainWnd : nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList();
    return m_nExitCode;
}

// Each path returns through ExitInstance(), so an existing recent-file list is written even when
// no loop ran. A quit requested during InitInstance() is known here only by its flag, as there was
// no loop yet to end.
int CWinApp::Run() {
    if (!m_pMainWnd)
        return ExitInstance();
    if (m_quitRequested)
        return ExitInstance();
    IdleHook idle(this);
    m_running = true;
    m_nExitCode = QApplication::exec();
    m_running = false;
    return ExitInstance();
}

BOOL CWinApp::OnIdle(long count) {
    // The bars need one pass per idle round; later counts occur only when an override asks for
    // more.
    if (count > 0)
        return FALSE;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        CWnd* wnd = CWnd::FromWidget(widget);
        if (!wnd || !wnd->IsFrameWnd() || !widget->isVisible())
            continue;
        wnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        if (WindowRegistry::IsLive(wnd->m_hWnd))
            wnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
    }
    return FALSE;
}

// The exit is queued, so the handler that called this finishes before the loop of Run() ends.
// Before Run() only the code and the flag are kept, but modal dialogs are told to quit in either
// case, as InitInstance() may be showing one.
void CWinApp::PostQuit(int exitCode) {
    m_nExitCode = exitCode;
    m_quitRequested = true;
    CDialog::QuitModalLoops();
    if (m_running)
        QMetaObject::invokeMethod(
            qApp, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

void AfxPostQuitMessage(int exitCode) {
    if (g_app)
        g_app->PostQuit(exitCode);
    else if (QCoreApplication::instance())
        QCoreApplication::exit(exitCode);
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate) {
    // Ownership passes here, so a template must be added only once. The order matters: the first
    // one added serves New and files whose extension matches none.
    if (docTemplate)
        m_templates.emplace_back(docTemplate);
}

std::vector<CDocTemplate*> CWinApp::GetDocTemplates() const {
    std::vector<CDocTemplate*> out;
    for (const auto& t : m_templates)
        out.push_back(t.get());
    return out;
}

CDocument* CWinApp::OpenDocumentFile(const std::string& path) {
    if (m_templates.empty())
        return nullptr;
    // The template whose extension the file has, else the first.
    CDocTemplate* chosen = m_templates.front().get();
    std::string ext = ExtensionOf(path);
    for (const auto& t : m_templates) {
        std::string filterExt;
        if (!ext.empty() && t->GetDocString(filterExt, CDocTemplate::filterExt) &&
            EqualsNoCase(filterExt, ext)) {
            chosen = t.get();
            break;
        }
    }
    return chosen->OpenDocumentFile(path);
}

BOOL CWinApp::SaveAllModified() {
    // Stops at the first template that refuses; what earlier templates saved by then stays saved.
    for (const auto& t : m_templates)
        if (!t->SaveAllModified())
            return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL endSession) {
    for (const auto& t : m_templates)
        t->CloseAllDocuments(endSession);
}

// Builds one "name|patterns|" pair per usable template. An extension string ".abc;.abd" becomes
// "*.abc;*.abd", and the first usable template also gives the default extension "abc", without dot
// and cut at the semicolon. Templates lacking a name or an extension are skipped. On Cancel
// fileName stays as it was.
BOOL CWinApp::DoPromptFileName(std::string& fileName, const std::string& title, BOOL open,
                               CDocTemplate* docTemplate) {
    // The filters of the template (or of every template), then all files.
    std::string filter;
    std::string defaultExt;
    for (const auto& t : m_templates) {
        if (docTemplate && t.get() != docTemplate)
            continue;
        std::string name, ext;
        if (!t->GetDocString(name, CDocTemplate::filterName) ||
            !t->GetDocString(ext, CDocTemplate::filterExt) || name.empty() || ext.empty())
            continue;
        std::string patterns;
        for (std::size_t start = 0; start <= ext.size();) {
            std::size_t end = std::min(ext.find(';', start), ext.size());
            patterns += (patterns.empty() ? "*" : ";*") + ext.substr(start, end - start);
            start = end + 1;
        }
        filter += name + "|" + patterns + "|";
        // Without a semicolon find() gives npos, and the count stays so large that substr() takes
        // the whole rest.
        if (defaultExt.empty())
            defaultExt = ext.substr(ext[0] == '.' ? 1 : 0, ext.find(';') - (ext[0] == '.' ? 1 : 0));
    }
    filter += "All Files (*.*)|*.*||";
    DWORD flags = open ? OFN_HIDEREADONLY | OFN_FILEMUSTEXIST : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    CFileDialog dialog(open, defaultExt, fileName, flags, filter, m_pMainWnd);
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    fileName = dialog.GetPathName();
    return TRUE;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
    for (std::size_t i = 0; i < m_arguments.size(); ++i) {
        const std::string& arg = m_arguments[i];
        bool flag = CCommandLineInfo::IsFlag(arg);
        // A flag is passed without its leading character, and the last argument is marked, so that
        // the receiver knows when the line is complete.
        info.ParseParam(flag ? arg.c_str() + 1 : arg.c_str(), flag ? TRUE : FALSE,
                        i + 1 == m_arguments.size() ? TRUE : FALSE);
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // Sent as a command first, so that a handler mapped by a derived application is used;
        // OnFileNew() is the fallback. Neither reports a document, so success is judged by the
        // main window.
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr))
            OnFileNew();
        return m_pMainWnd ? TRUE : FALSE;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(info.m_strFileName) ? TRUE : FALSE;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // Print the file without showing the program, then end.
        m_nCmdShow = SW_HIDE;
        if (OpenDocumentFile(info.m_strFileName) && m_pMainWnd)
            m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
        return FALSE;
    case CCommandLineInfo::AppRegister:
    case CCommandLineInfo::AppUnregister:
        return FALSE; // nothing is registered with a desktop shell here; the program ends as after it
    default:
        return TRUE; // /dde, embedded or automated: wait to be told what to open
    }
}

void CWinApp::LoadStdProfileSettings(UINT maxMRU) {
    if (maxMRU == 0)
        return;
    m_pRecentFileList =
        std::make_unique<CRecentFileList>(0, "Recent File List", "File%d", static_cast<int>(maxMRU));
    m_pRecentFileList->ReadList();
}

void CWinApp::AddToRecentFileList(const std::string& path) {
    if (m_pRecentFileList)
        m_pRecentFileList->Add(path);
}

namespace {

std::string ProfileOf(CWinApp& app) {
    // Worked out on first use and then kept, so a name the application sets itself must be in
    // place before the first profile access.
    if (app.m_pszProfileName.empty())
        app.m_pszProfileName = SettingsFilePath(app.m_pszExeName + ".ini");
    return app.m_pszProfileName;
}

} // namespace

// The result is unsigned: a stored -1 comes back as 4294967295, and a caller expecting negative
// values must convert it to int.
UINT CWinApp::GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) {
    return static_cast<UINT>(GetPrivateProfileInt(section, entry, defaultValue, ProfileOf(*this)));
}

std::string CWinApp::GetProfileString(const std::string& section, const std::string& entry,
                                      const std::string& defaultValue) {
    return GetPrivateProfileString(section, entry, defaultValue, ProfileOf(*this),
                                   std::numeric_limits<std::size_t>::max());
}

BOOL CWinApp::WriteProfileInt(const std::string& section, const std::string& entry, int value) {
    // Goes through the virtual WriteProfileString(), so an override of that one receives numbers
    // too.
    return WriteProfileString(section, entry, std::to_string(value));
}

BOOL CWinApp::WriteProfileString(const std::string& section, const std::string& entry,
                                 const std::string& value) {
    return WritePrivateProfileString(section, entry, value, ProfileOf(*this)) ? TRUE : FALSE;
}

void CWinApp::OnFileNew() {
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile(std::string());
}

void CWinApp::OnFileOpen() {
    std::string name;
    if (DoPromptFileName(name, "Open", TRUE, nullptr))
        OpenDocumentFile(name);
}

BOOL CWinApp::OnOpenRecentFile(UINT nID) {
    // The id's distance from the first entry is the list index, so the third entry gives 2. FALSE
    // for an absent or empty entry leaves the command unhandled.
    int index = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    if (!m_pRecentFileList || index < 0 || index >= m_pRecentFileList->GetSize() ||
        (*m_pRecentFileList)[index].empty())
        return FALSE;
    // Copied first, because opening a document may change the list while the path is still in use.
    std::string path = (*m_pRecentFileList)[index];
    if (!OpenDocumentFile(path))
        m_pRecentFileList->Remove(index); // a file that cannot be opened leaves the list
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* cmdUI) {
    if (m_pRecentFileList)
        m_pRecentFileList->UpdateMenu(cmdUI);
    else
        cmdUI->Enable(FALSE);
}

void CWinApp::OnAppExit() {
    // Asks the window to close instead of ending the loop, so the window's own close handling runs
    // as for any other close.
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

int AfxWinMain(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(
        false); // the loop ends with the main window, not with the last shown
    QtMessageBoxResponder::Install();
    CWinApp* app = AfxGetApp();
    if (!app)
        return -1;
    // The arguments are kept as they came: a file name is the file system's
    // bytes, and only those bytes open the file.
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    app->SetCommandLine(arguments);
    // A failed start still destroys a window already made and runs ExitInstance(), whose code is 0
    // unless PostQuit() set another.
    if (!app->InitInstance()) {
        if (app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}
