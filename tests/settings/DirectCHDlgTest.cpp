// Common > Direct CH: the four rows of group and channel combos, a position
// chosen in one row left out of the others for its group, what variant 0
// shows and prints, stored values the lists lack, the related items of a
// row, the display language, the group-name table and screenshots.
#include "SettingsFixture.h"

#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/radio/RadioVariant.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/win/testing/Screenshot.h"
#include "settings/directch/CDirectCHDlg.h"
#include "settings/directch/DirectChOptionTables.h"
#include "ui/print/PrintHost.h"
#include "ui/related/CRelatedDlg.h"
#include "ui/related/CRelatedItem.h"

#include "support/GroupImage.h"

#include <QImage>

#include <algorithm>
#include <vector>

namespace {

// The keys of the "Disable" entry differ between the two lists, 255 for a group and 0xFFFF for a
// channel position, so the two constants cannot be exchanged.
constexpr int kDisableGroup = 255;
constexpr int kDisableChannel = 0xFFFF;

// The members of groups 01-03: distinct channels, each in use and tagged "C<n>".
const std::vector<std::vector<int>> kMembers = {{0, 1, 2, 3}, {10, 11, 12, 13, 14, 15}, {20, 21, 22, 23, 24}};

// Reads the rows the combo is working with at this moment, up to the end marker. A combo without
// rows gives an empty list. The order is kept, because Choose turns a place in this list into an
// item number.
std::vector<int> Keys(DynamicItemChangeComboBox& combo) {
    std::vector<int> keys;
    for (const OptionItem* row = combo.GetWorkingRows(); row && row->key != kOptionEnd; ++row)
        keys.push_back(row->key);
    return keys;
}

bool Offers(DynamicItemChangeComboBox& combo, int key) {
    const std::vector<int> keys = Keys(combo);
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// What the user does: opens the list and takes the row of the key.
void Choose(DynamicItemChangeComboBox& combo, int key) {
    // The key is looked up among the rows offered now, so a position that another row has taken
    // cannot be chosen by mistake.
    const std::vector<int> keys = Keys(combo);
    const auto at = std::find(keys.begin(), keys.end(), key);
    // A failed ASSERT leaves just this helper; the calling test goes on with the choice not made.
    ASSERT_NE(at, keys.end()) << key;
    // Relies on the combo's items standing in the same order as its working rows. With rows 65535,
    // 1, 2, 3 the key 3 is item 3, not item 2.
    UserInput::ChooseComboItem(&combo, static_cast<int>(at - keys.begin()));
}

// Reads the texts as the user sees them, where Keys reads the values behind them. The window
// passed in must really be a combo box, since the cast is unchecked.
std::vector<std::string> Items(CWnd* combo) {
    std::vector<std::string> items;
    const int count = static_cast<int>(combo->SendMessage(CB_GETCOUNT));
    for (int i = 0; i < count; ++i)
        items.push_back(static_cast<CComboBox*>(combo)->GetLBText(i));
    return items;
}

class DirectCHDlgTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        MakeRadio(1);
        // The sizes 4, 6 and 5 must match the member lists in kMembers, or positions and channels
        // would no longer correspond in the tests below.
        SetGroups(Image(), {{0, 4}, {0, 6}, {0, 5}});
        for (std::size_t zone = 0; zone < kMembers.size(); ++zone) {
            SetGroupMembers(Image(), static_cast<int>(zone), kMembers[zone]);
            for (int channel : kMembers[zone]) {
                SetChAllocBit(Image(), channel, 0);
                WriteChannelTag(Image(), channel, "C" + std::to_string(channel));
            }
        }
        // Every row starts as "Disable", so a test sets up just the rows it is about and the
        // others take no position away.
        for (int row = 0; row < CDirectCHDlg::kRows; ++row)
            SetRow(row, kDisableGroup, kDisableChannel);
    }
    // A portable with a display: variant 1; without a display: variant 0.
    void MakeRadio(int variant) {
        Image()->bytes[kVariantProductTypeOffset] = 1;
        Image()->bytes[kVariantDisplayTypeOffset] = variant == 0 ? 0 : 2;
        Image()->bytes[kVariantKeypadOffset] = 1;
        // The variant is derived from the three bytes above. Checking it here stops a test from
        // running against another radio than it names.
        ASSERT_EQ(GetRadioVariant(Image()), variant);
    }
    void SetRow(int row, std::uint32_t group, std::uint32_t position) {
        SetDirectChGroup(Image(), row, group);
        SetDirectChChannel(Image(), row, position);
    }
    int Open(const std::function<void(CDirectCHDlg&)>& work) {
        CDirectCHDlg dialog(Image());
        return Run<CDirectCHDlg>(dialog, work);
    }
    // Copies the whole image, so a comparison afterwards also notices a write outside the Direct
    // CH records.
    std::vector<std::uint8_t> Bytes() { return {Image()->bytes, Image()->bytes + RadioDataImage::kSize}; }
    static bool Shown(CWnd* d, int id) { return d->GetDlgItem(id)->IsWindowVisible() != FALSE; }
    static bool Enabled(CWnd* d, int id) { return d->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // As Tab does: the combo gets the focus with its list closed.
    static void FocusOn(CDialog& d, CWnd& control) {
        d.GotoDlgCtrl(&control);
        // The lists are rebuilt when a combo receives the focus, so the pending events have to be
        // handled before a test reads the rows.
        UserInput::ProcessEvents();
    }
    static void Ok(CDialog& d) { UserInput::Click(d.GetDlgItem(IDOK)); }
    // This dialog's cancel button has the id of SettingsDialog, not the IDCANCEL that the other
    // two dialogs use.
    static void Cancel(CDialog& d) { UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton)); }
};

