// Signaling > Selectable Tone at a real display: a TAG typed, a decode tone
// stepped with Space and its frequency chosen from the list, OK, which says
// that the tables are not kept; then the saved file holds none of it and a
// Download leaves the radio's tables as they were.
#include "display/support/DisplayTest.h"

#include "data/image/RadioImageHolder.h"
#include "support/DataFileImage.h"

#include <algorithm>

namespace {

constexpr std::size_t kTables = 46080;
constexpr std::size_t kTablesSize = 512;

class SelectableToneWalk : public DisplayTest {
protected:
    // The Signaling menu offers Selectable Tone (its last item) while no
    // pane has the focus: a click on the information strip beside what it shows.
    XWindowId OpenSelectableTone(XWindowId main) {
        ClickBesideInformationStrip(main);
        Menus().OpenByKey('s');
        Key("Up");
        Key("Return");
        const XWindowId dialog = WaitForWindowTitled("Selectable Tone");
        WaitUntilActive(dialog);
        WaitUntilIdle();
        return dialog;
    }
    static bool Erased(const std::uint8_t* bytes) {
        return std::all_of(bytes, bytes + kTablesSize, [](std::uint8_t b) { return b == 0xFF; });
    }
};

TEST_F(SelectableToneWalk, ATonePickedInTheGridIsNotKeptInTheFileNorSentToTheRadio) {
    const std::string radio = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(radio);
    const XWindowId dialog = OpenSelectableTone(main);
    Shot("opened");
    // The grid has the focus on entry 1's TAG of table A.
    TypeAndWait(dialog, "ab", "the TAG editor");
    KeyAndWait(dialog, "Return", "the TAG stored");
    KeyAndWait(dialog, "Right", "the decode cell current");
    // A new document's erased entry shows no tone: Space steps it to CTCSS 67.0.
    KeyAndWait(dialog, "space", "CTCSS 67.0 in decode and encode");
    Shot("tag-typed-tone-stepped");

    Key("Return");
    const XWindowId list = WaitForWindowTitled("CTCSS Frequency(Decode)");
    WaitUntilActive(list);
    KeyAndWait(list, "Down", "69.3 selected");
    Shot("list");
    Key("Return");
    WaitUntilGone(list);
    WaitUntilActive(dialog);
    WaitUntilIdle();
    Shot("tone-picked");

    KeyAndWait(dialog, "Tab", "Help focused");
    KeyAndWait(dialog, "Tab", "OK focused");
    Key("space");
    const XWindowId box = WaitForWindowTitled("HS730");
    WaitUntilActive(box);
    Shot("not-kept-message");
    Key("Return");
    WaitUntilGone(box);
    WaitUntilGone(dialog);
    WaitUntilActive(main);

    Key("ctrl+s");
    const std::string file = SaveInDialog(main, "tones.h730");
    DownloadToRadio(main);

    // Opening the file starts from an erased image, as the program does.
    RadioImageHolder reopened;
    ResetRadioImage(reopened.Image());
    ASSERT_TRUE(ReadDataFileImage(file, reopened));
    EXPECT_TRUE(Erased(reopened.Image()->bytes + kTables)) << "the file holds no selectable tone";

    StopRadioSim();
    const std::string memory = ReadFile(radio);
    ASSERT_GE(memory.size(), RadioDataImage::kSize);
    EXPECT_TRUE(Erased(reinterpret_cast<const std::uint8_t*>(memory.data()) + kTables))
        << "the radio's tables as they were";
}

} // namespace
