// The time-out popup: the three timers as stored, the penalty and release
// timers only with a time-out, what OK stores, and Enter in a combo.
#include "PopupFixture.h"

#include "channels/popups/CCHSetupTOT.h"

namespace {

constexpr int kTimeOut = CCHSetupTOT::kTimeOutCombo;
constexpr int kPenalty = CCHSetupTOT::kPenaltyCombo;
constexpr int kRelease = CCHSetupTOT::kReleaseCombo;

class TimeOutPopupTest : public PopupFixture {
protected:
    // Takes the stored numbers, which for values with a row are row numbers: time-out 1 is "0.5
    // min", penalty 3 is "60 sec" and release 1 is "2 sec".
    void Store(std::uint32_t timeOut, std::uint32_t penalty, std::uint32_t release) {
        Set(kField_ChannelTot, timeOut);
        Set(kField_ChannelPenaltyTimer, penalty);
        Set(kField_ChannelReleaseTimer, release);
    }
};

TEST_F(TimeOutPopupTest, ShowsTheTimersAndOffersPenaltyAndReleaseOnlyWithATimeOut) {
    // Each step is half a minute, so 20 is "10.0 min", the last of the 21 rows counting "Disable".
    // A stored 30 has no row and nothing is selected, yet the other timers are enabled because the
    // value is not 0.
    struct Case {
        std::uint32_t timeOut;
        std::string shown;
        bool timersEnabled;
    } cases[] = {{0, "Disable", false}, {1, "0.5 min", true}, {20, "10.0 min", true}, {30, "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeOut);
        // The penalty and release values stay the same in each case, which shows that a disabled
        // combo still displays its stored timer.
        Store(c.timeOut, 2, 3);
        const std::vector<std::uint8_t> before = Bytes();
        CCHSetupTOT popup(image, kChannel);
        modal.Expect(CCHSetupTOT::IDD, [&](CDialog& d) {
            EXPECT_EQ(d.GetWindowText(), "TOT");
            EXPECT_EQ(d.GetDlgItemText(CCHSetupTOT::kChannelLabel), "6");
            EXPECT_EQ(Shown(d, kTimeOut), c.shown);
            EXPECT_EQ(Combo(d, kTimeOut)->GetCount(), 21);
            EXPECT_EQ(Shown(d, kPenalty), "20 sec");
            EXPECT_EQ(Shown(d, kRelease), "5 sec");
            EXPECT_EQ(Enabled(d, kPenalty), c.timersEnabled);
            EXPECT_EQ(Enabled(d, kRelease), c.timersEnabled);
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        EXPECT_EQ(popup.DoModal(), IDCANCEL);
        EXPECT_EQ(Bytes(), before);
    }
}

TEST_F(TimeOutPopupTest, ChoosingATimeOutEnablesTheTimersAndOkStoresAllThree) {
    Store(0, 0, 0);
    CCHSetupTOT popup(image, kChannel);
    modal.Expect(CCHSetupTOT::IDD, [&](CDialog& d) {
        // Has to come first: with time-out 0 the other two combos are disabled.
        Choose(d, kTimeOut, "0.5 min");
        EXPECT_TRUE(Enabled(d, kPenalty));
        EXPECT_TRUE(Enabled(d, kRelease));
        // Checked before the next choice, because choosing in another combo may add a newer help
        // id.
        EXPECT_EQ(host.help.back(), 2222101);
        Choose(d, kPenalty, "60 sec");
        Choose(d, kRelease, "2 sec");
        Shoot(d, "tot_popup");
        Combo(d, kRelease)->SetFocus();
        // The first call lets the focus arrive before the key is sent; the one after the key lets
        // a closing dialog end before HasEnded is asked.
        UserInput::ProcessEvents();
        UserInput::Key(Qt::Key_Return);
        UserInput::ProcessEvents();
        EXPECT_FALSE(d.HasEnded()) << "Enter in a combo leaves the popup open";
        PressOk(d);
    });
    EXPECT_EQ(popup.DoModal(), IDOK);
    EXPECT_EQ(Get(kField_ChannelTot), 1u);
    EXPECT_EQ(Get(kField_ChannelPenaltyTimer), 3u);
    EXPECT_EQ(Get(kField_ChannelReleaseTimer), 1u);
}

TEST_F(TimeOutPopupTest, OkLeavesATimeOutWithoutARowAsStored) {
    Store(30, 1, 2);
    CCHSetupTOT popup(image, kChannel);
    modal.Expect(CCHSetupTOT::IDD, [&](CDialog& d) {
        // Changes the penalty alone. The time-out combo has no selection, and OK must keep the
        // stored 30 instead of writing a row number; the untouched release timer stays at 2.
        Choose(d, kPenalty, "0 sec");
        PressOk(d);
    });
    EXPECT_EQ(popup.DoModal(), IDOK);
    EXPECT_EQ(Get(kField_ChannelTot), 30u);
    EXPECT_EQ(Get(kField_ChannelPenaltyTimer), 0u);
    EXPECT_EQ(Get(kField_ChannelReleaseTimer), 2u);
}

} // namespace
