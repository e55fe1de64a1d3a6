// File > Exit with unsaved changes, answered by keyboard: Escape keeps
// HS730 running with the changes, No ends it without writing a data file.
#include "display/support/DisplayTest.h"

#include <filesystem>
#include <map>

namespace {

class ExitWalk : public DisplayTest {
protected:
    // Every data file in HS730's folder with its content.
    std::map<std::string, std::string> DataFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(ProgramFile("")))
            if (entry.path().extension() == ".h730")
                files[entry.path().filename().string()] = ReadFile(entry.path().string());
        return files;
    }
    void ChooseFileExit() {
        Key("alt+f");
        Key("x");
    }
};

TEST_F(ExitWalk, TheSaveQuestionAnsweredByKeyboard) {
    const XWindowId main = StartMain();
    const std::map<std::string, std::string> before = DataFiles();

    // Channel 1 switched on: a change to keep or to lose.
    const QImage look = Look(main);
    Key("space");
    WaitForChange(main, look, "channel 1 switched on");

    ChooseFileExit();
    XWindowId question = WaitForWindowTitled("HS730");
    WaitUntilActive(question);
    Shot("save-question");
    Key("Escape");
    WaitUntilGone(question);
    WaitUntilActive(main);
    Shot("still-running");
    ASSERT_TRUE(Hs730Runs());

    ChooseFileExit();
    question = WaitForWindowTitled("HS730");
    WaitUntilActive(question);
    Key("alt+n");
    EXPECT_TRUE(Hs730Ends());
    EXPECT_EQ(DataFiles(), before);
}

} // namespace
