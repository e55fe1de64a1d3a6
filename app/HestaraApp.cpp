#include "app/HestaraApp.h"

#include "app/commands/LinkSettings.h"
#include "app/document/CHestaraDoc.h"
#include "app/document/DocumentDataFile.h"
#include "app/document/HestaraRecentFileList.h"
#include "app/frame/CHestaraView.h"
#include "app/frame/CMainFrame.h"
#include "app/frame/MainItemColumnTable.h"
#include "data/radio/OverwriteFlags.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/ErrorOutput.h"
#include "platform/sys/processes/NoLockWarning.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/framework/CCommandLineInfo.h"
#include "platform/win/framework/CDocTemplate.h"
#include "platform/win/framework/CSingleDocTemplate.h"
#include "platform/win/framework/DisplayName.h"
#include "platform/win/framework/InstanceHandOver.h"
#include "resources/ResourceIds.h"
#include "serial/ui/CUploadDownload.h"
#include "share/language/DisplayLanguage.h"
#include "share/language/Translation.h"
#include "share/program/HLogPrint.h"
#include "share/program/SystemHelpers.h"
#include "share/program/XmlProfile.h"
#include "ui/controls/OpenEdits.h"
#include "ui/help/CAbout.h"
#include "ui/help/HelpWindow.h"
#include "ui/panes/HPaneSplitterView.h"
#include "ui/panes/WindowPlacement.h"

HS_IMPLEMENT_DYNAMIC(HestaraApp, CWinApp);

namespace {

constexpr UINT kDocumentTemplateId = 128;
// The help pages live in this folder beside the program; none come with it.
constexpr const char* kHelpFolderName = "help";
constexpr const char* kLogSource = ".\\app\\Hestara";

// The start-up and shut-down lines name the places they always had in the log.
void WriteLifeLine(int line, const char* function, const char* text) {
    HLogPrint::WriteLog(0, kLogDebug1, kLogSource, line, function, text);
}

// Where this start was made: on the error output for a terminal, and in a
// message box for the desktop, unless no one sees this start's windows.
void Tell(const std::string& text, UINT icon) {
    WriteErrorLine(text);
    if (IsVisibleDisplay())
        AfxMessageBox(text, MB_OK | icon);
}

std::string WithText(UINT textId, const std::string& inserted) {
    std::string text = LoadTranslatedString(textId);
    const std::size_t at = text.find("%s");
    return at == std::string::npos ? text : text.replace(at, 2, inserted);
}

// A file's name as a message names it: whole, unless it is longer than a
// line of a box can show, then its start and its end around "...", cut
// between characters.
std::string NameInMessage(const std::string& file) {
    constexpr std::size_t kHead = 120;
    constexpr std::size_t kTail = 80;
    if (file.size() <= kHead + kTail)
        return file;
    const auto startsCharacter = [&file](std::size_t at) { return (file[at] & 0xC0) != 0x80; };
    std::size_t head = kHead;
    while (head > 0 && !startsCharacter(head))
        --head;
    std::size_t tail = file.size() - kTail;
    while (tail < file.size() && !startsCharacter(tail))
        ++tail;
    return file.substr(0, head) + "..." + file.substr(tail);
}

// A start whose file the running copy took on this display says nothing:
// the running copy's window comes to the front. Elsewhere that window shows
// on another display, so this start says where the file went. A start whose
// file the running copy did not open, being busy or unable to, and one that
// no running copy answered say so and end with a failure.
void TellWhyThisStartEnds(InstanceHandOver::Outcome outcome, const std::string& display,
                          const std::string& file) {
    switch (outcome) {
    case InstanceHandOver::Outcome::TakenOnAnotherDisplay:
        Tell(WithText(file.empty() ? IDS_ALREADY_RUNNING_ON_DISPLAY : IDS_ALREADY_RUNNING_TOOK_FILE, display),
             MB_ICONINFORMATION);
        break;
    case InstanceHandOver::Outcome::Declined:
        Tell(WithText(IDS_ALREADY_RUNNING_BUSY, NameInMessage(file)), MB_ICONEXCLAMATION);
        AfxPostQuitMessage(1);
        break;
    case InstanceHandOver::Outcome::CannotOpen:
        Tell(WithText(IDS_ALREADY_RUNNING_CANNOT_OPEN, NameInMessage(file)), MB_ICONEXCLAMATION);
        AfxPostQuitMessage(1);
        break;
    case InstanceHandOver::Outcome::Unanswered:
        Tell(LoadTranslatedString(IDS_ALREADY_RUNNING_NO_ANSWER), MB_ICONEXCLAMATION);
        AfxPostQuitMessage(1);
        break;
    case InstanceHandOver::Outcome::Taken:
    case InstanceHandOver::Outcome::NotSent:
        break;
    }
}

} // namespace

