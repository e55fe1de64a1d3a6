// Signaling > 5-Tone > 5-Tone Common: the tabs, the Last Gap limit on the
// Lead In Tone Gap Time, each page's values and hidden settings, the
// Simple-setup copies into the 32 systems, OK on an unedited image, the
// display language at a second opening, a page that cannot be created, the
// print and screenshots of the three tabs.
#include "settings/SettingsFixture.h"

#include "data/fields/settings/CommonFields.h"
#include "data/fields/signalling/FiveToneFields.h"
#include "data/radio/RadioVariant.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/testing/Screenshot.h"
#include "share/program/HLogPrint.h"
#include "signalling/fivetone/C5ToneCommonDlg.h"
#include "signalling/fivetone/C5ToneCommonPage1Dlg.h"
#include "signalling/fivetone/C5ToneCommonPage2Dlg.h"
#include "signalling/fivetone/C5ToneCommonPage3Dlg.h"
#include "signalling/fivetone/FiveToneCommonOptionTables.h"
#include "ui/print/PrintHost.h"

#include <QImage>

#include <cstring>
#include <vector>

namespace {

// Offsets passed to Common count from here and match the indexes of the 34-byte array in SetUp:
// offset 15, the Last Gap, is byte 193231.
constexpr std::size_t kCommon = 193216;
// Record n starts at 193804 + 48 * n, so the last one, n = 31, runs from 195292 up to 195339.
constexpr std::size_t kSystem0 = 193804;
constexpr std::size_t kSystemSize = 48;
constexpr int kSystems = 32;
// This is byte 9216, block 10 when 512-byte blocks are numbered from 0 at 4096. The per-system
// copies lie in the block after it.
constexpr std::size_t kFlashBlock10 = 4096 + 512 * 10;
constexpr int kLeadInToneGap = C5ToneCommonPage1Dlg::kLeadInToneGap;
constexpr int kLastGap = C5ToneCommonPage2Dlg::kLastGap;
constexpr int kLeadInDelay = C5ToneCommonPage2Dlg::kLeadInDelay;

// The rows are fetched anew at each call, so after a Last Gap change the result is the list as it
// then stands. The cast is unchecked: the window must be a combo box.
std::vector<std::string> Items(CWnd* combo) {
    std::vector<std::string> items;
    const int count = static_cast<int>(combo->SendMessage(CB_GETCOUNT));
    for (int i = 0; i < count; ++i)
        items.push_back(static_cast<CComboBox*>(combo)->GetLBText(i));
    return items;
}

int IndexOf(CWnd* combo, const std::string& item) {
    const std::vector<std::string> items = Items(combo);
    const auto at = std::find(items.begin(), items.end(), item);
    return at == items.end() ? -1 : static_cast<int>(at - items.begin());
}

// A test sets bytes through Common and System, opens a fresh dialog with Open, acts on its
// controls in a callback, and reads the same bytes again once the dialog has closed. Pages are
// numbered from 0, so page 0 is the tab "Common 1".
class FiveToneCommonDlgTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        BuildFiveToneCommonTables();
        SetSimpleSetup(true);
        // A portable with a display (variant 1) and every common value on a row.
        Image()->bytes[kVariantProductTypeOffset] = 1;
        Image()->bytes[kVariantDisplayTypeOffset] = 2;
        Image()->bytes[kVariantKeypadOffset] = 1;
        // The index is the offset in the common block. Offset 23, the lead-in tone gap, holds 5
        // and offset 15, the Last Gap, holds 9, so the gap lies within its limit and an opening
        // has no need to lower it.
        const std::uint8_t common[34] = {0x00, 0x00, 0, 2, 1,  2,   255,  10,   20,   30,  40, 5,
                                         6,    7,    8, 9, 10, 11,  12,   2,    255,  3,   4,  5,
                                         0,    1,    2, 3, 4,  255, 0xFF, 0xFF, 0x00, 0x00};
        std::memcpy(Image()->bytes + kCommon, common, sizeof common);
        // Precisions are stored in tenths of a percent, so 30 shows as "3.0 %". They lie outside
        // the 34 bytes copied above.
        SetFiveToneUser1DecodePrecision(Image(), 30);
        SetFiveToneUser2DecodePrecision(Image(), 50);
    }
    // The profile value is inverted against the parameter: 0 stands for the Simple setup.
    static void SetSimpleSetup(bool simple) { WriteProfileInt("SetupType", "FiveTone", simple ? 0 : 1); }
    // A new dialog object is made per call, so nothing is carried over from an earlier opening in
    // the dialog itself. The callbacks close the dialog, with Ok or Cancel as their last step.
    int Open(const std::function<void(C5ToneCommonDlg&)>& work) {
        C5ToneCommonDlg dialog(Image());
        return Run<C5ToneCommonDlg>(dialog, work);
    }
    std::uint8_t& Common(std::size_t offset) { return Image()->bytes[kCommon + offset]; }
    std::uint8_t& System(int n, std::size_t offset) {
        return Image()->bytes[kSystem0 + kSystemSize * static_cast<std::size_t>(n) + offset];
    }
    // Every system record holds the common block's bytes 0-18 (as OK with
    // the Simple setup would leave them), the given status-gap byte 22.
    void CopyCommonIntoSystems() {
        for (int n = 0; n < kSystems; ++n)
            std::memcpy(&System(n, 0), &Common(0), 19);
    }
    std::vector<std::uint8_t> Bytes() const {
        return {holder.Image()->bytes, holder.Image()->bytes + RadioDataImage::kSize};
    }
    // The controls are children of the pages, not of the dialog. The id must exist on that page,
    // as the helpers below use the result untested.
    static CWnd* Control(C5ToneCommonDlg& d, int page, int id) { return d.Page(page)->GetDlgItem(id); }
    static std::string Text(C5ToneCommonDlg& d, int page, int id) {
        return Control(d, page, id)->GetWindowText();
    }
    // As in Win32, a control counts as visible only when its parents are too. For page 1 or 2 the
    // tab is therefore chosen first; otherwise a control on a page in the back would look hidden
    // for the wrong reason.
    static bool Shown(C5ToneCommonDlg& d, int page, int id) {
        return Control(d, page, id)->IsWindowVisible() != 0;
    }
    static bool Enabled(C5ToneCommonDlg& d, int page, int id) {
        return Control(d, page, id)->IsWindowEnabled() != 0;
    }
    static bool Checked(C5ToneCommonDlg& d, int page, int id) {
        return d.Page(page)->IsDlgButtonChecked(id) == BST_CHECKED;
    }
    // Picks the item as a user would, on the page's tab.
    static void Choose(C5ToneCommonDlg& d, int page, int id, const std::string& item) {
        UserInput::ChooseTab(&d.Tabs(), page);
        const int index = IndexOf(Control(d, page, id), item);
        ASSERT_GE(index, 0) << item;
        UserInput::ChooseComboItem(Control(d, page, id), index);
    }
    static void Ok(CDialog& d) { UserInput::Click(d.GetDlgItem(IDOK)); }
    static void Cancel(CDialog& d) { UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton)); }
};

