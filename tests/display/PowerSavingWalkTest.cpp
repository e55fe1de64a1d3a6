// Common > Power Saving at a real display, menu to radio: the identify TAG
// and the lighting changed, OK, and Download to the simulated radio; then
// once more with Over Write unticked, where the radio keeps its own TAG.
#include "display/support/DisplayTest.h"

#include "data/image/RadioDataImage.h"
#include "data/image/TagText.h"

#include <cstdint>

namespace {

// Dialog 354: its size and controls, in dialog units.
const QSize kTemplate(244, 138);
const QRect kTagEdit(110, 7, 60, 13);
const QRect kOverWrite(176, 9, 61, 10);
const QRect kLighting(110, 25, 127, 13);
const QRect kOk(133, 117, 50, 14);
// Image byte 119318 (data type 8, byte 6): bit 0 is set while the lighting is off.
constexpr std::size_t kLightingByte = 119318;

// Fixed tag 0 as the radio keeps it: the text in tag code, then 0xFF.
std::string FixedTag(const std::string& text) {
    std::uint8_t bytes[kTagTextBytes];
    EncodeTagText(text, bytes);
    std::string tag(reinterpret_cast<const char*>(bytes), text.size());
    return tag + std::string(kTagTextBytes - text.size(), '\xFF');
}

class PowerSavingWalk : public DisplayTest {
protected:
    XWindowId OpenPowerSaving() {
        // Common > Power Saving by their mnemonics (the menu lists only what the radio has).
        Menus().OpenByKey('c');
        Key("p");
        const XWindowId dialog = WaitForWindowTitled("Power Saving");
        WaitUntilActive(dialog);
        return dialog;
    }
    void ClickIn(XWindowId dialog, const QRect& control) { Click(ControlCentre(dialog, control, kTemplate)); }
    // Into a new document's TAG, which shows as 8 blanks: they make room.
    void TypeIntoBlankTag(XWindowId dialog, const std::string& text) {
        ClickIn(dialog, kTagEdit);
        WaitUntilIdle();
        Type(text);
        WaitUntilIdle();
    }
    void TypeTag(XWindowId dialog, const std::string& text) {
        // The edit holds the 8 characters of the TAG: the old TAG goes first.
        ClickIn(dialog, kTagEdit);
        WaitUntilIdle();
        Key("End");
        for (int i = 0; i < 8; ++i)
            Key("BackSpace");
        Type(text);
        WaitUntilIdle();
    }
    // Opens the Lighting list and takes its first row ("Disable") or its last ("Enable").
    void ChooseLighting(XWindowId dialog, bool disable) {
        ClickIn(dialog, kLighting);
        WaitUntilIdle();
        Key(disable ? "Home" : "End");
        Key("Return");
    }
    // The radio's memory as it wrote it on exit: its fixed tag 0 and the lighting byte.
    struct Radio {
        std::string tag0;
        std::uint8_t lighting = 0;
    };
    Radio ReadRadio(const std::string& file) {
        const std::string memory = ReadFile(file);
        EXPECT_GE(memory.size(), RadioDataImage::kSize + 32);
        if (memory.size() < RadioDataImage::kSize + 32)
            return {};
        return {memory.substr(RadioDataImage::kSize, 32), static_cast<std::uint8_t>(memory[kLightingByte])};
    }
};

// How often the radio was sent its identify TAG block (data type 108) so far.
int TagBlockWrites(const std::string& log) {
    int writes = 0;
    for (std::size_t at = log.find("DataSpecialWrite id=108 "); at != std::string::npos;
         at = log.find("DataSpecialWrite id=108 ", at + 1))
        ++writes;
    return writes;
}

TEST_F(PowerSavingWalk, TagAndLightingReachTheRadioAndOverWriteDecidesTheTag) {
    const std::string saved = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(saved);

    XWindowId dialog = OpenPowerSaving();
    Shot("opened");
    ClickIn(dialog, kOverWrite);
    WaitUntilIdle();
    TypeIntoBlankTag(dialog, "SHOP 12");
    ChooseLighting(dialog, true);
    Shot("edited");
    ClickIn(dialog, kOk);
    WaitUntilGone(dialog);
    DownloadToRadio(main);
    EXPECT_EQ(TagBlockWrites(RadioSimLog()), 1) << RadioSimLog();

    // The write cleared Over Write: a TAG typed with the box ticked and then
    // unticked stays in the document, but the radio keeps its own.
    dialog = OpenPowerSaving();
    Shot("reopened-after-download");
    ClickIn(dialog, kOverWrite);
    WaitUntilIdle();
    TypeTag(dialog, "OTHER");
    // From the TAG to the box by the keyboard (a second click there would be a double click).
    Key("Tab");
    Key("space");
    WaitUntilIdle();
    ChooseLighting(dialog, false);
    Shot("edited-without-over-write");
    ClickIn(dialog, kOk);
    WaitUntilGone(dialog);
    DownloadToRadio(main);
    EXPECT_EQ(TagBlockWrites(RadioSimLog()), 1) << "no TAG block in the second write";

    StopRadioSim();
    const Radio radio = ReadRadio(saved);
    EXPECT_EQ(radio.tag0, FixedTag("SHOP 12 "));
    EXPECT_EQ(radio.lighting & 0x01, 0) << "the second write's lighting";
}

} // namespace
