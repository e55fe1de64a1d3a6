// Channel > Search Setting from the real menu on a new document: group 02's
// RSSI threshold chosen as 12 in its cell's drop-down by keyboard, OK; the export
// then holds the Search Setting table with the value, and leaving asks to
// save the changed document.
#include "display/support/DisplayTest.h"

namespace {

constexpr int kFileMenu = 0;
constexpr int kChannelMenu = 7;
// File: New, Open, Save, Save As, Configure, Language, Print, Print Preview,
// Page Setup, Export to File.
constexpr int kExportItem = 9;
constexpr int kSearchSettingItem = 2; // Channel: Scan Setting, Group Allocation, Search Setting
// From " 0", the first value of the drop-down, to " 12" (a new radio holds 10).
constexpr int kStepsToTwelve = 12;

class SearchSettingWalk : public DisplayTest {
protected:
};

TEST_F(SearchSettingWalk, Group02sThresholdSetFromTheChannelMenuReachesTheExport) {
    const XWindowId main = StartMain();

    const XWindowId channel = Menus().OpenByMouse(main, kChannelMenu);
    Shot("channel-menu");
    Menus().ClickItem(channel, kSearchSettingItem);
    const XWindowId dialog = WaitForWindowTitled("Search Setting");
    WaitUntilActive(dialog);
    Shot("opened");

    // From the Digital Search list into the grid; group 01 is conventional,
    // so the first row shown is group 02's.
    Key("Tab");
    KeyAndWait(dialog, "ctrl+Home", "the first shown row current");
    KeyAndWait(dialog, "Right", "its RSSI threshold current");
    // Enter opens the cell's list, F4 drops it down, Home goes to " 0".
    KeyAndWait(dialog, "Return", "the threshold's list");
    KeyAndWait(dialog, "F4", "the drop-down");
    Key("Home");
    for (int step = 0; step < kStepsToTwelve; ++step)
        Key("Down");
    Shot("threshold-12-in-the-drop-down");
    Key("Return");
    Shot("group-02-threshold-12");
    Key("Tab"); // Help
    Key("Tab"); // OK
    Key("space");
    WaitUntilGone(dialog);
    WaitUntilActive(main);

    const XWindowId file = Menus().OpenByMouse(main, kFileMenu);
    Menus().ClickItem(file, kExportItem);
    const std::string exported = TypeIntoSaveDialog("radio.html");
    WaitFor([&] { return !ReadFile(exported).empty(); }, "the exported document"); // written whole, at once
    // Its "Please wait..." window, titled as the question below is, closes after the file is written.
    WaitUntilAlone(main);
    const std::string html = ReadFile(exported);
    const std::size_t table = html.find("[Search Setting]");
    ASSERT_NE(table, std::string::npos);
    EXPECT_NE(html.find("<td>No.2</td>\r\n<td> 12</td>", table), std::string::npos);
    EXPECT_EQ(html.find("<td>No.1</td>", table), std::string::npos) << "group 01 is conventional";

    // The document was changed: leaving asks whether to save it.
    Key("alt+f");
    Key("x");
    const XWindowId question = WaitForWindowTitled("HS730");
    WaitUntilActive(question);
    Shot("save-question");
    Key("alt+n");
    EXPECT_TRUE(Hs730Ends());
}

} // namespace
