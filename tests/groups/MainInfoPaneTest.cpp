// The main information pane: what it shows of an image (and how it reads
// out-of-range values), the one change it makes to the image, which controls
// the restriction shows, and its labels in a display language.
#include "groups/CMainInfoDlg.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioImageHolder.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/DisplayLanguage.h"
#include "share/language/StringResources.h"
#include "share/program/XmlProfile.h"
#include "ui/edits/HEditFirmwareVersion.h"
#include "ui/language/StringResourceLoader.h"

#include "support/TempDir.h"

#include <QImage>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Offsets are in bytes. Words are stored low byte first, so the prefix takes 119168 and 119169 and
// the digit follows it.
constexpr std::size_t kSerialPrefix = 119168;
constexpr std::size_t kSerialDigit = 119170;
constexpr std::size_t kSerialLetter = 119171;
constexpr std::size_t kSerialTwoDigits = 119172;
constexpr std::size_t kSerialFourDigits = 119174;
constexpr std::size_t kProductByte = 119076;
constexpr std::size_t kModelWord = 119106;
constexpr std::size_t kBandType = 119203;
constexpr std::size_t kFrequencyType = 119204;
// Frequencies are words in tenths of a megahertz: 4000 shows as 400. The tenth is cut off, not
// rounded, so 1745 shows as 174.
constexpr std::size_t kMinFrequency = 119224;
constexpr std::size_t kMaxFrequency = 119226;
constexpr std::size_t kMaxChannels = 119208;
constexpr std::size_t kDestination = 119240;
constexpr std::size_t kProductType = 119200;
constexpr std::size_t kKeyType = 119211;
constexpr std::size_t kDisplayType = 119213;
constexpr std::size_t kCpuVersion = 119072;
constexpr std::size_t kDspVersion = 119088;
// The bytes show as hexadecimal digits, not as decimal values: 0x01, 0x02, 0x03 give "1.02.03",
// and the DSP's 0x02, 0x10 give "2.10", not "2.16". The DSP's third byte, 0 here, does not appear.
constexpr std::uint8_t kCpu[] = {0x01, 0x02, 0x03};
constexpr std::uint8_t kDsp[] = {0x02, 0x10, 0x00};