TEST_F(DirectCHDlgTest, APositionChosenInOneRowLeavesTheOtherRowsOfItsGroupWhenTheyGetTheFocus) {
    SetRow(1, 1, 0); // row 2 holds group 02's first position from the start
    Open([](CDirectCHDlg& d) {
        ZoneListCombo_DirectCHSpecial& group1 = d.GroupCombo(0);
        ChListCombo_DirectCHSpecial& channel1 = d.ChannelCombo(0);
        ChListCombo_DirectCHSpecial& channel2 = d.ChannelCombo(1);
        EXPECT_EQ(Keys(group1), (std::vector<int>{kDisableGroup, 0, 1, 2}));

        // Both rows now point at group 02, which has six members at positions 0 to 5. Row 2
        // already holds 0, which leaves 1 to 5 for row 1.
        Choose(group1, 1);
        FocusOn(d, channel1);
        // Row 2's loaded choice is not offered to row 1.
        EXPECT_EQ(Keys(channel1), (std::vector<int>{kDisableChannel, 1, 2, 3, 4, 5}));
        Choose(channel1, 3);
        // A choice does not touch the other rows' lists at once; row 2 keeps offering 3 until it
        // gets the focus.
        EXPECT_TRUE(Offers(channel2, 3)) << "row 2 has not had the focus yet";
        FocusOn(d, channel2);
        // Position 3 is gone, but row 2's own 0 stays in its list. Leaving it out would blank the
        // row's own selection.
        EXPECT_EQ(Keys(channel2), (std::vector<int>{kDisableChannel, 0, 1, 2, 4, 5}));
        EXPECT_EQ(channel2.GetSelectedKey(), 0);
        FocusOn(d, channel1);
        EXPECT_TRUE(Offers(channel1, 3));
        EXPECT_EQ(channel1.GetSelectedKey(), 3);

        // Another choice gives the position back.
        Choose(channel1, 4);
        FocusOn(d, channel2);
        EXPECT_TRUE(Offers(channel2, 3));
        EXPECT_FALSE(Offers(channel2, 4));

        // "Disable" as the group leaves only "Disable" and frees the position.
        Choose(group1, kDisableGroup);
        // The channel list of the row itself shrinks at once, without a change of focus, unlike
        // the lists of the other rows.
        EXPECT_EQ(Keys(channel1), (std::vector<int>{kDisableChannel}));
        FocusOn(d, channel2);
        EXPECT_TRUE(Offers(channel2, 4));
        Cancel(d);
    });
}