// Looks at all three pages for each chosen tab, so two pages shown at once would be noticed too.
// Then Enter in a focused combo must open its list and leave the dialog up.
TEST_F(FiveToneCommonDlgTest, TabsShowOnePageEachAndEnterNeverPressesOk) {
    Open([](C5ToneCommonDlg& d) {
        ASSERT_EQ(d.Tabs().GetItemCount(), 3);
        for (int tab = 0; tab < 3; ++tab) {
            EXPECT_EQ(d.Tabs().GetItemText(tab), "Common " + std::to_string(tab + 1));
            UserInput::ChooseTab(&d.Tabs(), tab);
            for (int page = 0; page < 3; ++page)
                EXPECT_EQ(d.Page(page)->IsWindowVisible() != 0, page == tab) << tab << " " << page;
        }
        UserInput::ChooseTab(&d.Tabs(), 1);
        auto* combo = static_cast<CComboBox*>(Control(d, 1, kLeadInDelay));
        d.Page(1)->GotoDlgCtrl(combo);
        UserInput::ProcessEvents();
        UserInput::Key(Qt::Key_Return);
        UserInput::ProcessEvents();
        EXPECT_NE(combo->GetDroppedState(), 0) << "Enter on a combo opens its list";
        combo->ShowDropDown(FALSE);
        UserInput::ProcessEvents();
        EXPECT_TRUE(d.IsWindowVisible());
        // In Win32, Enter falls back to IDOK when the answer to DM_GETDEFID lacks DC_HASDEFID.
        // Answering with the flag set and id 0 shuts off that fallback, so both halves of the
        // value matter.
        const auto defId = static_cast<std::uintptr_t>(d.SendMessage(DM_GETDEFID));
        EXPECT_EQ(static_cast<int>(HIWORD(defId)), static_cast<int>(DC_HASDEFID));
        EXPECT_EQ(static_cast<int>(LOWORD(defId)), 0) << "no default button";
        Cancel(d);
    });
}

