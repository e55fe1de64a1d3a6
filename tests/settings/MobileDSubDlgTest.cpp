// Common > Mobile D-SUB 15: what each radio variant shows and prints, the
// port functions a port may take beside the others and the reset of its
// other side, the AF output level, the channel switch table's rows that
// share one group's positions, a fresh mobile image kept as it was, the
// display language and screenshots of both pages.
#include "SettingsFixture.h"

#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/CommonFields.h"
#include "data/radio/RadioVariant.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/win/testing/Screenshot.h"
#include "settings/mobiledsub/CMobileDSubDlg.h"
#include "settings/mobiledsub/CMobileDSubPage1Dlg.h"
#include "settings/mobiledsub/CMobileDSubPage2Dlg.h"
#include "ui/related/CRelatedDlg.h"

#include "support/GroupImage.h"

#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Page1 = CMobileDSubPage1Dlg;
using Page2 = CMobileDSubPage2Dlg;

// Base offset of the twelve port bytes in Image()->bytes. The tests seed and compare raw bytes
// from here, so a write to a neighbouring port's byte shows up as well.
constexpr int kPortBytes = 120336;
constexpr int kPortByteCount = 12;
constexpr int kAfLevel = Page1::kAfOutputLevel;

// The port byte a combo edits: outputs of ports 1-5 at +0..+4, inputs of
// ports 1-4 at +6..+9, port 6's input at +11.
int ByteOf(int combo) {
    // The outputs are tested first because their ids are the highest: 2109 gives byte 2, the
    // output of port 3.
    if (combo >= 2107)
        return combo - 2107;
    // Port 6's input breaks the run and needs its own case. The others follow the formula, so 2103
    // gives 2103 - 2101 + 6 = 8, and ports 3's two sides are bytes 2 and 8. An id of 0 would give
    // a negative offset, so callers must not pass the "no reset" marker.
    return combo == 2106 ? 11 : combo - 2101 + 6;
}

// The focus as the dialog's tab order moves it (the test platform may not
// let a click focus a window).
void FocusOn(CWnd* control) {
    // The cast is unchecked, so the control's direct parent must be a dialog, here one of the two
    // pages. Events are pumped afterwards so that whatever the focus change triggers, such as a
    // list rebuild, has run before the caller reads the combo.
    static_cast<CDialog*>(control->GetParent())->GotoDlgCtrl(control);
    UserInput::ProcessEvents();
}

