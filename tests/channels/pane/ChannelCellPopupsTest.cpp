// The channel grid's cell popups from the user's keys: each works on a copy
// of the image that goes back only on OK, VOX and privacy rebuild the pane,
// the ANI popup leads on to its system's settings, and the choosers store
// the chosen row.
#include "ChannelListFixture.h"

#include "channels/pane/ChannelFollowUpDialogs.h"
#include "data/channels/ChannelDATA.h"
#include "data/fields/settings/CommonFields.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/controls/CListBox.h"
#include "signalling/CDtmfAniDlg.h"
#include "signalling/CTelvexAniDlg.h"
#include "signalling/CTelvexAniPage1Dlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The follow-up dialogs' runner as the part that owns them will install it;
// until then the test notes what the grid asks for.
class NotedFollowUps : public ChannelFollowUpDialogs {
public:
    // Like the other runners here, it notes the call and returns IDCANCEL, so the grid receives no
    // change from a follow-up dialog.
    INT_PTR RunChannelInformation(RadioDataImage*, int channel, CWnd*) override {
        calls.push_back("information " + std::to_string(channel));
        return IDCANCEL;
    }
    INT_PTR RunDtmfAni(RadioDataImage*, CWnd*) override {
        calls.push_back("dtmf");
        return IDCANCEL;
    }
    // The entry number is noted too, so a test can check which settings entry the grid passed on.
    INT_PTR RunSdl1200AniSettings(RadioDataImage*, int entry, CWnd*) override {
        calls.push_back("sdl1200 " + std::to_string(entry));
        return IDCANCEL;
    }
    INT_PTR RunTelvexAni(RadioDataImage*, CWnd*) override {
        calls.push_back("telvex");
        return IDCANCEL;
    }
    // The calls in the order they came. A test that runs several cases clears the list between
    // them.
    std::vector<std::string> calls;
};

// Opens the channel grid with two analogue channels and a runner that notes follow-up calls. A
// popup is modal, so a test registers what to do in it before it presses the key that opens it.
class ChannelCellPopupsTest : public ChannelListFixture {
protected:
    void SetUp() override {
        ChannelListFixture::SetUp();
        // The runner is installed as a plain pointer to a member of this fixture, so it must be
        // taken out again before the fixture is destroyed.
        SetChannelFollowUpDialogs(&followUps);
        // Both fields have to be set to make a channel analogue, and this is done before the pane
        // is opened so that its first fill shows it.
        for (int channel : {2, 3}) { // analogue channels
            SetField(kField_ChannelDigAna, 1, channel);
            SetField(kField_ChannelDigAnaBit1, 1, channel);
        }
        Open();
        frame.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        SetChannelFollowUpDialogs(nullptr);
        ChannelListFixture::TearDown();
    }
    // The image bytes followed by the tag buffer's bytes. The tag part starts at sizeof
    // image->bytes, which the comparison of the tags alone relies on.
    std::vector<std::uint8_t> Bytes() {
        std::vector<std::uint8_t> bytes(image->bytes, image->bytes + sizeof image->bytes);
        bytes.insert(bytes.end(), image->tagBuffer->bytes,
                     image->tagBuffer->bytes + sizeof image->tagBuffer->bytes);
        return bytes;
    }
    // Return on the selected cell opens its popup, and the key call comes back after the popup has
    // closed. What the popup did can be checked on the next line.
    void EnterOn(int channel, int column) {
        SelectChannels({channel}, column);
        UserInput::Key(Qt::Key_Return);
    }
    static void Choose(CDialog& dialog, int comboId, int index) {
        UserInput::ChooseComboItem(dialog.GetDlgItem(comboId), index);
    }

    NotedFollowUps followUps;
};