// The Last Gap's key is the highest key the gap combo on page 0 may offer. The stored gap of 3
// doesn't fit a limit of 0; the steps then raise the limit to 5 and 10 and lower it to 2.
TEST_F(FiveToneCommonDlgTest, LastGapBoundsTheLeadInToneGapTime) {
    Common(15) = 0;
    Common(23) = 3;
    Open([](C5ToneCommonDlg& d) {
        CWnd* leadIn = Control(d, 0, kLeadInToneGap);
        EXPECT_EQ(Items(leadIn), std::vector<std::string>{"Disable"}) << "Last Gap 0 leaves only Disable";
        EXPECT_EQ(Text(d, 0, kLeadInToneGap), "Disable");
        Choose(d, 1, kLastGap, "50 msec");
        // The TP40 group is hidden: only a loaded value chooses its row.
        d.LeadInToneGapCombo().SelectKey(3);
        Choose(d, 1, kLastGap, "100 msec");
        EXPECT_EQ(Items(leadIn).size(), 11U) << "Disable and 10 .. 100 msec";
        EXPECT_EQ(Items(leadIn).back(), "100 msec");
        EXPECT_EQ(Text(d, 0, kLeadInToneGap), "30 msec") << "raising the limit keeps the choice";
        Choose(d, 1, kLastGap, "20 msec");
        EXPECT_EQ(Text(d, 0, kLeadInToneGap), "20 msec") << "lowering it below the choice moves the choice";
        EXPECT_EQ(Items(leadIn).size(), 3U);
        Ok(d);
    });
    // Both bytes count in steps of 10 msec. The gap was moved by the limit and not by a user, yet
    // OK stores it.
    EXPECT_EQ(Common(23), 2);
    EXPECT_EQ(Common(15), 2);
}

