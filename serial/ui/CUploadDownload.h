#pragma once
// The modal progress dialog of a radio job: the job's caption, a status
// line, a progress bar that glides after the reported steps (a 50 ms timer
// while there are steps to take up), and Cancel.
// The job's worker reaches it only by sent messages (WM_USER + 100 to + 115,
// and WM_CLOSE at the end); it shows the job's result as it closes.
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WindowProgramOwner.h"
#include "resources/ResourceIds.h"
#include "serial/jobs/ProgressGlide.h"
#include "serial/jobs/TransferObserver.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class CUploadDownload : public CDialog, public TransferObserver {
public:
    static constexpr UINT IDD = IDD_UPLOAD_DOWNLOAD;
    static constexpr int kStatusText = IDC_UPLOAD_DOWNLOAD_STATUS;
    static constexpr int kProgressBar = IDC_UPLOAD_DOWNLOAD_PROGRESS;
    static constexpr int kDummyFocus = IDC_UPLOAD_DOWNLOAD_DUMMY_FOCUS;

    // The messages of the worker.
    enum : UINT {
        WM_TRANSFER_STATUS = WM_USER + 100,
        WM_TRANSFER_RESULT = WM_USER + 101,
        WM_TRANSFER_CANCEL_BUTTON = WM_USER + 102,
        WM_TRANSFER_PROGRESS_BAR = WM_USER + 103,
        WM_TRANSFER_RANGE = WM_USER + 104,
        WM_TRANSFER_POSITION = WM_USER + 105,
        WM_TRANSFER_STEP = WM_USER + 106,
        WM_TRANSFER_NOTHING = WM_USER + 107,
        WM_TRANSFER_CAPTION = WM_USER + 108,
        WM_TRANSFER_QUESTION = WM_USER + 109,
        WM_TRANSFER_PASSWORD = WM_USER + 110,
        WM_TRANSFER_SUCCEEDED = WM_USER + 111,
        WM_TRANSFER_FAILED = WM_USER + 112,
        WM_TRANSFER_STATUS_MESSAGE = WM_USER + 113,
        WM_TRANSFER_NOTE = WM_USER + 114,
        WM_TRANSFER_RESULT_TEXT = WM_USER + 115,
    };
    static constexpr int kNoStatus = -777;

    CUploadDownload();

    // Makes this dialog the one every transfer job shows.
    static void Install();

    // TransferObserver: the job runner's side.
    void Attach(HSComCommand* command) override;
    void RunModal() override;
    // TransferObserver: the worker's side, each one a sent message.
    bool IsShown() override { return m_shown.load(); }
    void Repaint() override;
    void ShowStatus(int statusCode) override;
    void SetResult(int resultCode) override;
    void ShowCancelButton(bool shown) override;
    void ShowProgressBar(bool shown) override;
    void SetProgressRange(int steps) override;
    void SetProgressPosition(int steps) override;
    void AddProgress(int steps) override;
    void SetCaption(int captionCode) override;
    int AskQuestion(int resultCode) override;
    int AskPassword(std::string* text) override;
    void TransferSucceeded() override;
    void TransferFailed() override;
    void ShowStatusTextMessage(int resultCode) override;
    int PendingProgress() override { return m_glide.Pending(); }
    void AddNoteAfterResult(const std::string& text) override;
    void AddToResultMessage(const std::string& text) override;
    void Close() override;
    ProgramOwnerWindow* OwnerWindow() override;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    LRESULT OnStatus(WPARAM code, LPARAM);
    LRESULT OnResult(WPARAM code, LPARAM);
    LRESULT OnCancelButton(WPARAM shown, LPARAM);
    LRESULT OnProgressBar(WPARAM shown, LPARAM);
    LRESULT OnRange(WPARAM steps, LPARAM);
    LRESULT OnPosition(WPARAM steps, LPARAM);
    LRESULT OnStep(WPARAM steps, LPARAM);
    LRESULT OnNothing(WPARAM, LPARAM) { return 0; }
    LRESULT OnCaption(WPARAM code, LPARAM);
    LRESULT OnQuestion(WPARAM code, LPARAM answer);
    LRESULT OnPassword(WPARAM result, LPARAM text);
    LRESULT OnSucceeded(WPARAM, LPARAM);
    LRESULT OnFailed(WPARAM, LPARAM);
    LRESULT OnStatusMessage(WPARAM code, LPARAM);
    LRESULT OnNote(WPARAM, LPARAM text);
    LRESULT OnResultText(WPARAM, LPARAM text);
    LRESULT OnPaint(WPARAM, LPARAM);
    void OnTimer(UINT_PTR id);
    void StartGlide();
    void StopGlide();
    void OnClose();
    void ShowControl(int id, bool shown);
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    static constexpr UINT_PTR kTimerId = 1;

    HSComCommand* m_command = nullptr; // whose cancel byte Cancel sets
    int m_result = -1;
    std::string m_resultText;         // added to the result message
    std::vector<std::string> m_notes; // shown after the result
    int m_status = kNoStatus;
    ProgressGlide m_glide;
    UINT_PTR m_timer = 0;
    std::atomic<bool> m_shown{false};
    std::unique_ptr<WindowProgramOwner> m_owner;
    // Set by the worker's own close, so that a close from the window
    // manager is taken as Cancel and never ends the dialog under the job.
    std::atomic<bool> m_closing{false};
};
