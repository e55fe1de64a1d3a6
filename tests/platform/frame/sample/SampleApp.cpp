/*
 * Brings the sample up in a fixed order: resources first, then the check for an earlier copy, then
 * settings, document template and command line, and last the window is shown. A copy that is not
 * the first hands over its file, logs the outcome and returns FALSE before a template or window
 * exists. The hand-over, the start and the exit each leave a line in the log.
 */
#include "SampleApp.h"

#include "SampleDoc.h"
#include "SampleFrame.h"
#include "SampleIds.h"
#include "SampleLog.h"

#include "platform/win/framework/CCommandLineInfo.h"
#include "platform/win/framework/CSingleDocTemplate.h"
#include "platform/win/resources/ResourceLoader.h"

#include <cstdlib>

namespace {

// Texts end in a space because the caller appends the file name directly. NotSent leaves the
// switch and shares the last return.
std::string OutcomeText(InstanceHandOver::Outcome outcome) {
    switch (outcome) {
    case InstanceHandOver::Outcome::Taken:
        return "handed over ";
    case InstanceHandOver::Outcome::TakenOnAnotherDisplay:
        return "handed over to another display ";
    case InstanceHandOver::Outcome::Declined:
        return "declined ";
    case InstanceHandOver::Outcome::CannotOpen:
        return "cannot open ";
    case InstanceHandOver::Outcome::Unanswered:
        return "not answered ";
    case InstanceHandOver::Outcome::NotSent:
        break;
    }
    return "not handed over ";
}

} // namespace

SampleApp::SampleApp(bool singleInstance) : CWinApp("Frame Sample"), m_singleInstance(singleInstance) {}

BOOL SampleApp::InitInstance() {
    m_nCmdShow = SW_HIDE; // shown once everything exists
    ResourceLoader::Install(ResourceScript::Load(HS_FRAME_SAMPLE_RC));
    if (m_singleInstance) {
        // Held in a member, so the listener lives on after InitInstance returns.
        m_handOver = std::make_unique<InstanceHandOver>(m_pszExeName);
        if (!m_handOver->IsFirst()) {
            CCommandLineInfo info;
            ParseCommandLine(info);
            SampleLog::Write(OutcomeText(m_handOver->HandToFirst(info.m_strFileName)) + info.m_strFileName);
            return FALSE;
        }
        m_handOver->Listen();
    }
    LoadStdProfileSettings(4);
    AddDocTemplate(
        new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(SampleDoc), RUNTIME_CLASS(SampleFrame), nullptr));
    CCommandLineInfo info;
    ParseCommandLine(info);
    if (!ProcessShellCommand(info))
        return FALSE;
    m_pMainWnd->ShowWindow(std::getenv("HS_FRAME_SAMPLE_MINIMIZED") ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
    m_pMainWnd->UpdateWindow();
    SampleLog::Write("started " + info.m_strFileName);
    return TRUE;
}

int SampleApp::ExitInstance() {
    SampleLog::Write("exit");
    return CWinApp::ExitInstance();
}

// Gives null while there is no main window or when it is of another class.
SampleFrame* SampleApp::Frame() const {
    return dynamic_cast<SampleFrame*>(m_pMainWnd);
}