// Channel items pad their tags to eight characters.
std::string Trimmed(std::string text) {
    // For an empty or all-blank text find_last_not_of returns npos, and npos + 1 wraps to 0, so
    // everything is erased and the result is an empty string.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Reads the list as it stands, without moving the focus; a caller that needs the list the user
// would see must focus the combo first. The vector keeps the combo's order, so a position in it
// can be passed on as an item index.
std::vector<std::string> Items(CWnd* combo) {
    std::vector<std::string> items;
    const int count = static_cast<int>(combo->SendMessage(CB_GETCOUNT));
    for (int i = 0; i < count; ++i)
        items.push_back(Trimmed(static_cast<CComboBox*>(combo)->GetLBText(i)));
    return items;
}

// A combo without a selection gives an empty string. The tests use this to tell "a stored value
// that matches no entry" from a selected "None" or "Not Used".
std::string Selected(CWnd* combo) {
    return static_cast<CComboBox*>(combo)->GetCurSel() < 0
               ? std::string()
               : Trimmed(static_cast<CComboBox*>(combo)->GetWindowText());
}

class MobileDSubDlgTest : public SettingsFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first; the lines after it overwrite parts of the image, and
        // each test may then change the radio, the groups or the ports again before it opens the
        // dialog.
        SettingsFixture::SetUp();
        // A mobile with a display that shows PRI-1, four groups, every port "None".
        MakeRadio(0, 5);
        // The second number is the member count: {0, 4} gives group index 2 the positions 0-3,
        // which the switch row test relies on.
        SetGroups(Image(), {{0, 3}, {0, 2}, {0, 4}, {0, 1}});
        UseGroupChannels();
        // Zero is the stored form of "None" on both the input and the output side, so tests start
        // from a valid empty state instead of from erased bytes.
        for (int offset = 0; offset < kPortByteCount; ++offset)
            Image()->bytes[kPortBytes + offset] = 0;
    }
    // Sets the bytes that decide which radio the image describes. It has to run before Open,
    // because the dialog is built on the image as it is then. The keypad stays 0 in all of these
    // tests.
    void MakeRadio(int productType, int displayType) {
        Image()->bytes[kVariantProductTypeOffset] = static_cast<std::uint8_t>(productType);
        Image()->bytes[kVariantDisplayTypeOffset] = static_cast<std::uint8_t>(displayType);
        Image()->bytes[kVariantKeypadOffset] = 0;
    }
    // Every member of the groups in use is a usable channel.
    void UseGroupChannels() {
        for (int channel = 0; channel < 8; ++channel) {
            // An allocation bit of 0 is what makes the channel usable here. The tag carries the
            // zero-based index while the dialog numbers channels from one, so channel 3 appears as
            // "CH004 :C3".
            SetChAllocBit(Image(), channel, 0);
            WriteChannelTag(Image(), channel, "C" + std::to_string(channel));
        }
    }
    // The dialog lives only inside this call. Image settings must be made before it, and checks of
    // stored bytes belong after it, when OK or Cancel has closed the dialog. The work passed in
    // ends by pressing one of the two.
    int Open(const std::function<void(CMobileDSubDlg&)>& work) {
        CMobileDSubDlg dialog(Image());
        return Run<CMobileDSubDlg>(dialog, work);
    }
    static CDialog& Page(CMobileDSubDlg& d, int index) { return *d.Page(index); }
    // Page 0 holds the ports and page 1 the switch table. The cast is unchecked, so it holds only
    // as long as the pages keep this order.
    static Page2& SwitchPage(CMobileDSubDlg& d) { return static_cast<Page2&>(*d.Page(1)); }
    static CWnd* Port(CMobileDSubDlg& d, int id) { return d.Page(0)->GetDlgItem(id); }
    // The combo's list as the user opens it: the focus rebuilds it.
    static std::vector<std::string> Offered(CMobileDSubDlg& d, int id) {
        FocusOn(Port(d, id));
        return Items(Port(d, id));
    }
    // Picks an entry by its text. The focus comes before the list is read, because the rebuild can
    // drop entries and shift the indices; an index taken earlier could select a different
    // function.
    static void Choose(CMobileDSubDlg& d, int id, const std::string& item) {
        CWnd* combo = Port(d, id);
        FocusOn(combo);
        const std::vector<std::string> items = Items(combo);
        const auto at = std::find(items.begin(), items.end(), item);
        // A fatal assertion leaves only this helper, not the calling test, so the caller goes on
        // with the old selection after a missing item.
        ASSERT_NE(at, items.end()) << item;
        UserInput::ChooseComboItem(combo, static_cast<int>(at - items.begin()));
    }
    static void Ok(CDialog& d) { UserInput::Click(d.GetDlgItem(IDOK)); }
};

// The printed output has to follow the same mobile rule as the windows, so both are checked for
// each radio in one pass.
TEST_F(MobileDSubDlgTest, OnlyAMobileShowsAndPrintsThePortsAndTheSwitchTable) {
    const struct {
        int productType, displayType;
        // Product type 0 is the mobile. Display type 3 appears with all three product types to
        // show that the display alone does not decide it.
        bool mobile;
    } cases[] = {{1, 0, false}, {1, 3, false}, {2, 3, false}, {0, 3, true}, {0, 5, true}};
    for (const auto& c : cases) {
        MakeRadio(c.productType, c.displayType);
        SCOPED_TRACE(GetRadioVariant(Image()));
        Open([&](CMobileDSubDlg& d) {
            CDialog& ports = Page(d, 0);
            for (int id : {2007, 2008})
                EXPECT_TRUE(ports.GetDlgItem(id)->IsWindowVisible()) << id;
            // These ids must be visible exactly when the radio is a mobile. The BOOL is compared
            // with FALSE first, so that any nonzero result counts as true against c.mobile.
            for (int id : {2001, 2101, 2107, 2005, 2111, 2006, 2106, 2009, kAfLevel})
                EXPECT_EQ(ports.GetDlgItem(id)->IsWindowVisible() != FALSE, c.mobile) << id;
            // These controls stay hidden on every radio of the table, mobile or not.
            for (int id : {2105, 2112, 2113, 2010, 2011, 2115, 2116})
                EXPECT_FALSE(ports.GetDlgItem(id)->IsWindowVisible()) << id;
            // IsWindowVisible is false for a control whose parent is hidden, so the second tab has
            // to be chosen before its controls can be checked.
            UserInput::ChooseTab(&d.Tabs(), 1);
            CDialog& table = Page(d, 1);
            for (int id : {1074, 1075, 1076})
                EXPECT_TRUE(table.GetDlgItem(id)->IsWindowVisible()) << id;
            for (int id : {2001, 2101, 2117, 2016, 2116, 2132})
                EXPECT_EQ(table.GetDlgItem(id)->IsWindowVisible() != FALSE, c.mobile) << id;
            EXPECT_EQ(table.GetDlgItem(2016)->GetWindowText(), "15(&F)");

            std::string first, second, third;
            // Each call yields the next page: the first the ports, the second the switch table,
            // and the third, past the last page, the invalid-page text. The calls therefore depend
            // on their order, and an extra one before them would shift all the checks.
            d.BuildHtml(first, Image());
            d.BuildHtml(second, Image());
            d.BuildHtml(third, Image());
            EXPECT_NE(first.find("[Mobile D-SUB15 - 1(Port)]"), std::string::npos) << first;
            EXPECT_NE(first.find("<th>Input</th>\n<th>Output</th>"), std::string::npos) << first;
            EXPECT_NE(second.find("<th>ACC CH</th>\n<th>Group No. :(TAG)</th>\n<th>CH No. :(TAG)</th>"),
                      std::string::npos)
                << second;
            EXPECT_EQ(first.find("ACC I/O Port") != std::string::npos, c.mobile) << first;
            EXPECT_EQ(second.find("Not Used") != std::string::npos, c.mobile) << second;
            EXPECT_EQ(first.find("Data Conv"), std::string::npos);
            EXPECT_EQ(third, SettingsTabContainer::kInvalidPageText);
            UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
        });
    }
}

