// Common > Miscellaneous: the default split in the profile, the rows each
// display and firmware offer, the clone lock of the programming password,
// the PRI-1 list and chooser with the power-on pair following it, page 2's
// hidden settings, OK of both pages, the print, the display language and
// screenshots.
#include "SettingsFixture.h"

#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneQueries.h"
#include "data/radio/RadioVariant.h"
#include "platform/win/controls/CListBox.h"
#include "platform/win/testing/Screenshot.h"
#include "settings/misc/CMiscDlg.h"
#include "settings/misc/CMiscPage1Dlg.h"
#include "settings/misc/CMiscPage2Dlg.h"
#include "share/program/DefaultSplit.h"
#include "ui/controls/CPopupDlg.h"
#include "ui/print/PrintHost.h"

#include "support/GroupImage.h"

#include <QImage>

#include <algorithm>
#include <vector>

namespace {

constexpr int kSplit = CMiscPage1Dlg::kDefaultSplit;
constexpr int kCondition = CMiscPage1Dlg::kCondition;
// Control ids without a named constant are given as numbers. They are unique within one page but
// not across the two: 2112 is a different field on page 1 than on page 2.
constexpr int kKeyBeep = 2104;
constexpr int kClone = CMiscPage1Dlg::kClone;
constexpr int kRevert = CMiscPage1Dlg::kRevertCh;
constexpr int kPri1 = CMiscPage1Dlg::kPri1Channel;
constexpr int kDualWatchTime = 2111;
// First of the four version bytes, which run from the major number down to the last part.
constexpr std::size_t kFirmware = 119072;
// Id under which the image records whether it holds the programming password at all, apart from
// the password's on or off value.
constexpr std::uint16_t kPasswordId = 24;

// Returns the labels in list order, so an index into the result is also the row number in the
// combo. IndexOf depends on this. The window passed in must be a combo box.
std::vector<std::string> Items(CWnd* combo) {
    std::vector<std::string> items;
    const int count = static_cast<int>(combo->SendMessage(CB_GETCOUNT));
    for (int i = 0; i < count; ++i)
        items.push_back(static_cast<CComboBox*>(combo)->GetLBText(i));
    return items;
}

bool Has(const std::vector<std::string>& items, const std::string& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// Gives -1 when no row has exactly this label. Passed on to CB_SETCURSEL, -1 clears the selection
// instead of picking a wrong row.
int IndexOf(CWnd* combo, const std::string& item) {
    const std::vector<std::string> items = Items(combo);
    const auto at = std::find(items.begin(), items.end(), item);
    return at == items.end() ? -1 : static_cast<int>(at - items.begin());
}

// The fixture gives each test a radio on which the PRI-1 field is visible and the clone can be
// chosen; a test then changes just the settings it is about. Open shows the two-page dialog and
// hands it to a callback, which must end it with OK to store or Cancel to discard. The checks
// after Open read the image through getters, and in places as raw bytes too, so that a getter and
// setter sharing a wrong position would be noticed.
class MiscDlgTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // A 13-segment display with the PRI-1 switch on, firmware 1.10.
        Image()->bytes[kVariantDisplayTypeOffset] = 2;
        // The PRI-1 field needs both this switch and a display type that supports it; either one
        // missing hides the field.
        SetMobileByte0Bit7(Image(), 1);
        SetFirmware(0x01, 0x10, 0x00, 0x00);
        // The condition and the password start from known values. A password left on would lock
        // the clone field in tests that are not about it.
        SetCommonPowerOnCondition(Image(), 0);
        SetPasswordProgrammingPassword(Image(), 0);
    }
    // Each part is a byte whose hex digits are read as decimal ones, so 1.10 is passed as 0x01,
    // 0x10.
    void SetFirmware(int a, int b, int c, int d) {
        const int parts[] = {a, b, c, d};
        for (std::size_t i = 0; i < 4; ++i)
            Image()->bytes[kFirmware + i] = static_cast<std::uint8_t>(parts[i]);
    }
    // Conventional groups 01-05; channel 7 in groups 02 and 05, each member in use.
    void SetFiveGroups() {
        // Each pair is the group's kind and its number of members. The counts must match the
        // lengths of the member lists below.
        SetGroups(Image(), {{0, 2}, {0, 2}, {0, 1}, {0, 1}, {0, 2}});
        // The place in an inner list is the channel's position in its group, counted from 0.
        // Channel 3 is position 0 of group 03, and channel 7 is position 1 in both group 02 and
        // group 05.
        const std::vector<std::vector<int>> members = {{0, 1}, {2, 7}, {3}, {4}, {5, 7}};
        for (int zone = 0; zone < 5; ++zone) {
            SetGroupMembers(Image(), zone, members[static_cast<std::size_t>(zone)]);
            for (int channel : members[static_cast<std::size_t>(zone)]) {
                // The allocation bit is inverted: 0 marks a channel in use and 1 a free one.
                SetChAllocBit(Image(), channel, 0);
                WriteChannelTag(Image(), channel, "C" + std::to_string(channel));
            }
        }
    }
    // The callback has to close the dialog, because Run returns after it has ended. A new dialog
    // each time means that the pages load from the current image.
    int Open(const std::function<void(CMiscDlg&)>& work) {
        CMiscDlg dialog(Image());
        return Run<CMiscDlg>(dialog, work);
    }
    static bool Shown(CWnd* page, int id) { return page->GetDlgItem(id)->IsWindowVisible() != FALSE; }
    static bool Enabled(CWnd* page, int id) { return page->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    static std::string Text(CWnd* page, int id) { return page->GetDlgItem(id)->GetWindowText(); }
    static void Ok(CDialog& d) { UserInput::Click(d.GetDlgItem(IDOK)); }
    // Picks the row of the PRI-1 chooser with the label, opened by a click on the field.
    void ChoosePri1(CMiscPage1Dlg* page, const std::string& label) {
        // The handler is registered before the click at the end, since that click opens the
        // chooser and returns once it has closed.
        modal.Expect(CPopupDlg::IDD, [&](CDialog& popup) {
            EXPECT_EQ(popup.GetWindowText(), "PRI-1 CH");
            auto* list = static_cast<CListBox*>(popup.GetDlgItem(CPopupDlg::kListId));
            // The whole label must match, including the blanks that pad the channel name, so
            // callers pass "No.004 :C3      " in full. The search starts at the top and gives a
            // negative number when nothing matches.
            const int row = list->FindStringExact(-1, label);
            ASSERT_GE(row, 0) << label;
            UserInput::ChooseListItem(list, row);
            UserInput::Click(popup.GetDlgItem(IDOK));
        });
        UserInput::Click(page->GetDlgItem(kPri1));
    }
};

TEST_F(MiscDlgTest, TheDefaultSplitIsKeptInTenthsOfAMegahertz) {
    const struct {
        const char* typed;
        // The value is kept in tenths with further digits cut off towards zero: -0.55 is -5.5
        // tenths and becomes -5, not -6. An empty field counts as 0.
        int stored;
    } cases[] = {{"12.3", 123}, {"-0.55", -5}, {"", 0}, {"99.9", 999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The split is stored outside the image, so it is set again in each round. Otherwise the
        // value saved by the previous case would be loaded and the "12.3" check would fail.
        SetDefaultSplit(123);
        Open([&](CMiscDlg& d) {
            EXPECT_EQ(Text(d.Page1(), kSplit), "12.3");
            d.Page1()->GetDlgItem(kSplit)->SetWindowText(c.typed);
            Ok(d);
        });
        EXPECT_EQ(LoadDefaultSplit(), c.stored);
    }
}

TEST_F(MiscDlgTest, TheDisplayDecidesThePri1Rows) {
    const struct {
        int displayType;
        bool pri1;
    } cases[] = {{0, false}, {2, true}, {3, false}, {5, true}, {6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.displayType);
        Image()->bytes[kVariantDisplayTypeOffset] = static_cast<std::uint8_t>(c.displayType);
        Open([&](CMiscDlg& d) {
            CMiscPage1Dlg* page = d.Page1();
            // One display property governs four things together: a row in each of two lists, the
            // field and its label. The PRI-2 row is offered for every display type here, which
            // shows that the revert list itself is filled.
            EXPECT_EQ(Has(Items(page->GetDlgItem(kCondition)), "PRI-1 CH"), c.pri1);
            EXPECT_EQ(Has(Items(page->GetDlgItem(kRevert)), "PRI-1"), c.pri1);
            EXPECT_TRUE(Has(Items(page->GetDlgItem(kRevert)), "PRI-2"));
            EXPECT_EQ(Shown(page, kPri1), c.pri1);
            EXPECT_EQ(Shown(page, CMiscPage1Dlg::kPri1Label), c.pri1);
            // Ends the dialog without storing, so that the next case starts from the same
            // settings.
            d.EndDialog(IDCANCEL);
        });
    }
    // The PRI-1 switch off hides the field on a display that could show it.
    Image()->bytes[kVariantDisplayTypeOffset] = 2;
    SetMobileByte0Bit7(Image(), 0);
    Open([&](CMiscDlg& d) {
        EXPECT_FALSE(Shown(d.Page1(), kPri1));
        d.EndDialog(IDCANCEL);
    });
}

TEST_F(MiscDlgTest, FollowMeScanNeedsFirmware1090001) {
    const struct {
        int a, b, c, d;
        bool offered;
    } cases[] = {{0x01, 0x08, 0x99, 0x99, false},
                 {0x01, 0x09, 0x00, 0x00, false},
                 {0x01, 0x09, 0x00, 0x01, true},
                 {0x01, 0x10, 0x00, 0x00, true}};
    for (const auto& c : cases) {
        // This number just labels the case. It is built from the raw byte values, so 0x10
        // contributes 160000 and not 100000.
        SCOPED_TRACE(c.d + c.c * 100 + c.b * 10000);
        SetFirmware(c.a, c.b, c.c, c.d);
        Open([&](CMiscDlg& d) {
            const std::vector<std::string> items = Items(d.Page1()->GetDlgItem(kCondition));
            EXPECT_EQ(Has(items, "Follow Me Scan"), c.offered);
            // These rows must be missing at every version in the table, not just below the limit.
            for (const char* never : {"CH Position", "Power ON CH", "Group01", "Group Scan"})
                EXPECT_FALSE(Has(items, never)) << never;
            d.EndDialog(IDCANCEL);
        });
    }
}

// The programming password on locks Radio to Radio Clone at "Disable"; data
// that lack the password keep the clone as it stands and do not let it be
// chosen; with the password off it can be.
TEST_F(MiscDlgTest, TheProgrammingPasswordDecidesWhetherTheCloneCanBeChosen) {
    enum class Password { On, Off, NotHeld };
    // The stored value is 1 for "Disable" and 0 for "Enable". Case two and case three show the
    // same text and store the same value; they differ in whether the field can be used.
    const struct {
        Password password;
        const char* shown;
        bool enabled;
        std::uint32_t stored;
    } cases[] = {
        {Password::On, "Disable", false, 1},
        {Password::NotHeld, "Enable", false, 0},
        {Password::Off, "Enable", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown + std::string(c.enabled ? ", enabled" : ", locked"));
        // Marks the password as held again, because the case that blanks it would otherwise affect
        // the one after it.
        Image()->held.Add(kPasswordId);
        SetPasswordProgrammingPassword(Image(), c.password == Password::On ? 1 : 0);
        // Blanking comes after the setter, so that the data end up without the password whatever
        // was written to it before.
        if (c.password == Password::NotHeld)
            Image()->LeaveBlank(kPasswordId);
        // Starts the clone at "Enable" each time. The "Disable" of the first case can then come
        // only from the dialog's lock, which OK also writes to the image.
        SetCommonRadioToRadioClone(Image(), 0);
        Open([&](CMiscDlg& d) {
            EXPECT_EQ(Text(d.Page1(), kClone), c.shown);
            EXPECT_EQ(Enabled(d.Page1(), kClone), c.enabled);
            Ok(d);
        });
        EXPECT_EQ(GetCommonRadioToRadioClone(Image()), c.stored);
        // Checks the bit itself as well as the getter: it is set when the clone is disabled.
        EXPECT_EQ((Image()->bytes[120152] & 0x20) != 0, c.stored == 1);
    }
}

TEST_F(MiscDlgTest, ThePri1ListHoldsOnlyGroupedChannelsInUse) {
    SetFiveGroups();
    SetChAllocBit(Image(), 9, 0); // in use, in no group
    SetChAllocBit(Image(), 4, 1); // grouped, but free
    Open([&](CMiscDlg& d) {
        std::vector<std::string> labels;
        // The row list ends with a marker row that is not a choice, so it is left out of the
        // labels.
        for (const OptionItem& row : d.Page1()->Pri1Rows())
            if (row.key != kOptionEnd)
                labels.push_back(row.label);
        // Labels count from 1, so channel 0 is No.001. No.005 is missing because channel 4 was
        // freed, and No.010 because channel 9 is in no group. Channel 7 is in two groups but gets
        // a single row.
        EXPECT_EQ(labels, (std::vector<std::string>{"Disable", "No.001 :C0      ", "No.002 :C1      ",
                                                    "No.003 :C2      ", "No.004 :C3      ",
                                                    "No.006 :C5      ", "No.008 :C7      "}));
        d.EndDialog(IDCANCEL);
    });
    // No group of kind 0, 4 or 6: nothing is in use.
    for (int zone = 0; zone < 5; ++zone)
        SetZoneStatus(Image(), zone, 1);
    Open([&](CMiscDlg& d) {
        EXPECT_EQ(d.Page1()->Pri1Rows().size(), 2u); // "Disable" and the end row
        d.EndDialog(IDCANCEL);
    });
}

TEST_F(MiscDlgTest, ANewPri1ChannelMovesThePowerOnPairAndOkWritesItsStartPosition) {
    SetFiveGroups();
    SetStoredSelection(Image(), 0, 1); // PRI-1: channel 1, group 01
    // The power-on pair starts on the same place as PRI-1, group 01 and position 1. A move away
    // from it is then visible in both parts of the pair.
    SetCommonPowerOnCondition(Image(), 2);
    SetCommonPowerOnGroup(Image(), 0);
    SetCommonPowerOnCh(Image(), 1);
    Open([&](CMiscDlg& d) {
        CMiscPage1Dlg* page = d.Page1();
        EXPECT_EQ(Text(page, kPri1), "No.002 :C1      ");
        EXPECT_EQ(page->GroupCombo().GetSelectedKey(), 0);
        // The channel combo's key is the position inside the group, not the channel number. The
        // two happen to agree here, but for channel 3 below the key is 0.
        EXPECT_EQ(page->ChannelCombo().GetSelectedKey(), 1);
        ChoosePri1(page, "No.004 :C3      ");
        EXPECT_EQ(Text(page, kPri1), "No.004 :C3      ");
        // Written at once: group 03, position 0.
        EXPECT_EQ(GetStoredZone(Image()), 2);
        EXPECT_EQ(page->GroupCombo().GetSelectedKey(), 2);
        EXPECT_EQ(page->ChannelCombo().GetSelectedKey(), 0);
        Ok(d);
    });
    EXPECT_EQ(GetCommonPowerOnGroup(Image()), 2U);
    EXPECT_EQ(GetCommonPowerOnCh(Image()), 0U);
    EXPECT_EQ(Image()->bytes[119264], 2);
    // The position takes two bytes, low byte first.
    EXPECT_EQ(Image()->bytes[119266] | Image()->bytes[119267] << 8, 0);
}

// Channel 7 lies in groups 02 and 05; a PRI-1 stored in group 05 stays there.
TEST_F(MiscDlgTest, OkWithoutAPri1ChoiceKeepsTheStoredLocation) {
    SetFiveGroups();
    // Group index 4 and position 1 point to channel 7 in group 05. Looking the channel up again on
    // OK would find group 02 first and store index 1. The position is 1 in both groups, so the
    // group byte is what tells the two results apart.
    SetStoredSelection(Image(), 4, 1);
    Open([&](CMiscDlg& d) {
        EXPECT_EQ(Text(d.Page1(), kPri1), "No.008 :C7      ");
        Ok(d);
    });
    EXPECT_EQ(Image()->bytes[120149], 4);
    EXPECT_EQ(Image()->bytes[120150] | Image()->bytes[120151] << 8, 1);
}

TEST_F(MiscDlgTest, Page2ShowsTheSignalingRowsAndKeepsTheHiddenOnes) {
    SetMobileOffHookScan(Image(), 1);
    SetMobileHornAlertTime(Image(), 20);
    SetMobileIgnitionSense(Image(), 1);
    SetCommonExternalPtt(Image(), 1);
    // A copy of the whole image, compared after OK. It catches a write to any byte, including one
    // that belongs to a setting this page does not show. The settings above are given non-zero
    // values so that resetting them would be noticed.
    const std::vector<std::uint8_t> before(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
    Open([&](CMiscDlg& d) {
        CMiscPage2Dlg* page = d.Page2();
        for (int id : {2110, 2119, 2120, 2121, 2123})
            EXPECT_TRUE(page->GetDlgItem(id)->IsWindowEnabled()) << id;
        for (int id : {2122, 2303, 2304, 2305, 2306, 2107, 2111, 2112, 2113, 2117, 3203, 3204})
            EXPECT_FALSE(page->GetDlgItem(id)->IsWindowEnabled()) << id;
        // The clock shift widths keep to their range and to steps of 10.
        const struct {
            // Widths are cut to steps of 10 towards zero, so 1275 becomes 1270 and -125 becomes
            // -120, not -130. An empty field becomes 0.
            int id;
            const char* typed;
            const char* shown;
        } widths[] = {
            {2303, "1275", "1270"}, {2305, "1234", "1230"}, {2304, "-125", "-120"}, {2306, "", "0"}};
        for (const auto& w : widths) {
            page->GetDlgItem(w.id)->SetWindowText(w.typed);
            // Setting the text does not move the focus, and these fields are disabled and cannot
            // take it. The notification that makes the page correct the value is therefore sent by
            // hand.
            page->SendMessage(WM_COMMAND, MAKEWPARAM(w.id, EN_KILLFOCUS),
                              reinterpret_cast<LPARAM>(page->GetDlgItem(w.id)->GetSafeHwnd()));
            EXPECT_EQ(Text(page, w.id), w.shown) << w.typed;
        }
        Ok(d);
    });
    // The widths typed above must not reach the image either.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Image()->bytes));
}

TEST_F(MiscDlgTest, OffHookSignalingAndScanStoreTheirOwnKeys) {
    SetMobileOffHookSignaling(Image(), 0);
    SetMobileOffHookScan(Image(), 1);
    Open([&](CMiscDlg& d) {
        CWnd* signaling = d.Page2()->GetDlgItem(2113);
        CWnd* scan = d.Page2()->GetDlgItem(2112);
        // Both combos are disabled, so the row is set by message rather than by a click. The row
        // is found by label, which keeps the test independent of the order of the list.
        signaling->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(IndexOf(signaling, "Sig. Enable")));
        scan->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(IndexOf(scan, "Scan Enable")));
        Ok(d);
    });
    // The two "Enable" rows end with one bit set and the other clear. Storing the same key for
    // both, or the bare row number of one list in the other, would break one of these checks.
    EXPECT_NE(Image()->bytes[120192] & 0x04, 0);
    EXPECT_EQ(Image()->bytes[120192] & 0x02, 0);
}

TEST_F(MiscDlgTest, OkOnTheSecondTabStoresBothPages) {
    SetCommonKeyBeep(Image(), 0);
    SetCommonPrxsMode(Image(), 0);
    Open([&](CMiscDlg& d) {
        // Page 1 is changed first and is then hidden by the change of tab. OK is pressed with page
        // 2 in front, so a dialog that stored just the visible page would lose the key beep.
        UserInput::ChooseComboItem(d.Page1()->GetDlgItem(kKeyBeep),
                                   IndexOf(d.Page1()->GetDlgItem(kKeyBeep), "Disable"));
        UserInput::ChooseTab(d.GetDlgItem(SettingsTabContainer::kTabControl), 1);
        EXPECT_TRUE(d.Page2()->IsWindowVisible());
        EXPECT_FALSE(d.Page1()->IsWindowVisible());
        UserInput::ChooseComboItem(d.Page2()->GetDlgItem(2110), IndexOf(d.Page2()->GetDlgItem(2110), "TX"));
        Ok(d);
    });
    EXPECT_EQ(GetCommonKeyBeep(Image()), 1U);
    EXPECT_EQ(GetCommonPrxsMode(Image()), 2U);
}

TEST_F(MiscDlgTest, StoredValuesWithoutARowStayAsTheyWere) {
    // 7, 1 and 17 have no matching row in their lists. The combos then show nothing, and OK must
    // take the empty selection as "leave the stored value" instead of writing a default.
    SetDualWatchResumeTime1(Image(), 7);
    SetCommonEncrCarrierFreq(Image(), 1);
    SetCommonPowerOnCondition(Image(), 17);
    Open([&](CMiscDlg& d) {
        for (int id : {2112, 2120, kCondition})
            EXPECT_EQ(Text(d.Page1(), id), "") << id;
        Ok(d);
    });
    EXPECT_EQ(GetDualWatchResumeTime1(Image()), 7U);
    EXPECT_EQ(GetCommonEncrCarrierFreq(Image()), 1U);
    EXPECT_EQ(GetCommonPowerOnCondition(Image()), 17U);
}

TEST_F(MiscDlgTest, ThePrintGivesBothPagesThenTheErrorText) {
    SetFiveGroups();
    SetStoredSelection(Image(), 0, 0);
    auto* dialog = new CMiscDlg(Image());
    CreateScreenWindow(dialog);
    std::string first, second, third;
    // The dialog remembers how far the print has come: each call gives the next page, so the order
    // of the three calls matters. The third finds no page left and returns the error text.
    dialog->BuildHtml(first, Image());
    dialog->BuildHtml(second, Image());
    dialog->BuildHtml(third, Image());
    EXPECT_NE(first.find("[Miscellaneous - 1(Misc 1)]"), std::string::npos) << first;
    EXPECT_NE(first.find("[Dual Watch]"), std::string::npos) << first;
    EXPECT_NE(first.find("No.001 :C0"), std::string::npos) << first;
    // This and the two absences on the second page cover settings that are not offered on screen
    // and must not be printed.
    EXPECT_EQ(first.find("External MIC"), std::string::npos);
    EXPECT_NE(second.find("[Miscellaneous - 2(Misc 2)]"), std::string::npos) << second;
    EXPECT_NE(second.find("[Sub Audio/Signaling]"), std::string::npos) << second;
    EXPECT_EQ(second.find("Horn Alert"), std::string::npos);
    EXPECT_EQ(second.find("Tail Elimination Time"), std::string::npos);
    EXPECT_EQ(third, SettingsTabContainer::kInvalidPageText);
    // The dialog was created on the heap without a modal loop, so its window is destroyed here
    // before the object is deleted.
    dialog->DestroyWindow();
    delete dialog;
}

TEST_F(MiscDlgTest, TheDisplayLanguageRenamesTabsLabelsAndRowsAndOkStoresTheKey) {
    ASSERT_TRUE(LoadDisplayLanguage(HS_SETTINGS_TEST_DIR "/language.xml"));
    SetCommonKeyBeep(Image(), 0);
    Open([](CMiscDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "Verschiedenes");
        EXPECT_EQ(d.Tabs().GetItemText(0), "Allg. 1");
        EXPECT_EQ(Text(d.Page1(), 2005), "&Tastenton");
        CWnd* keyBeep = d.Page1()->GetDlgItem(kKeyBeep);
        // Rows without a translation keep their English label, so the list may mix both languages.
        EXPECT_EQ(Items(keyBeep), (std::vector<std::string>{"Aus", "Enable"}));
        // Row 0 stores 1, not 0: what is saved is the key of the row, not its number or its
        // translated label.
        UserInput::ChooseComboItem(keyBeep, 0);
        Ok(d);
    });
    EXPECT_EQ(GetCommonKeyBeep(Image()), 1U);
    auto* dialog = new CMiscDlg(Image());
    CreateScreenWindow(dialog);
    std::string html;
    dialog->BuildHtml(html, Image());
    EXPECT_NE(html.find("[Verschiedenes - 1(Allg. 1)]"), std::string::npos) << html;
    dialog->DestroyWindow();
    delete dialog;
}

