// Signaling > 2-Tone > 2-Tone Setting at a real display, menu to radio: a
// tone and the decode precision changed, OK, and Download to the simulated
// radio, which then holds both; a group box's mnemonic, which a language
// file gives it, leads into the box.
#include "display/support/DisplayTest.h"

#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "data/image/RadioDataImage.h"
#include "data/image/RadioImageHolder.h"
#include "support/DataFileImage.h"

#include <cstring>
#include <memory>

namespace {

// Dialog 403: its size and controls, in dialog units.
const QSize kTemplate(330, 246);
const QRect kPrecision(110, 7, 70, 13);
const QRect kTone3(240, 63, 50, 11);
const QRect kOk(219, 225, 50, 14);

class TwoToneSettingWalk : public DisplayTest {
protected:
    XWindowId OpenTwoToneSetting() {
        // Signaling > 2-Tone > 2-Tone Setting by their mnemonics.
        Menus().OpenByKey('s');
        Key("2");
        Key("s");
        const XWindowId dialog = WaitForWindowTitled("2-Tone Setting");
        WaitUntilActive(dialog);
        return dialog;
    }
    void ClickIn(XWindowId dialog, const QRect& control) { Click(ControlCentre(dialog, control, kTemplate)); }
};

TEST_F(TwoToneSettingWalk, ATypedToneAndThePrecisionReachTheRadio) {
    const std::string saved = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(saved);

    const XWindowId dialog = OpenTwoToneSetting();
    Shot("opened");
    ClickIn(dialog, kPrecision);
    WaitUntilIdle();
    Key("Home"); // "0.5%"
    Key("Return");
    ClickIn(dialog, kTone3);
    WaitUntilIdle();
    Key("ctrl+a");
    WaitUntilIdle();
    Type("1092.4");
    WaitUntilIdle();
    Key("Tab");
    WaitUntilIdle();
    Shot("edited");
    ClickIn(dialog, kOk);
    WaitUntilGone(dialog);
    DownloadToRadio(main);

    StopRadioSim();
    const std::string memory = ReadFile(saved);
    ASSERT_GE(memory.size(), RadioDataImage::kSize);
    auto radio = std::make_unique<RadioDataImage>();
    std::memcpy(radio->bytes, memory.data(), RadioDataImage::kSize);
    EXPECT_EQ(GetTwoToneCodeTableEntry(radio.get(), 3), 10924U);
    EXPECT_EQ(GetTwoToneCommonByte0(radio.get()), 5U);
}

// A language file gives the 2-Tone Table box a mnemonic, "n", which nothing
// else of the screen has: Alt+N moves the focus to the first control inside
// the box, tone 0, whose frequency the keys then replace.
TEST_F(TwoToneSettingWalk, TheMnemonicALanguageFileGivesAGroupBoxLeadsIntoTheBox) {
    folder.Write("hs730/boxes.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<Language xml:lang="en-us"><Dialogs>
  <RID_4033202><base>2-Tone Table</base><string>2-To&amp;ne Table</string></RID_4033202>
</Dialogs></Language>)");
    folder.Write("hs730/HS730.xml",
                 "<?xml version=\"1.0\" encoding=\"utf-8\"?><InitialFile><LanguageFilePath><Language>" +
                     ProgramFile("boxes.xml") + "</Language></LanguageFilePath></InitialFile>");
    const XWindowId main = StartMain();
    const XWindowId dialog = OpenTwoToneSetting();
    Shot("opened");
    Key("alt+n");
    WaitUntilIdle();
    Type("1092.4");
    WaitUntilIdle();
    Shot("typed-after-alt-n");
    ClickIn(dialog, kOk);
    WaitUntilGone(dialog);
    WaitUntilActive(main);
    Key("ctrl+s");
    const std::string file = SaveInDialog(main, "boxes.h730");

    RadioImageHolder saved;
    ASSERT_TRUE(ReadDataFileImage(file, saved));
    EXPECT_EQ(GetTwoToneCodeTableEntry(saved.Image(), 0), 10924U);
}

} // namespace
