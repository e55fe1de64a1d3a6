// An LTR group's screens as a technician reaches them: F2 in the channel
// grid moves to group 02, an LTR group, whose selector strip above the
// middle row opens on "LTR RF CH"; "LTR Group" shows the LTR group grid
// and list; a click on "LTR System" shows the
// system's settings beside the LTR group list, where Scan Words typed past
// its range is brought back to 20 and a row typed into the list is marked
// Revert; F4 returns to the conventional group 01 and its channel grid.
// Each step is checked by what it shows: the chosen tab, the group's TAG,
// the number in Scan Words, the list's cells as Ctrl+C copies them.
// On a new document, group 01 made an LTR group in the group information
// pane shows its LTR system without an erased value. An ID RX out of 1-250
// typed into the LTR group grid is refused by F2 and by F12 with its
// message, and the cell's editor keeps the keyboard after each.
#include "display/support/DisplayTest.h"

#include "data/files/ScrambledDataFile.h"
#include "data/groups/ZoneChannelList.h"
#include "data/image/RadioImageHolder.h"
#include "support/DataFileImage.h"
#include "support/GroupImage.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace {

// From the main window's top left (below the information strip that shows
// the group information pane whole): the names of the strip's tabs, and
// the Scan Words edit of the system pane below them, its number at its left.
const QPoint kLtrRfChTab(60, 194);
const QPoint kLtrGroupTab(167, 194);
const QPoint kLtrSystemTab(280, 194);
const QPoint kScanWordsEdit(212, 454);
const QPoint kScanWordsNumber(202, 454);
// The ID RX cell of row 1 of the LTR group grid.
const QPoint kFirstIdRxCell(151, 259);
constexpr const char* kIdOutOfRange = "Input the ID between 1 to 250";
// The List cell of position 1 of the LTR group list beside it, from the
// main window's top right: the list keeps its width, the window's right
// edge.
const QPoint kFirstListCellFromTopRight(-238, 208);
// The group information pane's Group TAG edit, from the main window's top
// right, and where its text starts; its Status list follows it.
const QPoint kGroupTagFromTopRight(-120, 95);
const QPoint kGroupTagTextFromTopRight(-155, 95);
constexpr const char* kGroup01Tag = "CONV01";
constexpr const char* kGroup02Tag = "LTR02";
// A Revert cell as Ctrl+C copies it, without and with its mark (a check
// mark drawn over a blank).
constexpr const char* kUnmarked = "-";
constexpr const char* kMarked = " ";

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

// The selector strip's tab that is chosen: drawn in the light shade of the
// pane below it, the others darker. Empty when no tab stands out: no strip.
std::string ChosenTab(const QImage& window) {
    const std::pair<const char*, QPoint> tabs[] = {
        {"LTR RF CH", kLtrRfChTab}, {"LTR Group", kLtrGroupTab}, {"LTR System", kLtrSystemTab}};
    // Left of each name, clear of its letters; how much lighter the chosen tab is.
    constexpr int kBesideName = 45;
    constexpr int kLighter = 10;
    std::vector<std::pair<int, std::string>> shades;
    for (const auto& [name, at] : tabs)
        shades.emplace_back(qGray(window.pixel(at.x() - kBesideName, at.y())), name);
    std::sort(shades.rbegin(), shades.rend());
    return shades[0].first - shades[1].first >= kLighter ? shades[0].second : std::string();
}

