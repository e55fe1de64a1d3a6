/*
 * Shows the progress of a transfer and carries the worker's questions to the user. The worker
 * calls methods that each send a window message, and the matching handler does the work on the
 * user-interface thread; the worker waits until that handler returns. The handlers collect the
 * result code, extra text and notes, which are shown only when the worker calls Close. Progress
 * steps go into m_glide, from which a timer moves the bar. Attach comes before RunModal, and the
 * cancel flag in the attached command is the way back from the user to the job.
 */
#include "serial/ui/CUploadDownload.h"

#include "platform/win/controls/CProgressCtrl.h"
#include "serial/jobs/HSCommunicationEvent.h"
#include "serial/plans/TransferResultTable.h"
#include "serial/plans/TransferStatusTable.h"
#include "serial/protocol/HSComCommand.h"
#include "serial/ui/CPassInput2Dlg.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "share/tables/StaticTables.h"
#include "ui/controls/DialogHelpers.h"

namespace {
// Twenty ticks a second while the bar is moving.
constexpr UINT kTimerMs = 50;
constexpr int kCaptionControl = 3901;
} // namespace

CUploadDownload::CUploadDownload() : CDialog(IDD) {
    ON_MESSAGE(WM_TRANSFER_STATUS, &CUploadDownload::OnStatus);
    ON_MESSAGE(WM_TRANSFER_RESULT, &CUploadDownload::OnResult);
    ON_MESSAGE(WM_TRANSFER_CANCEL_BUTTON, &CUploadDownload::OnCancelButton);
    ON_MESSAGE(WM_TRANSFER_PROGRESS_BAR, &CUploadDownload::OnProgressBar);
    ON_MESSAGE(WM_TRANSFER_RANGE, &CUploadDownload::OnRange);
    ON_MESSAGE(WM_TRANSFER_POSITION, &CUploadDownload::OnPosition);
    ON_MESSAGE(WM_TRANSFER_STEP, &CUploadDownload::OnStep);
    ON_MESSAGE(WM_TRANSFER_NOTHING, &CUploadDownload::OnNothing);
    ON_MESSAGE(WM_TRANSFER_CAPTION, &CUploadDownload::OnCaption);
    ON_MESSAGE(WM_TRANSFER_QUESTION, &CUploadDownload::OnQuestion);
    ON_MESSAGE(WM_TRANSFER_PASSWORD, &CUploadDownload::OnPassword);
    ON_MESSAGE(WM_TRANSFER_SUCCEEDED, &CUploadDownload::OnSucceeded);
    ON_MESSAGE(WM_TRANSFER_FAILED, &CUploadDownload::OnFailed);
    ON_MESSAGE(WM_TRANSFER_STATUS_MESSAGE, &CUploadDownload::OnStatusMessage);
    ON_MESSAGE(WM_TRANSFER_NOTE, &CUploadDownload::OnNote);
    ON_MESSAGE(WM_TRANSFER_RESULT_TEXT, &CUploadDownload::OnResultText);
    ON_MESSAGE(WM_PAINT, &CUploadDownload::OnPaint);
    ON_WM_TIMER(&CUploadDownload::OnTimer);
    ON_WM_CLOSE(&CUploadDownload::OnClose);
}

// Registers how a transfer dialog is made, so code that needs one can get it from the factory
// without naming this class.
void CUploadDownload::Install() {
    SetTransferDialogFactory([] { return std::make_unique<CUploadDownload>(); });
}

// ---- the job runner's side -------------------------------------------------

void CUploadDownload::Attach(HSComCommand* command) {
    // Held as a plain pointer and used until the dialog closes, so the command has to outlive the
    // dialog.
    m_command = command;
    m_command->SetCancel(0);
}

// Blocks the calling thread until OnClose ends the dialog, which is why the job has to run on
// another thread.
void CUploadDownload::RunModal() {
    DoModal();
}

