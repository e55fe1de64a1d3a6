// Signaling > 5-Tone at a real display, menu to radio and to file: in
// 5-Tone Table the USER1 tone 0 typed as 1200, OK, and Download to the
// simulated radio, which then holds 12000 (tenths of Hz) for it; in 5-Tone
// Status status 5 named "DONE", OK, and the document saved with Ctrl+S into
// a file that holds the name.
#include "display/support/DisplayTest.h"

#include "data/image/RadioDataImage.h"
#include "data/image/RadioImageHolder.h"
#include "data/signalling/FiveToneStatus.h"
#include "support/DataFileImage.h"

#include <cstdint>

namespace {

// Dialog 405: its size and OK button, in dialog units.
const QSize kTableTemplate(480, 290);
const QRect kTableOk(369, 269, 50, 14);
// From the grid's first data cell (ZVEI1, tone 0) to USER1, over the
// columns shown (TP40 before USER1 is hidden).
constexpr int kRightToUser1 = 12;
// USER1's tone 0 in the 5-tone table (data type 74): 36 bytes a format, USER1 the 14th.
constexpr std::size_t kUser1Tone0 = 193264 + 36 * 13;
// Dialog 411 and page 412: their sizes and controls, in dialog units; the
// pages lie 16 and 36 pixels into the dialog.
const QSize kStatusTemplate(251, 233);
const QPoint kPageOffset(16, 36);
const QRect kStatus5(45, 100, 60, 12);
const QRect kStatusOk(140, 213, 50, 14);

class FiveToneWalk : public DisplayTest {
protected:
    // Signaling > 5-Tone > the item of the mnemonic. A new document's radio
    // has no display, so the menu offers 5-Tone Status only while no pane
    // has the focus: a click on the information strip beside what it shows.
    XWindowId OpenFiveTone(XWindowId main, const std::string& item, const std::string& title) {
        ClickBesideInformationStrip(main);
        Menus().OpenByKey('s');
        Key("5");
        Key(item);
        const XWindowId dialog = WaitForWindowTitled(title);
        WaitUntilActive(dialog);
        return dialog;
    }
};

TEST_F(FiveToneWalk, AUserToneReachesTheRadioAndAStatusNameTheFile) {
    const std::string saved = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(saved);

    const XWindowId table = OpenFiveTone(main, "t", "5-Tone Table");
    Shot("table");
    for (int i = 0; i < kRightToUser1; ++i)
        Key("Right");
    KeyAndWait(table, "Return", "the USER1 tone 0 editor");
    Type("1200");
    KeyAndWait(table, "Return", "1200 stored");
    Shot("table-edited");
    Click(ControlCentre(table, kTableOk, kTableTemplate));
    WaitUntilGone(table);
    WaitUntilActive(main);
    DownloadToRadio(main);

    const XWindowId status = OpenFiveTone(main, "s", "5-Tone Status");
    Shot("status");
    Click(ControlCentre(status, kStatus5, kStatusTemplate) + kPageOffset);
    WaitUntilIdle();
    Key("End");
    for (int i = 0; i < 8; ++i)
        Key("BackSpace");
    Type("done");
    WaitUntilIdle();
    Shot("status-edited");
    Click(ControlCentre(status, kStatusOk, kStatusTemplate));
    WaitUntilGone(status);
    WaitUntilActive(main);

    Key("ctrl+s");
    const std::string file = SaveInDialog(main, "five-tone.h730");
    const XWindowId again = OpenFiveTone(main, "s", "5-Tone Status");
    Shot("status-after-save");
    Key("Escape");
    WaitUntilGone(again);

    StopRadioSim();
    const std::string memory = ReadFile(saved);
    ASSERT_GE(memory.size(), RadioDataImage::kSize);
    EXPECT_EQ(static_cast<std::uint8_t>(memory[kUser1Tone0]) |
                  static_cast<std::uint8_t>(memory[kUser1Tone0 + 1]) << 8,
              12000);

    RadioImageHolder reopened;
    ASSERT_TRUE(ReadDataFileImage(file, reopened));
    EXPECT_EQ(GetFiveToneStatusName(reopened.Image(), 5), "DONE    ");
}

} // namespace
