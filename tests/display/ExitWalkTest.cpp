// File > Exit with unsaved changes, answered by keyboard: Escape keeps
// HS730 running with the changes, No ends it without writing the file.
#include "display/support/DisplayTest.h"

namespace {

class ExitWalk : public DisplayTest {};

TEST_F(ExitWalk, TheSaveQuestionAnsweredByKeyboard) {
    StartHs730();
    const XWindowId main = WaitForWindow(kMainTitle);
    WaitUntilActive(main);
    WaitUntilIdle();
    const std::string file = ProgramFile("default_kpr480ua.h730");
    const std::string before = ReadFile(file);
    ASSERT_NE(Title(main).find("default_kpr480ua.h730"), std::string::npos);

    // Channel 1 switched on: a change to keep or to lose.
    QImage look = Look(main);
    Key("Home");
    Key("space");
    WaitForChange(main, look, "channel 1 switched on");

    Key("alt+f");
    Key("x");
    XWindowId question = WaitForWindowTitled("HS730");
    WaitUntilActive(question);
    Shot("save-question");
    Key("Escape");
    WaitUntilGone(question);
    WaitUntilActive(main);
    Shot("still-running");
    ASSERT_FALSE(Hs730Ends(0));

    Key("alt+f");
    Key("x");
    question = WaitForWindowTitled("HS730");
    WaitUntilActive(question);
    Key("alt+n");
    EXPECT_TRUE(Hs730Ends());
    EXPECT_EQ(ReadFile(file), before);
}

} // namespace