TEST_F(MiscDlgTest, ScreenshotsOfBothTabsAndThePri1Chooser) {
    SetFiveGroups();
    SetStoredSelection(Image(), 1, 1);
    Open([&](CMiscDlg& d) {
        const std::string prefix = ::testing::TempDir() + "hs730_misc_";
        ASSERT_TRUE(Screenshot::Save(&d, prefix + "tab1.png"));
        // The chooser is cancelled after its picture is taken, so the PRI-1 selection stays as it
        // was for the second tab.
        modal.Expect(CPopupDlg::IDD, [&](CDialog& popup) {
            ASSERT_TRUE(Screenshot::Save(&popup, prefix + "pri1_chooser.png"));
            UserInput::Click(popup.GetDlgItem(IDCANCEL));
        });
        UserInput::Click(d.Page1()->GetDlgItem(kPri1));
        UserInput::ChooseTab(d.GetDlgItem(SettingsTabContainer::kTabControl), 1);
        ASSERT_TRUE(Screenshot::Save(&d, prefix + "tab2.png"));
        // Loads the saved file again, which proves that it is a readable image and not just that
        // the save reported success.
        EXPECT_FALSE(QImage(QString::fromStdString(prefix + "tab2.png")).isNull());
        UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
    });
}

} // namespace
