// Signaling > 5-Tone > 5-Tone System at a real display, menu to radio: the
// code and name of encode entry 1 typed in the encode list, OK on the
// screen's bar, and Download to the simulated radio, which then holds both.
#include "display/support/DisplayTest.h"

#include "data/image/RadioDataImage.h"
#include "data/image/RadioImageHolder.h"
#include "data/image/TagNames.h"

#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kEncode1Code = 196364;
constexpr int kEncode1Tag = 1098;
// Where encode entry 1's code cell lies in the screen's window.
const QPoint kEncode1CodeCell(72, 378);
// The OK button's centre from the window's bottom-right corner.
const QPoint kOkFromBottomRight(198, 29);

class FiveToneSystemListsWalk : public DisplayTest {
protected:
    XWindowId OpenFiveToneSystem() {
        // Signaling > 5-Tone > 5-Tone System by their mnemonics.
        Menus().OpenByKey('s');
        Key("5");
        Key("y");
        const XWindowId screen = WaitForWindowTitled("5-Tone System");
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

TEST_F(FiveToneSystemListsWalk, AnEncodeCodeAndNameReachTheRadio) {
    const std::string saved = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(saved);

    const XWindowId screen = OpenFiveToneSystem();
    Shot("opened");
    Click(Area(screen).topLeft() + kEncode1CodeCell);
    WaitUntilIdle();
    KeyAndWait(screen, "Return", "code editor open");
    Type("12345");
    KeyAndWait(screen, "Return", "code stored");
    KeyAndWait(screen, "Right", "name cell current");
    KeyAndWait(screen, "Return", "name editor open");
    Type("base");
    KeyAndWait(screen, "Return", "name stored");
    Shot("encode 1 edited");
    Click(Area(screen).bottomRight() - kOkFromBottomRight);
    WaitUntilGone(screen);
    DownloadToRadio(main);

    StopRadioSim();
    const std::string memory = ReadFile(saved);
    ASSERT_GE(memory.size(), RadioDataImage::kSize + TagDataBuffer::kSize);
    EXPECT_EQ(std::vector<std::uint8_t>(memory.begin() + kEncode1Code, memory.begin() + kEncode1Code + 8),
              (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 0xFF, 0xFF, 0xFF}));
    RadioImageHolder radio;
    std::memcpy(radio.Image()->bytes, memory.data(), RadioDataImage::kSize);
    std::memcpy(radio.Tags()->bytes, memory.data() + RadioDataImage::kSize, TagDataBuffer::kSize);
    std::uint8_t name[kTagNameSize];
    const int count = GetCustomTagText(radio.Image(), kEncode1Tag, name);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name), static_cast<std::size_t>(count)), "BASE    ");
}

} // namespace