class MainInfoPaneTest : public WindowTest {
protected:
    // The resources and the string loader are installed before the frame is created from its
    // template. Filling the image with 0xFF makes each test start from an erased radio, so a field
    // the test does not set reads as 255 or 65535.
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Parse(
            TempDir::Read(HS_RESOURCES_DIR "/hs730.rc") + TempDir::Read(HS_GROUPS_TEST_DIR "/host.rc"),
            "host.rc", ResourceScript::IncludeFrom(HS_RESOURCES_DIR)));
        InstallStringResourceLoader();
        std::memset(image->bytes, 0xFF, RadioDataImage::kSize);
        ASSERT_TRUE(frame.Create(901));
    }
    // The pane goes before the frame that is its parent, and only if it has a window, since a test
    // may stop before Open. The string loader is replaced with an empty one so that it does not
    // outlast the test.
    void TearDown() override {
        if (pane.GetSafeHwnd())
            pane.DestroyWindow();
        frame.DestroyWindow();
        SetStringResourceLoader({});
        WindowTest::TearDown();
    }
    // Both windows are shown because Shown asks IsWindowVisible, which in Win32 also needs visible
    // parents. A failed ASSERT here leaves only this helper, and the calling test goes on.
    void Open() {
        ASSERT_TRUE(pane.Create(kMainInfoTemplate, &frame));
        pane.ShowWindow(SW_SHOW);
        frame.ShowWindow(SW_SHOW);
        UserInput::ProcessEvents();
    }
    // The image of a KPR-480 of the home market: UHF-A 400-470 MHz, 1,024
    // channels, CPU firmware 1.02.03 and DSP firmware 2.10.
    void MakeKpr480() {
        // The high byte is the first character, so 0x4B50 reads "KP" although 0x50 comes first in
        // the image. With the fields below, the serial reads "KP 4E071234".
        SetWord(kSerialPrefix, 0x4B50); // "KP"
        Byte(kSerialDigit) = 4;
        Byte(kSerialLetter) = 3; // "E"
        Byte(kSerialTwoDigits) = 7;
        // The four digits are the word's hexadecimal digits, so 0x1234 shows as "1234".
        SetWord(kSerialFourDigits, 0x1234);
        Byte(kProductByte) = ':';
        // Any value below 0xF000 would do among those the tests use; from 0xF000 the destination
        // shows as "ZAF" whatever its own byte says.
        SetWord(kModelWord, 0x0123);
        Byte(kBandType) = 4;
        Byte(kFrequencyType) = 0;
        SetWord(kMinFrequency, 4000);
        SetWord(kMaxFrequency, 4700);
        SetWord(kMaxChannels, 1024);
        Byte(kDestination) = 0;
        std::memcpy(image->bytes + kCpuVersion, kCpu, sizeof kCpu);
        std::memcpy(image->bytes + kDspVersion, kDsp, sizeof kDsp);
    }
    // Needed after each write to the image once the pane is open: the pane shows what it last
    // read, and the pending events have to run before a control is checked.
    void Refresh() {
        pane.RefreshFromImage();
        UserInput::ProcessEvents();
    }
    std::string Text(int id) { return pane.GetDlgItemText(id); }
    bool Shown(int id) { return pane.GetDlgItem(id)->IsWindowVisible() != FALSE; }
    bool Enabled(int id) { return pane.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    std::uint8_t& Byte(std::size_t offset) { return image->bytes[offset]; }
    void SetWord(std::size_t offset, std::uint16_t value) {
        image->bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
        image->bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    // The bytes are widened to int before the shift, so the result is cast back to 16 bits.
    std::uint16_t Word(std::size_t offset) {
        return static_cast<std::uint16_t>(image->bytes[offset] | image->bytes[offset + 1] << 8);
    }

    // The order of these members matters: image is taken from holder and pane is built with image,
    // and C++ initialises members in the order they are declared.
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
    CDialog frame{901};
    CMainInfoDlg pane{image};
};

// An erased radio: every value through its fixed out-of-range reading (the
// serial's erased prefix characters as blanks), and the band key without a
// row showing the first row's label.
TEST_F(MainInfoPaneTest, AnErasedImageShowsTheOutOfRangeReadings) {
    // A full copy of the bytes, compared after the pane has been opened and read.
    const std::vector<std::uint8_t> before(image->bytes, image->bytes + RadioDataImage::kSize);
    Open();
    // The two erased prefix characters and the separator give three blanks. The digit's low four
    // bits are 15 and read as 2, the letter's 15 reads as 10 or "L", 255 reads as 31, and 0xFFFF
    // is not four decimal digits and reads as 0000.
    EXPECT_EQ(Text(kSerialNumberText), "   2L310000");
    // Both edges are 65535 tenths, which cuts to 6553.
    EXPECT_EQ(Text(kFreqBandText), "HF 6553-6553");
    EXPECT_EQ(Text(kProductTypeText), "Other");
    // The model word is 0xFFFF here, and that decides the text, not the erased destination byte.
    EXPECT_EQ(Text(kDestinationText), "ZAF");
    EXPECT_EQ(Text(kMaxChannelText), "512");
    EXPECT_EQ(Text(kFirmwareText), "0.00 / 0.00");
    EXPECT_TRUE(Shown(kDestinationLabel));
    EXPECT_TRUE(Shown(kDestinationText));
    EXPECT_EQ(std::memcmp(before.data(), image->bytes, RadioDataImage::kSize), 0)
        << "showing changes nothing";
}

TEST_F(MainInfoPaneTest, SerialNumberReadings) {
    struct Case {
        std::uint16_t prefix;
        std::uint8_t digit, letter, twoDigits;
        std::uint16_t fourDigits;
        const char* shown;
    };
    // The letter counts up from "B": 0 gives "B", 3 gives "E" and 12, the highest accepted, gives
    // "N". In the last case 0xF3 counts as 3 and 0xA1 as 1, which gives "3C". Two and four digit
    // parts keep their leading zeros.
    const Case cases[] = {
        {0x4B50, 4, 3, 7, 0x1234, "KP 4E071234"},
        {0x3231, 9, 0, 99, 0x9999, "21 9B999999"},
        {0x3231, 0, 12, 0, 0x0000, "21 0N000000"},
        // Out of range: digit 10 reads 2, letter 13 reads 10 ("L"), 100 reads 31, 0x999A reads 0.
        {0x3231, 10, 13, 100, 0x999A, "21 2L310000"},
        // Only the low four bits of the digit and letter bytes count.
        {0x3231, 0xF3, 0xA1, 5, 0x0042, "21 3C050042"},
    };
    // The pane is opened once for all cases. That works because each case writes all the serial's
    // fields, so nothing is left over from the one before.
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        SetWord(kSerialPrefix, c.prefix);
        Byte(kSerialDigit) = c.digit;
        Byte(kSerialLetter) = c.letter;
        Byte(kSerialTwoDigits) = c.twoDigits;
        SetWord(kSerialFourDigits, c.fourDigits);
        Refresh();
        EXPECT_EQ(Text(kSerialNumberText), c.shown);
    }
}