HestaraApp::HestaraApp() : CWinApp("HS730") {
    // g_CommandLineFile starts empty; the application object may be made
    // before it, so it is not touched here.
    g_PaneSplitterReady = false;
    g_RadioIdOverwrite = 0;
    ON_COMMAND(ID_APP_ABOUT, &HestaraApp::OnAppAbout);
    ON_COMMAND(ID_FILE_NEW, &HestaraApp::OnFileNew);
    ON_COMMAND(ID_FILE_OPEN, &HestaraApp::OnFileOpen);
    ON_COMMAND(ID_FILE_SAVE, &HestaraApp::OnFileSave);
    ON_COMMAND_RANGE(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, &HestaraApp::OnRecentFile);
}

HestaraApp::~HestaraApp() = default;

BOOL HestaraApp::InitInstance() {
    m_nCmdShow = SW_HIDE; // shown once the panes are in place
    // Before the hand-over listens: it reads the data-type table to check a
    // file handed over.
    InitDataTypeTable();
    if (HandOverToFirstCopy())
        return FALSE;
    // Every radio job runs behind the progress dialog.
    CUploadDownload::Install();
    HLogPrint::InitLog();
    WarnWithoutLock();
    m_pszProfileName = GetProfilePath();
    m_eHelpType = afxHTMLHelp;
    m_pszHelpFilePath = GetModuleFolder() + kHelpFolderName;
    InstallHelpWindow();
    LoadStartupSettings();
    InitDisplayLanguage();
    LoadRecentFiles();
    AddDocTemplate(new CSingleDocTemplate(kDocumentTemplateId, RUNTIME_CLASS(CHestaraDoc),
                                          RUNTIME_CLASS(CMainFrame), nullptr));
    CCommandLineInfo info;
    ParseCommandLine(info);
    g_CommandLineFile = info.m_strFileName;
    // The document's constructor opens the command-line file itself; the
    // framework only makes the document, so the file is read once.
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen)
        info.m_nShellCommand = CCommandLineInfo::FileNew;
    if (!ProcessShellCommand(info))
        return FALSE;
    CHestaraDoc* document = GetOpenDocument();
    if (!document || !document->IsStartupFileLoaded())
        return FALSE;
    ShowMainWindow();
    WriteLifeLine(427, "HestaraApp::InitInstance", "---Startup HS---");
    if (auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd))
        frame->FocusChannelGrid();
    return TRUE;
}

BOOL HestaraApp::OnCmdMsg(UINT nID, int nCode, void* pExtra) {
    if (nCode == CN_COMMAND && !CMainFrame::TakesCommands())
        return TRUE;
    return CWinApp::OnCmdMsg(nID, nCode, pExtra);
}

bool HestaraApp::HandOverToFirstCopy() {
    m_handOver = std::make_unique<InstanceHandOver>(m_pszExeName, m_instanceFolder);
    if (m_handOver->Lock().GetState() == ProgramLock::State::HeldByAnother) {
        CCommandLineInfo info;
        ParseCommandLine(info);
        const InstanceHandOver::Outcome outcome = m_handOver->HandToFirst(info.m_strFileName);
        if (outcome != InstanceHandOver::Outcome::NotSent) {
            TellWhyThisStartEnds(outcome, m_handOver->FirstCopyDisplay(), info.m_strFileName);
            return true;
        }
    }
    // This copy runs: the first copy, one whose first copy ended meanwhile
    // (it holds the lock now), or one that no place takes the lock at. A
    // live copy that holds the lock never has another beside it, however
    // long it takes to answer. Holding the lock, this copy takes later
    // starts' hand-overs; an edit typed into the main window and not ended
    // keeps their files out as a dialog does. A file is taken only when it
    // opens as File > Open reads it, asking nothing: one that does not, or
    // only after a question, is refused, so no box waits in this copy for a
    // file the later start said was taken.
    m_handOver->Listen([](CWnd& window) { return HasOpenEdits(&window); }, DataFileOpensWhole);
    return false;
}

