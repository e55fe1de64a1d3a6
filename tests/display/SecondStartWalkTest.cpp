// A second start of HS730 at a real display. Beside a first copy stopped
// with SIGSTOP it opens no main window of its own: it says that HS730 is
// already running and does not answer, and ends with a failure; the first
// copy, once it continues, never opens the file given up on. A second start
// whose file a first copy on another display took says where it went.
#include "display/support/DisplayTest.h"

#include <csignal>
#include <filesystem>

namespace {

class SecondStartWalk : public DisplayTest {
protected:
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
    // The message box of the later copy: its text, once Enter closed it.
    std::string ReadAndClose() {
        const XWindowId box = WaitForWindowTitled("HS730");
        const std::string text = MessageText(box, "HS730");
        Key("Return");
        WaitUntilGone(box);
        return text;
    }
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
    std::filesystem::create_directory(folder.File("other"));
    DisplayServer otherServer(folder.File("other"), 1024, 768);
    std::string error;
    ASSERT_TRUE(otherServer.Start(error)) << error;
    const XDisplay other(otherServer.Name());
    ASSERT_TRUE(other.IsOpen());
    TestProcess first;
    StartAnotherHs730(first, {}, otherServer.Name());
    WaitFor([&] { return other.FindWindow(kMainTitle).has_value(); }, "HS730 on " + otherServer.Name());

    const std::string handed = DataFile("handed.h730");
    TestProcess second;
    StartAnotherHs730(second, {handed});
    EXPECT_EQ(ReadAndClose(),
              "HS730\n\nHS730 is already running on display " + otherServer.Name() + " and took the file.");
    EXPECT_EQ(second.WaitForExit(kWindowTimeoutMs), 0);
    EXPECT_EQ(MainWindows(), 0);
    WaitFor([&] { return other.FindWindow(handed).has_value(); },
            "the file in HS730's title on the other display");
    first.Stop();
}

} // namespace
