// Common > Hardware: how its values load and store, the PLL recompute when
// the reference settings differ from the document's, the message of
// settings that are not kept, the print and screenshots of both tabs.
#include "SettingsFixture.h"

#include "data/channels/CalcPLLFrequency.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/HardwareAlignmentFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/radio/RadioVariant.h"
#include "platform/win/testing/Screenshot.h"
#include "settings/hardware/CHardwareDlg.h"
#include "settings/hardware/CHardwarePage1Dlg.h"
#include "settings/hardware/CHardwarePage2Dlg.h"
#include "ui/print/PrintHost.h"

#include <QImage>

#include <cstring>
#include <string>

namespace {

// The PLL reference bytes and the channel count below are given as distances from this offset.
constexpr std::size_t kBlock0 = 4096;
// The byte counts channels in eights: 64 stands for 512 channels and 0xFF for 2,040.
constexpr std::size_t kMaxChannelsByte = kBlock0 + 29;
// The table holds 1,024 records of 64 bytes, so the record of channel 5 starts at 49152 + 320 =
// 49472.
constexpr std::size_t kFlashChannels = 49152;
// First byte after the table, 114688. The tests use it to check that nothing behind the records is
// written.
constexpr std::size_t kFlashChannelsEnd = kFlashChannels + 64 * 1024;
constexpr std::size_t kProductByte = 119076;
constexpr std::size_t kProductType = 119200;
// OK writes the group limit to this byte and to the copy after it, as the "max group 0" case
// checks.
constexpr std::size_t kMaxGroup = 119206;
constexpr std::size_t kMaxGroupCopy = 119207;
// With 0 here the UHF channel step reads "2.5/5/6.25 kHz"; with 1 it reads "5/6.25 kHz".
constexpr std::size_t kBandLimitFree = 119240;
constexpr int kMinFrequency = 2301;
constexpr int kChStep = CHardwarePage1Dlg::kChStep;

// Two images take part: Image(), which the dialog edits, and working, which it compares with. A
// test causes a recompute by changing the reference in Image() after ResetRadio, so that the two
// differ.
class HardwareDlgTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        ResetRadio();
    }
    // A portable on an erased image with a PLL reference and two channels at
    // 451.25 MHz, the document's image the same.
    void ResetRadio() {
        // Has to come first, as it resets the image that the lines below fill in.
        ResetRadioImage(Image());
        Image()->bytes[kVariantProductTypeOffset] = 1;
        Image()->bytes[kVariantDisplayTypeOffset] = 2;
        Image()->bytes[kVariantKeypadOffset] = 0;
        // 19.2 MHz reference, 45 MHz high-side IF, divider byte 0 = 2.
        Image()->bytes[kBlock0 + 176] = 0xF1;
        const std::uint32_t ifKhz = 45000;
        const std::uint16_t referenceKhz = 19200;
        // The offsets are odd, so the values are copied bytewise instead of through a wider
        // pointer. The four bytes of the IF end at 180 and the reference follows at 181.
        std::memcpy(Image()->bytes + kBlock0 + 177, &ifKhz, 4);
        std::memcpy(Image()->bytes + kBlock0 + 181, &referenceKhz, 2);
        SetDividerByte(Image(), 2);
        Image()->bytes[kMaxChannelsByte] = 64; // 512 channels
        Image()->bytes[kBandLimitFree] = 0;
        // Channel 5 lies inside the 512 channels and 1023 is the last record of the table, so
        // together they show how far a recompute goes.
        for (int channel : {5, 1023}) {
            SetChannelRxFrequency(Image(), channel, 451250000);
            SetChannelTxFrequency(Image(), channel, 451250000);
            Image()->bytes[kFlashChannels + 64 * channel + 19] = 0; // divider index 0 both ways
        }
        // Has to be the last step: anything written to Image() after it counts as a difference
        // between the two images.
        working = holder;
    }
    // The value lies across two bytes: its high four bits go to the low half of the first and its
    // low four bits to the high half of the second, and the other halves are kept. On erased bytes
    // 0xFF 0xFF, a value of 4 gives 0xF0 0x4F.
    static void SetDividerByte(RadioDataImage* image, std::uint8_t value) {
        std::uint8_t* word = image->bytes + kBlock0 + 185;
        word[0] = static_cast<std::uint8_t>((word[0] & 0xF0) | value >> 4);
        word[1] = static_cast<std::uint8_t>((word[1] & 0x0F) | (value & 0x0F) << 4);
    }
    // Hands over working as the image to compare with, so both have to be ready before the call.
    int Open(const std::function<void(CHardwareDlg&)>& work) {
        CHardwareDlg dialog(Image(), nullptr, working.Image());
        return Run<CHardwareDlg>(dialog, work);
    }
    static CWnd* Item(CHardwareDlg& d, int page, int id) { return d.Page(page)->GetDlgItem(id); }
    static void Ok(CDialog& d) { UserInput::Click(d.GetDlgItem(IDOK)); }

    // The document's own image the dialog's copy was taken from.
    RadioImageHolder working;
};

