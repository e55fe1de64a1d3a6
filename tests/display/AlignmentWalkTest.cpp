// Radio > Alignment at the display, as the README's walk has a technician
// try it against the simulated radio: the alignment menu, the frequency
// screen keyed with PTT and moved by the arrow key, a value typed and taken
// with OK, the sequential tone typed, and the menu's OK writing it all back.
#include "display/support/DisplayTest.h"

#include <filesystem>

namespace {

constexpr int kRadioMenu = 6;
// Upload, Download, Select Download, Alignment: the Radio menu built for the
// channel grid, which has the focus.
constexpr int kAlignmentItem = 3;
// The templates and the controls the walk clicks, in dialog units.
const QSize kMenuTemplate(260, 164);
const QRect kFrequencyButton(14, 31, 106, 14);
const QRect kSeqToneButton(134, 117, 56, 14);
const QRect kMenuOk(149, 143, 50, 14);
const QSize kFrequencyTemplate(324, 112);
const QRect kPtt(262, 40, 28, 12);
const QRect kValueEdit(222, 40, 28, 12);
const QRect kFrequencyOk(212, 91, 50, 14);
const QSize kSeqToneTemplate(200, 82);
const QRect kSeqToneOk(88, 61, 50, 14);

class AlignmentWalk : public DisplayTest {
protected:
    // Clicks the control and waits until the window shows its effect.
    void ClickIn(XWindowId window, QRect control, QSize templateSize, const std::string& what) {
        const QImage before = Look(window);
        Click(ControlCentre(window, control, templateSize));
        WaitForChange(window, before, what);
    }
};

TEST_F(AlignmentWalk, TheFrequencyAndTheSequentialToneAreAlignedAndWrittenBack) {
    std::filesystem::copy(std::string(HS_DEFAULT_FILES_DIR) + "/Alignment Data",
                          ProgramFile("Alignment Data"));
    // A portable VHF radio (its sample template is hvc.v482) on COM1, the port HS730 starts with.
    WritePorts(1,
               StartRadioSim({"--image", ProgramFile("default_kpr480v.h730"), "--register", "0x209=0xA7FF"}));
    const XWindowId main = StartMain();

    const XWindowId radio = Menus().OpenByMouse(main, kRadioMenu);
    Menus().ClickItem(radio, kAlignmentItem);
    // The alignment data are read under a progress window of the same title.
    const XWindowId reading = WaitForWindowTitled("Alignment");
    WaitUntilGone(reading);
    const XWindowId menu = WaitForWindowTitled("Alignment");
    WaitUntilActive(menu);
    Shot("alignment-menu");

    Click(ControlCentre(menu, kFrequencyButton, kMenuTemplate));
    const XWindowId frequency = WaitForWindowTitled("Frequency Alignment");
    WaitUntilActive(frequency);
    Shot("frequency");
    ClickIn(frequency, kPtt, kFrequencyTemplate, "TX on red");
    KeyAndWait(frequency, "Right", "the value one lower");
    Shot("frequency-transmitting");
    KeyAndWait(frequency, "space", "RX on green");
    Click(ControlCentre(frequency, kValueEdit, kFrequencyTemplate));
    Key("ctrl+a");
    Type("1234");
    KeyAndWait(frequency, "Return", "the typed value on the scroll bar");
    Shot("frequency-typed");
    Click(ControlCentre(frequency, kFrequencyOk, kFrequencyTemplate));
    WaitUntilGone(frequency);

    WaitUntilActive(menu);
    Click(ControlCentre(menu, kSeqToneButton, kMenuTemplate));
    const XWindowId seqTone = WaitForWindowTitled("Sequential Tone Deviation Alignment");
    WaitUntilActive(seqTone);
    Type("abcd");
    WaitUntilIdle();
    Shot("seq-tone");
    Click(ControlCentre(seqTone, kSeqToneOk, kSeqToneTemplate));
    WaitUntilGone(seqTone);

    WaitUntilActive(menu);
    Click(ControlCentre(menu, kMenuOk, kMenuTemplate));
    const XWindowId question = WaitForWindowTitled("HS730");
    WaitUntilActive(question);
    Shot("finish-question");
    Key("Return");
    WaitUntilGone(question);
    // Job 9 writes under a progress window, which shows the program's name
    // until it has its own title; only then comes its result.
    XWindowId writing = 0;
    WaitFor(
        [&] {
            writing = X().FindWindow("Alignment", true).value_or(menu);
            return writing != menu;
        },
        "the progress of the writing");
    XWindowId done = 0;
    WaitFor(
        [&] {
            done = X().FindWindow("HS730", true).value_or(writing);
            return done != writing && X().IsShown(writing);
        },
        "\"Alignment is completed!\"");
    WaitUntilActive(done);
    Shot("alignment-completed");
    Key("Return");
    WaitUntilGone(done);
    WaitUntilGone(menu);

    const std::string log = RadioSimLog();
    for (const char* request :
         {"TxRequest value=0", "VarnokeChange reg=0x0209 value=0xA", "DspVolumeChange item=0",
          "DataRamWrite id=83", "AdjDataSetRequest", "EndCloneSession"})
        EXPECT_NE(log.find(request), std::string::npos) << request;
    EXPECT_LT(log.rfind("DataRamWrite"), log.rfind("EndCloneSession"));
}

} // namespace