TEST_F(MainInfoPaneTest, BandLabelsByBandAndFrequencyType) {
    // The index is the frequency type, so the order of the labels is part of what is tested.
    const char* uhf[] = {"UHF-A(G6)", "UHF-B", "UHF-C",     "UHF-D(G7)", "UHF-E",     "UHF-F",
                         "UHF-G",     "UHF-H", "UHF-I(F6)", "UHF-J",     "UHF-K(F5)", "UHF-L"};
    struct Case {
        std::uint8_t band, frequency;
        std::string label;
    };
    std::vector<Case> cases;
    for (std::uint8_t frequency = 0; frequency < 12; ++frequency)
        cases.push_back({4, frequency, uhf[frequency]});
    for (std::uint8_t band : {1, 2, 3})
        cases.push_back({band, 5, "VHF(D0)"}); // the frequency type counts only for UHF
    cases.push_back({0, 0, "HF"});
    cases.push_back({5, 0, "HF"});  // band type 5 reads 255: no row
    cases.push_back({4, 12, "HF"}); // frequency type 12 reads 255: no row
    Open();
    SetWord(kMinFrequency, 1360);
    SetWord(kMaxFrequency, 1745);
    // The same edges serve all cases, so only the label can differ. A band without a row still
    // shows its range, here after the first row's "HF".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label + " " + std::to_string(c.band) + "/" + std::to_string(c.frequency));
        Byte(kBandType) = c.band;
        Byte(kFrequencyType) = c.frequency;
        Refresh();
        EXPECT_EQ(Text(kFreqBandText), c.label + " 136-174");
    }
}

