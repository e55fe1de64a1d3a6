#include "writer/dialog/CUploadDownload.h"

#include "platform/win/framework/CWinApp.h"
#include "writer/link/WriterCancelFlag.h"

namespace zu7 {

CUploadDownload::CUploadDownload(int runMode, CWnd* parent) : CDialog(IDD, parent), m_runMode(runMode) {
    ON_WM_CLOSE(&CUploadDownload::OnClose);
}

BOOL CUploadDownload::OnInitDialog() {
    CDialog::OnInitDialog();
    GetDlgItem(kProgressBar)->ShowWindow(SW_HIDE);
    GetDlgItem(kGet50hButton)->ShowWindow(SW_HIDE);
    CenterWindow();
    return TRUE;
}

void CUploadDownload::OnOK() {}

void CUploadDownload::OnCancel() {
    // The prompt stays until the write thread has stopped waiting.
    CWnd* main = AfxGetMainWnd();
    if (main && IsWindow(main->GetSafeHwnd()))
        g_WriterCancelFlag = kPowerOnWaitCancelled;
}

void CUploadDownload::EndWaiting() {
    m_waitEnded = true;
    SendMessage(WM_CLOSE);
}

void CUploadDownload::OnClose() {
    // A window manager may draw a close box the prompt does not ask for;
    // the technician's close is then a Cancel, and the prompt stays until
    // the write has stopped waiting.
    if (m_waitEnded)
        EndDialog(IDCANCEL);
    else
        OnCancel();
}

} // namespace zu7
