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

void CUploadDownload::OnClose() {
    EndDialog(IDCANCEL);
}

} // namespace zu7