// Said once, in the log and on the error output: nothing keeps a second
// copy out, and a person who finds two should know why.
void HestaraApp::WarnWithoutLock() {
    if (m_handOver->Lock().GetState() != ProgramLock::State::Unavailable)
        return;
    const std::string warning = NoLockWarning(m_pszExeName, m_handOver->Lock());
    WriteErrorLine(warning);
    HS_LOG(kLogWarning, warning);
}

void HestaraApp::LoadStartupSettings() {
    LoadConfigureSettings();
    LoadMainItemSettings();
    // The top row starts with the split the middle row had.
    const int defaults[] = {506, 275};
    int widths[2];
    LoadSplitterPositions(widths, 2, "Spl3A", defaults);
    SaveSplitterPositions(2, widths, "Spl21");
}

void HestaraApp::LoadRecentFiles() {
    m_pRecentFileList = std::make_unique<HestaraRecentFileList>();
    m_pRecentFileList->ReadList();
    m_nPreviewPages = GetProfileInt("Settings", "PreviewPages", 0);
}

void HestaraApp::ShowMainWindow() {
    m_nCmdShow = ::GetProfileInt("MainScreen", "Maximize", 0) == 1 ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd);
    if (frame)
        frame->PlaceMainWindow();
    m_pMainWnd->ShowWindow(m_nCmdShow);
    if (frame)
        frame->RestoreMainSplitters();
    m_pMainWnd->UpdateWindow();
}

int HestaraApp::ExitInstance() {
    if (m_pRecentFileList) {
        m_pRecentFileList->WriteList();
        m_pRecentFileList.reset();
    }
    WriteLifeLine(463, "HestaraApp::ExitInstance", "---Shutdown HS---");
    return CWinApp::ExitInstance();
}

UINT HestaraApp::GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) {
    return static_cast<UINT>(::GetProfileInt(section, entry, defaultValue));
}

std::string HestaraApp::GetProfileString(const std::string& section, const std::string& entry,
                                         const std::string& defaultValue) {
    return ::GetProfileString(section, entry, defaultValue);
}

BOOL HestaraApp::WriteProfileInt(const std::string& section, const std::string& entry, int value) {
    return ::WriteProfileInt(section, entry, value);
}

BOOL HestaraApp::WriteProfileString(const std::string& section, const std::string& entry,
                                    const std::string& value) {
    return ::WriteProfileString(section, entry, value);
}

CHestaraDoc* HestaraApp::GetOpenDocument() const {
    const std::vector<CDocTemplate*> templates = GetDocTemplates();
    if (templates.empty())
        return nullptr;
    const std::vector<CDocument*> documents = templates.front()->GetDocuments();
    return documents.empty() ? nullptr : dynamic_cast<CHestaraDoc*>(documents.front());
}

void HestaraApp::OnAppAbout() {
    CAbout about(m_pMainWnd);
    about.DoModal();
}

void HestaraApp::OnFileNew() {
    if (CHestaraDoc* document = GetOpenDocument())
        document->OnFileNew();
    else
        CWinApp::OnFileNew();
}

void HestaraApp::OnFileOpen() {
    if (CHestaraDoc* document = GetOpenDocument())
        document->OnFileOpen();
    else
        CWinApp::OnFileOpen();
}

void HestaraApp::OnFileSave() {
    if (CHestaraDoc* document = GetOpenDocument())
        document->OnFileSave();
}

void HestaraApp::OnRecentFile(UINT id) {
    OnOpenRecentFile(id);
    if (auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd))
        if (CHestaraView* view = frame->MainView())
            view->RepaintHelpBrowser();
}
