// Channel > Scan Setting from the real menu on a new document: Scan Resume
// Time 1 chosen as "2.00 sec" by keyboard, OK with the mouse; the export
// then holds the scan settings with the new time, and the Group Scan tab
// shows its own page on the way.
#include "display/support/DisplayTest.h"

namespace {

constexpr int kFileMenu = 0;
constexpr int kChannelMenu = 7;
constexpr int kExportItem = 9;      // File: ..., Page Setup, Export to File
constexpr int kScanSettingItem = 0; // Channel: Scan Setting, Group Allocation, Search Setting
// From Pri Check Time, where the dialog opens, to Scan Resume Time 1: Talk
// Back, Scan Revert CH, Select CH (CH), PRI-1 Scan, PRI-2 Scan, Scan Beep,
// Scan Edit, Scan Display, Scan Resume Time 1.
constexpr int kTabsToResumeTime1 = 9;
// "0.25 sec" is the list's first time; "2.00 sec" is the eighth.
constexpr int kStepsTo2Seconds = 7;
// Template 630: 352 x 194 dialog units, OK at 244,175 and the tabs' strip at the top.
const QSize kTemplate(352, 194);
const QRect kOkButton(244, 175, 50, 14);
const QRect kGroupScanTab(60, 4, 50, 12);

class ScanSettingWalk : public DisplayTest {
protected:
};

TEST_F(ScanSettingWalk, ResumeTimeChosenFromTheChannelMenuReachesTheExport) {
    const XWindowId main = StartMain();

    const XWindowId channel = Menus().OpenByMouse(main, kChannelMenu);
    Shot("channel-menu");
    Menus().ClickItem(channel, kScanSettingItem);
    const XWindowId dialog = WaitForWindowTitled("Scan Setting");
    WaitUntilActive(dialog);
    WaitUntilIdle();
    Shot("opened");

    for (int step = 0; step < kTabsToResumeTime1; ++step)
        KeyAndWait(dialog, "Tab", "the focus on the next control");
    Shot("resume-time-1-focused");
    KeyAndWait(dialog, "Return", "Enter opens the resume times");
    Key("Home");
    for (int step = 0; step < kStepsTo2Seconds; ++step)
        Key("Down");
    Shot("2-seconds-in-the-list");
    KeyAndWait(dialog, "Return", "2.00 sec taken");
    Shot("2-seconds-chosen");

    const QImage scanPage = Look(dialog);
    Click(ControlCentre(dialog, kGroupScanTab, kTemplate));
    WaitForChange(dialog, scanPage, "the Group Scan page");
    Shot("group-scan-page");

    Click(ControlCentre(dialog, kOkButton, kTemplate));
    WaitUntilGone(dialog);
    WaitUntilActive(main);

    const XWindowId file = Menus().OpenByMouse(main, kFileMenu);
    Menus().ClickItem(file, kExportItem);
    const std::string exported = TypeIntoSaveDialog("radio.html");
    WaitFor([&] { return !ReadFile(exported).empty(); }, "the exported document");
    const std::string html = ReadFile(exported);
    const std::size_t scan = html.find("[Scan Setting - 1(Scan)]");
    ASSERT_NE(scan, std::string::npos);
    const std::size_t resume = html.find("Scan Resume Time 1:</td>", scan);
    ASSERT_NE(resume, std::string::npos);
    EXPECT_EQ(html.find("<td>2.00 sec</td>", resume), html.find("<td>", resume + 1));
    EXPECT_NE(html.find("[Scan Setting - 2(Group Scan)]"), std::string::npos);
}

} // namespace
