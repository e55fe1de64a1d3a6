#pragma once
// The power-on prompt of an interactive write (dialog 185, "Writing"): it
// asks the technician to switch the radio on while the write thread waits
// for it. Its caption has no close box. Enter does nothing; Cancel, Escape
// and a close the window manager offers all the same only ask the write to
// stop (cancel flag 2); the prompt closes when the thread no longer waits.
#include "platform/win/dialogs/CDialog.h"
#include "resources/ResourceIds.h"

namespace zu7 {

class CUploadDownload : public CDialog {
public:
    enum { IDD = IDD_ZU7_WRITING };
    static constexpr int kText = IDC_ZU7_WRITING_TEXT;
    static constexpr int kProgressBar = IDC_ZU7_WRITING_PROGRESS;
    static constexpr int kGet50hButton = IDC_ZU7_WRITING_GET_50H;

    explicit CUploadDownload(int runMode, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // The write no longer waits for the radio: the prompt ends (WM_CLOSE).
    void EndWaiting();

private:
    void OnClose();

    int m_runMode;
    bool m_waitEnded = false;
};

} // namespace zu7
