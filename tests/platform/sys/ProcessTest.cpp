#include "platform/sys/processes/ChildProcess.h"
#include "platform/sys/processes/ProcessRunner.h"
#include "platform/sys/processes/SignalDescription.h"
#include "platform/sys/processes/SingleInstance.h"
#include "platform/win/testing/Patience.h"

#include "support/ChildRestrictions.h"
#include "support/LaterCopyByHand.h"
#include "support/LaterCopyStates.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

TEST(ChildProcess, ArgumentsArriveAsTheyAre) {
    TempDir dir;
    const std::string out = dir.File("args.txt");
    ChildProcess child;
    // The shell here is the program under test's stand-in, not how we start it.
    ASSERT_TRUE(child.Start("/bin/sh", {"-c", "printf '%s|' \"$@\" > \"$0\"", out, "a b", "c;d", "$(x)"}));
    EXPECT_EQ(child.Wait(), 0);
    EXPECT_EQ(TempDir::Read(out), "a b|c;d|$(x)|");

    ChildProcess failing;
    ASSERT_TRUE(failing.Start("/bin/sh", {"-c", "exit 3"}));
    EXPECT_EQ(failing.Wait(), 3);
    EXPECT_FALSE(failing.IsRunning());

    ChildProcess missing;
    EXPECT_FALSE(missing.Start(dir.File("ZU7"), {}));
    EXPECT_EQ(missing.Wait(), -1);
}

