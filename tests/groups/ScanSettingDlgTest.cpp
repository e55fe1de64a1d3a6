// The Scan Setting dialog run modally on an image as the main frame runs
// it: its tabs, the linked revert, group and channel combos, what OK writes
// into the 32 scan lists and the group scan, the keys, the print and
// pictures of both pages.
#include "ScanFixture.h"

#include "groups/scan/CScanSettingBasicDlg.h"
#include "groups/scan/CScanSettingBasicPage1Dlg.h"
#include "groups/scan/CScanSettingBasicPage2Dlg.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/print/PrintHost.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using Page1 = CScanSettingBasicPage1Dlg;
using Page2 = CScanSettingBasicPage2Dlg;

// Holds the baseline radio image and the helpers the tests drive the dialog with. A test alters
// bytes in the image, opens the dialog through Run, works the pages from inside the callback, and
// compares bytes once the modal loop has ended. First, Second and the control helpers need an open
// dialog, so they belong inside that callback.
class ScanSettingDlgTest : public ScanFixture {
protected:
    // The base runs first so that the values set here land on top of whatever it leaves in the
    // image. The loop covers 33 records, one more than the 32 lists OK copies into, so record 32
    // starts from the same values.
    void SetUp() override {
        ScanFixture::SetUp();
        MakeRadio(1, 2, 1);
        SetUsableGroups(4);
        for (int list = 0; list < 33; ++list) {
            ListByte(list, 0) = 0x00; // every function on
            ListByte(list, 1) = 3;    // Last Busy CH
            // Key 3 is the revert. Byte 3 counts tenths of a second, so 20 is 2.0 sec, while bytes
            // 6 and 7 count quarter seconds, so 4 is 1.00 sec and 8 is 2.00 sec.
            ListByte(list, 3) = 20;   // 2.0 sec
            ListByte(list, 6) = 4;    // 1.00 sec
            ListByte(list, 7) = 8;    // 2.00 sec
        }
    }
    // Display type 2, which SetUp passes, is one that offers PRI-1. Tests that need another
    // display call SetDisplayType afterwards and leave the other two bytes alone.
    void MakeRadio(int productType, int displayType, int keyType) {
        image->bytes[kVariantProductTypeOffset] = static_cast<std::uint8_t>(productType);
        SetDisplayType(static_cast<std::uint8_t>(displayType));
        image->bytes[kVariantKeypadOffset] = static_cast<std::uint8_t>(keyType);
    }