// The masks are inverted: a set bit means an unchecked box, with bit 0 for digit 1. 0x7E is binary
// 0111 1110, so of the eight boxes the first and the last are checked.
TEST_F(FiveToneCommonDlgTest, Page1DigitMasksPortsAndPrecisions) {
    const struct {
        std::uint8_t compare;
        std::uint8_t display;
        bool firstChecked;
        bool lastChecked;
    } masks[] = {{0xFF, 0xA5, false, false}, {0x00, 0x5A, true, true}, {0x7E, 0x00, true, true}};
    for (const auto& c : masks) {
        SCOPED_TRACE(int{c.compare});
        Common(33) = c.compare;
        Common(32) = c.display;
        Open([&](C5ToneCommonDlg& d) {
            EXPECT_EQ(Checked(d, 0, C5ToneCommonPage1Dlg::kFirstCompareDigit), c.firstChecked);
            EXPECT_EQ(Checked(d, 0, C5ToneCommonPage1Dlg::kFirstCompareDigit + 7), c.lastChecked);
            EXPECT_FALSE(Shown(d, 0, C5ToneCommonPage1Dlg::kFirstDisplayDigit));
            Ok(d);
        });
        EXPECT_EQ(Common(33), c.compare);
        EXPECT_EQ(Common(32), c.display) << "hidden boxes keep the display mask";
    }
    // The loop above left 0x7E in the image, so unchecking all the boxes has to add bits 0 and 7
    // to reach 0xFF.
    Open([](C5ToneCommonDlg& d) {
        for (int k = 0; k < C5ToneCommonPage1Dlg::kDigits; ++k)
            d.Page(0)->CheckDlgButton(C5ToneCommonPage1Dlg::kFirstCompareDigit + k, BST_UNCHECKED);
        Ok(d);
    });
    EXPECT_EQ(Common(33), 0xFF);

    // Ports 1-4 are bits 21 .. 18 of the backup word, hidden but kept.
    for (std::uint8_t ports : {0x24, 0x18}) {
        // 0x24 sets the outer two of the four port bits and 0x18 the inner two, so between the
        // passes each bit is tried both set and clear.
        Image()->bytes[119250] = ports;
        Open([](C5ToneCommonDlg& d) {
            EXPECT_FALSE(Shown(d, 0, C5ToneCommonPage1Dlg::kFirstPort));
            Ok(d);
        });
        EXPECT_EQ(Image()->bytes[119250], ports);
    }

    // A stored precision without a row shows blank. OK must then leave the byte alone instead of
    // storing some row's key.
    SetFiveToneUser2DecodePrecision(Image(), 12);
    Open([](C5ToneCommonDlg& d) {
        EXPECT_EQ(Text(d, 0, C5ToneCommonPage1Dlg::kPrecisionUser1), "3.0 %");
        EXPECT_EQ(Text(d, 0, C5ToneCommonPage1Dlg::kPrecisionUser2), "") << "12 has no row";
        Ok(d);
    });
    EXPECT_EQ(Image()->bytes[193766], 30);
    EXPECT_EQ(Image()->bytes[193802], 12);
}

// With the gap at 0 ("Disable") OK sets flag 0x08 in byte 22 of all 32 system records. With a gap
// of 1 it must leave that byte alone, though the Simple setup copies other bytes.
TEST_F(FiveToneCommonDlgTest, LeadInToneGapDisableSetsEveryStatusGapFlag) {
    const struct {
        std::uint8_t gap;
        bool flagsSet;
    } cases[] = {{0, true}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.gap});
        Common(23) = c.gap;
        // Starting with a mix of clear and set flags shows both a flag wrongly set and one wrongly
        // cleared.
        for (int n = 0; n < kSystems; ++n)
            System(n, 22) = n % 2 == 0 ? 0x00 : 0x08;
        Open([&](C5ToneCommonDlg& d) {
            EXPECT_FALSE(Shown(d, 0, kLeadInToneGap)) << "hidden for every radio";
            Ok(d);
        });
        // || binds before ?:, so 0x08 is expected when the flags are set or n is odd. With gap 1,
        // system 4 stays 0x00 and system 5 stays 0x08.
        for (int n = 0; n < kSystems; ++n)
            EXPECT_EQ(System(n, 22), c.flagsSet || n % 2 == 1 ? 0x08 : 0x00) << n;
    }
}

// The stored key isn't always the row number: "30 msec" is row 3 with key 3, but "Enc-32" is row
// 32 with key 31, because "Disable" takes row 0.
TEST_F(FiveToneCommonDlgTest, Page2SimpleSetupCopiesTheTimingsIntoEverySystem) {
    Open([](C5ToneCommonDlg& d) {
        EXPECT_EQ(Text(d, 1, C5ToneCommonPage2Dlg::kEmergency), "Disable");
        EXPECT_EQ(Text(d, 1, C5ToneCommonPage2Dlg::kFirstCallKey), "Enc-1");
        Choose(d, 1, kLeadInDelay, "30 msec");
        Choose(d, 1, C5ToneCommonPage2Dlg::kEmergency, "Enc-32");
        Ok(d);
    });
    EXPECT_EQ(Common(12), 3);
    EXPECT_EQ(Common(29), 31);
    for (int n = 0; n < kSystems; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(System(n, 12), 3);
        // Offset 12 is the one edited above. The other seven still hold the fixture's values, so
        // unedited timings must reach the systems as well.
        for (std::size_t offset = 11; offset <= 18; ++offset)
            EXPECT_EQ(System(n, offset), Common(offset)) << offset;
    }
}

