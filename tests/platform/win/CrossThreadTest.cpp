/*
 * Checks how window messages behave between a worker thread and the thread that runs the dialogs.
 * A sent message runs its handler on the user-interface thread while the sender blocks for the
 * result; a posted one is queued and handled later. The tests start the worker from inside the
 * modal callback, let DoModal run the message loop, then join the worker before reading what it
 * wrote. They also cover the ways a send can end without a handler: a destroyed window and a null
 * handle.
 */
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/Patience.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "support/BlockedCall.h"

#include <QCoreApplication>
#include <QThread>

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace {

constexpr UINT WM_DOUBLE = WM_USER + 100;
constexpr UINT WM_RECORD_THREAD = WM_APP + 1;

// A dialog a worker talks to: it doubles what it is sent and notes the
// thread its handlers run on.
class WorkerDialog : public CDialog {
public:
    WorkerDialog() : CDialog(110) {
        ON_MESSAGE(WM_DOUBLE, &WorkerDialog::OnDouble);
        ON_MESSAGE(WM_RECORD_THREAD, &WorkerDialog::OnRecordThread);
    }
    std::atomic<int> handled{0};
    bool allOnUiThread = true;
    int posted = 0;

private:
    LRESULT OnDouble(WPARAM wParam, LPARAM) {
        ++handled;
        // Once false the flag stays false, so a single call on a wrong thread is still visible at
        // the end.
        allOnUiThread = allOnUiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        return static_cast<LRESULT>(wParam * 2);
    }
    LRESULT OnRecordThread(WPARAM wParam, LPARAM) {
        // Appends the value as a decimal digit, so 1, 2, 3 give 1, 12, 123; a lost, repeated or
        // reordered message gives another number.
        posted = posted * 10 + static_cast<int>(wParam);
        return 0;
    }
};

class CrossThreadTest : public WindowTest {
protected:
    void SetUp() override { ResourceLoader::Install(ResourceScript::Load(HS_WIN_TEST_DIR "/sample.rc")); }
};

TEST_F(CrossThreadTest, WorkerSendsTenThousandMessagesToAModalDialog) {
    WorkerDialog dialog;
    std::thread worker;
    int wrong = 0;
    int boxAnswer = 0;
    messageBoxes.Answer(IDYES);
    modal.Expect(110, [&](CDialog& d) {
        HWND hwnd = d.m_hWnd;
        // The handle is captured by value because the callback's local is gone while the thread is
        // still running.
        worker = std::thread([&, hwnd] {
            for (int i = 0; i < 10000; ++i) {
                // Each call waits for OnDouble's result, for example 42 for 21, so a mixed-up
                // reply counts as wrong.
                if (SendMessage(hwnd, WM_DOUBLE, static_cast<WPARAM>(i), 0) != 2 * i)
                    ++wrong;
                if (i == 5000)
                    boxAnswer =
                        MessageBox(hwnd, "Do you start downloading?", "HS730", MB_YESNO | MB_ICONINFORMATION);
            }
            SendMessage(hwnd, WM_CLOSE);
        });
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // wrong and boxAnswer are plain ints written by the worker; joining first makes them final and
    // visible here.
    worker.join();
    EXPECT_EQ(dialog.handled, 10000);
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(dialog.allOnUiThread);
    EXPECT_EQ(boxAnswer, IDYES);
}

TEST_F(CrossThreadTest, DestroyingTheDialogReleasesAWaitingWorker) {
    WorkerDialog dialog;
    std::thread worker;
    std::atomic<pid_t> sending{0};
    // Both start at -1, so a later 0 must have come from SendMessage.
    LRESULT first = -1, afterwards = -1;
    modal.Expect(110, [&](CDialog& d) {
        HWND hwnd = d.m_hWnd;
        worker = std::thread([&, hwnd] {
            // The thread id is published before the send, since the other thread needs it to see
            // what this one is blocked on.
            sending = ::gettid();
            first = SendMessage(hwnd, WM_DOUBLE, 21, 0);
            afterwards = SendMessage(hwnd, WM_DOUBLE, 4, 0);
        });
        // The user-interface thread is busy while the worker waits in
        // SendMessage (its thread asleep on a futex, the call posted), then
        // the window goes before the message is handled.
        const auto deadline = std::chrono::steady_clock::now() + Patience();
        // The loop must not process events: that would run OnDouble and answer the worker before
        // the window is destroyed.
        for (std::optional<BlockedCall> call;
             !(sending != 0 && (call = BlockedCallOf(::getpid(), sending)) && call->number == SYS_futex);) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the worker never waited in SendMessage";
                // After a timeout the window is still destroyed, so DoModal returns and the worker
                // can be joined.
                break;
            }
            std::this_thread::yield();
        }
        d.DestroyWindow();
    });
    // The window went without EndDialog, so there is no result and DoModal gives -1.
    EXPECT_EQ(dialog.DoModal(), -1);
    worker.join(); // a deadlock would hang here
    EXPECT_EQ(first, 0);
    EXPECT_EQ(afterwards, 0);
    EXPECT_EQ(dialog.handled, 0);
}

TEST_F(CrossThreadTest, AWorkerSendingToNoWindowNeverWaitsForTheUserInterfaceThread) {
    // The user-interface thread waits for the worker, as a job's caller does
    // once its progress dialog has gone.
    LRESULT answer = -1;
    std::thread worker([&] { answer = SendMessage(nullptr, WM_DOUBLE, 21, 0); });
    worker.join(); // a deadlock would hang here
    EXPECT_EQ(answer, 0);
}

TEST_F(CrossThreadTest, PostedMessagesArriveInOrderAfterTheSender) {
    WorkerDialog dialog;
    modal.Expect(110, [&](CDialog& d) {
        d.PostMessage(WM_RECORD_THREAD, 1);
        d.PostMessage(WM_RECORD_THREAD, 2);
        d.PostMessage(WM_RECORD_THREAD, 3);
        // Posting returns before the handler runs, so nothing is recorded until WaitUntil lets the
        // queue be handled.
        EXPECT_EQ(dialog.posted, 0);
        UserInput::WaitUntil([&] { return dialog.posted == 123; });
        d.PostMessage(WM_CLOSE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.posted, 123);
    // With the window gone, posting reports failure instead of queueing.
    EXPECT_FALSE(PostMessage(dialog.m_hWnd, WM_RECORD_THREAD, 4));
}

} // namespace
