// The ANI popups of the main channel grid (223) and the LTR group grid
// (171): what they show for the stored fields, what the signalling type and
// the display allow, what OK and "ANI Setting" store and return, and the
// SDL1200 ANI entry the caller may open afterwards.
#include "PopupFixture.h"

#include "channels/popups/CCHSetupANI.h"
#include "channels/popups/CCHSetupANI_LTR.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/signalling/LtrGroupFields.h"

namespace {

constexpr int kType = CCHSetupANI::kAniTypeCombo;
constexpr int kCall = CCHSetupANI::kSdl1200AniCombo;
constexpr int kMonitor = CCHSetupANI::kAniMonitorCombo;
constexpr int kSetting = CCHSetupANI::kAniSettingButton;

class AniPopupTest : public PopupFixture {
protected:
    // CPU firmware 1.05 and DSP firmware 1.06: Telvex ANI is offered.
    void SupportTelvex() {
        // Each version takes two bytes, the major number before the minor one: 0x01 and 0x05 make
        // 1.05.
        image->bytes[119072] = 0x01;
        image->bytes[119073] = 0x05;
        image->bytes[119088] = 0x01;
        image->bytes[119089] = 0x06;
    }
    std::uint32_t Row(const AreaField& field, int row) { return ReadAreaField(field, image, row); }
    void SetRow(const AreaField& field, int row, std::uint32_t value) {
        WriteAreaField(field, image, value, row);
    }
};

// One stored state and what the popup must show for it. An empty shownType or shownCall means that
// the stored value has no row in the combo; relatedEntry is the code the host must have received.
struct AniLoadCase {
    const char* what;
    std::uint32_t type, call, signaling, display;
    bool telvex;
    std::string shownType, shownCall;
    int typeItems;
    bool typeEnabled, callEnabled, settingEnabled, monitorEnabled;
    int relatedEntry;
};

TEST_F(AniPopupTest, ShowsTheStoredFieldsAndEnablesWhatTheTypeAndSignallingAllow) {
    // Calls are stored from zero, so 3 shows as "Call 4". 200 has bit 7 set and is reported as
    // 255, while 40 has no row among the 16 calls but is still reported as 40. Signalling type 5
    // locks everything; types 2 and 4 lock only the type combo, and under type 4 the call combo is
    // off because DTMF has no SDL1200 call.
    const AniLoadCase cases[] = {
        {"SDL1200, call 4", 2, 3, 0, 0, false, "SDL1200", "Call 4", 3, true, true, true, false, 3},
        {"disabled", 0, 0, 0, 0, false, "Disable", "Call 1", 3, true, false, false, false, 0},
        {"Telvex without the firmware", 3, 0, 0, 0, false, "", "Call 1", 3, true, false, false, false, 0},
        {"Telvex with the firmware", 3, 0, 0, 0, true, "Telvex", "Call 1", 4, true, false, true, false, 0},
        {"call byte with bit 7 set", 2, 200, 0, 0, false, "SDL1200", "", 3, true, true, true, false, 255},
        {"call beyond the list", 2, 40, 0, 0, false, "SDL1200", "", 3, true, true, true, false, 40},
        {"signalling type 5", 2, 1, 5, 0, false, "SDL1200", "Call 2", 3, false, false, false, false, 1},
        {"signalling type 2", 2, 1, 2, 0, false, "SDL1200", "Call 2", 3, false, true, true, false, 1},
        {"signalling type 4", 1, 1, 4, 0, false, "DTMF", "Call 2", 3, false, false, true, false, 1},
        {"DTMF on display type 5", 1, 0, 0, 5, false, "DTMF", "Call 1", 3, true, false, true, false, 0},
    };
    for (const AniLoadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets its own image, so neither the firmware bytes nor the fields of one case
        // reach the next. The helpers work on the member image, which is why it is redirected.
        RadioImageHolder fresh;
        image = fresh.Image();
        Set(kField_ChannelAniType, c.type);
        Set(kField_ChannelSdl1200Ani, c.call);
        Set(kField_ChannelSignalingType, c.signaling);
        SetRadioInfoDisplayType(image, c.display);
        if (c.telvex)
            SupportTelvex();
        // Taken after the case's own setup, so that only changes made by the popup count as a
        // difference.
        const std::vector<std::uint8_t> before = Bytes();
        CCHSetupANI popup(image, kChannel);
        // The handler is registered first and runs while DoModal is open; DoModal returns once the
        // handler has closed the popup.
        modal.Expect(CCHSetupANI::IDD, [&](CDialog& d) {
            EXPECT_EQ(d.GetDlgItemText(CCHSetupANI::kChannelLabel), "6");
            EXPECT_EQ(Shown(d, kType), c.shownType);
            EXPECT_EQ(Shown(d, kCall), c.shownCall);
            EXPECT_EQ(Combo(d, kType)->GetCount(), c.typeItems);
            // The main grid's list has 16 calls whatever is stored; a value outside them adds no
            // row.
            EXPECT_EQ(Combo(d, kCall)->GetCount(), 16);
            EXPECT_EQ(Enabled(d, kType), c.typeEnabled);
            EXPECT_EQ(Enabled(d, kCall), c.callEnabled);
            EXPECT_EQ(Enabled(d, kSetting), c.settingEnabled);
            EXPECT_EQ(Enabled(d, kMonitor), c.monitorEnabled);
            EXPECT_FALSE(Visible(d, kMonitor)) << "the main grid's popup never shows ANI Monitor";
            EXPECT_FALSE(Visible(d, 2003));
            EXPECT_EQ(Shown(d, kMonitor), "Enable");
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        EXPECT_EQ(popup.DoModal(), IDCANCEL);
        EXPECT_EQ(host.code, c.relatedEntry);
        EXPECT_EQ(Bytes(), before) << "Cancel stores nothing";
    }
    // The last case's image is gone with its holder, so the member must point at the fixture's own
    // image again.
    image = holder.Image();
}

// The restriction hides and disables ANI Monitor as the popup opens; choosing
// DTMF on a radio whose display shows the setting enables it again.
TEST_F(AniPopupTest, ChoosingDtmfEnablesTheHiddenMonitorOnDisplayTypes256) {
    // 0 is the counter-example: there the monitor stays disabled even for DTMF.
    for (std::uint32_t display : {0u, 2u, 5u, 6u}) {
        SetRadioInfoDisplayType(image, display);
        CCHSetupANI popup(image, kChannel);
        modal.Expect(CCHSetupANI::IDD, [&](CDialog& d) {
            Choose(d, kType, "DTMF");
            EXPECT_EQ(Enabled(d, kMonitor), display != 0) << display;
            // Leaving DTMF must take the monitor away again on all four display types.
            Choose(d, kType, "SDL1200");
            EXPECT_FALSE(Enabled(d, kMonitor));
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        EXPECT_EQ(popup.DoModal(), IDCANCEL);
    }
}

// SDL signalling keeps the ANI type combo disabled; OK on an SDL1200 ANI
// still ends the signalling, which cannot go together with it.
TEST_F(AniPopupTest, OkStoresTheChoicesAndSdl1200AniEndsSdlSignalling) {
    Set(kField_ChannelAniType, 2);
    Set(kField_ChannelSdl1200Ani, 0);
    // A signalling type together with a system number, so that the checks after OK show both being
    // cleared.
    Set(kField_ChannelSignalingType, 4);
    Set(kField_ChannelSystemNo, 7);
    CCHSetupANI popup(image, kChannel);
    modal.Expect(CCHSetupANI::IDD, [&](CDialog& d) {
        EXPECT_FALSE(Enabled(d, kType));
        Choose(d, kCall, "Call 16");
        // The host hears of the choice at once, before OK, and as the zero-based entry: "Call 16"
        // is 15.
        EXPECT_EQ(host.code, 15);
        EXPECT_EQ(host.help.back(), 2232102);
        Shoot(d, "ani_popup");
        // Enter in a combo leaves the popup open.
        Combo(d, kCall)->SetFocus();
        // The events are processed so that the focus has reached the combo before the key is sent,
        // and processed again before the popup is asked whether it has ended.
        UserInput::ProcessEvents();
        UserInput::Key(Qt::Key_Return);
        UserInput::ProcessEvents();
        EXPECT_FALSE(d.HasEnded());
        PressOk(d);
    });
    EXPECT_EQ(popup.DoModal(), IDOK);
    EXPECT_EQ(Get(kField_ChannelAniType), 2u);
    EXPECT_EQ(Get(kField_ChannelSdl1200Ani), 15u);
    // Signalling type 4 and system number 7 are both back to 0, although the type combo was
    // disabled and the user changed only the call.
    EXPECT_EQ(Get(kField_ChannelSignalingType), 0u);
    EXPECT_EQ(Get(kField_ChannelSystemNo), 0u);
    EXPECT_EQ(Get(kField_ChannelAniMonitor), 0u);
}

// Fields whose stored value has no row keep it: the combo shows nothing and
// OK leaves the field alone.
TEST_F(AniPopupTest, OkLeavesFieldsWithoutARowAsStored) {
    // Type 3 has no row because SupportTelvex is not called here, and 200 lies past the 16 calls.
    Set(kField_ChannelAniType, 3);
    Set(kField_ChannelSdl1200Ani, 200);
    Set(kField_ChannelAniMonitor, 1);
    CCHSetupANI popup(image, kChannel);
    modal.Expect(CCHSetupANI::IDD, [&](CDialog& d) { PressOk(d); });
    EXPECT_EQ(popup.DoModal(), IDOK);
    EXPECT_EQ(Get(kField_ChannelAniType), 3u);
    EXPECT_EQ(Get(kField_ChannelSdl1200Ani), 200u);
    EXPECT_EQ(Get(kField_ChannelAniMonitor), 1u);
}

TEST_F(AniPopupTest, AniSettingStoresAndReturns1024PlusTheType) {
    struct Case {
        const char* type;
        INT_PTR result;
        std::uint32_t stored;
    } cases[] = {{"DTMF", 1025, 1}, {"SDL1200", 1026, 2}, {"Telvex", 1027, 3}};
    // Without these firmware bytes the combo has no "Telvex" row for the last case to choose.
    SupportTelvex();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Every pass starts from "Disable", so the button is seen to be off first and to come on
        // through the choice alone.
        Set(kField_ChannelAniType, 0);
        CCHSetupANI popup(image, kChannel);
        modal.Expect(CCHSetupANI::IDD, [&](CDialog& d) {
            EXPECT_FALSE(Enabled(d, kSetting));
            Choose(d, kType, c.type);
            ASSERT_TRUE(Enabled(d, kSetting));
            UserInput::Click(d.GetDlgItem(kSetting));
        });
        // The button closes the popup with 1024 plus the stored type, for example 1024 + 2 = 1026
        // for SDL1200, and stores the type just as OK would.
        EXPECT_EQ(popup.DoModal(), c.result);
        EXPECT_EQ(Get(kField_ChannelAniType), c.stored);
    }
}

// The SDL1200 ANI settings open only for a call the list holds: never for a
// byte with bit 7 set (255) nor for one beyond the 16 calls.
TEST_F(AniPopupTest, TheSdl1200FollowUpOpensOnlyForAValidEntry) {
    // 15 is the last valid call and 16 the first past the list. 127 has bit 7 clear and is refused
    // only for being beyond the 16 calls.
    const std::pair<std::uint32_t, int> channel[] = {{0, 0},    {15, 15},  {16, -1},
                                                     {127, -1}, {128, -1}, {255, -1}};
    for (auto [stored, entry] : channel) {
        Set(kField_ChannelSdl1200Ani, stored);
        EXPECT_EQ(CCHSetupANI::Sdl1200AniFollowUpEntry(image, kChannel), entry) << stored;
    }
    // The LTR list holds 128 calls, so 127 is its last entry and only bytes with bit 7 set are
    // refused.
    const std::pair<std::uint32_t, int> ltr[] = {{0, 0}, {127, 127}, {128, -1}, {255, -1}};
    for (auto [stored, entry] : ltr) {
        SetRow(kArea_LtrGroupAniValue, 9, stored);
        EXPECT_EQ(CCHSetupANI_LTR::Sdl1200AniFollowUpEntry(image, 9), entry) << stored;
    }
}

TEST_F(AniPopupTest, LtrPopupShowsTheRowWithAllThreeRows) {
    constexpr int kRow = 9;
    // Stored values count from zero: row 9 is labelled "10" and call 100 is shown as "Call 101".
    SetRow(kArea_LtrGroupAni, kRow, 2);
    SetRow(kArea_LtrGroupAniOption, kRow, 1);
    SetRow(kArea_LtrGroupAniValue, kRow, 100);
    CCHSetupANI_LTR popup(image, kRow);
    modal.Expect(CCHSetupANI_LTR::IDD, [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "ANI");
        EXPECT_EQ(d.GetDlgItemText(CCHSetupANI::kChannelLabel), "10");
        // DTMF is not offered here, so a row's position is not its stored value: "SDL1200" is the
        // second row but stands for 2.
        EXPECT_EQ(Items(Combo(d, kType)), (std::vector<std::string>{"Disable", "SDL1200"}));
        EXPECT_EQ(Shown(d, kType), "SDL1200");
        EXPECT_EQ(Shown(d, kMonitor), "Enable");
        EXPECT_EQ(Shown(d, kCall), "Call 101");
        EXPECT_EQ(Combo(d, kCall)->GetCount(), 128);
        EXPECT_TRUE(Visible(d, kMonitor));
        EXPECT_TRUE(Enabled(d, kMonitor));
        EXPECT_TRUE(Enabled(d, kCall));
        Shoot(d, "ani_popup_ltr");
        // With the type on "Disable" there is no call to pick and nothing to set up, so both
        // controls go off.
        Choose(d, kType, "Disable");
        EXPECT_FALSE(Enabled(d, kCall));
        EXPECT_FALSE(Enabled(d, kSetting));
        EXPECT_EQ(host.code, -1) << "the LTR popup names no related entry";
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    });
    // The handler above runs only inside DoModal, so this copy is made before its choice of
    // "Disable", which Cancel must then discard.
    const std::vector<std::uint8_t> before = Bytes();
    EXPECT_EQ(popup.DoModal(), IDCANCEL);
    EXPECT_EQ(Bytes(), before);
}

TEST_F(AniPopupTest, LtrOkStoresTheRowAndSdl1200AniEndsSdlSignalling) {
    constexpr int kRow = 3;
    // Type 4 and number 12 are there to be cleared, as in the main grid's popup.
    SetRow(kArea_LtrGroupSignalingType, kRow, 4);
    SetRow(kArea_LtrGroupSignalingNo, kRow, 12);
    CCHSetupANI_LTR popup(image, kRow);
    modal.Expect(CCHSetupANI_LTR::IDD, [&](CDialog& d) {
        Choose(d, kType, "SDL1200");
        Choose(d, kMonitor, "Enable");
        Choose(d, kCall, "Call 12");
        // Closes through "ANI Setting" and not through OK, so the result is 1024 + 2 and the row
        // must be stored all the same.
        UserInput::Click(d.GetDlgItem(kSetting));
    });
    EXPECT_EQ(popup.DoModal(), 1026);
    EXPECT_EQ(Row(kArea_LtrGroupAni, kRow), 2u);
    // "Enable" is stored as 1 in the LTR row, while the main popup's monitor field holds 0 for the
    // same label.
    EXPECT_EQ(Row(kArea_LtrGroupAniOption, kRow), 1u);
    EXPECT_EQ(Row(kArea_LtrGroupAniValue, kRow), 11u);
    EXPECT_EQ(Row(kArea_LtrGroupSignalingType, kRow), 0u);
    EXPECT_EQ(Row(kArea_LtrGroupSignalingNo, kRow), 0u);
}

TEST_F(AniPopupTest, LtrSignallingType5DisablesEveryAniControl) {
    constexpr int kRow = 0;
    // SDL1200 is stored so that the type itself would allow the call and the setting; what
    // disables them is signalling type 5.
    SetRow(kArea_LtrGroupAni, kRow, 2);
    SetRow(kArea_LtrGroupSignalingType, kRow, 5);
    CCHSetupANI_LTR popup(image, kRow);
    modal.Expect(CCHSetupANI_LTR::IDD, [&](CDialog& d) {
        for (int id : {kType, kCall, kMonitor, kSetting})
            EXPECT_FALSE(Enabled(d, id)) << id;
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    });
    EXPECT_EQ(popup.DoModal(), IDCANCEL);
}

} // namespace