// Input combos: ports 1, 2, 3, 4, 6; output combos: ports 1-5.
TEST_F(MobileDSubDlgTest, AFunctionServesOnePortAndSetsTheOtherSideOfItsPortToNone) {
    // Each row makes one choice and lists its effect on the other combos. Inputs compete only with
    // inputs and outputs only with outputs. "None" is exempt from the one-port rule and stays on
    // offer everywhere. Port 5 has only an output here and port 6 only an input, so their rows
    // have nothing to reset.
    const struct {
        const char* what;
        int combo;
        const char* function;
        std::vector<int> without; // combos that no longer offer it
        std::vector<int> with;    // combos that still do
        int reset;                // the other side of the port, now "None"; 0: none
    } cases[] = {
        {"monitor", 2101, "Monitor", {2102, 2103, 2104, 2106}, {2101}, 2107},
        {"group scan", 2104, "Group Scan", {2101, 2102, 2103, 2106}, {2104}, 2110},
        {"PRI-1", 2106, "PRI-1", {2101, 2102, 2103, 2104}, {2106}, 0},
        {"scan", 2103, "Scan", {2101, 2102, 2104, 2106}, {2103}, 2109},
        {"busy", 2109, "Busy", {2107, 2108, 2110, 2111}, {2109}, 2103},
        {"port 5 output", 2111, "TX Power", {2107, 2108, 2109, 2110}, {2111}, 0},
        {"none", 2103, "None", {}, {2101, 2102, 2104, 2106}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both sides of every port hold a function first, so a reset shows.
        for (int port = 0; port < 4; ++port) {
            // Inputs get 13-16 and outputs 3-6, with 7 and 17 for ports 5 and 6. All values on one
            // side differ, so no function is held twice before the choice is made.
            SetAccPortInput(Image(), port, 13 + static_cast<std::uint32_t>(port));
            SetAccPortOutput(Image(), port, 3 + static_cast<std::uint32_t>(port));
        }
        SetAccPortOutput(Image(), 4, 7);
        SetAccPortInput(Image(), 5, 17);
        // Taken after the seeding and before the dialog opens, so it holds exactly what the dialog
        // reads.
        const std::vector<std::uint8_t> before(Image()->bytes + kPortBytes,
                                               Image()->bytes + kPortBytes + kPortByteCount);
        Open([&](CMobileDSubDlg& d) {
            Choose(d, c.combo, c.function);
            for (int id : c.without) {
                // Offered moves the focus to the combo, which rebuilds its list from the choices
                // made so far; without that the list could still date from before the choice.
                const std::vector<std::string> items = Offered(d, id);
                EXPECT_EQ(std::find(items.begin(), items.end(), c.function), items.end()) << id;
            }
            for (int id : c.with) {
                const std::vector<std::string> items = Offered(d, id);
                EXPECT_NE(std::find(items.begin(), items.end(), c.function), items.end()) << id;
            }
            // The reset must already show in the open dialog, not just in the bytes after OK.
            if (c.reset) {
                EXPECT_EQ(Selected(Port(d, c.reset)), "None");
            }
            Ok(d);
        });
        // What was not chosen or reset is written back as it was read.
        for (int offset = 0; offset < kPortByteCount; ++offset) {
            // For "monitor" the skipped bytes are 6 (combo 2101) and 0 (combo 2107), and the other
            // ten must be unchanged. In the "none" row only byte 8 is skipped, so byte 2, the
            // other side of that port, must keep its 5. The test of c.reset comes first to keep
            // ByteOf from being called with 0.
            if (offset == ByteOf(c.combo) || (c.reset && offset == ByteOf(c.reset)))
                continue;
            EXPECT_EQ(Image()->bytes[kPortBytes + offset], before[static_cast<std::size_t>(offset)])
                << offset;
        }
        if (c.reset) {
            EXPECT_EQ(Image()->bytes[kPortBytes + ByteOf(c.reset)], 0);
        }
    }
}

TEST_F(MobileDSubDlgTest, WhatTheRadioCannotDoIsNeverOffered) {
    // Each row removes one condition: "Group Scan" disappears when there is just one group,
    // "PRI-1" when the display type is 3 instead of 5. "Data Mode" is missing in all three rows.
    const struct {
        const char* what;
        std::vector<TestGroup> groups;
        int displayType;
        std::vector<std::string> missing;
        std::vector<std::string> offered;
    } cases[] = {
        {"four groups, PRI-1 display",
         {{0, 3}, {0, 2}, {0, 4}, {0, 1}},
         5,
         {"Data Mode"},
         {"Group Scan", "PRI-1"}},
        {"one group", {{0, 3}}, 5, {"Data Mode", "Group Scan"}, {"PRI-1"}},
        {"display 3", {{0, 3}, {0, 2}}, 3, {"Data Mode", "PRI-1"}, {"Group Scan"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeRadio(0, c.displayType);
        SetGroups(Image(), c.groups);
        Open([&](CMobileDSubDlg& d) {
            for (int id : Page1::kInputCombos) {
                const std::vector<std::string> items = Offered(d, id);
                // "None" must be the first entry whatever else is left out, so a port can always
                // be cleared.
                EXPECT_EQ(items.front(), "None");
                for (const std::string& item : c.missing)
                    EXPECT_EQ(std::find(items.begin(), items.end(), item), items.end()) << id << item;
                for (const std::string& item : c.offered)
                    EXPECT_NE(std::find(items.begin(), items.end(), item), items.end()) << id << item;
            }
            UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
        });
    }
}

TEST_F(MobileDSubDlgTest, TheAfOutputLevelIsASignedWord) {
    // Read as a signed 16-bit word, 0xFFF6 is 65526 - 65536 = -10. An unsigned reading would match
    // no level in the list.
    SetCommonAfOutputLevel(Image(), 0xFFF6);
    Open([&](CMobileDSubDlg& d) {
        EXPECT_EQ(Selected(Port(d, kAfLevel)), "-10 dB");
        Choose(d, kAfLevel, "+3 dB");
        Ok(d);
    });
    EXPECT_EQ(GetCommonAfOutputLevel(Image()), 0x0003u);
}

// 0xFF lies outside every port's range: nothing shows and nothing is
// written, while an AF word of 0xFFFF is the level -1 dB.
TEST_F(MobileDSubDlgTest, AFreshMobileImageShowsNoFunctionAndKeepsItsBytes) {
    // The fill runs 96 bytes from the first port byte, well past the twelve port bytes.
    std::fill(Image()->bytes + kPortBytes, Image()->bytes + kPortBytes + 96, 0xFF);
    SetCommonAfOutputLevel(Image(), 0xFFFF);
    // The whole image is copied, not just the filled range, so a stray write by OK anywhere else
    // fails the test too.
    const std::vector<std::uint8_t> before(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
    Open([&](CMobileDSubDlg& d) {
        for (int id : Page1::kInputCombos)
            EXPECT_EQ(Selected(Port(d, id)), "") << id;
        for (int id : Page1::kOutputCombos)
            EXPECT_EQ(Selected(Port(d, id)), "") << id;
        EXPECT_EQ(Selected(Port(d, kAfLevel)), "-1 dB");
        Page2& table = SwitchPage(d);
        // In the switch table the erased values are a real choice: group 255 and channel 0xFFFF
        // stand for "Not Used". A port byte of 0xFF, in contrast, matches no entry and leaves its
        // combo without a selection.
        for (int code = 0; code < Page2::kCodes; ++code) {
            EXPECT_EQ(Selected(&table.ZoneCombo(code)), "Not Used") << code;
            EXPECT_EQ(Selected(&table.ChannelCombo(code)), "Not Used") << code;
        }
        Ok(d);
    });
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Image()->bytes));
}

TEST_F(MobileDSubDlgTest, OkWithoutChangesWritesBackWhatWasRead) {
    // The values mix valid and odd ones. Bytes 5 and 10 hold 0x5A and 0x77, although no visible
    // combo edits them, and 25 stands in both byte 8 and byte 11. OK must neither clean up the odd
    // bytes nor resolve the duplicate.
    const std::uint8_t ports[kPortByteCount] = {1, 2, 0, 17, 6, 0x5A, 4, 0, 25, 20, 0x77, 25};
    std::copy(std::begin(ports), std::end(ports), Image()->bytes + kPortBytes);
    // Group index 2 and position 1 lead to channel 1, which the dialog shows as "CH002 :C1".
    SetChSwitchZone(Image(), 3, 2);
    SetChSwitchChannel(Image(), 3, 1);
    SetChSwitchZone(Image(), 4, 9); // a group the radio does not have
    SetChSwitchChannel(Image(), 4, 0);
    const std::vector<std::uint8_t> before(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
    Open([&](CMobileDSubDlg& d) {
        // "Data Mode" and function 20 are not offered, yet stay the ports' own.
        EXPECT_EQ(Selected(Port(d, 2106)), "");
        EXPECT_EQ(Selected(Port(d, 2104)), "");
        EXPECT_EQ(Selected(Port(d, 2107)), "Busy");
        EXPECT_EQ(Selected(&SwitchPage(d).ChannelCombo(3)), "CH002 :C1");
        // Group index 9 has no entry in a list of four groups, so nothing is selected; the stored
        // 9 must still survive OK.
        EXPECT_EQ(Selected(&SwitchPage(d).ZoneCombo(4)), "");
        Ok(d);
    });
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Image()->bytes));
}

TEST_F(MobileDSubDlgTest, APositionOfAGroupStandsInOneSwitchRowOnly) {
    // Rows 0-2 share group index 2 and compete for its positions, with no channel chosen yet. The
    // remaining rows are "Not Used" and must stay out of the contest.
    for (int code = 0; code < Page2::kCodes; ++code) {
        SetChSwitchZone(Image(), code, code < 3 ? 2 : 255);
        SetChSwitchChannel(Image(), code, 0xFFFF);
    }
    Open([&](CMobileDSubDlg& d) {
        UserInput::ChooseTab(&d.Tabs(), 1);
        Page2& table = SwitchPage(d);
        // The Offered helper reaches only the port page, so the switch table needs its own
        // focus-then-read step.
        const auto offered = [&](int code) {
            FocusOn(&table.ChannelCombo(code));
            return Items(&table.ChannelCombo(code));
        };
        // Group 03 has positions 0-3: "CH004" is entry 3.
        FocusOn(&table.ChannelCombo(0));
        // Entry 0 is "Not Used" and the positions follow from entry 1, so entry 4 is position 3,
        // channel index 3.
        UserInput::ChooseComboItem(&table.ChannelCombo(0), 4);
        ASSERT_EQ(Selected(&table.ChannelCombo(0)), "CH004 :C3");
        for (int code : {1, 2}) {
            const std::vector<std::string> items = offered(code);
            EXPECT_EQ(std::find(items.begin(), items.end(), "CH004 :C3"), items.end()) << code;
        }
        // A row's own position must stay in its own list; if the rebuild treated it as taken,
        // focusing the row would lose its selection.
        std::vector<std::string> own = offered(0);
        EXPECT_NE(std::find(own.begin(), own.end(), "CH004 :C3"), own.end());
        EXPECT_EQ(Selected(&table.ChannelCombo(0)), "CH004 :C3");
        // Another position in row 0 frees entry 3 for the next rebuild of row 1.
        UserInput::ChooseComboItem(&table.ChannelCombo(0), 1);
        const std::vector<std::string> again = offered(1);
        EXPECT_NE(std::find(again.begin(), again.end(), "CH004 :C3"), again.end());
        // A row set to "Not Used" has only "Not Used" for a channel.
        FocusOn(&table.ZoneCombo(2));
        UserInput::ChooseComboItem(&table.ZoneCombo(2), 0);
        // The list is read without focusing the channel combo: the change of group has to refill
        // it by itself.
        EXPECT_EQ(Items(&table.ChannelCombo(2)), std::vector<std::string>{"Not Used"});
        Ok(d);
    });
    // Row 0 ends on entry 1, which is position 0 and is stored as 0. Row 2 gets both "Not Used"
    // values, 255 and 0xFFFF, and row 5, never touched, keeps its channel word.
    EXPECT_EQ(GetChSwitchZone(Image(), 0), 2u);
    EXPECT_EQ(GetChSwitchChannel(Image(), 0), 0u);
    EXPECT_EQ(GetChSwitchZone(Image(), 2), 255u);
    EXPECT_EQ(GetChSwitchChannel(Image(), 2), 0xFFFFu);
    EXPECT_EQ(GetChSwitchChannel(Image(), 5), 0xFFFFu);
}

TEST_F(MobileDSubDlgTest, TheFocusedSwitchRowsChannelIsTheRelatedItemsChannel) {
    // The switch table stores a position, not a channel: position 0 of this group is channel 37.
    // Using a member that differs from its position shows whether the dialog really looks it up.
    SetGroupMembers(Image(), 1, {37, 1});
    // The fixture makes only channels 0-7 usable, so channel 37 has to be added here.
    SetChAllocBit(Image(), 37, 0);
    SetChSwitchZone(Image(), 5, 1);
    SetChSwitchChannel(Image(), 5, 0);
    Open([&](CMobileDSubDlg& d) {
        UserInput::ChooseTab(&d.Tabs(), 1);
        FocusOn(&SwitchPage(d).ChannelCombo(5));
        CRelatedDlg* window = d.Related().Window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Pane().Context().currentChannel, 37);
        Ok(d);
    });
}