// Each case arranges bytes, reads one control and checks the image after OK. A value without a
// row, such as display type 4, shows as empty text and is kept.
TEST_F(HardwareDlgTest, ValuesShowAsTheRadioKeepsThemAndSurviveOk) {
    const struct {
        const char* name;
        std::function<void(RadioDataImage*)> arrange;
        int page, control;
        const char* shown;
        std::function<void(const RadioDataImage*)> check;
    } cases[] = {
        {"trial PCB", [](auto* i) { SetBackupPcbVersion(i, 255); }, 0, CHardwarePage1Dlg::kPcbVersion,
         "Trial", [](auto* i) { EXPECT_EQ(GetBackupPcbVersion(i), 255U); }},
        {"min frequency", [](auto* i) { SetRadioInfoMinFrequency(i, 1361); }, 0, kMinFrequency, "136.1",
         [](auto* i) { EXPECT_EQ(GetRadioInfoMinFrequency(i), 1361U); }},
        {"KPR-480",
         [](auto* i) {
             // The product byte alone brings up the name here. The type byte is deliberately 0,
             // and OK has to set it to 2.
             i->bytes[kProductByte] = ':';
             i->bytes[kProductType] = 0;
         },
         1, CHardwarePage2Dlg::kProductName, "KPR-480",
         [](auto* i) { EXPECT_EQ(i->bytes[kProductType], 2); }},
        {"max group 0", [](auto* i) { i->bytes[kMaxGroup] = 0; }, 1, CHardwarePage2Dlg::kMaxGroup, "32",
         [](auto* i) {
             // A limit of 0 is shown as 32, and OK stores that 32 in both bytes.
             EXPECT_EQ(i->bytes[kMaxGroup], 32);
             EXPECT_EQ(i->bytes[kMaxGroupCopy], 32);
         }},
        {"UHF", [](auto* i) { SetRadioInfoBandType(i, 4); }, 0, kChStep, "2.5/5/6.25 kHz",
         [](auto* i) { EXPECT_EQ(GetRadioInfoBandType(i), 4U); }},
        {"UHF without band limits",
         [](auto* i) {
             // The band is the same as in the case before, so the shorter step text comes from the
             // flag alone.
             SetRadioInfoBandType(i, 4);
             i->bytes[kBandLimitFree] = 1;
         },
         0, kChStep, "5/6.25 kHz", [](auto* i) { EXPECT_EQ(GetRadioInfoBandType(i), 4U); }},
        {"display type 4", [](auto* i) { i->bytes[119213] = 4; }, 1, 2109, "",
         [](auto* i) { EXPECT_EQ(i->bytes[119213], 4); }},
        {"safety type 5", [](auto* i) { i->bytes[119201] = 5; }, 1, 2102, "",
         [](auto* i) { EXPECT_EQ(i->bytes[119201], 5); }},
        {"local offset 2", [](auto* i) { SetAdjLocalOffset(i, 2); }, 0, 2105, "",
         [](auto* i) { EXPECT_EQ(GetAdjLocalOffset(i), 2U); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores both images, so no case sees bytes left by the one before it.
        ResetRadio();
        c.arrange(Image());
        Open([&](CHardwareDlg& d) {
            EXPECT_EQ(Item(d, c.page, c.control)->GetWindowText(), c.shown);
            Ok(d);
        });
        // Runs after the dialog has closed, when OK has stored its values.
        c.check(Image());
    }
}

// Only a difference in the reference may touch the channel table. Here the two images have the
// same reference, so OK has to leave all 65,536 bytes of the table as they were.
TEST_F(HardwareDlgTest, AnUnchangedReferenceLeavesEveryChannelsPllAlone) {
    std::memset(Image()->bytes + kFlashChannels + 64 * 5, 0x5A, 18); // a divider no reference would give
    const RadioImageHolder before = holder;
    Open([](CHardwareDlg& d) { Ok(d); });
    EXPECT_EQ(0, std::memcmp(before.Image()->bytes + kFlashChannels, Image()->bytes + kFlashChannels,
                             kFlashChannelsEnd - kFlashChannels));
    // The recompute announces itself with a message box, so an empty record also shows that none
    // took place.
    EXPECT_TRUE(messageBoxes.Records().empty()) << "only data-type fields changed";
}

TEST_F(HardwareDlgTest, AChangedReferenceRecomputesTheDividersOnceAndSaysSo) {
    // Working still holds 2, so this one byte makes the reference differ.
    SetDividerByte(Image(), 4);
    // Taken after the change, so the expected divider is worked out with the new reference.
    RadioImageHolder expected = holder;
    CalcPLLFrequency calculator;
    PllReference reference;
    calculator.LoadReference(expected.Image(), &reference);
    // The test computes the divider itself, without the dialog. The calculator takes MHz, while
    // the channel fields hold Hz: 451.25 here is the 451250000 from ResetRadio.
    ASSERT_TRUE(calculator.CalcDivider(expected.Image(), kPllTx, 5, reference, 451.25));
    // The answer has to be ready before the dialog opens, because the message comes up while OK is
    // being handled.
    messageBoxes.Answer(IDOK);
    Open([](CHardwareDlg& d) { Ok(d); });
    const PllDivider tx = ReadPllDivider(kPllTx, 5, Image());
    const PllDivider want = ReadPllDivider(kPllTx, 5, expected.Image());
    EXPECT_EQ(tx.n, want.n);
    EXPECT_EQ(tx.f, want.f);
    // Compared with working, which no dialog writes to in this test: the record still has its old
    // divider.
    EXPECT_EQ(ReadPllDivider(kPllTx, 1023, Image()).n, ReadPllDivider(kPllTx, 1023, working.Image()).n)
        << "channel 1023 lies beyond the radio's 512";
    // One message for the whole recompute, not one for each channel.
    EXPECT_EQ(messageBoxes.Records().size(), 1U);
}

// An erased channel count (0xFF) would ask for 2,040 channels: the
// recompute stops at the 1,024 records and writes nothing else.
TEST_F(HardwareDlgTest, AnErasedChannelCountRecomputesTheTableOnlyAndNoFurther) {
    SetDividerByte(Image(), 4);
    // Copied after the divider change and before the count change, so the two images differ in the
    // count byte alone.
    RadioImageHolder noCount = holder;
    Image()->bytes[kMaxChannelsByte] = 0xFF;
    noCount.Image()->bytes[kMaxChannelsByte] = 0;
    messageBoxes.Answer(IDOK);
    Open([](CHardwareDlg& d) { Ok(d); });
    // With 2,040 channels asked for, even the last record is recomputed, unlike with the count of
    // 512 in the test above.
    EXPECT_NE(ReadPllDivider(kPllTx, 1023, Image()).n, ReadPllDivider(kPllTx, 1023, working.Image()).n);
    // The same OK on the image with count 0 gives the yardstick for what the dialog writes outside
    // the channel table.
    CHardwareDlg other(noCount.Image(), nullptr, working.Image());
    Run<CHardwareDlg>(other, [](CHardwareDlg& d) { Ok(d); });
    // The count byte lies within the first range compared below, so the intended difference is
    // removed first.
    Image()->bytes[kMaxChannelsByte] = 0;
    // Compares what lies before the table; the next check covers what lies behind it. The table
    // itself is left out, as the two runs may differ there.
    EXPECT_EQ(0, std::memcmp(Image()->bytes, noCount.Image()->bytes, kFlashChannels));
    EXPECT_EQ(0, std::memcmp(Image()->bytes + kFlashChannelsEnd, noCount.Image()->bytes + kFlashChannelsEnd,
                             RadioDataImage::kSize - kFlashChannelsEnd));
}

// The two BuildHtml calls give page 1 and then page 2 of the same dialog, so their order matters.
TEST_F(HardwareDlgTest, ThePrintGivesBothPagesTitledInTheLanguage) {
    const struct {
        const char* language;
        const char* first;
        const char* second;
    } cases[] = {
        {"", "Hardware - 1(Hardware)", "Hardware - 2(Radio Information)"},
        {HS_SETTINGS_TEST_DIR "/language.xml", "Geraet - 1(Geraet)", "Geraet - 2(Funkgeraet)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        LoadDisplayLanguage(c.language);
        // Made without the document's image, since this dialog only prints and its OK is never
        // clicked.
        auto* dialog = new CHardwareDlg(Image());
        CreateScreenWindow(dialog);
        std::string pages[2];
        for (std::string& page : pages)
            dialog->BuildHtml(page, Image());
        EXPECT_NE(pages[0].find(c.first), std::string::npos) << pages[0];
        EXPECT_NE(pages[1].find(c.second), std::string::npos) << pages[1];
        EXPECT_EQ(pages[0].find("Hysteresis"), std::string::npos);
        // The window goes before the object; the test owns both, as no modal loop runs here.
        dialog->DestroyWindow();
        delete dialog;
    }
}

// The image is not reset between the radios. Each pass writes all the fields it relies on, and the
// keypad byte stays 0 from SetUp.
TEST_F(HardwareDlgTest, ScreenshotsOfBothTabsForAPortableAndAMobile) {
    const struct {
        const char* name;
        int productType, displayType;
    } cases[] = {{"portable", 1, 2}, {"mobile", 0, 3}};
    for (const auto& c : cases) {
        Image()->bytes[kVariantProductTypeOffset] = static_cast<std::uint8_t>(c.productType);
        Image()->bytes[kVariantDisplayTypeOffset] = static_cast<std::uint8_t>(c.displayType);
        // Frequencies are stored in tenths of a MHz, so 4000 and 4700 stand for 400.0 and 470.0.
        SetRadioInfoMinFrequency(Image(), 4000);
        SetRadioInfoMaxFrequency(Image(), 4700);
        SetRadioInfoBandType(Image(), 4);
        Open([&](CHardwareDlg& d) {
            for (int tab = 0; tab < 2; ++tab) {
                UserInput::ChooseTab(&d.Tabs(), tab);
                UserInput::ProcessEvents();
                const std::string file = ::testing::TempDir() + "hs730_hardware_" + c.name + "_" +
                                         std::to_string(tab + 1) + ".png";
                ASSERT_TRUE(Screenshot::Save(&d, file));
                // Reading the file back proves that the saved picture can be decoded.
                EXPECT_FALSE(QImage(QString::fromStdString(file)).isNull());
            }
            UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
        });
    }
}

} // namespace