BOOL CUploadDownload::OnInitDialog() {
    CDialog::OnInitDialog();
    InitDialogControls(this, 0, IDD);
    OptionTable& captions = TransferCaptionTable();
    SaveOptionBaseTexts(captions.data());
    TranslateOptionTable(MakeRid(0, IDD, kCaptionControl), captions.data());
    static_cast<CProgressCtrl*>(GetDlgItem(kProgressBar))->SetPos(0);
    SetWindowText("");
    SetDlgItemText(kStatusText, "");
    // Cancel and the bar stay hidden until the worker asks for them, since a job may begin with a
    // stage that has neither.
    ShowControl(IDCANCEL, false);
    ShowControl(kProgressBar, false);
    // Takes the focus unseen, so that no visible button looks pressed.
    GetDlgItem(kDummyFocus)->MoveWindow(-100, -100, 50, 0);
    GetDlgItem(kDummyFocus)->SetFocus();
    // Clears the flag once more, so a cancel raised between Attach and this point is dropped.
    if (m_command)
        m_command->SetCancel(0);
    // Set after the controls are prepared. FALSE is returned because the focus was placed by hand;
    // TRUE would let the dialog move it to its first control.
    m_shown = true;
    return FALSE;
}

void CUploadDownload::ShowControl(int id, bool shown) {
    CWnd* control = GetDlgItem(id);
    control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    // The enabled state is more than looks: PreTranslateMessage reads it from the Cancel button to
    // decide whether Escape may pass.
    control->EnableWindow(shown ? TRUE : FALSE);
}

// ---- the worker's side: sent messages --------------------------------------

