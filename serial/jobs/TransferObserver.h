#pragma once
// What a transfer job reports to the person watching it: the progress dialog
// implements this, tests and benchmarks implement it without windows. The
// job runner owns the observer and runs it modally on its own thread while
// the worker runs the job; the worker calls the reporting operations, each of
// which returns only once the report has been handled, so the order of the
// reports is the order in which the user sees them.
#include <string>

class HSComCommand;
class ProgramOwnerWindow;

class TransferObserver {
public:
    virtual ~TransferObserver() = default;

    // Job-runner side, before the worker starts: the command object whose
    // cancel byte the Cancel button sets. Clears that byte.
    virtual void Attach(HSComCommand* command) = 0;
    // Shows the progress until the worker closes it.
    virtual void RunModal() = 0;

    // Worker side.
    // True once the progress is on show; the worker sends nothing before.
    virtual bool IsShown() = 0;
    virtual void Repaint() = 0;
    // The status line by status code (0: empty).
    virtual void ShowStatus(int statusCode) = 0;
    // The result shown when the job closes the dialog.
    virtual void SetResult(int resultCode) = 0;
    virtual void ShowCancelButton(bool shown) = 0;
    virtual void ShowProgressBar(bool shown) = 0;
    virtual void SetProgressRange(int steps) = 0;
    virtual void SetProgressPosition(int steps) = 0;
    virtual void AddProgress(int steps) = 0;
    // The window caption by caption code.
    virtual void SetCaption(int captionCode) = 0;
    // Asks the question of a result code; the button pressed (0 when none
    // was shown).
    virtual int AskQuestion(int resultCode) = 0;
    // Asks for the radio's password; the button pressed, and the text typed
    // when it was OK.
    virtual int AskPassword(std::string* text) = 0;
    // The transfer part ended: the bar may run to its end, or stops.
    virtual void TransferSucceeded() = 0;
    virtual void TransferFailed() = 0;
    // Shows the shared status text with the caption and style of a result code.
    virtual void ShowStatusTextMessage(int resultCode) = 0;
    // Progress reported but not yet shown on the bar.
    virtual int PendingProgress() = 0;
    // A message for the user shown after the result, when the job closes:
    // what happened after the transfer itself (a firmware update that failed).
    virtual void AddNoteAfterResult(const std::string& text) = 0;
    // A paragraph added to the result message itself: what the job left
    // undone that the user should know of (modules a Download did not apply).
    virtual void AddToResultMessage(const std::string& text) = 0;
    // Ends the job: the result is shown and the dialog closes.
    virtual void Close() = 0;
    // The window an outside program the job starts is run for; none without
    // windows.
    virtual ProgramOwnerWindow* OwnerWindow() { return nullptr; }
};
