// The Select Download dialog (658) on the window layer: its tree of check
// boxes, what the restriction table hides, the selection in the profile and
// the Download button's rules.
#include "platform/win/controls/CButton.h"
#include "platform/win/graphics/CDC.h"
#include "platform/win/graphics/ControlColors.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "serial/plans/SelectDownloadParameter.h"
#include "serial/ui/CSelectDownloadDlg.h"
#include "share/program/XmlProfile.h"

#include "InstalledResources.h"
#include "data/image/RadioImageHolder.h"
#include "support/TempDir.h"

#include <set>

namespace {

// Works the real dialog through its controls inside a modal run: a handler is registered, the
// dialog opens, and the handler clicks boxes and reads back ticks, visibility and the Download
// button. The radio image decides which boxes are offered, and the profile in the test's folder
// carries the selection from one opening to the next, so both must be ready before the dialog
// opens. Profile text counts items from 0 while the controls count from 2201, so item 6 is box
// 2207.
constexpr int kCommon = 2204;
constexpr int kKeyFunction = 2207;
constexpr int kMiscellaneous = 2212;
constexpr int kSignaling = 2218;
constexpr int kDtmf = 2219;
constexpr int kDtmfDialing = 2220;
constexpr int kDtmfAni = 2221;
constexpr int kDtmfPage = 2222;
constexpr int kTwoTone = 2223;
constexpr int kTelvex = 2241;
constexpr int kDownload = CSelectDownloadDlg::kDownloadButton;

// The boxes every radio hides.
const std::set<int> kAlwaysHidden = {2203, 2211, 2213, 2217, 2222, 2230, 2233, 2234, 2237, 2238, 2239, 2242};

class SelectDownloadDlgTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        InstallResources();
        SetProfilePath(dir.File("HS730.xml"));
        ResetRadioImage(image.Image());
    }
    // The profile path and the string loader are set through free functions and outlast the
    // fixture. Left alone, they would hand the next test a path into this test's folder.
    void TearDown() override {
        SetProfilePath("");
        SetStringResourceLoader({});
        WindowTest::TearDown();
    }
    // Opens the dialog and lets the handler work it; the dialog is cancelled
    // afterwards.
    void Open(std::function<void(CDialog&)> handler) {
        modal.Expect(CSelectDownloadDlg::IDD, [handler](CDialog& d) {
            handler(d);
            if (!d.HasEnded())
                UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        // A new dialog object each time: between two openings in one test only the image and the
        // profile carry anything over.
        CSelectDownloadDlg dialog(image.Image(), 7, 460800);
        dialog.DoModal();
    }
    static bool Checked(CDialog& d, int id) {
        return static_cast<CButton*>(d.GetDlgItem(id))->GetCheck() == BST_CHECKED;
    }
    static bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    static bool Shown(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowVisible() != FALSE; }
    // A firmware new enough for Telvex: CPU 1.05, DSP 1.06.
    void WithTelvexFirmware() {
        // Each version takes two bytes, major then minor, with the DSP pair 16 bytes after the CPU
        // pair. Nothing puts the old bytes back, so later openings in the same test see the new
        // firmware too.
        image.Image()->bytes[119072] = 0x01;
        image.Image()->bytes[119073] = 0x05;
        image.Image()->bytes[119088] = 0x01;
        image.Image()->bytes[119089] = 0x06;
    }
    static std::string Flags(std::initializer_list<int> selected) {
        // Starts all zero so that items not listed read as unselected. The numbers are item
        // indexes below kItemCount, not control ids.
        std::uint32_t flags[SelectDownloadParameter::kItemCount] = {};
        for (int item : selected)
            flags[item] = 1;
        return FormatSelectionText(flags);
    }

    TempDir dir;
    RadioImageHolder image;
};

TEST_F(SelectDownloadDlgTest, TheRestrictionTableHidesWhatNoRadioTakesAndTelvexFollowsTheFirmware) {
    // False must come first, because the firmware bytes stay in the image once written. Of the 42
    // boxes 12 are always hidden, which leaves 30 with Telvex and 29 without.
    for (bool telvex : {false, true}) {
        SCOPED_TRACE(telvex);
        if (telvex)
            WithTelvexFirmware();
        Open([&](CDialog& d) {
            EXPECT_EQ(d.GetWindowText(), "Select Download");
            EXPECT_EQ(d.GetDlgItemText(1101), "Select Download item.");
            for (int id = 2201; id <= 2242; ++id) {
                const bool hidden = kAlwaysHidden.count(id) != 0 || (id == kTelvex && !telvex);
                EXPECT_EQ(Shown(d, id), !hidden) << id;
                EXPECT_EQ(Enabled(d, id), !hidden) << id;
            }
            // The selection has 43 items but the boxes end at 2242, so the last item, 2201 + 42 =
            // 2243, has no control.
            EXPECT_EQ(d.GetDlgItem(2243), nullptr);
            EXPECT_FALSE(Enabled(d, kDownload));
        });
    }
}

TEST_F(SelectDownloadDlgTest, TickingAGroupTicksWhatIsEnabledBelowItAndUntickingALeafClearsItsAncestors) {
    Open([&](CDialog& d) {
        UserInput::Click(d.GetDlgItem(kSignaling));
        EXPECT_TRUE(Checked(d, kDtmf));
        EXPECT_TRUE(Checked(d, kDtmfDialing));
        EXPECT_TRUE(Checked(d, kTwoTone));
        EXPECT_FALSE(Checked(d, kDtmfPage)); // hidden: left alone
        EXPECT_TRUE(Enabled(d, kDownload));

        // Clearing one leaf clears the groups above it, DTMF and Signaling, but leaves DTMF
        // Dialing and Two Tone as they were.
        UserInput::Click(d.GetDlgItem(kDtmfAni));
        EXPECT_FALSE(Checked(d, kDtmfAni));
        EXPECT_FALSE(Checked(d, kDtmf));
        EXPECT_FALSE(Checked(d, kSignaling));
        EXPECT_TRUE(Checked(d, kDtmfDialing));
        EXPECT_TRUE(Checked(d, kTwoTone));

        // The last enabled leaf ticked again: the hidden DTMF Page does not count.
        UserInput::Click(d.GetDlgItem(kDtmfAni));
        EXPECT_TRUE(Checked(d, kDtmf));
        EXPECT_TRUE(Checked(d, kSignaling));
    });
}

TEST_F(SelectDownloadDlgTest, DownloadNeedsATickedLeafWhateverTheGroupsShow) {
    Open([&](CDialog& d) {
        UserInput::Click(d.GetDlgItem(kKeyFunction));
        EXPECT_TRUE(Enabled(d, kDownload));
        // One ticked leaf is not enough to tick Common while other boxes below it are clear, yet
        // the button already accepts it.
        EXPECT_FALSE(Checked(d, kCommon));
        UserInput::Click(d.GetDlgItem(kKeyFunction));
        EXPECT_FALSE(Enabled(d, kDownload));

        UserInput::Click(d.GetDlgItem(kCommon));
        EXPECT_TRUE(Checked(d, kMiscellaneous));
        UserInput::Click(d.GetDlgItem(2227)); // 5-Tone Common
        UserInput::Click(d.GetDlgItem(CSelectDownloadDlg::kClearAllButton));
        for (int id = 2201; id <= 2242; ++id)
            EXPECT_FALSE(Checked(d, id)) << id;
        EXPECT_FALSE(Enabled(d, kDownload));
    });
}

TEST_F(SelectDownloadDlgTest, TheSelectionGoesToTheProfileOnDownloadAndComesBackAtTheNextOpening) {
    // More than 43 values: the first 43 count. A hidden item's 1 is not loaded.
    WriteProfileString(kSelectDownloadSection, kSelectDownloadItemKey, Flags({6, 11, 21}) + "1,1,1,");
    Open([&](CDialog& d) {
        // Items 6, 11 and 21 are boxes 2207, 2212 and 2222; the last is DTMF Page, which is hidden
        // and so stays unticked despite its stored 1.
        EXPECT_TRUE(Checked(d, kKeyFunction));
        EXPECT_TRUE(Checked(d, kMiscellaneous));
        EXPECT_FALSE(Checked(d, kDtmfPage));
        EXPECT_TRUE(Enabled(d, kDownload));
        UserInput::Click(d.GetDlgItem(kMiscellaneous));
        // The answer is queued first because the question opens inside the click on Download.
        messageBoxes.Answer(IDNO);
        UserInput::Click(d.GetDlgItem(kDownload));
        EXPECT_FALSE(d.HasEnded()); // the dialog stays open
    });
    const MessageBoxRequest question = messageBoxes.Last();
    EXPECT_EQ(question.text, "This select download feature is NOT necessarily supported your radio works "
                             "properly.\nAfter downloading, you should upload data from radio and confirm "
                             "settings.\n\nDo you start downloading?");
    EXPECT_EQ(question.style & MB_TYPEMASK, MB_YESNO);
    // The exact text shows that the selection was stored although the user answered No, that the
    // unticked Miscellaneous was dropped, and that neither the hidden item's 1 nor the surplus
    // values were written back.
    EXPECT_EQ(GetProfileString(kSelectDownloadSection, kSelectDownloadItemKey), Flags({6}));
    // Closing keeps the window's place.
    EXPECT_FALSE(GetProfileString(kSelectDownloadSection, "Position").empty());
    EXPECT_FALSE(GetProfileString(kSelectDownloadSection, "Size").empty());

    Open([&](CDialog& d) {
        EXPECT_TRUE(Checked(d, kKeyFunction));
        EXPECT_FALSE(Checked(d, kMiscellaneous));
    });
}

TEST_F(SelectDownloadDlgTest, DownloadActsOnlyWhenItsButtonHasTheFocus) {
    Open([&](CDialog& d) {
        // The click leaves the focus on the check box and enables Download, so a disabled button
        // cannot be why Enter does nothing.
        UserInput::Click(d.GetDlgItem(kKeyFunction));
        // Enter on the focused check box presses the default button.
        UserInput::Key(Qt::Key_Return);
        EXPECT_FALSE(d.HasEnded());
    });
    EXPECT_TRUE(messageBoxes.Records().empty());
    // The fallback "none" comes back because the key was never written, which shows that Cancel
    // stores nothing either.
    EXPECT_EQ(GetProfileString(kSelectDownloadSection, kSelectDownloadItemKey, "none"), "none");
}

TEST_F(SelectDownloadDlgTest, TickedItemsDrawInButtonTextAndUntickedOnesGreyed) {
    Open([&](CDialog& d) {
        UserInput::Click(d.GetDlgItem(kKeyFunction));
        for (int id : {kKeyFunction, kMiscellaneous}) {
            // Start colours unlike the system ones make it visible whether the dialog set the text
            // colour.
            CDC dc(RGB(1, 2, 3), RGB(4, 5, 6));
            const LRESULT brush =
                ::SendMessage(d.GetSafeHwnd(), WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(&dc),
                              reinterpret_cast<LPARAM>(d.GetDlgItem(id)->GetSafeHwnd()));
            EXPECT_NE(brush, 0);
            EXPECT_EQ(dc.GetTextColor(), GetSysColor(id == kKeyFunction ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
            EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
        }
        CDC dc(RGB(1, 2, 3), RGB(4, 5, 6));
        ::SendMessage(d.GetSafeHwnd(), WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(&dc),
                      reinterpret_cast<LPARAM>(d.GetDlgItem(kDtmfPage)->GetSafeHwnd()));
        EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3)); // a hidden box keeps its own colours
    });
}

} // namespace