TEST_F(DirectCHDlgTest, OkStoresTheChosenPairsAndCancelNothing) {
    // Taken before the dialog opens, so that even a change made on opening would show up after
    // Cancel.
    const std::vector<std::uint8_t> before = Bytes();
    Open([](CDirectCHDlg& d) {
        Choose(d.GroupCombo(2), 2);
        Choose(d.ChannelCombo(2), 4);
        Cancel(d);
    });
    EXPECT_EQ(Bytes(), before);

    Open([](CDirectCHDlg& d) {
        Choose(d.GroupCombo(2), 2);
        Choose(d.ChannelCombo(2), 4);
        Ok(d);
    });
    // Keys are stored as they are: group key 2 is the third group, and its position 4 is channel
    // 24, the last one in kMembers.
    EXPECT_EQ(GetDirectChGroup(Image(), 2), 2U);
    EXPECT_EQ(GetDirectChChannel(Image(), 2), 4U);
    // Byte 1 of the record is not the dialog's.
    EXPECT_EQ(Image()->bytes[120272 + 4 * 2 + 1], 0xFF);
    EXPECT_EQ(GetDirectChGroup(Image(), 0), static_cast<std::uint32_t>(kDisableGroup));
}

// What each stored pair shows; OK right after opening writes back exactly
// what was stored, also where a combo is blank.
TEST_F(DirectCHDlgTest, StoredPairsShowAsTheListsOfferThemAndOkKeepsWhatIsBlank) {
    // A blank combo is not the same as a disabled one. Group 40 is in no list, so both combos are
    // blank and locked. Group 2 has positions 0 to 4, so position 5 is blank too, but the row
    // stays open for a new choice.
    const struct {
        const char* what;
        std::uint32_t group, position;
        int shownGroup, shownPosition; // -1: blank
        bool enabled;
    } cases[] = {
        {"a channel", 1, 3, 1, 3, true},
        {"switched off", kDisableGroup, kDisableChannel, kDisableGroup, kDisableChannel, true},
        {"group 40", 40, 2, -1, -1, false},
        {"a damaged position word", 0, 64000, 0, -1, true},
        {"a position past the group's members", 2, 5, 2, -1, true},
        {"a member position under Disable", kDisableGroup, 2, kDisableGroup, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetRow(3, c.group, c.position);
        const std::vector<std::uint8_t> before = Bytes();
        Open([&](CDirectCHDlg& d) {
            EXPECT_EQ(d.GroupCombo(3).GetSelectedKey(), c.shownGroup);
            EXPECT_EQ(d.ChannelCombo(3).GetSelectedKey(), c.shownPosition);
            // The ids run through the group combos first, 2101 to 2104, and then the channel
            // combos, 2105 to 2108; these two belong to the last row.
            EXPECT_EQ(Enabled(&d, 2104), c.enabled);
            EXPECT_EQ(Enabled(&d, 2108), c.enabled);
            Ok(d);
        });
        // A blank combo has the key -1. OK must not store that over the damaged value, so the
        // image has to come back byte for byte.
        EXPECT_EQ(Bytes(), before);
    }
}

TEST_F(DirectCHDlgTest, VariantZeroShowsOnlyButtonsAndHeadingsAndPrintsNoRows) {
    for (int variant : {0, 1}) {
        SCOPED_TRACE(variant);
        MakeRadio(variant);
        SetRow(0, 0, 1);
        Open([&](CDirectCHDlg& d) {
            // Samples the first and last row of the labels, the group combos and the channel
            // combos; all of them are hidden for variant 0.
            for (int id : {2001, 2004, 2101, 2104, 2105, 2108})
                EXPECT_EQ(Shown(&d, id), variant != 0) << id;
            for (int id :
                 {CDirectCHDlg::kGroupHeading, CDirectCHDlg::kChannelHeading, IDOK, 1096, 2450, 2455})
                EXPECT_TRUE(Shown(&d, id)) << id;
            Cancel(d);
        });
        // Printing needs the window but no user, so the dialog is created without running it. The
        // test owns it and has to destroy the window before deleting the object.
        auto* dialog = new CDirectCHDlg(Image());
        CreateScreenWindow(dialog);
        std::string html;
        dialog->BuildHtml(html, Image());
        EXPECT_NE(html.find("[Direct CH]"), std::string::npos) << html;
        EXPECT_NE(html.find("class=\"borderless\">&nbsp;</th>"), std::string::npos) << html;
        EXPECT_NE(html.find("Group No.</th>"), std::string::npos) << html;
        EXPECT_NE(html.find("CH No.</th>"), std::string::npos) << html;
        // Comparing "found" with the variant covers both directions in one line: the row must be
        // there for variant 1 and missing for variant 0.
        EXPECT_EQ(html.find("<td>Direct CH &1:</td>") != std::string::npos, variant != 0) << html;
        // Row 1 stores group 0 and position 1, which is channel 1. Print numbers count from 1,
        // hence Group01 and CH002, and the tag C1 is filled up to eight characters.
        EXPECT_EQ(html.find("<td>Group01 :        </td>\n<td>CH002 :C1      </td>") != std::string::npos,
                  variant != 0)
            << html;
        dialog->DestroyWindow();
        delete dialog;
    }
}

TEST_F(DirectCHDlgTest, TheFocusedRowTellsTheRelatedItemsItsChannel) {
    // Rows 1 and 2 point at channels 1 and 14, two different tags, so the related window shows
    // which row it is following.
    SetRow(0, 0, 1);
    SetRow(1, 1, 4);
    Open([](CDirectCHDlg& d) {
        d.GotoDlgCtrl(d.GetDlgItem(2106));
        UserInput::ProcessEvents();
        CRelatedDlg* window = d.Related().Window();
        ASSERT_TRUE(window && window->IsWindowVisible());
        EXPECT_EQ(window->Pane().Grid().GetTextMatrix(1, 1), "C14     ");
        d.GotoDlgCtrl(d.GetDlgItem(2101));
        UserInput::ProcessEvents();
        // The window that is already open has to follow the focus; the pointer fetched above is
        // used again without asking for a new one.
        EXPECT_EQ(window->Pane().Grid().GetTextMatrix(1, 1), "C1      ");
        const std::string prefix = ::testing::TempDir() + "hs730_direct_ch";
        d.GotoDlgCtrl(d.GetDlgItem(2106));
        UserInput::ProcessEvents();
        ASSERT_TRUE(Screenshot::Save(&d, prefix + ".png"));
        ASSERT_TRUE(Screenshot::Save(window, prefix + "_related.png"));
        // Loading the file again shows that a readable picture was written, beyond what the result
        // of Save says.
        EXPECT_FALSE(QImage(QString::fromStdString(prefix + ".png")).isNull());
        Cancel(d);
    });
}

TEST_F(DirectCHDlgTest, TheDisplayLanguageNamesGroupsAndRowsAndAChoiceStoresTheSamePair) {
    ASSERT_TRUE(LoadDisplayLanguage(HS_SETTINGS_TEST_DIR "/language.xml"));
    Open([](CDirectCHDlg& d) {
        EXPECT_EQ(d.GetDlgItem(2001)->GetWindowText(), "Direktkanal &1");
        const std::vector<std::string> items = Items(&d.GroupCombo(0));
        ASSERT_EQ(items.size(), 4U);
        // Searching backwards from position 0 can match just at the start of the text, so this is
        // a test for the prefix.
        EXPECT_EQ(items[1].rfind("Gruppe01 :", 0), 0U) << items[1];
        EXPECT_EQ(items[2].rfind("Gruppe02 :", 0), 0U) << items[2];
        // The third name stays English beside two translated ones: a name that gets no translation
        // has to keep its built-in text.
        EXPECT_EQ(items[3].rfind("Group03 :", 0), 0U) << items[3];
        // Chosen by item number, because the texts are translated. Item 0 is "Disable", so item 2
        // is group key 1, which must be stored just as without a language.
        UserInput::ChooseComboItem(&d.GroupCombo(0), 2);
        Choose(d.ChannelCombo(0), 5);
        Ok(d);
    });
    EXPECT_EQ(GetDirectChGroup(Image(), 0), 1U);
    EXPECT_EQ(GetDirectChChannel(Image(), 0), 5U);
}

TEST_F(DirectCHDlgTest, AnLtrGroupIsNamedAsASystem) {
    const struct {
        std::uint32_t status;
        const char* name;
    } cases[] = {{1, "System05"}, {0, "Group05"}, {7, "Group05"}};
    // Of the three values tried only 1 makes the group a system; 0 and the odd value 7 both fall
    // back to the ordinary name.
    for (const auto& c : cases) {
        SetZoneStatus(Image(), 4, c.status);
        // The name table is shared and not tied to a dialog, so it has to be filled again after
        // each change of the status. Zone 4 counts from 0 and is therefore labelled 05.
        FillDirectChZoneNameTable(Image(), DirectChGroupNameTable().data(), DirectChSystemNameTable().data());
        EXPECT_EQ(DirectChZoneNameTable()[4].label, c.name) << c.status;
        EXPECT_EQ(DirectChZoneNameTable()[4].key, 4);
    }
}

} // namespace