LRESULT CUploadDownload::Send(UINT message, WPARAM wParam, LPARAM lParam) {
    // SendMessage, unlike PostMessage, returns only after the handler has run. The methods below
    // rely on this when they pass addresses of local variables and of the caller's strings.
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

void CUploadDownload::Repaint() {
    Send(WM_PAINT);
}
void CUploadDownload::ShowStatus(int statusCode) {
    Send(WM_TRANSFER_STATUS, static_cast<WPARAM>(statusCode));
}
void CUploadDownload::SetResult(int resultCode) {
    Send(WM_TRANSFER_RESULT, static_cast<WPARAM>(resultCode));
}
void CUploadDownload::ShowCancelButton(bool shown) {
    Send(WM_TRANSFER_CANCEL_BUTTON, shown ? 1 : 0);
}
void CUploadDownload::ShowProgressBar(bool shown) {
    Send(WM_TRANSFER_PROGRESS_BAR, shown ? 1 : 0);
}
void CUploadDownload::SetProgressRange(int steps) {
    Send(WM_TRANSFER_RANGE, static_cast<WPARAM>(steps));
}
void CUploadDownload::SetProgressPosition(int steps) {
    Send(WM_TRANSFER_POSITION, static_cast<WPARAM>(steps));
}
// Adds to the progress and lets the bar glide there, whereas SetProgressPosition makes it jump to
// an absolute step.
void CUploadDownload::AddProgress(int steps) {
    Send(WM_TRANSFER_STEP, static_cast<WPARAM>(steps));
}
void CUploadDownload::SetCaption(int captionCode) {
    Send(WM_TRANSFER_CAPTION, static_cast<WPARAM>(captionCode));
}
int CUploadDownload::AskQuestion(int resultCode) {
    int answer = 0;
    Send(WM_TRANSFER_QUESTION, static_cast<WPARAM>(resultCode), reinterpret_cast<LPARAM>(&answer));
    return answer;
}
int CUploadDownload::AskPassword(std::string* text) {
    int result = 0;
    // The result's address goes in wParam and the text's in lParam, the reverse of the place
    // AskQuestion uses for its answer; OnPassword unpacks them in this order.
    Send(WM_TRANSFER_PASSWORD, reinterpret_cast<WPARAM>(&result), reinterpret_cast<LPARAM>(text));
    return result;
}
void CUploadDownload::TransferSucceeded() {
    Send(WM_TRANSFER_SUCCEEDED);
}
void CUploadDownload::TransferFailed() {
    Send(WM_TRANSFER_FAILED);
}
void CUploadDownload::ShowStatusTextMessage(int resultCode) {
    Send(WM_TRANSFER_STATUS_MESSAGE, static_cast<WPARAM>(resultCode));
}
void CUploadDownload::AddNoteAfterResult(const std::string& text) {
    Send(WM_TRANSFER_NOTE, 0, reinterpret_cast<LPARAM>(&text));
}
void CUploadDownload::AddToResultMessage(const std::string& text) {
    Send(WM_TRANSFER_RESULT_TEXT, 0, reinterpret_cast<LPARAM>(&text));
}

void CUploadDownload::Close() {
    // The flag has to be set before the message is sent, because OnClose takes a WM_CLOSE without
    // it for the user's click on the close box.
    m_closing = true;
    Send(WM_CLOSE);
}

// Made at the first request and owned by the dialog, so the pointer must not be used after the
// dialog is gone.
ProgramOwnerWindow* CUploadDownload::OwnerWindow() {
    // Asked by the worker while the dialog is shown, so the window exists.
    if (!m_owner)
        m_owner = std::make_unique<WindowProgramOwner>(this);
    return m_owner.get();
}

// ---- handlers, on the user-interface thread --------------------------------

LRESULT CUploadDownload::OnStatus(WPARAM code, LPARAM) {
    const int status = static_cast<int>(code);
    // A repeated code leaves the text alone, so a worker may report the same status often without
    // redrawing it.
    if (status != m_status) {
        m_status = status;
        SetDlgItemText(kStatusText, TransferStatusText(status));
    }
    return 0;
}

// Only remembers the code; a later one replaces it, and OnClose shows the last.
LRESULT CUploadDownload::OnResult(WPARAM code, LPARAM) {
    m_result = static_cast<int>(code);
    return 0;
}

LRESULT CUploadDownload::OnCancelButton(WPARAM shown, LPARAM) {
    ShowControl(IDCANCEL, shown != 0);
    return 0;
}

LRESULT CUploadDownload::OnProgressBar(WPARAM shown, LPARAM) {
    ShowControl(kProgressBar, shown != 0);
    return 0;
}

// Range and position are both scaled by kUnitsPerStep and have to stay in the same unit, so that
// the bar can take up a single step in several small moves.
LRESULT CUploadDownload::OnRange(WPARAM steps, LPARAM) {
    static_cast<CProgressCtrl*>(GetDlgItem(kProgressBar))
        ->SetRange32(0, static_cast<int>(steps) * ProgressGlide::kUnitsPerStep);
    m_glide.Reset();
    return 0;
}

LRESULT CUploadDownload::OnPosition(WPARAM steps, LPARAM) {
    static_cast<CProgressCtrl*>(GetDlgItem(kProgressBar))
        ->SetPos(static_cast<int>(steps) * ProgressGlide::kUnitsPerStep);
    m_glide.Reset();
    return 0;
}

LRESULT CUploadDownload::OnStep(WPARAM steps, LPARAM) {
    m_glide.Add(static_cast<int>(steps));
    StartGlide();
    return 0;
}

LRESULT CUploadDownload::OnCaption(WPARAM code, LPARAM) {
    SetWindowText(GetOptionLabel(TransferCaptionTable().data(), static_cast<int>(code)));
    return 0;
}

LRESULT CUploadDownload::OnQuestion(WPARAM code, LPARAM answer) {
    // A code of 0 or less has no message and is answered with 0 without asking.
    const int result = static_cast<int>(code);
    *reinterpret_cast<int*>(answer) = result > 0 ? ShowResultMessage(result) : 0;
    return 0;
}

LRESULT CUploadDownload::OnPassword(WPARAM result, LPARAM text) {
    // The prompt runs its own modal loop on this thread while the worker waits in AskPassword.
    CPassInput2Dlg prompt;
    const int button = static_cast<int>(prompt.DoModal());
    *reinterpret_cast<int*>(result) = button;
    // The caller's string is written only on OK; after any other button it keeps its old content,
    // so the button has to be checked first.
    if (button == IDOK)
        *reinterpret_cast<std::string*>(text) = prompt.m_strPassword;
    return 0;
}

LRESULT CUploadDownload::OnSucceeded(WPARAM, LPARAM) {
    // The timer may have stopped when the earlier steps were used up, so it is started again if
    // finishing leaves anything pending.
    m_glide.Finish();
    StartGlide();
    return 0;
}

LRESULT CUploadDownload::OnFailed(WPARAM, LPARAM) {
    m_glide.Reset();
    return 0;
}

LRESULT CUploadDownload::OnStatusMessage(WPARAM code, LPARAM) {
    const int result = static_cast<int>(code);
    // Shown at once rather than at the end. The code selects only the caption and style; the text
    // comes from GetTransferStatusText.
    ShowMessageBoxForeground(GetTransferStatusText(), GetResultCaption(result), GetResultStyle(result));
    return 0;
}

LRESULT CUploadDownload::OnNote(WPARAM, LPARAM text) {
    // The note is copied, since the worker's string is only certain to exist while the message is
    // being handled.
    m_notes.push_back(*reinterpret_cast<const std::string*>(text));
    return 0;
}

LRESULT CUploadDownload::OnResultText(WPARAM, LPARAM text) {
    // Each text begins a new line: after "A" and "B" the result message is followed by "\nA\nB".
    m_resultText += "\n" + *reinterpret_cast<const std::string*>(text);
    return 0;
}

LRESULT CUploadDownload::OnPaint(WPARAM, LPARAM) {
    UpdateWindow();
    return 0;
}

// The timer runs only while the bar has steps to take up: a transfer that
// waits for the radio costs the interface nothing.
void CUploadDownload::StartGlide() {
    // A running timer is kept, so steps arriving in quick succession share one. A zero id means no
    // timer, and the next step tries again.
    if (m_timer == 0 && m_glide.Pending() > 0)
        m_timer = SetTimer(kTimerId, kTimerMs);
}

void CUploadDownload::StopGlide() {
    if (m_timer)
        KillTimer(m_timer);
    m_timer = 0;
}

void CUploadDownload::OnTimer(UINT_PTR) {
    // Moves the bar by what the glide gives for this tick: from 40, a step of 3 sets it to 43. The
    // timer is stopped only after the move, so the last step is still shown.
    const int step = m_glide.Tick();
    if (step > 0) {
        auto* bar = static_cast<CProgressCtrl*>(GetDlgItem(kProgressBar));
        bar->SetPos(bar->GetPos() + step);
    }
    if (m_glide.Pending() <= 0)
        StopGlide();
}

// Does not end the dialog. It raises the flag for the job and hides the button, so the request is
// made once, and the window stays until the worker calls Close.
void CUploadDownload::OnCancel() {
    if (m_command)
        m_command->SetCancel(1);
    ShowControl(IDCANCEL, false);
}

void CUploadDownload::OnClose() {
    if (!m_closing) {
        Default(); // the window's close box: as Cancel, while Cancel is there
        return;
    }
    // The result is shown only if the user did not cancel and the code is above 0. The notes
    // follow in the order they were added, even after a cancel.
    if (!(m_command && m_command->IsCancelled()) && m_result > 0)
        ShowMessageBoxForeground(GetResultMessage(m_result) + m_resultText, GetResultCaption(m_result),
                                 GetResultStyle(m_result));
    for (const std::string& note : m_notes)
        ShowMessageBoxForeground(note, "", MB_OK | MB_ICONEXCLAMATION);
    StopGlide();
    // The value carries no outcome: RunModal ignores it, and the result has been shown by now.
    EndDialog(IDCANCEL);
}

// Enter is swallowed so that it presses no button by accident. Escape passes only while Cancel is
// enabled, so during a stage without that button the keyboard cannot cancel the job.
BOOL CUploadDownload::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN) {
        if (pMsg->wParam == VK_RETURN)
            return TRUE;
        CWnd* cancel = GetDlgItem(IDCANCEL);
        if (pMsg->wParam == VK_ESCAPE && (!cancel || !cancel->IsWindowEnabled()))
            return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}
