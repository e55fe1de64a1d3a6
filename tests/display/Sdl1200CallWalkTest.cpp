// Signaling > SDL1200 > SDL1200 Call at a real display, menu to radio, on
// a radio with a display (which shows the Call Type column): call 1 made in
// use, made Individual with ID 0123 and named DISPATCH, OK, and Download to
// the simulated radio, which then holds the call and its name.
#include "display/support/DisplayTest.h"

#include "data/channels/AllocationBits.h"
#include "data/files/ScrambledDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "data/image/TagNames.h"
#include "data/image/TagText.h"
#include "data/radio/RadioVariant.h"
#include "data/types/DataTypeRegistry.h"
#include "support/DataFileImage.h"

#include <cstring>

namespace {

constexpr std::size_t kCall1 = 198236;
constexpr int kCall1NameTag = 1163;

class Sdl1200CallWalk : public DisplayTest {
protected:
    // The new document's radio with a display and channel 1 in use (a write
    // needs a channel).
    std::string PrepareFile() {
        RadioImageHolder holder;
        EXPECT_TRUE(ReadDataFileImage(ProgramFile("default_kpr480ua.h730"), holder));
        holder.Image()->bytes[kVariantDisplayTypeOffset] = 2;
        SetChAllocBit(holder.Image(), 0, 0);
        const std::string file = folder.File("display.h730");
        EXPECT_EQ(WriteScrambledDataFile(file, holder.Image(), 0), 1);
        return file;
    }
    // Enter opens the current cell's editor, the text is typed, Enter ends it.
    void EditCell(XWindowId dialog, const std::string& text, const std::string& what) {
        KeyAndWait(dialog, "Return", "editor open for " + what);
        Type(text);
        WaitUntilIdle();
        KeyAndWait(dialog, "Return", what);
    }
};

TEST_F(Sdl1200CallWalk, ACallEditedInTheListReachesTheRadioWithItsName) {
    const std::string file = PrepareFile();
    const std::string saved = folder.File("radio.bin");
    WritePorts(1, StartRadioSim({"--in-clone-mode", "--image", file, "--save", saved}));
    const XWindowId main = StartMain({file});

    // Signaling > SDL1200 > SDL1200 Call by their mnemonics.
    Menus().OpenByKey('s');
    Key("s");
    WaitFor([&] { return X().OpenMenus().size() >= 2; }, "the SDL1200 menu");
    Key("l");
    const XWindowId dialog = WaitForWindowTitled("SDL1200 Call");
    WaitUntilActive(dialog);
    WaitUntilIdle();
    Shot("opened");

    // A click below the calls gives the grid the focus with the pointer off
    // its header rows; Ctrl+Home goes to call 1's number.
    const QRect area = Area(dialog);
    Click(QPoint(area.center().x(), area.bottom() - 70));
    WaitUntilIdle();
    Key("ctrl+Home");
    WaitUntilIdle();
    KeyAndWait(dialog, "space", "call 1 in use");
    Shot("call-1-in-use");
    KeyAndWait(dialog, "Right", "Call Type current");
    KeyAndWait(dialog, "Return", "the call type's list");
    KeyAndWait(dialog, "F4", "the drop-down");
    Key("Home");
    WaitUntilIdle();
    KeyAndWait(dialog, "Return", "Individual chosen");
    KeyAndWait(dialog, "Right", "Call ID current");
    EditCell(dialog, "123", "ID 0123");
    KeyAndWait(dialog, "Right", "TAG current");
    EditCell(dialog, "DISPATCH", "named DISPATCH");
    Shot("call-1-edited");
    // Tab leaves the grid for Help, Tab again reaches OK.
    KeyAndWait(dialog, "Tab", "Help focused");
    KeyAndWait(dialog, "Tab", "OK focused");
    Key("space");
    WaitUntilGone(dialog);
    DownloadToRadio(main);

    StopRadioSim();
    const std::string memory = ReadFile(saved);
    ASSERT_EQ(memory.size(), RadioDataImage::kSize + TagDataBuffer::kSize);
    InitDataTypeTable();
    RadioImageHolder radio;
    std::memcpy(radio.Image()->bytes, memory.data(), RadioDataImage::kSize);
    std::memcpy(radio.Tags()->bytes, memory.data() + RadioDataImage::kSize, TagDataBuffer::kSize);
    const std::uint8_t* call = radio.Image()->bytes + kCall1;
    EXPECT_EQ(call[0] | call[1] << 8, 0x0123);
    EXPECT_EQ(call[2] & 0x07, 0) << "in use, Individual";
    EXPECT_EQ(call[4] | call[5] << 8, kCall1NameTag);
    std::uint8_t name[kTagNameSize];
    std::uint8_t coded[kTagNameSize];
    ASSERT_EQ(GetCustomTagText(radio.Image(), kCall1NameTag, name), 8);
    EncodeTagText("DISPATCH", coded);
    EXPECT_EQ(std::memcmp(name, coded, 8), 0);
}

} // namespace