TEST_F(MainInfoPaneTest, ProductTypeDestinationAndMaximumChannels) {
    struct Case {
        std::uint8_t product;
        std::uint8_t destination;
        std::uint16_t model;
        std::uint16_t channels;
        const char* productText;
        const char* destinationText;
        const char* channelText;
    };
    // Model 0xEFFF leaves destination 28 as "CHN SP", while 0xF000 turns destination 12 from "CHN"
    // into "ZAF". Destination 5 has no text of its own, so it is blank with model 0 and "ZAF" with
    // 0xFFFF. Channel counts from 0 to 1024 show as they are, and 1025 and 2000 read as 512.
    const Case cases[] = {
        {':', 0, 0x0123, 1024, "KPR-480", "USA", "1024"}, {';', 12, 0x0123, 8, "Other", "CHN", "8"},
        {0x00, 28, 0xEFFF, 0, "Other", "CHN SP", "0"},    {':', 5, 0x0000, 1025, "KPR-480", "", "512"},
        {':', 12, 0xF000, 2000, "KPR-480", "ZAF", "512"}, {':', 5, 0xFFFF, 512, "KPR-480", "ZAF", "512"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.productText) + " " + std::to_string(c.destination) + " " +
                     std::to_string(c.model));
        Byte(kProductByte) = c.product;
        Byte(kDestination) = c.destination;
        SetWord(kModelWord, c.model);
        SetWord(kMaxChannels, c.channels);
        Refresh();
        EXPECT_EQ(Text(kProductTypeText), c.productText);
        EXPECT_EQ(Text(kDestinationText), c.destinationText);
        EXPECT_EQ(Text(kMaxChannelText), c.channelText);
        // The destination's label and value show only with a text.
        const bool shown = *c.destinationText != '\0';
        for (int id : {kDestinationLabel, kDestinationText}) {
            EXPECT_EQ(Shown(id), shown) << id;
            EXPECT_EQ(Enabled(id), shown) << id;
        }
    }
}

// The home market's UHF-D edge is limited as the data are taken (a file
// opened, an Upload): the pane shows the edge the image holds and stores
// nothing as it shows it.
TEST_F(MainInfoPaneTest, TheBandShowsTheEdgeTheImageHoldsAndShowingStoresNothing) {
    struct Case {
        std::uint8_t frequency;
        std::uint8_t destination;
        std::uint16_t stored;
        const char* range;
    };
    // The second case is the limited edge, 512 MHz, and the first is one above it that must still
    // show as 520. The other two change the destination and the frequency type.
    const Case cases[] = {
        {3, 0, 5200, " 450-520"}, {3, 0, 5120, " 450-512"}, {3, 12, 5270, " 450-527"}, {0, 0, 5200, " 450-520"},
    };
    Open();
    // The erased image would leave 0xFFFF here, which overrides the destination byte the cases
    // set.
    SetWord(kModelWord, 0);
    SetWord(kMinFrequency, 4500);
    Byte(kBandType) = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frequency) + " " + std::to_string(c.destination) + " " +
                     std::to_string(c.stored));
        Byte(kFrequencyType) = c.frequency;
        Byte(kDestination) = c.destination;
        SetWord(kMaxFrequency, c.stored);
        Refresh();
        EXPECT_EQ(Word(kMaxFrequency), c.stored);
        const std::string band = Text(kFreqBandText);
        // The label differs with the frequency type, so only the last eight characters, a blank
        // and the range, are compared.
        EXPECT_EQ(band.substr(band.size() - 8), c.range);
    }
}

// The firmware edit lies over the text: no radio shows it, whatever its
// variant; the text shows the two versions.
TEST_F(MainInfoPaneTest, TheFirmwareVersionsShowAsTextInEveryVariant) {
    struct Variant {
        std::uint8_t product, display, key;
    };
    // The bytes are the product, display and key types. The array also gives each case its number
    // in the trace, since v refers to an element in place.
    const Variant variants[] = {{1, 0, 0}, {1, 1, 1}, {1, 1, 2}, {0, 0, 0}, {0, 2, 0}};
    std::memcpy(image->bytes + kCpuVersion, kCpu, sizeof kCpu);
    std::memcpy(image->bytes + kDspVersion, kDsp, sizeof kDsp);
    Open();
    EXPECT_EQ(pane.FirmwareEdit().GetFormat().maxLength, 11);
    EXPECT_EQ(pane.FirmwareEdit().GetFormat().charMode, kCharModeFirmwareVersion);
    for (const Variant& v : variants) {
        SCOPED_TRACE(static_cast<int>(&v - variants));
        Byte(kProductType) = v.product;
        Byte(kDisplayType) = v.display;
        Byte(kKeyType) = v.key;
        Refresh();
        EXPECT_EQ(Text(kFirmwareText), "1.02.03 / 2.10");
        // The hidden edit is still filled with the same text as the static control, so reading its
        // text says nothing about whether it is shown.
        EXPECT_EQ(pane.FirmwareEdit().GetWindowText(), "1.02.03 / 2.10");
        EXPECT_FALSE(Shown(kFirmwareEdit));
        EXPECT_FALSE(Enabled(kFirmwareEdit));
        EXPECT_TRUE(Shown(kFirmwareText));
    }
}

