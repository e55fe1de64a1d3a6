// Signaling > 2-Tone > 2-Tone System at a real display, menu to radio: the
// call code of system 1 chosen from the list of its cell, encode entry 2
// renamed in the encode list, OK on the screen's bar, and Download to the
// simulated radio, which then holds both.
#include "display/support/DisplayTest.h"

#include "data/image/RadioDataImage.h"
#include "data/image/RadioImageHolder.h"
#include "data/image/TagNames.h"

#include <cstring>
#include <memory>

namespace {

constexpr std::size_t kSystem1CallCode = 192448;
constexpr std::size_t kEncode2TagNumber = 192704 + 16 + 4;
// Where encode entry 2's TAG cell lies in the screen's window.
const QPoint kEncode2Tag(75, 398);
// The OK button's centre from the window's bottom-right corner.
const QPoint kOkFromBottomRight(198, 29);

class TwoToneSystemWalk : public DisplayTest {
protected:
    XWindowId OpenTwoToneSystem() {
        // Signaling > 2-Tone > 2-Tone System by their mnemonics.
        Menus().OpenByKey('s');
        Key("2");
        Key("y");
        const XWindowId screen = WaitForWindowTitled("2-Tone System");
        WaitUntilActive(screen);
        WaitUntilIdle();
        return screen;
    }
    // A key whose effect shows on the screen.
    void KeyAndWait(XWindowId screen, const std::string& key, const std::string& what) {
        const QImage before = Look(screen);
        Key(key);
        WaitForChange(screen, before, what);
        WaitUntilIdle();
    }
};

TEST_F(TwoToneSystemWalk, ACallCodeAndAnEncodeNameReachTheRadio) {
    const std::string saved = folder.File("radio.bin");
    WritePorts(1, StartRadioSim(
                      {"--in-clone-mode", "--image", ProgramFile("default_kpr480ua.h730"), "--save", saved}));
    StartHs730();
    const XWindowId main = WaitForWindow(kMainTitle);
    WaitUntilActive(main);
    // A write needs a channel: channel 1 switched on in the grid.
    Key("Home");
    Key("space");
    WaitUntilIdle();

    const XWindowId screen = OpenTwoToneSystem();
    Shot("opened");
    // The list opens on system 1's number; its call code is the next cell.
    // Each Enter opens the cell's list and Down takes the next code.
    KeyAndWait(screen, "Right", "call code current");
    for (const char* code : {"Enc Code-1", "Enc Code-2", "Enc Code-3"}) {
        KeyAndWait(screen, "Return", std::string("list open before ") + code);
        KeyAndWait(screen, "Down", code);
    }
    Shot("call code chosen");
    // Encode entry 2: Enter on its TAG cell opens the editor.
    Click(Area(screen).topLeft() + kEncode2Tag);
    WaitUntilIdle();
    KeyAndWait(screen, "Return", "name editor open");
    Type("callhq");
    KeyAndWait(screen, "Return", "name stored");
    Shot("encode 2 renamed");
    Click(Area(screen).bottomRight() - kOkFromBottomRight);
    WaitUntilGone(screen);
    DownloadToRadio(main);

    StopRadioSim();
    const std::string memory = ReadFile(saved);
    ASSERT_GE(memory.size(), RadioDataImage::kSize);
    EXPECT_EQ(static_cast<std::uint8_t>(memory[kSystem1CallCode]), 2) << "Enc Code-3";
    const int tag = static_cast<std::uint8_t>(memory[kEncode2TagNumber]) |
                    static_cast<std::uint8_t>(memory[kEncode2TagNumber + 1]) << 8;
    EXPECT_EQ(tag, 1067);
    ASSERT_GE(memory.size(), RadioDataImage::kSize + TagDataBuffer::kSize);
    RadioImageHolder radio;
    std::memcpy(radio.Image()->bytes, memory.data(), RadioDataImage::kSize);
    std::memcpy(radio.Tags()->bytes, memory.data() + RadioDataImage::kSize, TagDataBuffer::kSize);
    std::uint8_t name[kTagNameSize];
    const int count = GetCustomTagText(radio.Image(), tag, name);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name), static_cast<std::size_t>(count)), "CALLHQ  ");
}

} // namespace