    // The callback is registered before DoModal because DoModal does not return until the dialog
    // ends. The callback therefore has to close the dialog itself, by OK, Cancel or EndDialog. Its
    // result is what DoModal returns, IDOK or IDCANCEL.
    INT_PTR Run(const std::function<void(CScanSettingBasicDlg&)>& user) {
        CScanSettingBasicDlg dialog(image);
        modal.Expect(CScanSettingBasicDlg::IDD, [&](CDialog&) { user(dialog); });
        return dialog.DoModal();
    }
    static Page1& First(CScanSettingBasicDlg& d) { return *dynamic_cast<Page1*>(d.Page(0)); }
    // With one group the dialog has no second page and Page(1) is null, so call this only when the
    // image has more than one group.
    static Page2& Second(CScanSettingBasicDlg& d) { return *dynamic_cast<Page2*>(d.Page(1)); }
    // The cast is unchecked: the id must belong to a combo box on that page, not merely to some
    // control of the dialog.
    static CComboBox* Combo(CWnd* page, int id) { return static_cast<CComboBox*>(page->GetDlgItem(id)); }
    static std::string Text(CWnd* page, int id) { return GetComboSelText(Combo(page, id)); }
    // Reads the rows the control holds at this moment. For a combo that rebuilds its list on
    // opening, these can differ from the rows a user would be offered, which is why Choose does
    // not rely on them.
    static std::vector<std::string> Items(CWnd* page, int id) {
        std::vector<std::string> items;
        CComboBox* combo = Combo(page, id);
        for (int i = 0; i < combo->GetCount(); ++i)
            items.push_back(combo->GetLBText(i));
        return items;
    }
    // The list a combo of choices opens with is made from its own rows.
    static void Choose(CWnd* page, int id, const std::string& label) {
        // This index counts the rows now in the control and holds for a plain combo. For a combo
        // with dynamic items it is replaced below.
        int index = Combo(page, id)->FindStringExact(-1, label);
        // The position has to be counted in the working rows, skipping those with an empty label,
        // since the opened list is built from them. With display type 2 the first page's revert
        // rows put "Select CH" at index 4, with display type 0 at index 3.
        if (auto* dynamic = dynamic_cast<DynamicItemChangeComboBox*>(page->GetDlgItem(id))) {
            std::vector<std::string> offered;
            for (const OptionItem* row = dynamic->GetWorkingRows(); row && row->key != kOptionEnd; ++row)
                if (!row->label.empty())
                    offered.push_back(row->label);
            const auto at = std::find(offered.begin(), offered.end(), label);
            index = at == offered.end() ? -1 : static_cast<int>(at - offered.begin());
        }
        // A missing label gives -1 and stops here. The assertion leaves only this helper, so the
        // calling test carries on with the old choice and reports further failures.
        ASSERT_GE(index, 0) << label;
        UserInput::ChooseComboItem(page->GetDlgItem(id), index);
    }
    static void Ok(CScanSettingBasicDlg& d) { UserInput::Click(d.GetDlgItem(IDOK)); }
    // Enter on the combo opens its list, as a user would; then it closes.
    static void OpenAndCloseList(CWnd* control) {
        // The focus is moved through the page that owns the control, and pending events are
        // handled before the key is sent, so that Return arrives at this combo and not at whatever
        // had the focus before.
        static_cast<CDialog*>(control->GetParent())->GotoDlgCtrl(control);
        UserInput::ProcessEvents();
        UserInput::Key(Qt::Key_Return);
        UserInput::ProcessEvents();
        auto* combo = static_cast<CComboBox*>(control);
        EXPECT_NE(combo->GetDroppedState(), 0) << "Enter on a combo opens its list";
        // Closing without a choice leaves just the effect of opening: the list has been rebuilt
        // from the rows on offer, and a stored value missing from them has lost its selection.
        combo->ShowDropDown(FALSE);
        UserInput::ProcessEvents();
    }
};

// Tries 4, 40 and 1 groups. Only the count of 1 drops the second tab, and it also shortens the
// display choice from three rows to two.
TEST_F(ScanSettingDlgTest, TabsAreScanAndGroupScanAndOneGroupHasNoGroupScanPage) {
    const struct {
        std::uint32_t maxGroup;
        int tabs;
    } cases[] = {{4, 2}, {40, 2}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxGroup);
        SetMaxGroup(c.maxGroup);
        Run([&](CScanSettingBasicDlg& d) {
            ASSERT_EQ(d.Tabs().GetItemCount(), c.tabs);
            EXPECT_EQ(d.Tabs().GetItemText(0), "Scan");
            if (c.tabs == 2)
                EXPECT_EQ(d.Tabs().GetItemText(1), "Group Scan");
            else
                EXPECT_EQ(d.Page(1), nullptr);
            const std::vector<std::string> display = Items(&First(d), Page1::kDisplay);
            EXPECT_EQ(display.size(), c.maxGroup == 1 ? 2u : 3u);
            d.EndDialog(IDCANCEL);
        });
    }
}

// OK writes the first page into all 32 lists, list 0's settings first, and
// leaves bytes 8-15 (the search settings) alone.
TEST_F(ScanSettingDlgTest, OkWithNothingChangedCopiesList0IntoEveryList) {
    // List 0 is the source, so it keeps its baseline. The others get a byte 3 that differs from it
    // and their own number in byte 8, which makes both the overwritten and the untouched part of a
    // record visible.
    for (int list = 1; list < 32; ++list) {
        ListByte(list, 3) = 50;
        ListByte(list, 8) = static_cast<std::uint8_t>(list);
    }
    ASSERT_EQ(Run([&](CScanSettingBasicDlg& d) { Ok(d); }), IDOK);
    for (int list = 1; list < 32; ++list) {
        SCOPED_TRACE(list);
        for (std::size_t k = 0; k < 8; ++k)
            EXPECT_EQ(ListByte(list, k), ListByte(0, k)) << "byte " << k;
        EXPECT_EQ(ListByte(list, 8), list);
    }
    // The loop above only compares lists with list 0. This pins the shared value to 20, so a copy
    // in the other direction, spreading 50, would fail.
    EXPECT_EQ(ListByte(5, 3), 20);
}

