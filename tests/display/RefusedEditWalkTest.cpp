// At a real display, on data whose file lacks the block of group 01's tag
// (custom tags 1 - 64): the group information pane's Group TAG is blank
// and takes no typing. The first key typed there brings one box, which
// names the setting as the pane shows it; once it is answered the keyboard
// is back in the field, and the rest of the word brings no other box until
// the field is left and come back to.
#include "display/support/DisplayTest.h"

#include "data/files/ScrambledDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "support/DataFileImage.h"

namespace {

// The group information pane's Group TAG, from the main window's top left.
const QPoint kGroupTag(1160, 96);
constexpr std::uint16_t kCustomTags1To64 = 110;
constexpr const char* kNotKept = "what was set for them was not kept: Group TAG of group 01\n";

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

TEST_F(RefusedEditWalk, ABlankGroupTagTellsOnceAsTypingStarts) {
    const XWindowId main = StartMain({FileWithoutTheTags()});
    Click(Area(main).topLeft() + kGroupTag);
    WaitUntilIdle();
    Type("D");
    AnswerTheRefusal(main, "first-key-refused");
    Type("ISPATCH");
    WaitUntilIdle();
    Shot("rest-of-the-word");
    EXPECT_FALSE(X().FindWindow("HS730", true).has_value()) << "a second box came";
    // The keyboard was in the field: Tab leaves it, Shift+Tab comes back,
    // and the next key tells again.
    Key("Tab");
    Key("shift+Tab");
    Type("X");
    AnswerTheRefusal(main, "back-in-the-field");
}

} // namespace
