// What the first copy does when a later start hands over, through the lock
// and the socket: the main window found by its property is restored and
// raised; a file reaches it only while the program is free and only when it
// is one the program can open (a readable regular file its own check
// takes), and the later start learns which it was.
#include "SampleFixture.h"
#include "SampleIds.h"

#include "platform/win/dialogs/CDialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/framework/DisplayName.h"
#include "platform/win/framework/InstanceHandOver.h"
#include "platform/win/testing/Patience.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/windows/WindowProperties.h"

#include "support/LaterCopyByHand.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <sys/stat.h>
#include <thread>

namespace {

using Outcome = InstanceHandOver::Outcome;

class HandOverTest : public SampleFixture {
protected:
    void SetUp() override {
        SampleFixture::SetUp();
        ASSERT_TRUE(Start());
        ::chmod(runtime.Path().c_str(), 0700);
        first.emplace(Name(), runtime.Path());
        ASSERT_TRUE(first->IsFirst());
        ASSERT_TRUE(first->Listen([this](CWnd& window) { return &window == frame && workUnderway; },
                                  [this](const std::string& file) { return SampleOpens(file); }));
    }
    // The program's own check, as the sample program makes it: it opens no
    // empty file. The window thread must never run it.
    bool SampleOpens(const std::string& file) {
        ++checks;
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            checkedOnWindowThread = true;
        std::error_code error;
        return std::filesystem::file_size(file, error) != 0;
    }
    std::string Name() const { return app.m_pszExeName; }
    // A later copy hands the file over from a thread of its own.
    std::future<Outcome> Later(const std::string& file) {
        return std::async(std::launch::async, [name = Name(), folder = runtime.Path(), file] {
            return InstanceHandOver(name, folder).HandToFirst(file);
        });
    }
    // The same, while this thread runs the events, in whatever loop calls it.
    Outcome HandOver(const std::string& file) {
        std::future<Outcome> later = Later(file);
        EXPECT_TRUE(UserInput::WaitUntil(
            [&] { return later.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        return later.get();
    }
    bool Opened(const std::string& file) const { return Logged("handed " + file); }
    // The first menu of the frame's menu bar, opened as a click on its title opens it.
    QMenu* OpenMenu() {
        auto* bar = frame->GetWidget()->findChild<QMenuBar*>();
        QMenu* menu = bar && !bar->actions().isEmpty() ? bar->actions().first()->menu() : nullptr;
        if (!menu)
            return nullptr;
        menu->popup(bar->mapToGlobal(QPoint(0, bar->height())));
        EXPECT_TRUE(UserInput::WaitUntil([&] { return QApplication::activePopupWidget() == menu; }));
        return menu;
    }
    // The left button pressed or released on the frame's window, at a point of the widget.
    static void Button(QTest::MouseAction action, QWidget* widget, QPoint at) {
        QWidget* window = widget->window();
        QTest::mouseEvent(action, window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          widget->mapTo(window, at));
    }

    TempDir runtime;
    // What the listener thread of first writes lives longer than it.
    std::atomic<int> checks{0};
    std::atomic<bool> checkedOnWindowThread{false};
    std::optional<InstanceHandOver> first;
    bool workUnderway = false; // the program's own part of being busy
};

TEST_F(HandOverTest, AFreeWindowIsRestoredRaisedAndOpensTheFile) {
    EXPECT_EQ(FindTopLevelWindowWithProp(Name()), frame->m_hWnd);
    EXPECT_EQ(GetProp(frame->m_hWnd, Name()), frame); // any case of the name finds it
    frame->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(frame->IsIconic());

    const std::string file = dir.Write("handed.smp", "handed");
    EXPECT_EQ(HandOver(file), Outcome::Taken); // this display's
    EXPECT_TRUE(UserInput::WaitUntil([&] { return Doc()->m_text == "handed"; }));
    EXPECT_FALSE(frame->IsIconic());
    EXPECT_TRUE(UserInput::WaitUntil([&] { return QApplication::activeWindow() == frame->GetWidget(); }));
    EXPECT_TRUE(Opened(file));

    // Without a file: only raised.
    frame->ShowWindow(SW_MINIMIZE);
    EXPECT_EQ(HandOver(""), Outcome::Taken);
    EXPECT_TRUE(UserInput::WaitUntil([&] { return !frame->IsIconic(); }));
    EXPECT_EQ(SampleLog::Lines().back(), "state normal");
}

// Opening a file asks about the document open first: inside a dialog, a
// message box or a command at work, that would change the document under
// a question still open about it; over a menu or a drag it would pull away
// what the user holds. The file is declined there, and never opens
// afterwards; once the program is free again, a file handed over opens.
TEST_F(HandOverTest, WhileTheProgramIsNotFreeAFileIsDeclinedForGood) {
    const std::string file = dir.Write("declined.smp", "declined");
    const auto modalOnTop = [] {
        return UserInput::WaitUntil([] {
            return QApplication::activeModalWidget() &&
                   QApplication::activeWindow() == QApplication::activeModalWidget();
        });
    };
    const struct {
        const char* what;
        std::function<void(const std::function<void()>& handOver)> busy;
    } cases[] = {
        {"a modal dialog open",
         [&](const std::function<void()>& handOver) {
             CDialog dialog(IDD_FIRST_PANE, frame); // any template will do as a modal dialog here
             modal.Expect(IDD_FIRST_PANE, [&](CDialog& d) {
                 handOver();
                 EXPECT_TRUE(modalOnTop());
                 d.EndDialog(IDCANCEL);
             });
             dialog.DoModal();
         }},
        {"a message box open",
         [&](const std::function<void()>& handOver) {
             QTimer::singleShot(0, [&] {
                 handOver();
                 EXPECT_TRUE(modalOnTop());
                 if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                     box->done(0);
             });
             MessageBoxRequest request;
             request.text = "Open while a file is handed over";
             QtMessageBoxResponder::Show(request);
         }},
        {"a command at work, running the events",
         [&](const std::function<void()>& handOver) {
             frame->m_uploadWork = handOver;
             frame->SendMessage(WM_COMMAND, ID_RADIO_UPLOAD);
             frame->m_uploadWork = nullptr;
         }},
        {"a menu open",
         [&](const std::function<void()>& handOver) {
             QMenu* menu = OpenMenu();
             ASSERT_NE(menu, nullptr);
             handOver();
             EXPECT_EQ(QApplication::activePopupWidget(), menu);
             menu->close();
         }},
        {"a splitter bar held by the mouse",
         [&](const std::function<void()>& handOver) {
             CSplitterWnd& row = frame->Row(0);
             const QRect left = row.GetPane(0, 0)->GetWidget()->geometry();
             const QPoint bar(left.right() + 4, left.center().y());
             Button(QTest::MousePress, row.GetWidget(), bar);
             EXPECT_TRUE(row.IsTracking());
             handOver();
             Button(QTest::MouseRelease, row.GetWidget(), bar);
         }},
        {"the program's own work under way",
         [&](const std::function<void()>& handOver) {
             workUnderway = true;
             handOver();
             workUnderway = false;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<Outcome> outcome;
        c.busy([&] { outcome = HandOver(file); });
        EXPECT_EQ(outcome, Outcome::Declined);
        UserInput::ProcessEvents();
        EXPECT_FALSE(Opened(file));
        EXPECT_TRUE(Doc()->m_text.empty());
    }
    EXPECT_EQ(HandOver(file), Outcome::Taken);
    EXPECT_TRUE(UserInput::WaitUntil([&] { return Doc()->m_text == "declined"; }));
}

// A window thread that does not come to a file in time (here: this one,
// handling no events) has it declined; it never opens it when it comes to
// it later, nor one handed over while it still had not come to the first.
TEST_F(HandOverTest, AWindowThreadThatDoesNotComeToTheFileInTimeNeverOpensIt) {
    const std::string late = dir.Write("late.smp", "late");
    const std::string next = dir.Write("next.smp", "next");
    for (const std::string& file : {late, next}) {
        std::future<Outcome> later = Later(file);
        ASSERT_EQ(later.wait_for(Patience()), std::future_status::ready);
        EXPECT_EQ(later.get(), Outcome::Declined);
    }
    UserInput::ProcessEvents();
    EXPECT_FALSE(Opened(late));
    EXPECT_FALSE(Opened(next));
    EXPECT_TRUE(Doc()->m_text.empty());
}

// A name that is no regular file the program can read, or a file its own
// check refuses, is refused before the window is asked, free as it is: the
// later start learns that the first copy cannot open it, and nothing
// reaches the window. The program's check runs only on a readable regular
// file, and off the window thread.
TEST_F(HandOverTest, ANameTheProgramCannotOpenIsRefusedWithoutReachingTheWindow) {
    const std::string readable = dir.Write("readable.smp", "readable");
    ASSERT_EQ(::mkfifo(dir.File("fifo.smp").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.File("folder.smp"));
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"a missing file", dir.File("missing.smp")},
        {"a FIFO", dir.File("fifo.smp")},
        {"a folder", dir.File("folder.smp")},
        {"a path of 1 MiB", "/" + std::string((1u << 20) - 1, 'x')},
        {"a path longer than a hand-over carries", "/" + std::string(1u << 20, 'x')},
        {"a readable file's name with more behind a zero byte", readable + std::string(1, '\0') + "x"},
        {"a file the program's own check refuses", dir.Write("empty.smp", "")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SampleLog::Clear();
        EXPECT_EQ(HandOver(c.file), Outcome::CannotOpen);
        UserInput::ProcessEvents();
        EXPECT_TRUE(SampleLog::Lines().empty()) << SampleLog::Lines().front();
    }
    EXPECT_TRUE(Doc()->m_text.empty());
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(checkedOnWindowThread);
}

// The window thread never waits for a later copy. One that stops before it
// confirms leaves the window handling its events while the first copy
// waits, and has its file never opened: its confirmation, once it comes,
// fails. One that confirms while the user has begun something (a menu
// opened) has its file opened once that is over, never under the menu.
TEST_F(HandOverTest, AStalledLaterCopyNeverHoldsUpTheWindow) {
    using Clock = std::chrono::steady_clock;
    const std::string stalled = dir.Write("stalled.smp", "stalled");
    const std::string late = dir.Write("late.smp", "late");
    const std::string socket = first->Lock().SocketPath();

    LaterCopyByHand stopped(socket);
    ASSERT_TRUE(stopped.Send(stalled));
    Clock::duration longest{};
    const auto deadline = Clock::now() + Patience();
    while (!stopped.HungUp(0) && Clock::now() < deadline) {
        const auto start = Clock::now();
        QCoreApplication::processEvents();
        longest = std::max(longest, Clock::now() - start);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_LT(longest, std::chrono::milliseconds(500));
    EXPECT_EQ(stopped.Answer(0), 1); // taken, free as the program was
    EXPECT_FALSE(stopped.Confirm());
    UserInput::ProcessEvents();
    EXPECT_FALSE(Opened(stalled));

    LaterCopyByHand slow(socket);
    ASSERT_TRUE(slow.Send(late));
    char answer = 0;
    ASSERT_TRUE(UserInput::WaitUntil([&] { return (answer = slow.Answer(0)) != 0; }));
    EXPECT_EQ(answer, 1);
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(slow.Confirm());
    EXPECT_FALSE(UserInput::WaitUntil([&] { return Opened(late); }, 300));
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    menu->close();
    EXPECT_TRUE(UserInput::WaitUntil([&] { return Doc()->m_text == "late"; }));
    EXPECT_FALSE(Opened(stalled));
}

TEST_F(HandOverTest, TheWindowLosesItsPropertyWithItsLifeAndAFileIsDeclinedThen) {
    HWND hwnd = frame->m_hWnd;
    frame->DestroyWindow();
    UserInput::ProcessEvents();
    EXPECT_EQ(FindTopLevelWindowWithProp(Name()), nullptr);
    EXPECT_EQ(GetProp(hwnd, Name()), nullptr);
    const std::string file = dir.Write("late.smp", "late");
    EXPECT_EQ(HandOver(file), Outcome::Declined);
    EXPECT_FALSE(Opened(file));
}

// The first copy runs in a folder of its own: a name the later copy was
// given relative to its folder arrives as the full path, bytes as they were.
TEST_F(HandOverTest, ARelativeNameArrivesAsTheFullPathOfTheLaterCopysFolder) {
    dir.Write("Kan\xC3\xA4le.smp", "umlaut");
    const std::filesystem::path own = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    EXPECT_EQ(HandOver("Kan\xC3\xA4le.smp"), Outcome::Taken);
    std::filesystem::current_path(own);
    EXPECT_TRUE(UserInput::WaitUntil([&] { return Doc()->m_text == "umlaut"; }));
    EXPECT_EQ(Doc()->GetPathName(), dir.File("Kan\xC3\xA4le.smp"));
}

// A first copy names its display to a later start; only a name of another
// display makes the later start say where its file went.
TEST(DisplayName, OneDisplayWhateverItsSpelling) {
    const struct {
        const char* one;
        const char* other;
        bool same;
    } cases[] = {
        {":0", ":0", true},
        {":0", ":0.0", true},   // the first screen, named
        {":1.1", ":1.0", true}, // another screen of the display
        {":0", "unix:0", true}, // the local host, named
        {":0", ":1", false},
        {":0", "remote:0", false},
        {"localhost:10.0", "localhost:10", true},
        {"wayland-0", "wayland-1", false},
        {"offscreen", "offscreen", true},
        {":0", "offscreen", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSameDisplay(c.one, c.other), c.same) << c.one << " and " << c.other;
        EXPECT_EQ(IsSameDisplay(c.other, c.one), c.same) << c.other << " and " << c.one;
    }
}

} // namespace
