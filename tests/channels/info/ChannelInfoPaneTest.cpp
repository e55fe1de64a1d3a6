// What the channel information page shows for a channel: the lists offered
// by the channel's kind and the radio, the controls the radio lacks, a
// stored value without a row, and the empty page of no channel.
#include "ChannelInfoFixture.h"

#include "data/radio/RadioVariant.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Channel indexes count from 0 while List No. counts from 1, so index 3 shows as "4" on the page.
constexpr int kAnalogDcsChannel = 3; // decoder D-023N, encoder C-67.0
constexpr int kAnalogToneChannel = 2;
constexpr int kDigitalChannel = 0;
constexpr int kDigitalDirectChannel = 1;

using ChannelInfoPaneTest = ChannelInfoFixture;

TEST_F(ChannelInfoPaneTest, ShowsTheChannelsSettingsInItsControls) {
    Open(kAnalogDcsChannel);
    EXPECT_EQ(Shown(kInfoListNo), "4");
    EXPECT_EQ(Shown(kInfoChStatus), "Used");
    EXPECT_EQ(Shown(kInfoDigAna), "Analog");
    EXPECT_EQ(Text(kInfoRxFrequency), "146.03750");
    EXPECT_EQ(Text(kInfoTxFrequency), "146.03750") << "every third channel is simplex";
    EXPECT_EQ(Text(kInfoSubAudioDec), "D-023N");
    EXPECT_EQ(Text(kInfoSubAudioEnc), "C-67.0");
    EXPECT_EQ(Shown(kInfoScanGroup), "");
    EXPECT_FALSE(Visible(kInfoScanGroup)) << "hidden in every variant";
    EXPECT_TRUE(Enabled(kInfoTag));
    Shoot("channel_info_page");
}

TEST_F(ChannelInfoPaneTest, ListsFollowTheChannelsKind) {
    Open(kAnalogToneChannel);
    EXPECT_EQ(Shown(kInfoSignalingType), "-------");
    // The list is not left empty without signalling: it holds a dash row that is selected, and the
    // control is disabled so that the dash cannot be changed.
    EXPECT_EQ(Shown(kInfoSystemNo), "-") << "no signalling: the dash list";
    EXPECT_FALSE(Enabled(kInfoSystemNo));
    EXPECT_EQ(Items(kInfoPrxs), (std::vector<std::string>{"---", "PRXS-1"}));
    EXPECT_EQ(Items(kInfoLockOut), (std::vector<std::string>{"-", "BCLO", "BTLO", "Invert BCLO"}));
    EXPECT_EQ(Items(kInfoEmergency).front(), "Current");

    // Switching the open page to a digital channel, instead of opening a new one, shows that the
    // lists are refilled. Rows of the analog channel must go: PRXS-1 disappears, and lock out
    // shrinks from four rows to three with CCLO in it.
    Choose(kDigitalChannel);
    EXPECT_EQ(Items(kInfoPrxs), (std::vector<std::string>{"---"}));
    EXPECT_EQ(Items(kInfoLockOut), (std::vector<std::string>{"-", "BCLO", "CCLO"}));
    EXPECT_EQ(Items(kInfoEmergency).front(), "Emg Sys-1") << "no Current for a digital channel";
    EXPECT_EQ(Shown(kInfoWn), "N");
}

TEST_F(ChannelInfoPaneTest, RadioGatesShowOrHideSettings) {
    struct Case {
        std::uint8_t dsp[4];
        bool allowInterrupt;
        bool micEqualizer;
    } cases[] = {
        {{0x00, 0x03, 0x00, 0x04}, false, false},
        {{0x00, 0x03, 0x00, 0x05}, true, false},
        {{0x01, 0x13, 0x99, 0x99}, true, false},
        {{0x01, 0x14, 0x00, 0x00}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dsp[1]));
        // The version has to be set before Open, so that the page is created with it already in
        // place.
        SetDspVersion(c.dsp[0], c.dsp[1], c.dsp[2], c.dsp[3]);
        Open(kDigitalChannel);
        EXPECT_EQ(Visible(kInfoAllowInterrupt), c.allowInterrupt);
        EXPECT_EQ(Visible(kInfoAllowInterruptLabel), c.allowInterrupt);
        EXPECT_FALSE(Visible(kInfoTxInterruptFreq)) << "hidden in every variant";
        EXPECT_EQ(Visible(kInfoMicEqualizer), c.micEqualizer);
        // Closes this case's page, so that the next pass opens one under the next version.
        pane->DestroyWindow();
    }
}

