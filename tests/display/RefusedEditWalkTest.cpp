// At a real display, on data whose file lacks the block of group 01's tag
// (custom tags 1 - 64): a key typed into the group information pane's
// Group TAG is refused with one box that names the settings; once it is
// answered the keyboard is back in the field, so the next key typed there is
// refused the same way.
#include "display/support/DisplayTest.h"

#include "data/files/ScrambledDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "support/DataFileImage.h"

namespace {

// The group information pane's Group TAG, from the main window's top left.
const QPoint kGroupTag(1160, 96);
constexpr std::uint16_t kCustomTags1To64 = 110;
constexpr const char* kNotKept = "what was set for them was not kept: Custom Tag  1 -  (ID 006E)";

class RefusedEditWalk : public DisplayTest {
protected:
    std::string FileWithoutTheTags() {
        RadioImageHolder document;
        EXPECT_TRUE(ReadDataFileImage(ProgramFile("default_kpr480v.h730"), document));
        document.Image()->selected.Remove(kCustomTags1To64);
        const std::string file = folder.File("lacking.h730");
        EXPECT_EQ(WriteScrambledDataFile(file, document.Image(), 0), 1);
        return file;
    }
    // The box of the refusal, answered with Enter, and the main window active again.
    void AnswerTheRefusal(XWindowId main, const std::string& step) {
        const XWindowId box = WaitForWindowTitled("HS730");
        WaitUntilActive(box);
        EXPECT_NE(MessageText(box, "HS730").find(kNotKept), std::string::npos);
        Shot(step);
        Key("Return");
        WaitUntilGone(box);
        WaitUntilActive(main);
        WaitUntilIdle();
    }
};

TEST_F(RefusedEditWalk, AfterTheBoxTheKeyboardIsBackInTheGroupTag) {
    const XWindowId main = StartMain({FileWithoutTheTags()});
    Click(Area(main).topLeft() + kGroupTag);
    WaitUntilIdle();
    Type("N");
    AnswerTheRefusal(main, "first-key-refused");
    Type("S");
    AnswerTheRefusal(main, "next-key-refused");
}

} // namespace
