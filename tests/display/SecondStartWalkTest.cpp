// A second start of HS730 at a real display. Beside a first copy stopped
// with SIGSTOP it opens no main window of its own: it says that HS730 is
// already running and does not answer, and ends with a failure; the first
// copy, once it continues, never opens the file given up on. A second start
// whose file a first copy on another display took says where it went. A
// first copy that is busy (a screen or a message box open) opens no file
// handed over: the later start says so wherever it runs, in a box or, with
// no display, on its error output, and ends with a failure.
#include "display/support/DisplayTest.h"

#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

class SecondStartWalk : public DisplayTest {
protected:
    // What a later start showed in its own message box (empty: none), wrote
    // on its error output, and how it ended (none: it still ran after the wait).
    struct LaterStart {
        std::string box;
        std::string errors;
        std::optional<int> exit;
    };

    std::string DataFile(const std::string& name) const {
        const std::string path = ProgramFile(name);
        std::filesystem::copy_file(ProgramFile("default_kpr480ud.h730"), path);
        return path;
    }
    int MainWindows() const {
        int count = 0;
        for (const XWindowId window : X().ManagedWindows())
            count += Title(window).find(kMainTitle) != std::string::npos;
        return count;
    }
    // The message boxes that the program of this process shows on the display.
    static std::vector<XWindowId> BoxesOf(const XDisplay& display, pid_t pid) {
        std::vector<XWindowId> boxes;
        for (const XWindowId window : display.ManagedWindows())
            if (display.Title(window) == "HS730" && display.IsShown(window) &&
                display.ProcessOf(window) == static_cast<unsigned long>(pid))
                boxes.push_back(window);
        return boxes;
    }
    // The message box of the later copy: its text, once Enter closed it.
    std::string ReadAndClose() {
        const XWindowId box = WaitForWindowTitled("HS730");
        const std::string text = MessageText(box, "HS730");
        Key("Return");
        WaitUntilGone(box);
        return text;
    }
    // Starts HS730 once more with the file, on the display named as
    // StartAnotherHs730 takes it (or on other, a display of the test's
    // own), and waits for its end; a box it shows is read, where it can be,
    // and closed with Enter.
    LaterStart StartLater(const std::string& file, const std::string& display = "",
                          const XDisplay* other = nullptr) {
        TestProcess later;
        const std::string errors = StartAnotherHs730(later, {file}, display);
        const XDisplay& shown = other ? *other : X();
        std::vector<XWindowId> box;
        LaterStart result;
        Eventually([&] { return !later.IsRunning() || !(box = BoxesOf(shown, later.Pid())).empty(); });
        if (!box.empty() && !other) {
            result.box = MessageText(box.front(), "HS730");
            Key("Return");
        } else if (!box.empty()) {
            result.box = shown.Title(box.front());
            const XInput input(shown);
            Eventually([&] { return shown.ActiveWindow() == box.front(); });
            input.Key("Return");
        }
        result.exit = later.WaitForExit(kWindowTimeoutMs);
        result.errors = ReadFile(errors);
        later.Stop();
        return result;
    }
    // A display of the test's own beside the test's, with its window manager.
    const XDisplay& StartOtherDisplay() {
        std::filesystem::create_directory(folder.File("other"));
        m_otherServer = std::make_unique<DisplayServer>(folder.File("other"), 1024, 768);
        std::string error;
        if (!m_otherServer->Start(error))
            throw std::runtime_error(error);
        m_other = std::make_unique<XDisplay>(m_otherServer->Name());
        if (!m_other->IsOpen())
            throw std::runtime_error("cannot connect to the X server on " + m_otherServer->Name());
        return *m_other;
    }
    static std::string Busy(const std::string& file) {
        return "HS730 is already running and is busy; it did not open " + file + ".";
    }

    std::unique_ptr<DisplayServer> m_otherServer;
    std::unique_ptr<XDisplay> m_other;
};