TEST_F(MainInfoPaneTest, Screenshot) {
    MakeKpr480();
    Open();
    const std::string shot = ::testing::TempDir() + "hs730_main_information_pane.png";
    ASSERT_TRUE(Screenshot::Save(&frame, shot));
    // Reading the file back shows that a picture that can be decoded was written, beyond Save
    // reporting success.
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());
    EXPECT_EQ(Text(kSerialNumberText), "KP 4E071234");
    EXPECT_EQ(Text(kFreqBandText), "UHF-A(G6) 400-470");
}

class MainInfoLanguageTest : public MainInfoPaneTest {
protected:
    // The profile path is set before the base class sets up, so the pane and the language code
    // work with a file in the test's own directory from the start.
    void SetUp() override {
        SetProfilePath(dir.File("HS730.xml"));
        MainInfoPaneTest::SetUp();
    }
    // The built-in language is restored while the profile path is still valid, and the path is
    // cleared last. It has to be cleared before dir is destroyed, or it would name a directory
    // that is gone.
    void TearDown() override {
        LoadDisplayLanguage("");
        MainInfoPaneTest::TearDown();
        SetProfilePath("");
    }
    // Loading a language does not by itself change an open pane here: the labels and the values
    // are each brought up to date by a call. An empty name selects the built-in language.
    void Relocalize(const std::string& language) {
        ASSERT_TRUE(LoadDisplayLanguage(language));
        pane.LocalizeTexts();
        pane.RefreshTexts();
    }

    TempDir dir;
};

// Each translation starts from the template's texts, so going back to the
// built-in language brings the template's texts back, however often the
// same pane is translated.
TEST_F(MainInfoLanguageTest, LabelsAndValuesFollowTheLanguageFromTheTemplate) {
    MakeKpr480();
    // Product byte 0 reads as "Other", a text the language file translates, so the value can be
    // seen to follow the language as the label does.
    Byte(kProductByte) = 0;
    Open();
    Relocalize(HS_GROUPS_TEST_DIR "/language.xml");
    EXPECT_EQ(pane.GetDlgItemText(kSerialNumberLabel), "Seriennummer");
    EXPECT_EQ(Text(kProductTypeText), "Andere");
    EXPECT_EQ(Text(kDestinationText), "Vereinigte Staaten");
    // The translation also replaces the band's label, here without "(G6)", while the range comes
    // from the image and stays the same.
    EXPECT_EQ(Text(kFreqBandText), "UHF-A 400-470");
    // Loading the same language again must find the template's texts as its keys, not the German
    // ones already on the pane.
    Relocalize(HS_GROUPS_TEST_DIR "/language.xml");
    EXPECT_EQ(pane.GetDlgItemText(kSerialNumberLabel), "Seriennummer");

    Relocalize("");
    EXPECT_EQ(pane.GetDlgItemText(kSerialNumberLabel), " Serial No.");
    EXPECT_EQ(pane.GetDlgItemText(kFreqBandLabel), " Freq. Band");
    EXPECT_EQ(Text(kProductTypeText), "Other");
    EXPECT_EQ(Text(kDestinationText), "USA");
    EXPECT_EQ(Text(kFreqBandText), "UHF-A(G6) 400-470");
}

} // namespace