// Without the Simple setup the controls listed here are disabled, and OK writes the common block
// but no system record.
TEST_F(FiveToneCommonDlgTest, AdvancedSetupDisablesTheTimingsAndCopiesNothing) {
    SetSimpleSetup(false);
    const std::vector<std::uint8_t> before = Bytes();
    Open([](C5ToneCommonDlg& d) {
        for (int id = 2102; id <= 2109; ++id)
            EXPECT_FALSE(Enabled(d, 1, id)) << id;
        EXPECT_TRUE(Enabled(d, 1, 2110));
        for (int id : {2105, 2108, 2112, 2114, 2117})
            EXPECT_FALSE(Enabled(d, 2, id)) << id;
        // Byte 1 starts as 0x00 and its bit 0 is set when the box is unchecked, so this is a real
        // edit that must not spread to the systems.
        d.Page(2)->CheckDlgButton(C5ToneCommonPage3Dlg::kTagDisplay, BST_UNCHECKED);
        Ok(d);
    });
    EXPECT_EQ(Common(1) & 1, 1) << "the common TAG Display bit is stored";
    // ASSERT stops at the first differing byte; 32 records of 48 bytes could otherwise report up
    // to 1536 failures.
    for (int n = 0; n < kSystems; ++n)
        for (std::size_t offset = 0; offset < kSystemSize; ++offset)
            ASSERT_EQ(System(n, offset),
                      before[kSystem0 + kSystemSize * static_cast<std::size_t>(n) + offset])
                << n << " " << offset;
}

// The Auto TX list has keys 1 to 254, so 0 and 255 find no row and the combo stays blank. The
// Simple setup is on, and 77 differs from both values, so a copy would be noticed.
TEST_F(FiveToneCommonDlgTest, AComboWithoutARowStoresAndCopiesNothing) {
    for (std::uint8_t autoTx : {0, 255}) {
        SCOPED_TRACE(int{autoTx});
        Common(11) = autoTx;
        for (int n = 0; n < kSystems; ++n)
            System(n, 11) = 77;
        Open([](C5ToneCommonDlg& d) {
            EXPECT_EQ(Text(d, 1, C5ToneCommonPage2Dlg::kAutoTxTime), "");
            Ok(d);
        });
        EXPECT_EQ(Common(11), autoTx);
        for (int n = 0; n < kSystems; ++n)
            EXPECT_EQ(System(n, 11), 77) << n;
    }
}

// Display type 0 turns the fixture's radio into variant 0. The controls of calls 4 and 5 are then
// hidden on screen and left out of the print, but OK must keep their bytes, at offsets 27 and 28.
TEST_F(FiveToneCommonDlgTest, Variant0HidesCalls4And5ButKeepsTheirBytes) {
    Image()->bytes[kVariantDisplayTypeOffset] = 0;
    ASSERT_EQ(GetRadioVariant(Image()), 0);
    Common(27) = 9;
    Common(28) = 255;
    Open([](C5ToneCommonDlg& d) {
        UserInput::ChooseTab(&d.Tabs(), 1);
        for (int id : {2014, 2114, 2015, 2115})
            EXPECT_FALSE(Shown(d, 1, id)) << id;
        EXPECT_TRUE(Shown(d, 1, 2113));
        Ok(d);
    });
    EXPECT_EQ(Common(27), 9);
    EXPECT_EQ(Common(28), 255);
    // The print needs the dialog's window but no modal loop. The test owns the dialog, so it
    // destroys the window and then deletes the object.
    auto* dialog = new C5ToneCommonDlg(Image());
    CreateScreenWindow(dialog);
    std::string first, second;
    // BuildHtml gives the next page per call, so this first call is needed to get past Common 1.
    dialog->BuildHtml(first, Image());
    dialog->BuildHtml(second, Image());
    EXPECT_NE(second.find("Call &3 Encode Code"), std::string::npos) << second;
    EXPECT_EQ(second.find("Call &4"), std::string::npos);
    EXPECT_EQ(second.find("Call &5"), std::string::npos);
    dialog->DestroyWindow();
    delete dialog;
}