TEST_F(MobileDSubDlgTest, UnderALanguageFileTheListsAreTranslatedAndTheRulesHold) {
    // Loaded before the dialog is built, so its captions and lists are created in the new
    // language.
    ASSERT_TRUE(LoadDisplayLanguage(HS_SETTINGS_TEST_DIR "/language.xml"));
    Open([&](CMobileDSubDlg& d) {
        EXPECT_EQ(d.Tabs().GetItemText(0), "Anschluss");
        EXPECT_EQ(Page(d, 0).GetDlgItem(2007)->GetWindowText(), "Eingang");
        Choose(d, 2101, "Ueberwachen");
        const std::vector<std::string> items = Offered(d, 2102);
        EXPECT_EQ(std::find(items.begin(), items.end(), "Ueberwachen"), items.end());
        EXPECT_EQ(Selected(Port(d, 2107)), "Keine");
        Ok(d);
    });
    // The stored function is a number and independent of the language: "Ueberwachen" is stored as
    // 1, and "Keine" on the other side of the port as 0.
    EXPECT_EQ(GetAccPortInput(Image(), 0), 1u);
    EXPECT_EQ(GetAccPortOutput(Image(), 0), 0u);
}

TEST_F(MobileDSubDlgTest, ScreenshotsOfBothPagesOnAMobile) {
    SetAccPortInput(Image(), 1, 1);
    SetAccPortOutput(Image(), 2, 5);
    SetAccPortInput(Image(), 5, 6);
    for (int code = 0; code < Page2::kCodes; ++code) {
        // Rows 0-2 point to the groups 0-2 at position 0 and the rest are "Not Used", so the
        // picture shows both filled and unused rows.
        SetChSwitchZone(Image(), code, code < 3 ? static_cast<std::uint32_t>(code) : 255);
        SetChSwitchChannel(Image(), code, code < 3 ? 0 : 0xFFFF);
    }
    Open([&](CMobileDSubDlg& d) {
        const std::string prefix = ::testing::TempDir() + "hs730_mobile_dsub_";
        ASSERT_TRUE(Screenshot::Save(&d, prefix + "port.png"));
        UserInput::ChooseTab(&d.Tabs(), 1);
        ASSERT_TRUE(Screenshot::Save(&d, prefix + "switch_table.png"));
        // Loading the file again proves that a readable picture was written; its content is not
        // compared.
        EXPECT_FALSE(QImage(QString::fromStdString(prefix + "switch_table.png")).isNull());
        UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
    });
}

} // namespace
