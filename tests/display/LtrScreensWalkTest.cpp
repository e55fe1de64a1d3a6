// An LTR group's screens as a technician reaches them: F2 in the channel
// grid moves to group 02, an LTR group, whose selector strip above the
// middle row opens on "LTR RF CH"; "LTR Group" shows the LTR group grid
// and list; a click on "LTR System" shows the
// system's settings beside the LTR group list, where Scan Words typed past
// its range is brought back to 20 and a row typed into the list is marked
// Revert; F4 returns to the conventional group 01 and its channel grid.
// On a new document, group 01 made an LTR group in the group information
// pane shows its LTR system without an erased value.
#include "display/support/DisplayTest.h"

#include "data/files/ScrambledDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"
#include "support/GroupImage.h"
#include "support/ScriptedMessageBox.h"

#include <QColor>
#include <QImage>

#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

namespace {

// From the main window's top left (below the information strip that shows
// the group information pane whole): the "LTR Group" and "LTR System" tabs
// of the strip, and the Scan Words edit of the system pane below them.
const QPoint kLtrGroupTab(167, 194);
const QPoint kLtrSystemTab(280, 194);
const QPoint kScanWordsEdit(212, 454);
// The List cell of position 1 of the LTR group list beside it, from the
// main window's top right: the list keeps its width, the window's right
// edge.
const QPoint kFirstListCellFromTopRight(-238, 208);
// The group information pane's Group TAG edit, from the main window's top
// right; its Status list follows it.
const QPoint kGroupTagFromTopRight(-120, 95);

// The insides of the system pane's value boxes, from the main window's top
// left (a list box without its arrow): those that a new document's erased
// record would fill with 255, 12.75 sec and 127.5 sec, and Scan Words,
// which shows a number.
const std::pair<const char*, QRect> kErasedValueBoxes[] = {
    {"Channel Hang Time", QRect(197, 400, 75, 13)}, {"Channel Fade Time", QRect(197, 425, 75, 13)},
    {"RX ID's start", QRect(351, 254, 32, 11)},     {"RX ID's stop", QRect(418, 254, 32, 11)},
    {"TX INH ID's start", QRect(351, 329, 32, 11)}, {"TX INH ID's stop", QRect(418, 329, 32, 11)},
    {"Interconnect ID", QRect(813, 330, 32, 11)},
};
const QRect kScanWordsBox(197, 449, 32, 11);

// Whether a box shows text: some pixel of it stands out from the colour
// most of it has.
bool ShowsText(const QImage& window, QRect box) {
    std::map<int, int> shades;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++shades[qGray(window.pixel(x, y))];
    int background = shades.begin()->first;
    for (const auto& [shade, count] : shades)
        if (count > shades.at(background))
            background = shade;
    for (const auto& [shade, count] : shades)
        if (std::abs(shade - background) > 40)
            return true;
    return false;
}

class LtrScreensWalk : public DisplayTest {
protected:
    // The default file with group 01 conventional and group 02 an LTR group.
    std::string PrepareFile() {
        ScriptedMessageBox messageBox;
        InitDataTypeTable();
        RadioImageHolder holder;
        std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        EXPECT_EQ(ReadScrambledDataFile(ProgramFile("default_kpr480ua.h730"), holder.Image()), 1);
        SetGroups(holder.Image(), {{0, 4}, {1, 4}});
        const std::string file = ProgramFile("ltr.h730");
        EXPECT_EQ(WriteScrambledDataFile(file, holder.Image(), 0), 1);
        return file;
    }
    void KeyAndWait(XWindowId main, const std::string& chord, const std::string& what) {
        const QImage before = Look(main);
        Key(chord);
        WaitForChange(main, before, what);
        WaitUntilIdle();
    }
    void ClickAndWait(XWindowId main, QPoint at, const std::string& what) {
        const QImage before = Look(main);
        Click(Area(main).topLeft() + at);
        WaitForChange(main, before, what);
        WaitUntilIdle();
    }
};

TEST_F(LtrScreensWalk, TheSelectorStripLeadsToTheLtrSystemAndF4LeavesIt) {
    StartHs730({PrepareFile()});
    const XWindowId main = WaitForWindow(kMainTitle);
    WaitUntilActive(main);
    WaitUntilIdle();
    KeyAndWait(main, "F2", "group 02 with its LTR screens");
    Shot("ltr-rf-ch");

    ClickAndWait(main, kLtrGroupTab, "the LTR group grid and list");
    Shot("ltr-group");
    ClickAndWait(main, kLtrSystemTab, "the LTR system pane");
    Shot("ltr-system");

    Click(Area(main).topLeft() + kScanWordsEdit);
    WaitUntilIdle();
    Key("ctrl+a");
    const QImage before = Look(main);
    Type("25");
    WaitForChange(main, before, "Scan Words 25 typed");
    KeyAndWait(main, "Tab", "Scan Words brought back to 20");
    Shot("scan-words-20");

    // LTR group row 5 typed into position 1 of the list, then made its Revert position.
    const QRect area = Area(main);
    Click(QPoint(area.right(), area.top()) + kFirstListCellFromTopRight);
    WaitUntilIdle();
    const QImage list = Look(main);
    Type("5");
    WaitForChange(main, list, "the List editor");
    KeyAndWait(main, "Return", "row 5 at position 1");
    Key("Up");
    Key("Right"); // TAG
    Key("Right"); // Revert
    WaitUntilIdle();
    KeyAndWait(main, "space", "position 1 marked Revert");
    Shot("revert-marked");

    Click(Area(main).topLeft() + kScanWordsEdit);
    WaitUntilIdle();
    KeyAndWait(main, "F4", "group 01 with its channel grid");
    Shot("group-01");
}

TEST_F(LtrScreensWalk, ANewDocumentsLtrSystemShowsNoErasedValue) {
    const XWindowId main = StartMain();
    Key("alt+f");
    Key("n");
    const XWindowId dialog = WaitForWindowTitled("New");
    WaitUntilActive(dialog);
    Key("Return");
    WaitUntilGone(dialog);
    WaitUntilActive(main);
    WaitUntilIdle();

    const QRect area = Area(main);
    Click(QPoint(area.right(), area.top()) + kGroupTagFromTopRight);
    WaitUntilIdle();
    Key("Tab"); // the Status list
    KeyAndWait(main, "Down", "group 01 an LTR group, the LTR tabs above the middle row");
    WaitUntilIdle();
    ClickAndWait(main, kLtrSystemTab, "the LTR system pane of system 1");
    Shot("new-document-ltr-system");

    const QImage pane = Look(main);
    EXPECT_TRUE(ShowsText(pane, kScanWordsBox)) << "Scan Words shows its number where the look expects it";
    for (const auto& [what, box] : kErasedValueBoxes)
        EXPECT_FALSE(ShowsText(pane, box)) << what << " shows a value";
}

} // namespace