class LtrScreensWalk : public DisplayTest {
protected:
    // The default file with group 01 conventional and group 02 an LTR
    // group, each with a TAG of its own.
    std::string PrepareFile() {
        RadioImageHolder holder;
        EXPECT_TRUE(ReadDataFileImage(ProgramFile("default_kpr480ua.h730"), holder));
        SetGroups(holder.Image(), {{0, 4}, {1, 4}});
        EXPECT_NE(SetZoneTagText(0, holder.Image(), kGroup01Tag), 0);
        EXPECT_NE(SetZoneTagText(1, holder.Image(), kGroup02Tag), 0);
        const std::string file = ProgramFile("ltr.h730");
        EXPECT_EQ(WriteScrambledDataFile(file, holder.Image(), 0), 1);
        return file;
    }
    // HS730 on the file, F2 from group 01 to the LTR group 02; the main window.
    XWindowId StartAtTheLtrGroup() {
        StartHs730({PrepareFile()});
        const XWindowId main = WaitForWindow(kMainTitle);
        WaitUntilActive(main);
        WaitUntilIdle();
        Key("F2");
        WaitForTab(main, "LTR RF CH", "group 02 with its LTR screens");
        return main;
    }
    // Waits until the strip shows the tab chosen ("" for no strip at all).
    void WaitForTab(XWindowId main, const std::string& tab, const std::string& what) {
        WaitFor([&] { return ChosenTab(Look(main)) == tab; }, what);
        WaitUntilIdle();
    }
    void ClickTab(XWindowId main, QPoint tab, const std::string& name) {
        Click(Area(main).topLeft() + tab);
        WaitForTab(main, name, "the " + name + " tab chosen");
    }
    // The number or word of an edit box, as a double click selects it. The
    // box takes the focus first, as the pane it is on fills it anew then; a
    // double click soon after may count as a triple one and select the
    // trailing blanks of a TAG as well.
    std::string WordAt(QPoint point) {
        Click(point);
        WaitUntilIdle();
        std::string text = TextSelectedBy([&] { DoubleClick(point); });
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    // The TAG of the group the main window shows, from the group information pane.
    std::string GroupTag(XWindowId main) {
        const QRect area = Area(main);
        return WordAt(QPoint(area.right(), area.top()) + kGroupTagTextFromTopRight);
    }
    std::string ScanWords(XWindowId main) { return WordAt(Area(main).topLeft() + kScanWordsNumber); }
    // The current cell of the focused grid, as Ctrl+C copies it.
    std::string CopiedCell() {
        return TextCopiedBy([&] { Key("ctrl+c"); });
    }
    void KeyAndWait(XWindowId main, const std::string& chord, const std::string& what) {
        const QImage before = Look(main);
        Key(chord);
        WaitForChange(main, before, what);
        WaitUntilIdle();
    }
};

TEST_F(LtrScreensWalk, TheSelectorStripLeadsToTheLtrSystemAndF4LeavesIt) {
    const XWindowId main = StartAtTheLtrGroup();
    Shot("ltr-rf-ch");
    EXPECT_EQ(GroupTag(main), kGroup02Tag);

    ClickTab(main, kLtrGroupTab, "LTR Group");
    Shot("ltr-group");
    ClickTab(main, kLtrSystemTab, "LTR System");
    Shot("ltr-system");

    Click(Area(main).topLeft() + kScanWordsEdit);
    WaitUntilIdle();
    Key("ctrl+a");
    Type("25");
    EXPECT_EQ(ScanWords(main), "25");
    Key("Tab");
    EXPECT_EQ(ScanWords(main), "20") << "Scan Words brought back into its range";
    Shot("scan-words-20");

    // LTR group row 5 typed into position 1 of the list, then made its Revert position.
    const QRect area = Area(main);
    Click(QPoint(area.right(), area.top()) + kFirstListCellFromTopRight);
    WaitUntilIdle();
    TypeAndWait(main, "5", "the List editor");
    KeyAndWait(main, "Return", "row 5 at position 1");
    Key("Up");
    EXPECT_EQ(CopiedCell(), "5");
    Key("Right"); // TAG
    Key("Right"); // Revert
    EXPECT_EQ(CopiedCell(), kUnmarked);
    KeyAndWait(main, "space", "position 1 marked Revert");
    EXPECT_EQ(CopiedCell(), kMarked);
    Shot("revert-marked");

    Click(Area(main).topLeft() + kScanWordsEdit);
    WaitUntilIdle();
    Key("F4");
    WaitForTab(main, "", "group 01 with its channel grid");
    Shot("group-01");
    EXPECT_EQ(GroupTag(main), kGroup01Tag);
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
    Key("Down");
    WaitForTab(main, "LTR RF CH", "group 01 an LTR group, the LTR tabs above the middle row");
    ClickTab(main, kLtrSystemTab, "LTR System");
    Shot("new-document-ltr-system");

    const QImage pane = Look(main);
    EXPECT_TRUE(ShowsText(pane, kScanWordsBox)) << "Scan Words shows its number where the look expects it";
    for (const auto& [what, box] : kErasedValueBoxes)
        EXPECT_FALSE(ShowsText(pane, box)) << what << " shows a value";
}

// The refusal's box answered, the editor has the keyboard again.
TEST_F(LtrScreensWalk, ARefusedIdKeepsItsEditorAndTheKeyboard) {
    const XWindowId main = StartAtTheLtrGroup();
    ClickTab(main, kLtrGroupTab, "LTR Group");
    Click(Area(main).topLeft() + kFirstIdRxCell);
    WaitUntilIdle();
    TypeAndWait(main, "300", "300 in the ID RX editor");
    for (const char* key : {"F2", "F12"}) {
        Key(key);
        const XWindowId box = WaitForWindowTitled("HS730");
        EXPECT_NE(MessageText(box, "HS730").find(kIdOutOfRange), std::string::npos) << key;
        Shot(std::string(key) + "-refused");
        Key("Return");
        WaitUntilGone(box);
        WaitUntilActive(main);
        KeyAndWait(main, "BackSpace", std::string("BackSpace in the editor after ") + key);
        TypeAndWait(main, "0", "300 again");
    }
    EXPECT_EQ(ChosenTab(Look(main)), "LTR Group") << "the group did not step";
    KeyAndWait(main, "Escape", "the edit given up");
    Shot("edit-given-up");
}

} // namespace