TEST_F(ChannelInfoPaneTest, VariantsHideTheirSettings) {
    // Three bytes of the image decide the variant. With product type 1 the keypad byte tells 0
    // from 2, and with product type 0 the display type tells 3 from 4.
    struct Case {
        std::uint8_t productType, displayType, keyType;
        int variant;
    } cases[] = {{1, 1, 0, 0}, {1, 1, 2, 2}, {0, 1, 0, 3}, {0, 2, 0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        image->bytes[kVariantProductTypeOffset] = c.productType;
        image->bytes[kVariantDisplayTypeOffset] = c.displayType;
        image->bytes[kVariantKeypadOffset] = c.keyType;
        Open(kAnalogToneChannel);
        // Variants 3 and 4 are the rows with product type 0. They lose the power save setting and
        // gain the D-SUB output, while the light setting stays on the page but is disabled.
        const bool productZero = c.variant >= 3;
        EXPECT_EQ(Visible(kInfoPowerSaveRx), !productZero);
        EXPECT_EQ(Visible(kInfoDsubAfOutput), productZero);
        EXPECT_EQ(Enabled(kInfoLight), !productZero);
        EXPECT_FALSE(Visible(kInfoPriorityMic));
        pane->DestroyWindow();
    }
}

TEST_F(ChannelInfoPaneTest, W4IsNotOfferedOnBandType4WithFrequencyType3) {
    // Both types are set before the page opens, because the bandwidth list is expected to follow
    // from the pair.
    SetRadioInfoBandType(image, 4);
    SetRadioInfoFrequencyType(image, 3);
    Open(kAnalogToneChannel);
    EXPECT_EQ(Items(kInfoWn), (std::vector<std::string>{"W5", "N"}));
}

TEST_F(ChannelInfoPaneTest, AStoredValueWithoutARowShowsEmptyAndStaysStored) {
    // With no contact in use, the contact list has "Disable" as its single row, so a stored 200
    // finds nothing to select. The announcement number 5 is set up to end the same way.
    SetChannelContactNo(image, kDigitalChannel, 200);
    SetChannelAnnounceType(image, kDigitalChannel, 1);
    SetChannelAnnounceNo(image, kDigitalChannel, 5);
    Open(kDigitalChannel);
    EXPECT_EQ(Shown(kInfoContactNo), "");
    EXPECT_EQ(Items(kInfoContactNo), (std::vector<std::string>{"Disable"})) << "no contact in use";
    const std::vector<int>& unset = pane->UnsetControls();
    // std::find returns end() for an id that is not in the list, so "not equal to end" means the
    // page has reported the control as unset.
    EXPECT_NE(std::find(unset.begin(), unset.end(), kInfoContactNo), unset.end());
    EXPECT_NE(std::find(unset.begin(), unset.end(), kInfoAnnounce), unset.end());
    // Showing an empty selection must not write it back. The record still holds contact 200, and
    // byte 10 still holds the 5 set above.
    EXPECT_EQ(Bits(kDigitalChannel, 36, 0, 15), 200u);
    EXPECT_EQ(GetChannelRecord(image, kDigitalChannel)->bytes[10], 5);
}

TEST_F(ChannelInfoPaneTest, NoChannelEmptiesAndDisablesEverythingButTheList) {
    // Index -1 stands for no channel. List No. stays enabled, since choosing there is how a
    // channel gets onto the page.
    Open(-1);
    EXPECT_EQ(pane->GetListCombo()->GetCurSel(), -1);
    EXPECT_TRUE(Enabled(kInfoListNo));
    for (int id : {kInfoChStatus, kInfoDigAna, kInfoWn, kInfoSignalingType, kInfoVox})
        EXPECT_EQ(Combo(id)->GetCurSel(), -1) << id;
    for (int id :
         {kInfoChStatus, kInfoDigAna, kInfoTag, kInfoRxFrequency, kInfoTxInhibit, kInfoScanAllocation})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(Text(kInfoRxFrequency), "");
    EXPECT_FALSE(Checked(kInfoTxInhibit));
}

// Only the user's own choice in List No. puts a channel into the group
// list's empty selected row: a channel shown any other way (a step, a
// refresh, an edit on the page) leaves a row the user emptied empty.
TEST_F(ChannelInfoPaneTest, BesideTheGroupListOnlyAChosenChannelFillsAnEmptySelectedRow) {
    Open(-1);
    host.list.selectedRowEmpty = true;
    Choose(kAnalogToneChannel);
    // The order counts as well: the change is reported before the channel is assigned to the row.
    EXPECT_EQ(host.list.log, (std::vector<std::string>{"changed 2", "assign 2"}));
    host.list.log.clear();
    Choose(kDigitalDirectChannel);
    EXPECT_EQ(host.list.log, std::vector<std::string>{"changed 1"}) << "the row holds a channel now";

    // Ways to show or edit a channel without touching List No.; none of them may fill the row.
    const struct {
        const char* what;
        std::function<void()> show;
    } others[] = {
        {"F2",
         [&] {
             FocusOn(kInfoSqlLevel);
             UserInput::Key(Qt::Key_F2);
         }},
        {"a refresh", [&] { pane->RefreshFromImage(); }},
        {"a tag typed", [&] { TypeAndLeave(kInfoTag, "ROW"); }},
    };
    for (const auto& other : others) {
        host.list.selectedRowEmpty = true;
        host.list.log.clear();
        other.show();
        // Other reports such as "changed" are allowed here. A search with rfind from position 0
        // matches at the very start or not at all, so it tests whether the entry begins with
        // "assign".
        for (const std::string& told : host.list.log)
            EXPECT_EQ(told.rfind("assign", 0), std::string::npos) << other.what;
    }

    host.list.log.clear();
    host.mode = 0; // beside the channel grid the page reports nothing
    Choose(kAnalogToneChannel);
    EXPECT_TRUE(host.list.log.empty());
}

TEST_F(ChannelInfoPaneTest, FocusReportsTheControlsSettingToTheHelpPanes) {
    Open(kAnalogToneChannel);
    FocusOn(kInfoSqlLevel);
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // reported.
    ASSERT_FALSE(host.help.empty());
    EXPECT_EQ(host.help.back(), 1432115);
}

} // namespace