TEST_F(FiveToneCommonDlgTest, Page3ValuesAndTheirSimpleSetupCopies) {
    // The clear-to-transpond byte counts tenths of a second up to 254, and 255 has a label of its
    // own. The minimum decode digit shows its key plus 1, so 2 reads "3", while 0 and 1 have no
    // row.
    const struct {
        std::size_t offset;
        std::uint8_t stored;
        int id;
        const char* shown;
    } rows[] = {{10, 254, C5ToneCommonPage3Dlg::kClearToTranspond, "25.4 sec"},
                {10, 255, C5ToneCommonPage3Dlg::kClearToTranspond, "No Limit"},
                {10, 1, C5ToneCommonPage3Dlg::kClearToTranspond, "0.1 sec"},
                {3, 2, C5ToneCommonPage3Dlg::kMinDecodeDigit, "3"},
                {3, 1, C5ToneCommonPage3Dlg::kMinDecodeDigit, ""},
                {3, 0, C5ToneCommonPage3Dlg::kMinDecodeDigit, ""},
                {6, 255, 2112, "No Tone"},
                {8, 254, C5ToneCommonPage3Dlg::kAniLockout, "254 sec"},
                {8, 255, C5ToneCommonPage3Dlg::kAniLockout, ""}, // erased: blank
                {9, 15, 2115, ""}};
    // Without the Simple setup some of these controls are disabled, 2112 among them; they must
    // show their value all the same.
    SetSimpleSetup(false);
    for (const auto& c : rows) {
        SCOPED_TRACE(c.shown);
        Common(c.offset) = c.stored;
        Open([&](C5ToneCommonDlg& d) {
            EXPECT_EQ(Text(d, 2, c.id), c.shown);
            Ok(d);
        });
        EXPECT_EQ(Common(c.offset), c.stored);
    }

    Open([](C5ToneCommonDlg& d) {
        EXPECT_EQ(Items(Control(d, 2, C5ToneCommonPage3Dlg::kMonitorMode)),
                  (std::vector<std::string>{"Disable", "5Tone", "Sub-Audio", "5Tone+Sub-Audio"}));
        Cancel(d);
    });
    SetSimpleSetup(true);
    // Row and key differ in the middle: row 1 ("5Tone") stores 2 and row 2 ("Sub-Audio") stores 1.
    // Storing the row number would pass for rows 0 and 3 alone.
    const std::uint8_t monitorKeys[] = {0, 2, 1, 3};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        Common(7) = 40; // the hidden Periodic ANI Time goes to the systems too
        for (int n = 0; n < kSystems; ++n)
            System(n, 7) = 9;
        Open([&](C5ToneCommonDlg& d) {
            UserInput::ChooseTab(&d.Tabs(), 2);
            UserInput::ChooseComboItem(Control(d, 2, C5ToneCommonPage3Dlg::kMonitorMode), row);
            ASSERT_FALSE(Shown(d, 2, C5ToneCommonPage3Dlg::kTagDisplay));
            d.Page(2)->CheckDlgButton(C5ToneCommonPage3Dlg::kTagDisplay,
                                      row % 2 == 0 ? BST_UNCHECKED : BST_CHECKED);
            Ok(d);
        });
        // The stored bit means "off": an unchecked box gives 1.
        const int tagOff = row % 2 == 0 ? 1 : 0;
        EXPECT_EQ(Common(2), monitorKeys[row]);
        EXPECT_EQ(Common(1) & 1, tagOff);
        for (int n = 0; n < kSystems; ++n) {
            EXPECT_EQ(System(n, 2), monitorKeys[row]) << n;
            EXPECT_EQ(System(n, 1) & 1, tagOff) << n;
            EXPECT_EQ(System(n, 7), 40) << n;
        }
    }
}