TEST_F(ChannelCellPopupsTest, CancelledPopupLeavesImageAndTagsAsTheyWereOkCommitsTheCopy) {
    ChannelDATA(image, 3, nullptr).SetTag("TOTCH");
    const std::vector<std::uint8_t> before = Bytes();
    // Keeps the pointer, to show that OK copies the contents back and does not swap in the copy's
    // buffer.
    TagDataBuffer* tags = image->tagBuffer;
    modal.Expect(222, [](CDialog& d) {
        // Changes the setting before Cancel, since a Cancel without a change would prove nothing.
        Choose(d, 2101, 3);
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    });
    EnterOn(3, 33);
    EXPECT_EQ(Bytes(), before);

    modal.Expect(222, [](CDialog& d) {
        Choose(d, 2101, 3); // 1.5 min
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    EnterOn(3, 33);
    EXPECT_EQ(GetChannelTot(image, 3), 3u);
    EXPECT_EQ(image->tagBuffer, tags) << "the working image keeps its own tag buffer";
    EXPECT_EQ(ChannelDATA(image, 3, nullptr).GetTag().substr(0, 5), "TOTCH");
    std::vector<std::uint8_t> after = Bytes();
    // Compares the tag part alone, because the new time-out has changed the image part.
    EXPECT_TRUE(
        std::equal(after.begin() + sizeof image->bytes, after.end(), before.begin() + sizeof image->bytes))
        << "the tag buffer came back byte for byte";
    EXPECT_EQ(modal.Handled(), 2);
}

TEST_F(ChannelCellPopupsTest, VoxAndPrivacyPopupsRebuildThePaneWhateverTheResult) {
    // A rebuild refills every row; a row refill leaves the others alone.
    auto scribble = [this] { Grid()->SetTextMatrix(10 + kChannelGridFixedRows, 4, "scribble"); };
    for (int column : {36, 38}) {
        scribble();
        modal.Expect(227, [](CDialog& d) { UserInput::Click(d.GetDlgItem(IDCANCEL)); });
        EnterOn(2, column);
        EXPECT_NE(Text(10, 4), "scribble") << "column " << column << " rebuilt the pane after Cancel";
    }
    // The popups above have wiped the text, so it is written again before the scan group popup is
    // tried.
    scribble();
    modal.Expect(227, [](CDialog& d) { UserInput::Click(d.GetDlgItem(IDCANCEL)); });
    EnterOn(2, 24);
    EXPECT_EQ(Text(10, 4), "scribble") << "the scan group popup refills only its row";
}

TEST_F(ChannelCellPopupsTest, AniSettingOpensTheSdl1200SettingsOnlyForAnEntryTheRadioHas) {
    struct Case {
        std::uint32_t stored;
        std::vector<std::string> calls;
    };
    // 255 stands for no entry, so the settings must not open. Entry 3 exists and is passed on with
    // its number.
    for (const Case& c : {Case{255, {}}, Case{3, {"sdl1200 3"}}}) {
        followUps.calls.clear();
        SetChannelSdl1200Ani(image, 2, c.stored);
        // The channel record is written through the field as well as through the setter, so both
        // hold the entry under test.
        WriteStoredField(kField_ChannelSdl1200Ani, image->bytes, c.stored, 2);
        modal.Expect(223, [](CDialog& d) {
            Choose(d, 2101, 2); // SDL1200
            UserInput::Click(d.GetDlgItem(2401));
        });
        EnterOn(2, 19);
        // Checked for both entries: the type chosen in the popup is stored even when no settings
        // dialog follows.
        EXPECT_EQ(GetChannelAniType(image, 2), 2u) << "the ANI popup's settings were committed";
        EXPECT_EQ(followUps.calls, c.calls) << "stored " << c.stored;
    }
    followUps.calls.clear();
    // DTMF has no entry number to check, so its dialog is requested at once.
    modal.Expect(223, [](CDialog& d) {
        Choose(d, 2101, 1); // DTMF
        UserInput::Click(d.GetDlgItem(2401));
    });
    EnterOn(2, 19);
    EXPECT_EQ(followUps.calls, (std::vector<std::string>{"dtmf"}));
}

// The program's DTMF ANI dialog as the runner: it edits the popup's copy,
// which the grid keeps only on OK.
TEST_F(ChannelCellPopupsTest, AniSettingEditsTheDtmfAniOnTheGridsCopy) {
    // Replaces one runner with the real dialog and inherits the noting versions of the others.
    struct DtmfFollowUps : NotedFollowUps {
        INT_PTR RunDtmfAni(RadioDataImage* copy, CWnd* parent) override {
            return CDtmfAniDlg::RunModal(copy, 0, parent);
        }
    } dtmf;
    SetChannelFollowUpDialogs(&dtmf);
    const std::uint8_t before = image->bytes[192336];
    // Button 1096 leaves the dialog without storing and must come first. After OK the image holds
    // the new code, and the comparison with the old byte would no longer hold.
    for (const int button : {1096, IDOK}) {
        modal.Expect(223, [](CDialog& d) {
            Choose(d, 2101, 1); // DTMF
            UserInput::Click(d.GetDlgItem(2401));
        });
        // The second dialog opens from a button inside the first, so both expectations must be in
        // place before the key is pressed, in the order in which the dialogs open.
        modal.Expect(CDtmfAniDlg::IDD, [button](CDialog& d) {
            UserInput::Type(d.GetDlgItem(CDtmfAniDlg::kCode), "1234");
            // Tab moves the focus off the field, so the typed code is complete before a button is
            // clicked.
            UserInput::Key(Qt::Key_Tab);
            UserInput::Click(d.GetDlgItem(button));
        });
        EnterOn(2, 19);
        // The digits of "1234" are stored one to a byte from 192336. The first is 1, and the
        // fourth, at 192339, is 4.
        EXPECT_EQ(image->bytes[192336], button == IDOK ? 1 : before) << button;
    }
    EXPECT_EQ(image->bytes[192339], 4);
    // The local runner is destroyed at the end of the test, so the fixture's runner goes back in
    // first.
    SetChannelFollowUpDialogs(&followUps);
}

// The program's Telvex ANI dialog as the runner, offered by firmware that
// has Telvex: a fleet changed there reaches the grid's image only on OK.
TEST_F(ChannelCellPopupsTest, AniSettingEditsTheTelvexAniOnTheGridsCopy) {
    struct TelvexFollowUps : NotedFollowUps {
        INT_PTR RunTelvexAni(RadioDataImage* copy, CWnd* parent) override {
            return CTelvexAniDlg::RunModal(copy, 0, parent);
        }
    } telvex;
    SetChannelFollowUpDialogs(&telvex);
    image->bytes[119072] = 0x01; // CPU firmware 1.05, DSP firmware 1.06
    image->bytes[119073] = 0x05;
    image->bytes[119088] = 0x01;
    image->bytes[119089] = 0x06;
    // A known fleet to start from, so the pass without OK can show that it was kept.
    image->bytes[198221] = 1;
    for (const int button : {1096, IDOK}) {
        modal.Expect(223, [](CDialog& d) {
            Choose(d, 2101, 3); // Telvex
            UserInput::Click(d.GetDlgItem(2401));
        });
        modal.Expect(CTelvexAniDlg::IDD, [button](CDialog& d) {
            // The fleet field belongs to the dialog's first page, so it is looked up through the
            // page and not through the dialog.
            CWnd* fleet = static_cast<CTelvexAniDlg&>(d).Page(0)->GetDlgItem(CTelvexAniPage1Dlg::kFleet);
            UserInput::Type(fleet, "123");
            UserInput::Key(Qt::Key_Tab);
            UserInput::Click(d.GetDlgItem(button));
        });
        EnterOn(2, 19);
        // The fleet is not stored as typed: 123 ends up as 24 in this byte.
        EXPECT_EQ(image->bytes[198221], button == IDOK ? 24 : 1) << button;
    }
    SetChannelFollowUpDialogs(&followUps);
}

TEST_F(ChannelCellPopupsTest, SignalingNumberChooserOnlyWithSignalingAndStoresTheChosenKey) {
    EnterOn(2, 21); // signalling type 0: no chooser, nothing to expect
    EXPECT_EQ(modal.Handled(), 0);

    // The type is written straight to the image, so the row is refilled before the cell is used.
    ChannelDATA(image, 2, nullptr).SetSignalingType(2);
    pane.FillRow(2);
    int rows = 0;
    modal.Expect(227, [&rows](CDialog& d) {
        // Several choosers share dialog 227, so the caption tells which one has opened.
        EXPECT_EQ(d.GetWindowText(), "Signaling No.");
        auto* list = static_cast<CListBox*>(d.GetDlgItem(1153));
        rows = list->GetCount();
        UserInput::ChooseListItem(list, 5);
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    EnterOn(2, 21);
    EXPECT_EQ(rows, 16) << "the numbers of 5-tone signalling";
    // The list position is stored as it is, while the cell shows it counted from one: 5 is shown
    // as 6.
    EXPECT_EQ(ReadStoredField(kField_ChannelSystemNo, image->bytes, 2), 5u);
    EXPECT_EQ(Text(2, 21), "6");
}

TEST_F(ChannelCellPopupsTest, PrxsOneLeadsOnToTheDecoderSubAudioPopup) {
    // With this mode the list is expected to offer Disable and PRXS-1, as checked below.
    SetCommonPrxsMode(image, 0);
    std::vector<std::string> shown;
    modal.Expect(227, [&shown](CDialog& d) {
        auto* list = static_cast<CListBox*>(d.GetDlgItem(1153));
        for (int i = 0; i < list->GetCount(); ++i)
            shown.push_back(list->GetText(i));
        UserInput::ChooseListItem(list, 1);
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    // The decoder's popup has the same dialog number, so the order of the two expectations decides
    // which handler it gets.
    modal.Expect(227, [](CDialog& d) { UserInput::Click(d.GetDlgItem(IDCANCEL)); }); // the decoder's codes
    EnterOn(3, 23);
    EXPECT_EQ(shown, (std::vector<std::string>{"Disable", "PRXS-1"}));
    // Cancelling the second popup does not undo the value chosen in the first.
    EXPECT_EQ(ChannelDATA(image, 3, nullptr).GetPrxs(), 1u);
    EXPECT_EQ(modal.Handled(), 2);

    modal.Expect(227, [](CDialog& d) {
        UserInput::ChooseListItem(d.GetDlgItem(1153), 1);
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    // One popup is expected this time. The follow-up depends on the value changing to 1, not on
    // its being 1, so the total rises from 2 to 3.
    EnterOn(3, 23); // the same value again: nothing further
    EXPECT_EQ(modal.Handled(), 3);
}

TEST_F(ChannelCellPopupsTest, ChannelInformationGoesToItsOwnerAndCancelChangesNothing) {
    const std::vector<std::uint8_t> before = Bytes();
    // No modal dialog is expected here, because the grid hands the request to the installed
    // runner, which answers IDCANCEL.
    EnterOn(4, 5);
    EXPECT_EQ(followUps.calls, (std::vector<std::string>{"information 4"}));
    EXPECT_EQ(Bytes(), before);
}

} // namespace