TEST_F(SecondStartWalk, BesideAStoppedFirstCopyALaterStartSaysSoAndEnds) {
    const XWindowId main = StartMain();
    const std::string givenUp = DataFile("given up.h730");
    const std::string later = DataFile("later.h730");
    ASSERT_EQ(::kill(Hs730Pid(), SIGSTOP), 0);

    TestProcess second;
    StartAnotherHs730(second, {givenUp});
    EXPECT_EQ(ReadAndClose(), "HS730\n\nHS730 is already running and does not answer.");
    EXPECT_EQ(second.WaitForExit(kWindowTimeoutMs), 1);
    EXPECT_EQ(MainWindows(), 1);

    ASSERT_EQ(::kill(Hs730Pid(), SIGCONT), 0);
    TestProcess third;
    StartAnotherHs730(third, {later});
    EXPECT_EQ(third.WaitForExit(kWindowTimeoutMs), 0);
    WaitFor([&] { return Title(main).find(later) != std::string::npos; }, "the later file in the title");
    Shot("later-file-taken");
    EXPECT_EQ(MainWindows(), 1);

    // The first copy took its hand-overs in the order they came: had it acted
    // on the one given up, that file would be among the recent files too.
    Key("alt+f");
    Key("x");
    ASSERT_TRUE(Hs730Ends());
    const std::string profile = ReadFile(ProgramFile("HS730.xml"));
    EXPECT_NE(profile.find(later), std::string::npos) << profile;
    EXPECT_EQ(profile.find(givenUp), std::string::npos) << profile;
}

TEST_F(SecondStartWalk, AStartOnAnotherDisplaySaysWhereTheFileWent) {
    const XDisplay& other = StartOtherDisplay();
    TestProcess first;
    StartAnotherHs730(first, {}, m_otherServer->Name());
    WaitFor([&] { return other.FindWindow(kMainTitle).has_value(); }, "HS730 on " + m_otherServer->Name());

    const std::string handed = DataFile("handed.h730");
    TestProcess second;
    StartAnotherHs730(second, {handed});
    EXPECT_EQ(ReadAndClose(),
              "HS730\n\nHS730 is already running on display " + m_otherServer->Name() + " and took the file.");
    EXPECT_EQ(second.WaitForExit(kWindowTimeoutMs), 0);
    EXPECT_EQ(MainWindows(), 0);
    WaitFor([&] { return other.FindWindow(handed).has_value(); },
            "the file in HS730's title on the other display");
    first.Stop();
}

// Common > Hardware open in the first copy: a later start on the same
// display, on another and on none is told that HS730 is busy and did not
// open its file, in a box where it has a display and on its error output,
// and ends with a failure. None of those files opens afterwards; once the
// screen is closed, the next start's file does.
TEST_F(SecondStartWalk, WithAScreenOpenTheFirstCopyOpensNoFileAndEveryLaterStartSaysSo) {
    const XDisplay& other = StartOtherDisplay();

    const XWindowId main = StartMain();
    Menus().OpenByKey('c');
    Key("h");
    const XWindowId hardware = WaitForWindowTitled("Hardware");
    WaitUntilActive(hardware);
    const struct {
        const char* where;
        std::string display;
        const XDisplay* other;
        bool box;
    } cases[] = {
        {"this display", "", nullptr, true},
        {"another display", m_otherServer->Name(), &other, true},
        {"no display", "offscreen", nullptr, false},
    };
    std::vector<std::string> declined;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const std::string file = DataFile(std::string("from ") + c.where + ".h730");
        declined.push_back(file);
        const LaterStart later = StartLater(file, c.display, c.other);
        if (c.other)
            EXPECT_EQ(later.box, "HS730"); // its caption: the text is the error output's
        else
            EXPECT_EQ(later.box, c.box ? "HS730\n\n" + Busy(file) : "");
        EXPECT_NE(later.errors.find(Busy(file) + "\n"), std::string::npos) << later.errors;
        EXPECT_EQ(later.exit, 1);
        WaitUntilActive(hardware);
    }
    Shot("hardware-still-open");
    Key("Escape");
    WaitUntilGone(hardware);
    WaitUntilActive(main);

    const std::string free = DataFile("once free.h730");
    const LaterStart later = StartLater(free);
    EXPECT_EQ(later.box, "");
    EXPECT_EQ(later.exit, 0);
    WaitFor([&] { return Title(main).find(free) != std::string::npos; }, "the file in the title");
    Key("alt+f");
    Key("x");
    ASSERT_TRUE(Hs730Ends());
    const std::string profile = ReadFile(ProgramFile("HS730.xml"));
    for (const std::string& file : declined)
        EXPECT_EQ(profile.find(file), std::string::npos) << file;
}