// An OK without edits must keep bit 0 of the common block's first byte, be it 0 or 1, and copy the
// value 21 from the flash block into the per-system records of the next block.
TEST_F(FiveToneCommonDlgTest, OkKeepsTheSetupBitAndDerivesThePerSystemCopies) {
    std::uint8_t* flash = Image()->bytes + kFlashBlock10;
    flash[0] = 0xFC; // the derived copies are on
    flash[12] = 21;
    for (std::uint8_t setupBit : {0, 1}) {
        SCOPED_TRACE(int{setupBit});
        Common(0) = setupBit;
        Open([](C5ToneCommonDlg& d) { Ok(d); });
        EXPECT_EQ(Common(0) & 1, setupBit);
        // The first and the last record are checked. For k = 31 the copy lies 512 + 992 + 12 =
        // 1516 bytes behind the start of block 10.
        for (int k : {0, 31})
            EXPECT_EQ(flash[512 + 32 * k + 12], 21) << k;
    }
}

// The systems first get the bytes that a Simple-setup OK would give them, so its copies write what
// is already there. That allows a comparison of the whole image, where a difference means an
// unwanted write.
TEST_F(FiveToneCommonDlgTest, OkWithoutEditsChangesNothingOnAnImageWithEveryValueOnARow) {
    CopyCommonIntoSystems();
    // The gap is the fixture's 5 and not "Disable", so OK has no reason to set the 0x08 flags.
    for (int n = 0; n < kSystems; ++n)
        System(n, 22) = 0;
    const std::vector<std::uint8_t> before = Bytes();
    EXPECT_EQ(Open([](C5ToneCommonDlg& d) { Ok(d); }), IDOK);
    EXPECT_TRUE(Bytes() == before);

    // With the lead-in tone gap at "Disable" the status-gap flags are the
    // only change besides the copies.
    Common(23) = 0;
    const std::vector<std::uint8_t> disabled = Bytes();
    Open([](C5ToneCommonDlg& d) { Ok(d); });
    std::vector<std::uint8_t> expected = disabled;
    for (int n = 0; n < kSystems; ++n)
        expected[kSystem0 + kSystemSize * static_cast<std::size_t>(n) + 22] = 0x08;
    EXPECT_TRUE(Bytes() == expected);
}

// Writing the option tables again brings back their English labels, so a translation applied once
// would be lost by the second opening. The base text stays English even while the label reads "30
// ms".
TEST_F(FiveToneCommonDlgTest, TheDisplayLanguageIsAppliedAgainAtTheSecondOpening) {
    ASSERT_TRUE(LoadDisplayLanguage(HS_SIGNALLING_TEST_DIR "/language.xml"));
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Open([](C5ToneCommonDlg& d) {
            EXPECT_EQ(d.Tabs().GetItemText(1), "Allgemein 2");
            EXPECT_EQ(IndexOf(Control(d, 1, kLeadInDelay), "30 ms"), 3);
            EXPECT_EQ(IndexOf(Control(d, 1, 2105), "30 msec"), 3) << "another combo, another id";
            Choose(d, 1, kLeadInDelay, "30 ms");
            Ok(d);
        });
        EXPECT_EQ(Common(12), 3);
        Common(12) = 0;
        EXPECT_EQ(FiveToneCommonTenMsecOptions()[3].baseText, "30 msec");
    }
}

