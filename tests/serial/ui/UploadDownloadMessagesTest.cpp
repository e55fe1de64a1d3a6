// The progress dialog's own handling of the worker's messages, with a
// worker thread that plays a job.
#include "platform/win/controls/CProgressCtrl.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "serial/plans/TransferStatusTable.h"
#include "serial/protocol/HSComCommandRetry.h"
#include "serial/ui/CUploadDownload.h"
#include "share/language/StringResources.h"

#include <QTimer>
#include <QWidget>

#include <atomic>
#include <thread>

namespace {

// Plays a transfer job against the progress dialog without a radio: a worker thread calls the
// dialog as a job would, while a handler on the user-interface thread presses keys and reads the
// controls. Two counters keep the threads in step: the worker publishes the point it has reached
// and waits, the user side checks the dialog and then releases it. Cancel goes to the attached
// command and leaves the dialog open until the worker calls Close. Values the worker stores in a
// test's locals are read after Run has joined the thread.
class UploadDownloadMessagesTest : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
        SetStringResourceLoader([](unsigned id, std::string* text) {
            // An unknown id returns false and leaves the caller's text untouched.
            const std::string* found = ResourceLoader::Current().FindString(id);
            if (found)
                *text = *found;
            return found != nullptr;
        });
        // Attached before any run, so that a Cancel has a command to mark.
        dialog.Attach(&command);
    }
    void TearDown() override {
        SetStringResourceLoader({});
        WindowTest::TearDown();
    }

    // Runs the dialog; the worker plays its part on its own thread, the
    // handler the user's on the user-interface thread, step by step: the
    // worker waits at Sync(n) until the user has reached step n.
    void Run(std::function<void()> worker, std::function<void(CDialog&)> user) {
        modal.Expect(CUploadDownload::IDD, [&](CDialog& d) {
            std::thread thread(worker);
            user(d);
            // A value above every Sync number frees a worker that still waits, for instance when a
            // failed ASSERT made the user part return early; without it the join would hang.
            step = 1000;
            // EXPECT rather than ASSERT, since returning here would destroy a joinable thread and
            // terminate the program. The wait also gives the worker's Close time to end the
            // dialog.
            EXPECT_TRUE(UserInput::WaitUntil([&] { return d.HasEnded(); }));
            thread.join();
        });
        dialog.RunModal();
    }
    void Sync(int n) {
        // Published before the wait, or both sides would wait for each other. With n = 1, reached
        // becomes 1, WaitForWorker(1) lets the user check, and step = 1 lets the worker go on.
        reached = n;
        while (step < n)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    bool WaitForWorker(int n) {
        return UserInput::WaitUntil([&] { return reached >= n; });
    }

    std::string Status(CDialog& d) { return d.GetDlgItemText(CUploadDownload::kStatusText); }

    // Declared ahead of the dialog it is attached to, so it is destroyed after it.
    HSComCommandRetry command{7, 460800};
    CUploadDownload dialog;
    std::atomic<int> step{0};
    std::atomic<int> reached{0};
};

TEST_F(UploadDownloadMessagesTest, StatusCaptionAndCancelFollowTheWorker) {
    Run(
        [&] {
            dialog.SetCaption(2);
            dialog.ShowStatus(kStatusSwitchOnAlignment);
            Sync(1);
            dialog.ShowStatus(kStatusNone);
            dialog.SetCaption(5);
            dialog.ShowCancelButton(true);
            Sync(2);
            // Stored before Close, which is when a result would be shown; the Cancel pressed at
            // step 2 is what keeps it silent.
            dialog.SetResult(11);
            dialog.Close();
        },
        [&](CDialog& d) {
            ASSERT_TRUE(WaitForWorker(1));
            EXPECT_EQ(d.GetWindowText(), "Download");
            EXPECT_EQ(Status(d), "Switch Radio ON,\nthen start preparing for Alignment");
            EXPECT_FALSE(d.GetDlgItem(IDCANCEL)->IsWindowVisible());
            UserInput::Key(Qt::Key_Escape); // no Cancel yet: nothing happens
            UserInput::Key(Qt::Key_Return);
            EXPECT_FALSE(d.HasEnded());
            EXPECT_FALSE(command.IsCancelled());
            step = 1;
            ASSERT_TRUE(WaitForWorker(2));
            EXPECT_EQ(d.GetWindowText(), "");
            EXPECT_EQ(Status(d), "");
            EXPECT_TRUE(d.GetDlgItem(IDCANCEL)->IsWindowVisible());
            UserInput::Key(Qt::Key_Escape); // now it cancels, and the dialog stays
            EXPECT_TRUE(command.IsCancelled());
            EXPECT_FALSE(d.GetDlgItem(IDCANCEL)->IsWindowVisible());
            EXPECT_FALSE(d.HasEnded());
        });
    // Cancelled: the stored result is not shown.
    EXPECT_TRUE(messageBoxes.Records().empty());
}