// How a program ended, whether its end is waited for or found while looking
// whether it still runs: an exit code, or the signal that ended it.
TEST(ChildProcess, TheEndSaysWhetherASignalEndedTheProgram) {
    const struct {
        const char* script;
        int exitCode;
        int signal;
    } cases[] = {
        {"exit 0", 0, 0},
        {"exit 3", 3, 0},
        {"kill -SEGV $$", -1, SIGSEGV},
        {"kill -ABRT $$", -1, SIGABRT},
        {"kill -KILL $$", -1, SIGKILL},
    };
    ASSERT_EQ(std::size(cases), 5u);
    for (const auto& c : cases) {
        for (const bool waited : {true, false}) {
            ChildProcess child;
            ASSERT_TRUE(child.Start("/bin/sh", {"-c", c.script}));
            const auto deadline = std::chrono::steady_clock::now() + Patience();
            if (waited) {
                EXPECT_EQ(child.Wait(), c.exitCode) << c.script;
            }
            while (child.IsRunning() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            EXPECT_FALSE(child.IsRunning()) << c.script;
            EXPECT_EQ(child.End().exitCode, c.exitCode) << c.script;
            EXPECT_EQ(child.End().signal, c.signal) << c.script << (waited ? " waited for" : " looked at");
        }
    }
}

// Every signal a program can end by is named, the real-time ones from the
// nearer end of their range; a number that is no signal stays a number.
TEST(DescribeSignal, NamesEverySignalAProgramCanEndBy) {
    const int middle = (SIGRTMIN + SIGRTMAX) / 2;
    const auto n = [](int value) { return std::to_string(value); };
    const struct {
        int signal;
        std::string text;
    } cases[] = {
        {SIGSEGV, "signal 11 (SIGSEGV, Segmentation fault)"},
        {SIGKILL, "signal 9 (SIGKILL, Killed)"},
        {SIGRTMIN, "signal " + n(SIGRTMIN) + " (SIGRTMIN, Real-time signal 0)"},
        {SIGRTMIN + 3, "signal " + n(SIGRTMIN + 3) + " (SIGRTMIN+3, Real-time signal 3)"},
        {middle, "signal " + n(middle) + " (SIGRTMIN+" + n(middle - SIGRTMIN) + ", Real-time signal " +
                     n(middle - SIGRTMIN) + ")"},
        {middle + 1, "signal " + n(middle + 1) + " (SIGRTMAX-" + n(SIGRTMAX - middle - 1) +
                         ", Real-time signal " + n(middle + 1 - SIGRTMIN) + ")"},
        {SIGRTMAX - 1,
         "signal " + n(SIGRTMAX - 1) + " (SIGRTMAX-1, Real-time signal " + n(SIGRTMAX - 1 - SIGRTMIN) + ")"},
        {SIGRTMAX, "signal " + n(SIGRTMAX) + " (SIGRTMAX, Real-time signal " + n(SIGRTMAX - SIGRTMIN) + ")"},
        {SIGRTMIN - 1, "signal " + n(SIGRTMIN - 1)}, // kept by the C library for itself
        {SIGRTMAX + 1, "signal " + n(SIGRTMAX + 1)},
        {0, "signal 0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeSignal(c.signal), c.text) << c.signal;
}

TEST(ProcessRunner, OneRunAtATimeEndReportedOnTheRunnerThread) {
    ProcessRunner runner;
    std::promise<int> ended;
    std::thread::id runnerThread;
    ProcessRunner::Hooks hooks;
    hooks.onEnded = [&](const ProcessEnd& end) {
        runnerThread = std::this_thread::get_id();
        ended.set_value(end.exitCode);
    };
    ASSERT_TRUE(runner.Start("/bin/sh", {"-c", "sleep 0.2; exit 7"}, hooks));
    EXPECT_TRUE(runner.IsRunning());
    EXPECT_FALSE(runner.Start("/bin/true", {})); // busy
    EXPECT_EQ(ended.get_future().get(), 7);
    runner.WaitUntilIdle();
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_NE(runnerThread, std::this_thread::get_id());

    bool startedFlag = true;
    int code = 0;
    ASSERT_TRUE(runner.Start(
        "/nonexistent/ZU7", {},
        {[&](bool s) { startedFlag = s; }, [&](const ProcessEnd& end) { code = end.exitCode; }}));
    runner.WaitUntilIdle();
    EXPECT_FALSE(startedFlag);
    EXPECT_EQ(code, -1);
}

// A first copy's handler that takes every message but the one declined and
// those starting with "refused", and acts on a message it took by act, once
// the later copy heard that.
SingleInstance::MessageHandler Taking(std::function<void(const std::string&)> act,
                                      std::optional<std::string> declined = std::nullopt) {
    using Answer = SingleInstance::Answer;
    return [act, declined](const std::string& message,
                           SingleInstance::Clock::time_point) -> SingleInstance::Decision {
        if (message == declined)
            return {Answer::Decline, {}};
        if (message.starts_with("refused"))
            return {Answer::Refuse, {}};
        return {Answer::Take, [act, message](bool heard) {
                    if (heard)
                        act(message);
                }};
    };
}

TEST(SingleInstance, SecondStartHandsItsFileToTheFirst) {
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0700);
    SingleInstance first("HS730", dir.Path());
    ASSERT_TRUE(first.IsFirst());
    std::mutex lock;
    std::condition_variable arrived;
    std::vector<std::string> messages;
    ASSERT_TRUE(first.Listen(Taking(
                                 [&](const std::string& m) {
                                     std::lock_guard<std::mutex> g(lock);
                                     messages.push_back(m);
                                     arrived.notify_one();
                                 },
                                 "busy.h730"),
                             ":7"));
    struct stat st {};
    ASSERT_EQ(::stat(first.SocketPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const std::string longName = "/data/" + std::string(5000, 'x') + " radio.h730";
    {
        SingleInstance second("HS730", dir.Path());
        EXPECT_FALSE(second.IsFirst());
        std::string reply;
        EXPECT_EQ(second.SendToFirst(longName, &reply), SingleInstance::Sent::Taken);
        EXPECT_EQ(reply, ":7");                                         // the first copy's words, its display
        EXPECT_EQ(second.SendToFirst(""), SingleInstance::Sent::Taken); // no file: only raise the first
        reply.clear();
        // The first copy's decision, with its words all the same.
        EXPECT_EQ(second.SendToFirst("busy.h730", &reply), SingleInstance::Sent::Declined);
        EXPECT_EQ(reply, ":7");
        reply.clear();
        EXPECT_EQ(second.SendToFirst("refused.h730", &reply), SingleInstance::Sent::Refused);
        EXPECT_EQ(reply, ":7");
        // Longer than any first copy takes: refused without asking.
        EXPECT_EQ(second.SendToFirst(std::string((1u << 20) + 1, 'x')), SingleInstance::Sent::Refused);
    }
    std::unique_lock<std::mutex> g(lock);
    ASSERT_TRUE(arrived.wait_for(g, Patience(), [&] { return messages.size() == 2; }));
    EXPECT_EQ(messages, (std::vector<std::string>{longName, ""})); // never the declined one

    SingleInstance other("ZU7", dir.Path()); // another program has its own lock
    EXPECT_TRUE(other.IsFirst());
}

TEST(SingleInstance, RefusesAFolderOthersCanReach) {
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0755);
    SingleInstance instance("HS730", dir.Path());
    EXPECT_FALSE(instance.IsFirst());
    EXPECT_EQ(instance.SendToFirst("x"), SingleInstance::Sent::NotSent);
}

// A later copy that finds the lock held offers its message for a while: a
// first copy that took the lock a moment ago takes the file as soon as it
// listens; one that ends before it listens leaves the lock to the later
// copy, which is the first copy then; one that never answers (its socket
// gone) keeps holding the lock, and the later copy learns that it was not
// answered, without ever becoming a first copy beside it.
TEST(SingleInstance, ALaterCopyWaitsAWhileForTheFirstToListen) {
    using Sent = SingleInstance::Sent;
    enum class Then { Listens, Ends, NeverAnswers };
    const struct {
        const char* what;
        Then then;
        Sent sent;
        bool laterIsFirst;
    } cases[] = {
        {"the first copy listens after the later one asked", Then::Listens, Sent::Taken, false},
        {"the first copy ends before it listens", Then::Ends, Sent::NotSent, true},
        {"the first copy never answers", Then::NeverAnswers, Sent::Unanswered, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ::chmod(dir.Path().c_str(), 0700);
        std::optional<SingleInstance> first(std::in_place, "HS730", dir.Path());
        ASSERT_TRUE(first->IsFirst());
        if (c.then == Then::NeverAnswers)
            ::unlink(first->SocketPath().c_str());
        std::promise<std::string> arrived;
        const std::string socket = first->SocketPath();
        const pid_t laterThread = ::gettid();
        std::thread meanwhile([&] {
            // Once the later copy sent its message and waits for the answer.
            const auto deadline = std::chrono::steady_clock::now() + Patience();
            while (c.then != Then::NeverAnswers &&
                   !(ConnectionsAt(socket) == 1 && AwaitsAnAnswer(::getpid(), laterThread))) {
                if (std::chrono::steady_clock::now() > deadline) {
                    ADD_FAILURE() << "the later copy never waited for an answer";
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            if (c.then == Then::Listens)
                first->Listen(Taking([&](const std::string& message) { arrived.set_value(message); }));
            else if (c.then == Then::Ends)
                first.reset();
        });
        SingleInstance later("HS730", dir.Path());
        EXPECT_EQ(later.SendToFirst("radio.h730"), c.sent);
        meanwhile.join();
        EXPECT_EQ(later.IsFirst(), c.laterIsFirst);
        if (c.sent == Sent::Taken) {
            std::future<std::string> message = arrived.get_future();
            ASSERT_EQ(message.wait_for(Patience()), std::future_status::ready);
            EXPECT_EQ(message.get(), "radio.h730");
        }
        if (c.laterIsFirst) { // a copy after it hands over to it
            ASSERT_TRUE(later.Listen(Taking([](const std::string&) {})));
            EXPECT_EQ(SingleInstance("HS730", dir.Path()).SendToFirst(""), Sent::Taken);
        }
    }
}

// A later copy that stops after the first copy took its message, and
// confirms only once the first copy gave up on it, learns that the message
// did not go: the first copy never acts on it, so the later copy may offer
// it again.
TEST(SingleInstance, AConfirmationThatComesTooLateFailsForTheLaterCopy) {
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0700);
    SingleInstance first("HS730", dir.Path());
    std::promise<std::string> arrived;
    ASSERT_TRUE(first.Listen(Taking([&](const std::string& message) { arrived.set_value(message); }), ":7"));

    LaterCopyByHand late(first.SocketPath());
    ASSERT_TRUE(late.Send("late.h730"));
    std::string words;
    EXPECT_EQ(late.Answer(PatienceMs(), &words), 1);
    EXPECT_EQ(words, ":7");

    // The first copy gives a later one a few seconds, then hangs up.
    ASSERT_TRUE(late.HungUp(PatienceMs()));
    EXPECT_FALSE(late.Confirm());
    EXPECT_EQ(errno, EPIPE);
    // The next offer goes, and it is the only message the first copy acts on.
    EXPECT_EQ(SingleInstance("HS730", dir.Path()).SendToFirst("next.h730"), SingleInstance::Sent::Taken);
    std::future<std::string> handed = arrived.get_future();
    ASSERT_EQ(handed.wait_for(Patience()), std::future_status::ready);
    EXPECT_EQ(handed.get(), "next.h730");
}

} // namespace