TEST_F(FiveToneCommonDlgTest, APageThatCannotBeCreatedEndsTheDialogAsCancelled) {
    class BrokenPage3 : public C5ToneCommonDlg {
    public:
        using C5ToneCommonDlg::C5ToneCommonDlg;

    protected:
        // Pages 0 and 1 are the real ones. Page 2 gets dialog id 49999, for which no window can be
        // created, and that must end DoModal with IDCANCEL.
        std::unique_ptr<SettingsPage> MakePage(int index) override {
            if (index < 2)
                return C5ToneCommonDlg::MakePage(index);
            return std::make_unique<SettingsPage>(49999, this, m_image, SettingsScreenTables{});
        }
    };
    dir.Write("HS_LOG.ini", "[LOG_INFO]\r\nDEF_LOG_NAME=hs.log\r\nLOG_LEVEL0=6\r\n");
    ASSERT_TRUE(HLogPrint::InitLog());
    const std::vector<std::uint8_t> before = Bytes();
    BrokenPage3 dialog(Image());
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    HLogPrint::ResetLog();
    EXPECT_TRUE(Bytes() == before);
    EXPECT_NE(TempDir::Read(dir.File("hs.log")).find("[ER]"), std::string::npos);
}

// The dialog keeps its place between calls: three calls give the tabs in order, and a fourth gives
// the error text. Captions of hidden controls must be missing, and printed captions keep their &
// mark.
TEST_F(FiveToneCommonDlgTest, ThePrintGivesOnePagePerCallThenTheErrorText) {
    Common(33) = 0x01;
    auto* dialog = new C5ToneCommonDlg(Image());
    CreateScreenWindow(dialog);
    std::string pages[4];
    for (std::string& page : pages)
        dialog->BuildHtml(page, Image());
    const std::string& first = pages[0];
    EXPECT_NE(first.find("[5-Tone Common - 1(Common 1)]"), std::string::npos) << first;
    EXPECT_NE(first.find("[&Compare Digit]"), std::string::npos) << first;
    EXPECT_NE(first.find("<td>1:</td>\n<td>Disable</td>"), std::string::npos) << "caption, then mark";
    EXPECT_NE(first.find("<td>2:</td>\n<td>Enable</td>"), std::string::npos);
    for (const char* shown : {"Beep Repeat", "Call Beep", "(User 1)", "(&User 2)"})
        EXPECT_NE(first.find(shown), std::string::npos) << shown;
    for (const char* hidden : {"&Display Digit", "ID &Record", "Status", "ACC", "Port", "TP40", "Auto Reset"})
        EXPECT_EQ(first.find(hidden), std::string::npos) << hidden;
    EXPECT_LT(first.find("Compare Digit"), first.find("Beep Repeat"));
    EXPECT_NE(pages[1].find("[5-Tone Common - 2(Common 2)]"), std::string::npos) << pages[1];
    EXPECT_NE(pages[1].find("[Call Key Code]"), std::string::npos);
    EXPECT_NE(pages[2].find("[5-Tone Common - 3(Common 3)]"), std::string::npos) << pages[2];
    EXPECT_NE(pages[2].find("[Side Tone]"), std::string::npos);
    for (const char* hidden : {"&TAG Display", "&ANI Display", "Signal Mute", "&Periodic"})
        EXPECT_EQ(pages[2].find(hidden), std::string::npos) << hidden;
    EXPECT_EQ(pages[3], SettingsTabContainer::kInvalidPageText);
    dialog->DestroyWindow();
    delete dialog;
}

// Each saved picture is read back with QImage, so an empty or broken PNG fails as well as a failed
// save.
TEST_F(FiveToneCommonDlgTest, ScreenshotsOfTheThreeTabs) {
    Open([&](C5ToneCommonDlg& d) {
        for (int tab = 0; tab < 3; ++tab) {
            UserInput::ChooseTab(&d.Tabs(), tab);
            const std::string path =
                ::testing::TempDir() + "hs730_five_tone_common_" + std::to_string(tab + 1) + ".png";
            ASSERT_TRUE(Screenshot::Save(&d, path));
            EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        }
        Cancel(d);
    });
}

} // namespace
