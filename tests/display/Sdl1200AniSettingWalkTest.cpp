// The SDL1200 ANI settings as a technician reaches them: channel 1 of a
// document whose channel has SDL1200 ANI on call 3 (and no signalling, which
// the popup would clear as it cannot go with SDL1200 ANI); its
// ANI cell opens the ANI popup, "ANI Setting" the settings of call 3. A
// changed Courtesy Tone reaches the saved file only through OK in the
// settings; Cancel there leaves the document as it was.
#include "display/support/DisplayTest.h"

#include "data/channels/AllocationBits.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/signalling/Sdl1200Fields.h"
#include "data/files/ScrambledDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "support/DataFileImage.h"

#include <vector>

namespace {

// From CH No. to the ANI cell over the columns an analogue channel shows.
constexpr int kRightToAni = 17;
// Dialog 223 (the ANI popup) and 643 (the settings): sizes and buttons.
const QSize kPopupTemplate(186, 112);
const QRect kPopupAniSetting(7, 91, 60, 14);
const QSize kSettingsTemplate(232, 230);
const QRect kSettingsOk(121, 209, 50, 14);
const QRect kSettingsCancel(175, 209, 50, 14);
constexpr std::size_t kCourtesyToneByte = 197139; // bit 28 of the flag dword
constexpr std::uint8_t kCourtesyToneBit = 0x10;

// The first offsets where two images differ, for a failure's message.
std::string Differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    std::string text;
    int shown = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size() && shown < 10; ++i)
        if (a[i] != b[i]) {
            text += std::to_string(i) + ": " + std::to_string(a[i]) + " -> " + std::to_string(b[i]) + "; ";
            ++shown;
        }
    return text;
}

class Sdl1200AniSettingWalk : public DisplayTest {
protected:
    // The new document's radio with channel 1 in use, no signalling, ANI
    // type SDL1200 on call 3 and the courtesy tone on.
    std::string PrepareFile() {
        RadioImageHolder holder;
        EXPECT_TRUE(ReadDataFileImage(ProgramFile("default_kpr480ua.h730"), holder));
        RadioDataImage* image = holder.Image();
        SetChAllocBit(image, 0, 0);
        WriteStoredField(kField_ChannelSignalingType, image->bytes, 0, 0);
        WriteStoredField(kField_ChannelAniType, image->bytes, 2, 0);
        WriteStoredField(kField_ChannelSdl1200Ani, image->bytes, 2, 0);
        SetSdl1200CourtesyTone(image, 0);
        const std::string file = ProgramFile("sdl1200.h730");
        EXPECT_EQ(WriteScrambledDataFile(file, image, 0), 1);
        expected = Bytes(file);
        return file;
    }
    std::vector<std::uint8_t> Bytes(const std::string& file) {
        RadioImageHolder holder;
        EXPECT_TRUE(ReadDataFileImage(file, holder));
        return std::vector<std::uint8_t>(holder.Image()->bytes,
                                         holder.Image()->bytes + RadioDataImage::kSize);
    }
    // Channel 1's ANI cell, its popup, then "ANI Setting".
    XWindowId OpenSettings() {
        for (int i = 0; i < kRightToAni; ++i)
            Key("Right");
        WaitUntilIdle();
        Shot("ani-cell");
        Key("Return");
        const XWindowId popup = WaitForWindowTitled("ANI");
        WaitUntilActive(popup);
        Shot("ani-popup");
        Click(ControlCentre(popup, kPopupAniSetting, kPopupTemplate));
        const XWindowId settings = WaitForWindowTitled("SDL1200 ANI Setting");
        WaitUntilActive(settings);
        WaitUntilIdle();
        return settings;
    }
    // ANI Trans Type has the focus (Call ID and TAG are disabled); two
    // tabs on, Down turns the courtesy tone off.
    void TurnCourtesyToneOff(XWindowId settings) {
        Key("Tab");
        Key("Tab");
        WaitUntilIdle();
        const QImage before = Look(settings);
        Key("Down");
        WaitForChange(settings, before, "Courtesy Tone: Disable");
        Shot("courtesy-tone-off");
    }
    // "ANI Setting" closed the popup, keeping its fields, before the
    // settings opened; the document is saved over its file.
    void Save(XWindowId main, const std::string& file) {
        WaitUntilActive(main);
        WaitUntilIdle();
        const std::string before = ReadFile(file);
        Key("ctrl+s");
        WaitFor([&] { return ReadFile(file) != before; }, "the saved file");
    }

    std::vector<std::uint8_t> expected;
};

TEST_F(Sdl1200AniSettingWalk, OkInTheSettingsKeepsTheCourtesyTone) {
    const std::string file = PrepareFile();
    const XWindowId main = StartMain({file});
    const XWindowId settings = OpenSettings();
    Shot("settings-of-call-3");
    TurnCourtesyToneOff(settings);
    Click(ControlCentre(settings, kSettingsOk, kSettingsTemplate));
    WaitUntilGone(settings);
    Save(main, file);

    std::vector<std::uint8_t> saved = Bytes(file);
    EXPECT_EQ(saved[kCourtesyToneByte] & kCourtesyToneBit, kCourtesyToneBit) << "the courtesy tone is off";
    saved[kCourtesyToneByte] &= static_cast<std::uint8_t>(~kCourtesyToneBit);
    EXPECT_TRUE(saved == expected) << "nothing else changed: " << Differences(expected, saved);
}

TEST_F(Sdl1200AniSettingWalk, CancelInTheSettingsLeavesTheDocumentAsItWas) {
    const std::string file = PrepareFile();
    const XWindowId main = StartMain({file});
    const XWindowId settings = OpenSettings();
    TurnCourtesyToneOff(settings);
    Click(ControlCentre(settings, kSettingsCancel, kSettingsTemplate));
    WaitUntilGone(settings);
    Save(main, file);
    const std::vector<std::uint8_t> saved = Bytes(file);
    EXPECT_TRUE(saved == expected) << Differences(expected, saved);
}

} // namespace