TEST_F(ScanSettingDlgTest, OneGroupWritesOnlyTheScanLists) {
    SetMaxGroup(1);
    // The snapshot runs from the group scan record through the first 16 bytes at kDualWatch, so it
    // also catches a write that spills past the group scan.
    std::vector<std::uint8_t> before(image->bytes + kGroupScan, image->bytes + kDualWatch + 16);
    // A value list 0 does not have. Finding 4 there afterwards shows that OK did write the lists,
    // so the unchanged snapshot is not just the result of OK doing nothing.
    ListByte(7, 6) = 99;
    Run([&](CScanSettingBasicDlg& d) { Ok(d); });
    EXPECT_EQ(std::vector<std::uint8_t>(image->bytes + kGroupScan, image->bytes + kDualWatch + 16), before);
    EXPECT_EQ(ListByte(7, 6), 4);
}

TEST_F(ScanSettingDlgTest, ChoicesChangedOnBothPagesReachTheirRecords) {
    Run([&](CScanSettingBasicDlg& d) {
        Choose(&First(d), Page1::kResumeTime1, "2.00 sec");
        UserInput::Click(First(d).GetDlgItem(Page1::kTalkBack));
        // Input goes to the second page only after its tab is chosen, as a user would have to do.
        // The first page is then out of view when OK is clicked, and its changes must still be
        // stored.
        UserInput::ChooseTab(&d.Tabs(), 1);
        Choose(&Second(d), Page2::kPriCheckTime, "7.5 sec");
        UserInput::Click(Second(d).GetDlgItem(Page2::kScanBeep));
        Ok(d);
    });
    // The first, a middle and the last list stand for all 32. "2.00 sec" is key 8, and the click
    // cleared a box that had been on, which sets its bit.
    for (int list : {0, 17, 31}) {
        EXPECT_EQ(ListByte(list, 6), 8) << list;
        EXPECT_EQ(ListByte(list, 0) & 0x02, 0x02) << "Talk Back off is a set bit";
    }
    // "7.5 sec" is 75 tenths. In byte 0 the cleared Scan Beep box sets 0x10, while 0x02 stays
    // clear because Talk Back was switched off on the first page only.
    EXPECT_EQ(Byte(kGroupScan + 3), 75);
    EXPECT_EQ(Byte(kGroupScan) & 0x10, 0x10);
    EXPECT_EQ(Byte(kGroupScan) & 0x02, 0x00);
}

// A choice is changed before cancelling, so the comparison of the whole image shows that edits
// stay in the dialog until OK.
TEST_F(ScanSettingDlgTest, CancelLeavesTheImageAsItWas) {
    const std::vector<std::uint8_t> before(image->bytes, image->bytes + RadioDataImage::kSize);
    Run([&](CScanSettingBasicDlg& d) {
        Choose(&First(d), Page1::kResumeTime1, "2.00 sec");
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    });
    EXPECT_TRUE(std::equal(before.begin(), before.end(), image->bytes));
}

