// The README's "Try it without a radio", step by step at the display: the
// simulated radio holding a new document's settings on a pseudo-terminal,
// Ports.ini, File > Configure by mouse, Radio > Upload from the menu after
// the save question, its result closed with Enter, the information strip
// showing the radio read, Radio > Download refused while no channel is in
// use, and, once Space has put channel 1 in use, F12 writing it into the
// radio.
#include "display/support/DisplayTest.h"

#include "data/groups/ZoneQueries.h"
#include "support/DataFileImage.h"

namespace {

constexpr int kFileMenu = 0;
constexpr int kRadioMenu = 6;
constexpr int kConfigureItem = 4; // New, Open, Save, Save As, Configure
constexpr int kUploadItem = 0;
constexpr int kDownloadItem = 1;
// The top of the main window: menu bar, tool bar and the information strip.
constexpr int kTopRowBottom = 140;
// Dialog 602: its size and the OK button, in dialog units.
const QSize kConfigureTemplate(206, 90);
const QRect kConfigureOk(40, 69, 50, 14);

class TryItWalk : public DisplayTest {
protected:
    static QImage TopRow(const QImage& main) { return main.copy(0, 0, main.width(), kTopRowBottom); }
};

TEST_F(TryItWalk, ConfigureThePortUploadAndWriteAChannel) {
    const std::string saved = folder.File("radio.h730");
    WritePorts(7, StartRadioSim({"--image", ProgramFile("default_kpr480ua.h730"), "--save", saved}));
    const XWindowId main = StartMain();

    const XWindowId file = Menus().OpenByMouse(main, kFileMenu);
    Shot("file-menu");
    Menus().ClickItem(file, kConfigureItem);
    const XWindowId configure = WaitForWindowTitled("Configuration");
    WaitUntilActive(configure);
    QImage before = Look(configure);
    Type("COM7");
    WaitForChange(configure, before, "COM7 in the port list");
    Shot("configure");
    Click(ControlCentre(configure, kConfigureOk, kConfigureTemplate));
    // The highest rate is not recommended: a caution from inside the dialog, closed with Enter.
    const XWindowId caution = WaitForWindowTitled("Caution");
    WaitUntilActive(caution);
    Shot("caution");
    Key("Return");
    WaitUntilGone(caution);
    WaitUntilGone(configure);
    EXPECT_NE(ReadFile(ProgramFile("HS730.xml")).find("<ComPort>7</ComPort>"), std::string::npos);

    // A change first, so that Upload offers to save it; No goes on without saving.
    const QImage unchanged = Look(main);
    Key("space");
    WaitForChange(main, unchanged, "channel 1 switched on");
    const QImage stripBefore = TopRow(unchanged);
    XWindowId radio = Menus().OpenByMouse(main, kRadioMenu);
    Shot("radio-menu");
    Menus().ClickItem(radio, kUploadItem);
    const XWindowId question = WaitForWindowTitled("HS730");
    WaitUntilActive(question);
    Shot("save-question");
    Key("alt+n");
    WaitUntilGone(question);
    const XWindowId progress = WaitForWindowTitled("Upload");
    Shot("upload-progress");
    const XWindowId done = WaitForWindowTitled("HS730");
    WaitUntilActive(done);
    Shot("upload-completed");
    Key("Return");
    WaitUntilGone(done);
    WaitUntilGone(progress);
    WaitFor([&] { return Title(main) == "<none> - HS730 for KPR-480"; },
            "the radio's image in the main window");
    WaitUntilActive(main);
    Shot("uploaded");
    // The default data file's strip gives way to the radio's (product type "KPR-480", its firmware).
    WaitFor([&] { return TopRow(Look(main)) != stripBefore; }, "the information strip showing the radio");
    Shot("information-strip");
    EXPECT_NE(RadioSimLog().find("DataSpecialRead"), std::string::npos);

    // No channel of the radio is in use yet: nothing to write.
    radio = Menus().OpenByMouse(main, kRadioMenu);
    Menus().ClickItem(radio, kDownloadItem);
    const XWindowId refused = WaitForWindowTitled("Error");
    WaitUntilActive(refused);
    Shot("no-set-ch");
    Key("Return");
    WaitUntilGone(refused);
    WaitUntilActive(main);
    EXPECT_EQ(RadioSimLog().find("DataSpecialWrite"), std::string::npos);

    // Space in channel 1's CH No. cell puts it in use; F12 writes the document.
    KeyAndWait(main, "space", "channel 1 in use");
    DownloadToRadio(main);
    WaitFor([&] { return Title(main) == "<none> (as written by Download) - HS730 for KPR-480"; },
            "the document as the Download left the radio");
    StopRadioSim(); // it saves what it holds as it ends
    RadioImageHolder written;
    ASSERT_TRUE(ReadDataFileImage(saved, written));
    EXPECT_TRUE(HasProgrammedChannel(written.Image()));
}

} // namespace
