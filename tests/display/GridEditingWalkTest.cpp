// The channel grid by keyboard, as a technician edits a new document:
// channel 1 switched on and its TAG and RX typed and stored with Enter, a
// cycle with Space, a popup chosen with the arrows and Enter, F12 writing
// the simulated radio, Ctrl+S from the grid into Save As, F9 reading the
// radio back, Ctrl+O, Ctrl+N, and the file reopened from File's recent files
// with the edits in it.
#include "display/support/DisplayTest.h"

#include "data/channels/ChannelDATA.h"
#include "data/image/RadioImageHolder.h"
#include "support/DataFileImage.h"

namespace {

constexpr int kFileMenu = 0;
// The recent files follow New, Open, Save, Save As, Configure, Language,
// Print, Print Preview, Page Setup and Export to File.
constexpr int kFirstRecentFileItem = 10;
constexpr const char* kUntitled = "<none> - HS730 for KPR-480";
// From TX to PRXS over the columns an analog channel shows.
constexpr int kRightToPrxs = 14;

class GridEditingWalk : public DisplayTest {
protected:
    // Types the text and waits until the main window shows it.
    void TypeInGrid(XWindowId main, const std::string& text) {
        const QImage before = Look(main);
        Type(text);
        WaitForChange(main, before, "\"" + text + "\" in the cell editor");
    }
};

TEST_F(GridEditingWalk, EditByKeyboardWriteTheRadioSaveWithCtrlSAndReopenFromRecentFiles) {
    // COM1, the port HS730 starts with, is a simulated radio of a new document's variant.
    WritePorts(1, StartRadioSim({"--in-clone-mode", "--image", ProgramFile("default_kpr480ua.h730")}));
    const XWindowId main = StartMain();
    ASSERT_TRUE(Eventually([&] { return Title(main) == kUntitled; })) << Title(main);
    Shot("new-document");

    Key("ctrl+n");
    const XWindowId fresh = WaitForWindowTitled("New");
    Key("Escape");
    WaitUntilGone(fresh);
    WaitUntilActive(main);

    KeyAndWait(main, "space", "channel 1 switched on");
    for (int i = 0; i < 4; ++i)
        Key("Right");
    KeyAndWait(main, "Return", "the TAG editor");
    TypeInGrid(main, "ALPHA1");
    KeyAndWait(main, "Return", "the TAG stored");
    // Escape throws away only the edit in progress: the stored TAG stays.
    KeyAndWait(main, "Return", "the TAG editor again");
    TypeInGrid(main, "ZZ");
    KeyAndWait(main, "Escape", "the edit thrown away");
    Key("Right");
    Key("Right");
    KeyAndWait(main, "Return", "the RX editor");
    TypeInGrid(main, "450.125");
    KeyAndWait(main, "KP_Enter", "the RX stored");
    Shot("typed");
    // Space steps the TX cell on: the channel stops transmitting ("---.-----").
    Key("Right");
    KeyAndWait(main, "space", "TX switched off");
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
    // PRXS-1 asks for a sub-audio code next ("...(Decode)" or "...(Encode)"); Escape keeps the one there.
    const XWindowId subAudio = WaitForWindow("code)");
    Shot("sub-audio-popup");
    Key("Escape");
    WaitUntilGone(subAudio);
    WaitUntilActive(main);

    // F12 from the grid writes the radio.
    DownloadToRadio(main);
    EXPECT_NE(RadioSimLog().find("DataSpecialWrite"), std::string::npos);

    Key("ctrl+s");
    const std::string file = SaveInDialog(main, "walk.h730");

    // F9 reads the radio back: what was written comes back, untitled.
    Key("F9");
    const XWindowId reading = WaitForWindowTitled("Upload");
    const XWindowId read = WaitForWindowTitled("HS730");
    WaitUntilActive(read);
    Key("Return");
    WaitUntilGone(read);
    WaitUntilGone(reading);
    WaitFor([&] { return Title(main) == kUntitled; }, "the radio's image in the main window");
    WaitUntilActive(main);
    Shot("read-back");

    // Ctrl+O offers the files (Escape leaves them); Ctrl+N starts a new document, whose
    // OK acts only from its own button.
    Key("ctrl+o");
    const XWindowId open = WaitForWindow("Open");
    WaitUntilActive(open);
    Key("Escape");
    WaitUntilGone(open);
    WaitUntilActive(main);
    const XWindowId other = NewDocumentOk();
    // The radio's image was never saved: No leaves it.
    const XWindowId unsaved = WaitForWindowTitled("HS730");
    WaitUntilActive(unsaved);
    Key("alt+n");
    WaitUntilGone(unsaved);
    WaitUntilGone(other);
    WaitFor([&] { return Title(main) == kUntitled; }, "a new document");

    // The saved file comes back from the recent files.
    const XWindowId fileMenu = Menus().OpenByMouse(main, kFileMenu);
    Shot("recent-files");
    Menus().ClickItem(fileMenu, kFirstRecentFileItem);
    WaitFor([&] { return Title(main).find("walk.h730") != std::string::npos; }, "the file reopened");
    Shot("reopened");

    RadioImageHolder saved;
    ASSERT_TRUE(ReadDataFileImage(file, saved));
    ChannelDATA channel1(saved.Image(), 0, nullptr);
    EXPECT_TRUE(channel1.IsInUse());
    EXPECT_EQ(channel1.GetTag(), "ALPHA1  "); // stored blank-padded
    EXPECT_DOUBLE_EQ(channel1.GetRxFrequency(), 450.125);
    EXPECT_EQ(channel1.GetTxInhibit(), 1u);
    EXPECT_EQ(channel1.GetPrxs(), 1u);
}

} // namespace