// The first copy holds an unsaved edit in Y. A start with X makes it ask
// whether to save; a start with orig while it asks, and a flood of starts
// without a display, are told that it is busy, and no second question
// opens over the first. Whatever the question is answered (No here), the
// edit ends in Y or nowhere, never in orig, and X opens.
TEST_F(SecondStartWalk, StartsWhileTheFirstCopyAsksToSaveLeaveTheEditOutOfTheirFiles) {
    constexpr int kFlood = 20;
    const std::string y = DataFile("Y.h730");
    const std::string x = DataFile("X.h730");
    const std::string orig = DataFile("orig.h730");
    const std::string bytes = ReadFile(y);
    const XWindowId main = StartMain({y});
    const QImage look = Look(main);
    Key("space");
    WaitForChange(main, look, "channel 1 switched on");

    const LaterStart withX = StartLater(x);
    EXPECT_EQ(withX.box, "");
    EXPECT_EQ(withX.exit, 0);
    WaitFor([&] { return BoxesOf(X(), Hs730Pid()).size() == 1; }, "the question to save Y");
    const XWindowId question = BoxesOf(X(), Hs730Pid()).front();
    EXPECT_EQ(MessageText(question, "HS730"), "HS730\n\nDo you want to save changes ?");

    const LaterStart withOrig = StartLater(orig);
    EXPECT_EQ(withOrig.box, "HS730\n\n" + Busy(orig));
    EXPECT_EQ(withOrig.exit, 1);

    std::vector<std::unique_ptr<TestProcess>> flood;
    std::vector<std::string> floodErrors;
    for (int i = 0; i < kFlood; ++i) {
        flood.push_back(std::make_unique<TestProcess>());
        floodErrors.push_back(StartAnotherHs730(*flood.back(), {orig}, "offscreen"));
    }
    for (int i = 0; i < kFlood; ++i) {
        SCOPED_TRACE("start " + std::to_string(i + 1) + " of the flood");
        EXPECT_EQ(flood[i]->WaitForExit(kWindowTimeoutMs), 1);
        EXPECT_NE(ReadFile(floodErrors[i]).find(Busy(orig) + "\n"), std::string::npos)
            << ReadFile(floodErrors[i]);
        flood[i]->Stop();
    }
    Shot("one-question");
    EXPECT_EQ(BoxesOf(X(), Hs730Pid()).size(), 1u);
    ASSERT_TRUE(Hs730Runs());

    // No to the question on top, and Yes to any under it: where questions
    // stacked, that Yes would save the edit into the file opened by the No.
    for (std::string answer = "alt+n"; !BoxesOf(X(), Hs730Pid()).empty(); answer = "alt+y") {
        const XWindowId top = BoxesOf(X(), Hs730Pid()).back();
        WaitUntilActive(top);
        Key(answer);
        WaitUntilGone(top);
    }
    WaitFor([&] { return Title(main).find(x) != std::string::npos; }, "X in the title");
    Shot("x-open");
    EXPECT_EQ(ReadFile(orig), bytes);
    EXPECT_EQ(ReadFile(y), bytes); // answered No: the edit is nowhere
    EXPECT_EQ(ReadFile(x), bytes);
}

} // namespace
