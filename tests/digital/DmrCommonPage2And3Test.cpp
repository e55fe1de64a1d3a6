// The Decode and Privacy pages of Digital > DMR Common: the LED colour and
// the repeat time following their modes, the hidden enhanced privacy keys
// rewritten by OK, and the basic key offered only for Basic Privacy.
#include "DmrCommonFixture.h"

#include "data/fields/signalling/DigitalFields.h"

#include <algorithm>

namespace {

using Decode = CDmrCommonPage2Dlg;
using Privacy = CDmrCommonPage3Dlg;

constexpr std::size_t kLedColorByte = 242569;
// The start of the privacy key entries, which are 8 bytes each.
constexpr std::size_t kFirstKeyEntry = 242624;
// Custom tag n lies at tag buffer byte 4096 + 32n.
constexpr std::size_t kFirstKeyNameTag = 4096 + 32 * 1969;

// Gives the tests direct access to the stored privacy keys and their name tags, so they can plant
// raw bytes before the dialog opens and compare them after OK. Keys are counted from 0 throughout.
class DmrCommonPage2And3Test : public DmrCommonFixture {
protected:
    // The Decode page as the user shows it: its tab chosen.
    static Decode* ShownDecodePage(CDmrCommonDlg& d) {
        // Choose works on the controls as a user does, so tests that use it on this page switch to
        // the tab first. Tests that only read values take Page2() directly.
        UserInput::ChooseTab(&d.Tabs(), 1);
        return d.Page2();
    }
    // Pass exactly eight bytes: fewer leave the end of the entry as it was, more run into the
    // entry of the next key.
    void SetKeyEntry(int n, std::vector<std::uint8_t> bytes) {
        std::copy(bytes.begin(), bytes.end(),
                  Image()->bytes + kFirstKeyEntry + 8 * static_cast<std::size_t>(n));
    }
    std::vector<std::uint8_t> KeyEntry(int n) {
        const std::uint8_t* at = Image()->bytes + kFirstKeyEntry + 8 * static_cast<std::size_t>(n);
        return {at, at + 8};
    }
    // A pointer into the tag buffer itself, so writing through it changes the stored name. Key n
    // has its name in custom tag 1969 + n.
    std::uint8_t* KeyNameTag(int n) {
        return holder.Tags()->bytes + kFirstKeyNameTag + 32 * static_cast<std::size_t>(n);
    }
};

TEST_F(DmrCommonPage2And3Test, TheLedColourAppliesOnlyWithAnLedModeAndComesBack) {
    // "-----" in the image: the colour is disabled and empty, and OK keeps it.
    SetDmrCommonDecodeLedMode(Image(), 0);
    Byte(kLedColorByte) = 2;
    Open([&](CDmrCommonDlg& d) {
        EXPECT_FALSE(Enabled(d.Page2(), Decode::kLedColor));
        // Loaded with no LED mode, the colour is blank. It reads "-----" only once the user
        // switches the mode to "-----" in the open dialog, as below.
        EXPECT_EQ(Text(d.Page2(), Decode::kLedColor), "");
        Ok(d);
    });
    EXPECT_EQ(Byte(kLedColorByte), 2);

    // Lighting in Yellow, then "-----", then Lighting again: Yellow is back.
    SetDmrCommonDecodeLedMode(Image(), 1);
    Byte(kLedColorByte) = 3;
    Open([&](CDmrCommonDlg& d) {
        Decode* page = ShownDecodePage(d);
        EXPECT_EQ(Text(page, Decode::kLedColor), "Yellow");
        Choose(page, Decode::kLedMode, "-----");
        EXPECT_EQ(Text(page, Decode::kLedColor), "-----");
        EXPECT_FALSE(Enabled(page, Decode::kLedColor));
        // The page remembers the colour while "-----" is displayed, and the image still holds 3,
        // so going back to Lighting can bring Yellow back.
        EXPECT_EQ(Byte(kLedColorByte), 3) << "nothing stored before OK";
        Choose(page, Decode::kLedMode, "Lighting");
        EXPECT_EQ(Text(page, Decode::kLedColor), "Yellow");
        EXPECT_TRUE(Enabled(page, Decode::kLedColor));
        Choose(page, Decode::kLedColor, "Red");
        Choose(page, Decode::kLedMode, "Flash(Fast)");
        EXPECT_EQ(Text(page, Decode::kLedColor), "Red") << "between two modes the colour stays";
        Ok(d);
    });
    // Flash(Fast) is stored as mode 4 and Red as colour 1.
    EXPECT_EQ(GetDmrCommonDecodeLedMode(Image()), 4U);
    EXPECT_EQ(Byte(kLedColorByte), 1);
}

TEST_F(DmrCommonPage2And3Test, TheRepeatTimeAppliesOnlyToRepeat) {
    // Mode 3 is Repeat, the only mode that uses the repeat time; Step is mode 2.
    SetDmrCommonDecodeAlertMode(Image(), 3);
    SetDmrCommonAlertRepeatTime(Image(), 5);
    Open([&](CDmrCommonDlg& d) {
        Decode* page = ShownDecodePage(d);
        EXPECT_EQ(Text(page, Decode::kRepeatTime), "5 times");
        Choose(page, Decode::kAlertMode, "Step");
        EXPECT_EQ(Text(page, Decode::kRepeatTime), "-----");
        EXPECT_FALSE(Enabled(page, Decode::kRepeatTime));
        Ok(d);
    });
    EXPECT_EQ(GetDmrCommonDecodeAlertMode(Image()), 2U);
    // Unlike the LED colour, the repeat time is not kept when its mode goes away: OK stores 0 over
    // the 5.
    EXPECT_EQ(GetDmrCommonAlertRepeatTime(Image()), 0U);

    // Both values are set again because the OK above left Step and 0 behind.
    SetDmrCommonDecodeAlertMode(Image(), 3);
    SetDmrCommonAlertRepeatTime(Image(), 5);
    Open([&](CDmrCommonDlg& d) {
        // Repeat is already the current mode, yet choosing it again still resets the time from 5
        // to Endless, which is stored as 0.
        Choose(ShownDecodePage(d), Decode::kAlertMode, "Repeat");
        EXPECT_EQ(Text(d.Page2(), Decode::kRepeatTime), "Endless") << "Repeat chosen again starts anew";
        EXPECT_TRUE(Enabled(d.Page2(), Decode::kRepeatTime));
        Ok(d);
    });
    EXPECT_EQ(GetDmrCommonAlertRepeatTime(Image()), 0U);
}

TEST_F(DmrCommonPage2And3Test, TheDecodeSwitchesStoreZeroWhenTicked) {
    // The tones are inverted too: 1 loads as unticked, and ticking stores 0.
    SetDmrCommonPrivateCallReceiveTone(Image(), 1);
    SetDmrCommonTextMessageReceiveTone(Image(), 0);
    Open([&](CDmrCommonDlg& d) {
        EXPECT_FALSE(Shown(d.Page2(), 2214));
        d.Page2()->CheckDlgButton(Decode::kPrivateCallReceiveTone, BST_CHECKED);
        Ok(d);
    });
    // Byte 242567 is the fourth byte of the dword, so its bit 3 (0x08) is bit 24 + 3 = 27.
    EXPECT_EQ(Byte(242567) & 0x08, 0) << "bit 27 of the dword at 242564";
    EXPECT_EQ(GetDmrCommonTextMessageReceiveTone(Image()), 0U) << "the hidden tone as loaded";
}

TEST_F(DmrCommonPage2And3Test, OkRewritesTheHiddenPrivacyKeys) {
    // The first five bytes hold the key as digits, two to a byte, with leading zeros not shown: 00
    // 00 00 12 34 reads "1234". An entry of all zeros or with five 0xFF bytes reads as empty.
    SetKeyEntry(0, {0x00, 0x00, 0x00, 0x12, 0x34, 0x00, 0x00, 0x00});
    SetKeyEntry(1, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    SetKeyEntry(2, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x12, 0x34, 0x56});
    std::uint8_t name[kTagTextBytes];
    EncodeTagText("AB", name);
    // Only two characters are written over the 0xFF fill, so the stored name is unpadded. The page
    // shows it padded to eight, and OK stores that padded form.
    std::fill(KeyNameTag(0), KeyNameTag(0) + 32, 0xFF);
    std::copy(name, name + 2, KeyNameTag(0));
    Open([&](CDmrCommonDlg& d) {
        EXPECT_EQ(Text(d.Page3(), Privacy::kFirstKeyCode), "1234");
        EXPECT_EQ(Text(d.Page3(), Privacy::kFirstKeyCode + 1), "");
        EXPECT_EQ(Text(d.Page3(), Privacy::kFirstKeyCode + 2), "");
        EXPECT_EQ(Text(d.Page3(), Privacy::kFirstKeyName), "AB      ");
        EXPECT_FALSE(Shown(d.Page3(), Privacy::kFirstKeyCode));
        Ok(d);
    });
    // OK sets byte 5 to 0xFF and puts the tag number of the name into the last two bytes, low byte
    // first: 0xB1 0x07 is 0x07B1 = 1969, then 1970 and 1971 for the next keys. An empty key
    // becomes 0xFF in its first five bytes.
    EXPECT_EQ(KeyEntry(0), (std::vector<std::uint8_t>{0x00, 0x00, 0x00, 0x12, 0x34, 0xFF, 0xB1, 0x07}));
    EXPECT_EQ(KeyEntry(1), (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xB2, 0x07}));
    EXPECT_EQ(KeyEntry(2), (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xB3, 0x07}));
    std::uint8_t expected[32];
    std::fill(expected, expected + 32, 0xFF);
    EncodeTagText("AB      ", expected);
    EXPECT_TRUE(std::equal(expected, expected + 32, KeyNameTag(0)));
}

