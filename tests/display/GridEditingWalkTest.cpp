// The channel grid by keyboard, as a technician edits the radio's channels:
// the radio read with F9, channel 1 switched on and its TAG and RX typed
// and stored with Enter, a cycle with Space, a popup chosen with the arrows
// and Enter, Ctrl+S from the grid into Save As, F12 and the file reopened
// from File's recent files with the edits in it.
#include "display/support/DisplayTest.h"

#include "data/ChannelDATA.h"
#include "data/DataTypeRegistry.h"
#include "data/RadioImageHolder.h"
#include "data/ScrambledDataFile.h"
#include "support/ScriptedMessageBox.h"

#include <cstring>

namespace {

constexpr int kFileMenu = 0;
// The recent files follow New ... Export to File; the last opened comes first.
constexpr int kSecondRecentFileItem = 12;
// From W/N to PRXS over the columns an analog channel shows.
constexpr int kRightToPrxs = 15;

class GridEditingWalk : public DisplayTest {
protected:
    // Presses the key and waits until the main window shows its effect.
    void KeyInGrid(XWindowId main, const std::string& chord, const std::string& what) {
        const QImage before = Look(main);
        Key(chord);
        WaitForChange(main, before, what);
    }
    void TypeInGrid(XWindowId main, const std::string& text) {
        const QImage before = Look(main);
        Type(text);
        WaitForChange(main, before, "\"" + text + "\" in the cell editor");
    }
};

TEST_F(GridEditingWalk, EditByKeyboardSaveWithCtrlSAndReopenFromRecentFiles) {
    // COM1, the port HS730 starts with, is the simulated radio.
    WritePorts(1, StartRadioSim({"--in-clone-mode"}));
    StartHs730();
    const XWindowId main = WaitForWindow(kMainTitle);
    WaitUntilActive(main);
    WaitUntilIdle();

    Key("F9");
    const XWindowId progress = WaitForWindowTitled("Upload");
    const XWindowId done = WaitForWindowTitled("HS730");
    WaitUntilActive(done);
    Key("Return");
    WaitUntilGone(done);
    WaitUntilGone(progress);
    WaitFor([&] { return Title(main) == "<none> - HS730 for KPR-480"; },
            "the radio's image in the main window");
    WaitUntilActive(main);
    WaitUntilIdle();
    Shot("uploaded");

    Key("ctrl+n");
    const XWindowId fresh = WaitForWindowTitled("New");
    Key("Escape");
    WaitUntilGone(fresh);
    WaitUntilActive(main);

    // Nothing selects channel 1's row after the read while the group list
    // pane is missing: Home does, as a click would.
    KeyInGrid(main, "Home", "channel 1 selected");
    KeyInGrid(main, "space", "channel 1 switched on");
    for (int i = 0; i < 4; ++i)
        Key("Right");
    KeyInGrid(main, "Return", "the TAG editor");
    TypeInGrid(main, "ALPHA1");
    KeyInGrid(main, "Return", "the TAG stored");
    // Escape throws away only the edit in progress: the stored TAG stays.
    KeyInGrid(main, "Return", "the TAG editor again");
    TypeInGrid(main, "ZZ");
    KeyInGrid(main, "Escape", "the edit thrown away");
    Key("Right");
    Key("Right");
    KeyInGrid(main, "Return", "the RX editor");
    TypeInGrid(main, "155.525");
    KeyInGrid(main, "KP_Enter", "the RX stored");
    Shot("typed");
    Key("Left");
    Key("Left");
    Key("Left");
    KeyInGrid(main, "space", "W/N cycled");
    Shot("cycled");
    for (int i = 0; i < kRightToPrxs; ++i)
        Key("Right");
    Key("Return");
    const XWindowId prxs = WaitForWindowTitled("PRXS");
    WaitUntilActive(prxs);
    Key("Down");
    Shot("prxs-popup");
    Key("Return");
    WaitUntilGone(prxs);
    // PRXS-1 asks for the encoder's sub-audio code next (this radio's PRXS mode); Escape keeps it.
    const XWindowId subAudio = WaitForWindowTitled("DCS Code(Encode)");
    Shot("sub-audio-popup");
    Key("Escape");
    WaitUntilGone(subAudio);
    WaitUntilActive(main);

    Key("ctrl+s");
    const XWindowId saveAs = WaitForWindow("Save");
    WaitUntilActive(saveAs);
    Shot("save-as");
    const std::string file = folder.File("walk.h730");
    Type(file);
    Key("Return");
    WaitUntilGone(saveAs);
    WaitFor([&] { return Title(main).find("walk.h730") != std::string::npos; },
            "the saved file's name in the title");

    // F12 from the grid is Radio > Download: a channel in no group is no channel to write.
    Key("F12");
    const XWindowId refused = WaitForWindowTitled("Error");
    WaitUntilActive(refused);
    Key("Return");
    WaitUntilGone(refused);
    WaitUntilActive(main);

    // Another file first (Ctrl+O from the grid), then the saved one from the recent files.
    Key("ctrl+o");
    const XWindowId open = WaitForWindow("Open");
    WaitUntilActive(open);
    Type(ProgramFile("default_kpr480ua.h730"));
    Key("Return");
    WaitUntilGone(open);
    WaitFor([&] { return Title(main).find("default_kpr480ua.h730") != std::string::npos; }, "the other file");
    const XWindowId fileMenu = Menus().OpenByMouse(main, kFileMenu);
    Shot("recent-files");
    Menus().ClickItem(fileMenu, kSecondRecentFileItem);
    WaitFor([&] { return Title(main).find("walk.h730") != std::string::npos; }, "the file reopened");
    Shot("reopened");

    ScriptedMessageBox messageBox;
    InitDataTypeTable();
    RadioImageHolder saved;
    std::memset(saved.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    ASSERT_EQ(ReadScrambledDataFile(file, saved.Image()), 1);
    ChannelDATA channel1(saved.Image(), 0, nullptr);
    EXPECT_TRUE(channel1.IsInUse());
    EXPECT_EQ(channel1.GetTag(), "ALPHA1  "); // stored blank-padded
    EXPECT_DOUBLE_EQ(channel1.GetRxFrequency(), 155.525);
    EXPECT_EQ(channel1.GetPrxs(), 1u);
}

} // namespace