TEST_F(UploadDownloadMessagesTest, QuestionsAndTheStatusTextMessageGoThroughTheResultTable) {
    int narrowband = -1;
    int none = -1;
    // The answers are used in order: the narrowband question, the status text, and the result
    // shown at closing. AskQuestion(0) raises no box and uses none.
    messageBoxes.Answer(IDCANCEL);
    messageBoxes.Answer(IDOK);
    messageBoxes.Answer(IDOK);
    Run(
        [&] {
            narrowband = dialog.AskQuestion(33026);
            none = dialog.AskQuestion(0);
            SetTransferStatusText("Radio busy");
            dialog.ShowStatusTextMessage(1);
            dialog.SetResult(2);
            dialog.Close();
        },
        [](CDialog&) {});
    EXPECT_EQ(narrowband, IDCANCEL);
    EXPECT_EQ(none, 0);
    const std::vector<MessageBoxRequest> boxes = messageBoxes.Records();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text.rfind("FCC Rule Caution!\n", 0), 0u);
    EXPECT_EQ(boxes[0].text.substr(boxes[0].text.size() - 46),
              "automatically.\nDo you start downloading them?\n");
    EXPECT_EQ(boxes[0].caption, "Download");
    // 0x31 is MB_OKCANCEL with the exclamation icon; the status text's 0x30 has the same icon with
    // OK alone.
    EXPECT_EQ(boxes[0].style, 0x31u);
    EXPECT_EQ(boxes[1].text, "Radio busy");
    EXPECT_EQ(boxes[1].caption, "Error");
    EXPECT_EQ(boxes[1].style, 0x30u);
    EXPECT_EQ(boxes[2].text, "Time Out Error"); // the result, as the dialog closes
    SetTransferStatusText("");
}

TEST_F(UploadDownloadMessagesTest, ClosingTheWindowIsCancelNeverTheEndOfTheJob) {
    Run(
        [&] {
            // Holds Cancel back until the first WM_CLOSE has been tried with the button hidden.
            Sync(1);
            dialog.ShowCancelButton(true);
            Sync(2);
            dialog.Close();
        },
        [&](CDialog& d) {
            d.SendMessage(WM_CLOSE); // Cancel hidden: ignored
            EXPECT_FALSE(d.HasEnded());
            EXPECT_FALSE(command.IsCancelled());
            step = 1;
            ASSERT_TRUE(WaitForWorker(2));
            d.SendMessage(WM_CLOSE);
            EXPECT_FALSE(d.HasEnded());
            EXPECT_TRUE(command.IsCancelled());
        });
}

TEST_F(UploadDownloadMessagesTest, BarGlidesToTheReportedStepsAndTheWorkerWaitsForIt) {
    int pendingAfter = -1;
    Run(
        [&] {
            // One step is ten bar positions, so 401 steps make the upper end 4010, and three
            // reports of 128 make 384 steps, or position 3840.
            dialog.SetProgressRange(401);
            dialog.SetProgressPosition(0);
            dialog.ShowProgressBar(true);
            for (int i = 0; i < 3; ++i)
                dialog.AddProgress(128);
            dialog.TransferSucceeded();
            // The bar takes up pending steps while this thread sleeps, so the worker polls until
            // none is left; closing earlier would cut the bar short.
            while (dialog.PendingProgress() > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            pendingAfter = dialog.PendingProgress();
            Sync(1);
            dialog.Close();
        },
        [&](CDialog& d) {
            ASSERT_TRUE(WaitForWorker(1));
            auto* bar = static_cast<CProgressCtrl*>(d.GetDlgItem(CUploadDownload::kProgressBar));
            EXPECT_TRUE(bar->IsWindowVisible());
            int lower = -1;
            int upper = -1;
            bar->GetRange(lower, upper);
            EXPECT_EQ(upper, 4010);
            EXPECT_EQ(bar->GetPos(), 3840);
        });
    EXPECT_EQ(pendingAfter, 0);
    EXPECT_TRUE(messageBoxes.Records().empty()); // no result above 0 was sent
}

// The bar's timer runs only while there are steps to take up: none while
// the job waits for the radio, none once the bar has caught up.
TEST_F(UploadDownloadMessagesTest, TheBarTicksOnlyWhileStepsArePending) {
    auto ticking = [](CDialog& d) {
        // Every timer below the dialog's widget is looked at, so any other active one would also
        // read as ticking.
        for (const QTimer* timer : d.GetWidget()->findChildren<QTimer*>())
            if (timer->isActive())
                return true;
        return false;
    };
    Run(
        [&] {
            dialog.SetProgressRange(100);
            dialog.SetProgressPosition(0);
            dialog.ShowProgressBar(true);
            Sync(1);
            dialog.AddProgress(2);
            Sync(2);
            while (dialog.PendingProgress() > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Sync(3);
            // Fifty more steps take the bar from 20 to 20 + 500 = 520.
            dialog.AddProgress(50);
            dialog.TransferSucceeded();
            // Keeps the dialog open until the user side has seen the bar at 520 and the timer
            // stopped.
            Sync(4);
            dialog.Close();
        },
        [&](CDialog& d) {
            ASSERT_TRUE(WaitForWorker(1));
            EXPECT_FALSE(ticking(d)); // shown, nothing reported yet
            step = 1;
            ASSERT_TRUE(WaitForWorker(2));
            EXPECT_TRUE(ticking(d));
            step = 2;
            ASSERT_TRUE(WaitForWorker(3));
            // Waited for rather than checked at once, since the worker can see no steps pending
            // before the timer has stopped.
            EXPECT_TRUE(UserInput::WaitUntil([&] { return !ticking(d); }));
            auto* bar = static_cast<CProgressCtrl*>(d.GetDlgItem(CUploadDownload::kProgressBar));
            EXPECT_EQ(bar->GetPos(), 20);
            step = 3;
            ASSERT_TRUE(WaitForWorker(4));
            // The finished transfer leaps the rest in one tick and stops.
            EXPECT_TRUE(UserInput::WaitUntil([&] { return bar->GetPos() == 520 && !ticking(d); }));
            step = 4;
        });
}

} // namespace