TEST_F(DmrCommonPage2And3Test, TheBasicKeyIsOfferedOnlyForBasicPrivacy) {
    SetDmrCommonPrivacyType(Image(), 0);
    SetDmrCommonBasicPrivacyKey(Image(), 7);
    Open([&](CDmrCommonDlg& d) {
        EXPECT_EQ(Text(d.Page3(), Privacy::kBasicPrivacyKey), "7");
        EXPECT_FALSE(Enabled(d.Page3(), Privacy::kBasicPrivacyKey));
        // Taken after the dialog has opened, so the comparison below covers only what changing the
        // privacy type does.
        const std::vector<std::uint8_t> before(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
        Choose(&d, CDmrCommonDlg::kPrivacyType, "Basic Privacy");
        EXPECT_TRUE(Enabled(d.Page3(), Privacy::kBasicPrivacyKey));
        Choose(&d, CDmrCommonDlg::kPrivacyType, "None");
        EXPECT_FALSE(Enabled(d.Page3(), Privacy::kBasicPrivacyKey));
        Choose(&d, CDmrCommonDlg::kPrivacyType, "Basic Privacy");
        EXPECT_TRUE(std::equal(before.begin(), before.end(), Image()->bytes)) << "nothing stored before OK";
        Ok(d);
    });
    EXPECT_EQ(GetDmrCommonPrivacyType(Image()), 1U);
    // The key survives being disabled and enabled again, and OK stores it unchanged.
    EXPECT_EQ(GetDmrCommonBasicPrivacyKey(Image()), 7U);
}

} // namespace