// Values the lists do not offer load blank, and OK writes the setter's
// default: 0xFF for the revert, 0 for the rest.
TEST_F(ScanSettingDlgTest, UnofferedStoredValuesLoadBlankAndOkWritesTheDefaults) {
    // The stored values fall outside the offered rows in different ways: 5 is no revert choice
    // here, 0 needs a display with PRI-1, 7 lies between the 0.5 second steps with keys 5 and 10,
    // and resume time 0 lies below the first key, 1.
    const struct {
        const char* what;
        std::uint8_t displayType;
        std::size_t byte;
        std::uint8_t stored;
        int control;
        std::uint8_t written;
    } cases[] = {
        {"Vote revert", 2, 1, 5, Page1::kRevert, 0xFF},
        {"PRI-1 CH without a PRI-1 display", 1, 1, 0, Page1::kRevert, 0xFF},
        {"Pri Check Time 7", 2, 3, 7, Page1::kPriCheckTime, 0},
        {"resume time 0", 2, 6, 0, Page1::kResumeTime1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetDisplayType(c.displayType);
        ListByte(0, c.byte) = c.stored;
        Run([&](CScanSettingBasicDlg& d) {
            // A blank combo has selection -1, and that is what makes OK store the default in place
            // of the loaded value. Lists 0 and 31 are both read afterwards, since the default is
            // copied on like a chosen value.
            EXPECT_EQ(Combo(&First(d), c.control)->GetCurSel(), -1);
            Ok(d);
        });
        EXPECT_EQ(ListByte(0, c.byte), c.written);
        EXPECT_EQ(ListByte(31, c.byte), c.written);
        ListByte(0, c.byte) = c.byte == 1 ? 3 : 4;
    }
}

// Loading shows "Disable" for a stored 0, but the opened list starts at "0.5 sec" and has 15 rows,
// keys 5 to 75 in steps of 5. Opening it thus clears the selection, and OK falls back to 0, the
// same value that was stored.
TEST_F(ScanSettingDlgTest, StoredDisableShowsUntilTheListIsOpenedThenOkWritesItAgain) {
    ListByte(0, 3) = 0;
    Run([&](CScanSettingBasicDlg& d) {
        CWnd* page = &First(d);
        EXPECT_EQ(Text(page, Page1::kPriCheckTime), "Disable");
        OpenAndCloseList(page->GetDlgItem(Page1::kPriCheckTime));
        const std::vector<std::string> items = Items(page, Page1::kPriCheckTime);
        EXPECT_EQ(items.front(), "0.5 sec");
        EXPECT_EQ(items.size(), 15u);
        EXPECT_EQ(Combo(page, Page1::kPriCheckTime)->GetCurSel(), -1);
        Ok(d);
    });
    EXPECT_EQ(ListByte(0, 3), 0);
    // List 9 held 20 from SetUp, so a 0 here can only come from OK.
    EXPECT_EQ(ListByte(9, 3), 0);
}

// A check box shows the inverted bit; PRI-1 Scan exists only on a display
// that shows the PRI-1 channel, elsewhere OK writes it off everywhere.
TEST_F(ScanSettingDlgTest, CheckBoxesAndPri1ScanByDisplay) {
    ListByte(0, 0) = 0x08; // PRI-2 Scan off
    // Types 2, 5 and 6 show PRI-1; the other four do not. Scan Type and Group stay hidden on the
    // first page for all seven.
    for (std::uint8_t display : {2, 5, 6, 0, 1, 3, 7}) {
        SCOPED_TRACE(int(display));
        SetDisplayType(display);
        const bool pri1 = display == 2 || display == 5 || display == 6;
        Run([&](CScanSettingBasicDlg& d) {
            CWnd* page = &First(d);
            EXPECT_EQ(page->IsDlgButtonChecked(Page1::kTalkBack), BST_CHECKED);
            EXPECT_EQ(page->IsDlgButtonChecked(Page1::kPri2Scan), BST_UNCHECKED);
            EXPECT_EQ(page->IsDlgButtonChecked(Page1::kGroupScan), BST_CHECKED);
            EXPECT_EQ(page->GetDlgItem(Page1::kPri1Scan)->IsWindowVisible() != FALSE, pri1);
            EXPECT_EQ(page->GetDlgItem(Page1::kScanType)->IsWindowVisible(), FALSE);
            EXPECT_EQ(page->GetDlgItem(Page1::kGroup)->IsWindowVisible(), FALSE);
            Ok(d);
        });
        // A set bit means off. Where PRI-1 is shown, the stored 0 survives OK; elsewhere 0x04 is
        // set in the lists and, checked next, in the group scan record.
        for (int list : {0, 31})
            EXPECT_EQ(ListByte(list, 0) & 0x04, pri1 ? 0 : 0x04) << list;
        EXPECT_EQ(Byte(kGroupScan) & 0x04, pri1 ? 0 : 0x04);
        EXPECT_EQ(ListByte(0, 0) & 0x08, 0x08);
        // Takes back the 0x04 that OK set. Left in place after display 0, it would satisfy the
        // checks for 1, 3 and 7 even if OK no longer wrote it. PRI-2 off is kept for the next
        // round.
        ListByte(0, 0) = 0x08;
        image->bytes[kGroupScan] = 0;
    }
}

TEST_F(ScanSettingDlgTest, RevertChoicesFollowTheDisplayAndTheGroupScanHasNoPri2) {
    // Display 0 names its third choice "CH Position" where the others say "Current CH". Type 255
    // gets the same rows as type 1.
    const struct {
        std::uint8_t display;
        std::vector<std::string> page1;
    } cases[] = {
        {2, {"PRI-1 CH", "PRI-2 CH", "Current CH", "Last Busy CH", "Select CH"}},
        {5, {"PRI-1 CH", "PRI-2 CH", "Current CH", "Last Busy CH", "Select CH"}},
        {0, {"PRI-2 CH", "CH Position", "Last Busy CH", "Select CH"}},
        {1, {"PRI-2 CH", "Current CH", "Last Busy CH", "Select CH"}},
        {255, {"PRI-2 CH", "Current CH", "Last Busy CH", "Select CH"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.display));
        SetDisplayType(c.display);
        Run([&](CScanSettingBasicDlg& d) {
            BasicRevertScanCombo& first = First(d).RevertCombo();
            std::vector<std::string> labels;
            // Reads the rows the combo works from, up to the end row, so the list need not be
            // opened first.
            for (const OptionItem* row = first.GetWorkingRows(); row->key != kOptionEnd; ++row)
                labels.push_back(row->label);
            EXPECT_EQ(labels, c.page1);
            // Key 1 is PRI-2 CH; -1 means the second page has no row for it, whichever display is
            // set.
            EXPECT_EQ(FindOptionRowByKey(Second(d).RevertCombo().GetWorkingRows(), 1), -1);
            d.EndDialog(IDCANCEL);
        });
    }
}

// Select CH lets the user pick the channel; without a usable channel the
// group combo says so and the revert goes back to what it was.
TEST_F(ScanSettingDlgTest, SelectChWithoutAUsableChannelSaysSoAndTheChoiceReturns) {
    Run([&](CScanSettingBasicDlg& d) {
        UserInput::ChooseTab(&d.Tabs(), 1);
        Page2& page = Second(d);
        Choose(&page, Page2::kRevert, "Select CH");
        EXPECT_TRUE(page.GetDlgItem(Page2::kGroup)->IsWindowEnabled());
        EXPECT_EQ(Text(&page, Page2::kGroup).substr(0, 5), "Grp01");
        EXPECT_EQ(Text(&page, Page2::kChannel).substr(0, 6), "CH001 ");
        // Labels are read from the combo itself because they go on after the "Grp01" or "CH001 "
        // prefix. Index 2 is the third group and index 1 the second channel, and both are stored
        // counting from 0.
        Choose(&page, Page2::kGroup, Combo(&page, Page2::kGroup)->GetLBText(2));
        Choose(&page, Page2::kChannel, Combo(&page, Page2::kChannel)->GetLBText(1));
        Ok(d);
    });
    // 4 is the key of Select CH; the group goes to byte 2 of the record and the channel to byte 4.
    EXPECT_EQ(Byte(kGroupScan + 1), 4);
    EXPECT_EQ(Byte(kGroupScan + 2), 2);
    EXPECT_EQ(Byte(kGroupScan + 4), 1);

    // Setting these eight bits takes away the usable channels. The earlier OK changed the revert
    // of the group scan only, so the first page still opens with "Last Busy CH".
    for (int channel = 0; channel < 8; ++channel)
        SetChAllocBit(image, channel, 1);
    Run([&](CScanSettingBasicDlg& d) {
        CWnd* page = &First(d);
        EXPECT_EQ(Text(page, Page1::kRevert), "Last Busy CH");
        // The answer is prepared first because the message box comes up while Choose is still
        // running.
        messageBoxes.Answer(IDOK);
        Choose(page, Page1::kRevert, "Select CH");
        EXPECT_EQ(messageBoxes.Last().text, "No Active CH!");
        EXPECT_EQ(Text(page, Page1::kRevert), "Last Busy CH");
        // The channel combo must not stay enabled once the revert has gone back, since there is no
        // channel to pick.
        EXPECT_FALSE(page->GetDlgItem(Page1::kChannel)->IsWindowEnabled());
        d.EndDialog(IDCANCEL);
    });
}

TEST_F(ScanSettingDlgTest, TheSeventeenthGroupEndsTheGroupList) {
    // One group more than the list can offer: the seventeenth row carries the end key, so the
    // combo stops at Grp16.
    SetUsableGroups(17);
    Run([&](CScanSettingBasicDlg& d) {
        UserInput::ChooseTab(&d.Tabs(), 1);
        Page2& page = Second(d);
        Choose(&page, Page2::kRevert, "Select CH");
        const std::vector<std::string> groups = Items(&page, Page2::kGroup);
        ASSERT_EQ(groups.size(), 16u);
        EXPECT_EQ(groups.back().substr(0, 5), "Grp16");
        d.EndDialog(IDCANCEL);
    });
}

// Enter in a combo opens its list; only OK with the focus closes the dialog.
TEST_F(ScanSettingDlgTest, EnterOpensAComboListAndNeverCloses) {
    const INT_PTR result = Run([&](CScanSettingBasicDlg& d) {
        OpenAndCloseList(First(d).GetDlgItem(Page1::kResumeTime1));
        // The focus is still on the combo, so this command stands for an OK that the user did not
        // aim at the button. Escape then closes the dialog, and the IDCANCEL result confirms that
        // nothing before it did.
        d.SendMessage(WM_COMMAND, IDOK);
        EXPECT_TRUE(d.IsWindowVisible()) << "OK without the focus on it does nothing";
        UserInput::Key(Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
}

// The dialog keeps its place between calls to BuildHtml, so the order of the three calls matters.
// With one group the second call gives an empty text, and only the third gives the error text.
TEST_F(ScanSettingDlgTest, ThePrintGivesPage1Page2ThenTheErrorText) {
    for (std::uint32_t maxGroup : {4u, 1u}) {
        SCOPED_TRACE(maxGroup);
        SetMaxGroup(maxGroup);
        auto* dialog = new CScanSettingBasicDlg(image);
        // The window is created without a modal loop so that BuildHtml can be called directly. The
        // test owns the dialog and has to destroy the window before it deletes the object.
        CreateScreenWindow(dialog);
        std::string first, second, third;
        dialog->BuildHtml(first, image);
        dialog->BuildHtml(second, image);
        dialog->BuildHtml(third, image);
        EXPECT_NE(first.find("colspan=\"2\""), std::string::npos) << first;
        // Captions are printed with their mnemonic ampersands, so the expected strings contain
        // them too.
        EXPECT_NE(first.find("<td>Talk &Back:</td>\n<td>Enable</td>"), std::string::npos) << first;
        EXPECT_NE(first.find("1.00 sec"), std::string::npos);
        EXPECT_EQ(first.find("Scan &Type"), std::string::npos) << "hidden rows stay out";
        EXPECT_EQ(first.find("Gr&oup Scan"), std::string::npos);
        if (maxGroup == 1)
            EXPECT_EQ(second, "");
        else
            EXPECT_NE(second.find("<td>Scan B&eep:</td>\n<td>Enable</td>"), std::string::npos) << second;
        EXPECT_EQ(third, "!!! ERROR[invalid page] !!!");
        dialog->DestroyWindow();
        delete dialog;
    }
}

// Only the saving is checked; the pictures are not compared with anything. The tab is switched in
// between so that the second picture shows the other page.
TEST_F(ScanSettingDlgTest, ScreenshotsOfBothPages) {
    Run([&](CScanSettingBasicDlg& d) {
        const std::string prefix = ::testing::TempDir() + "hs730_scan_setting_";
        EXPECT_TRUE(Screenshot::Save(&d, prefix + "scan.png"));
        UserInput::ChooseTab(&d.Tabs(), 1);
        EXPECT_TRUE(Screenshot::Save(&d, prefix + "group_scan.png"));
        d.EndDialog(IDCANCEL);
    });
}

} // namespace
