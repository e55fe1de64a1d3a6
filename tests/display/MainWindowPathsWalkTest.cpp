// The main window's paths at a real display end where a user expects: Enter
// in File > New's band list opens the chosen band's radio; a group is made
// an LTR group in the group information pane, whose Status list offers it,
// and the LTR tabs above the middle row lead to the LTR group grid; the
// saved file holds the LTR group.
#include "display/support/DisplayTest.h"

#include "data/groups/ZoneQueries.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/RadioVariant.h"
#include "support/DataFileImage.h"

#include <filesystem>

namespace {

// The group information pane from the main window's top right: its Group
// TAG edit.
const QPoint kGroupTagFromTopRight(-120, 95);
// The tab "LTR Group" of the strip above the middle row, from the main
// window's top left.
const QPoint kLtrGroupTab(167, 194);

class MainWindowPathsWalk : public DisplayTest {
protected:
    RadioImageHolder Saved(const std::string& file) {
        RadioImageHolder saved;
        EXPECT_TRUE(ReadDataFileImage(file, saved));
        return saved;
    }
    void Save(const std::string& file) {
        const std::string before = ReadFile(file);
        Key("ctrl+s");
        WaitFor([&] { return ReadFile(file) != before; }, "the saved file");
        WaitUntilIdle();
    }
    std::string CopyOfDefaultFile(const std::string& name) {
        std::filesystem::copy_file(ProgramFile("default_kpr480ua.h730"), ProgramFile(name));
        return ProgramFile(name);
    }
};

TEST_F(MainWindowPathsWalk, EnterInFileNewsBandListOpensTheChosenBand) {
    const std::string file = CopyOfDefaultFile("band.h730");
    const XWindowId main = StartMain({file});
    Key("alt+f");
    Key("n");
    const XWindowId dialog = WaitForWindowTitled("New");
    WaitUntilActive(dialog);
    // The focus starts on the band's list: UHF-A, the next band down UHF-D.
    KeyAndWait(dialog, "Down", "UHF-D chosen");
    Shot("uhf-d-chosen");
    Key("Return");
    WaitUntilGone(dialog);
    WaitUntilActive(main);
    Shot("uhf-d-opened");
    // The new document is untitled; saved under a name, it is UHF-D's radio.
    const std::string saved = ProgramFile("uhf-d.h730");
    Key("ctrl+s");
    const XWindowId saveAs = WaitForWindow("Save");
    WaitUntilActive(saveAs);
    Type(saved);
    Key("Return");
    WaitFor([&] { return std::filesystem::exists(saved); }, "the saved file");
    WaitUntilIdle();
    EXPECT_EQ(GetRadioVariantId(Saved(saved).Image()), 370);
}

TEST_F(MainWindowPathsWalk, AGroupMadeLtrInTheGroupInformationPaneLeadsToTheLtrGrids) {
    const std::string file = CopyOfDefaultFile("ltr.h730");
    const XWindowId main = StartMain({file});
    const QRect area = Area(main);
    Click(QPoint(area.right(), area.top()) + kGroupTagFromTopRight);
    WaitUntilIdle();
    Key("Tab"); // the Status list
    KeyAndWait(main, "Down", "group 01 an LTR group, the LTR tabs above the middle row");
    WaitUntilIdle();
    Shot("ltr-rf-ch");
    const QImage before = Look(main);
    Click(area.topLeft() + kLtrGroupTab);
    WaitForChange(main, before, "the LTR group grid");
    WaitUntilIdle();
    Shot("ltr-group-grid");
    Save(file);
    EXPECT_EQ(GetZoneKind(0, Saved(file).Image()), 1);
}

} // namespace
