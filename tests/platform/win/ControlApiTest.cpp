/*
 * Exercises the control classes directly: each test creates its controls on a modeless host
 * dialog, calls their methods and compares results and state. No message loop or user input is
 * involved, so the order of calls within a test matters, because later expectations build on the
 * items, ranges and positions left by earlier ones. Many setters answer with the previous value or
 * an error code instead of plain success, and the expected numbers pin down those conventions.
 */
#include "platform/win/controls/CComboBox.h"
#include "platform/win/controls/CEdit.h"
#include "platform/win/controls/CListBox.h"
#include "platform/win/controls/CProgressCtrl.h"
#include "platform/win/controls/CSpinButtonCtrl.h"
#include "platform/win/controls/CTabCtrl.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/WindowTest.h"

#include <QLineEdit>

namespace {

// Controls made by code (CWnd::Create) on a modeless dialog.
class ControlApiTest : public WindowTest {
protected:
    // The script must be installed before Create, which takes template 110 from it. A failed
    // assertion here makes the test framework skip the test body, so no test runs without a host.
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_WIN_TEST_DIR "/sample.rc"));
        ASSERT_TRUE(host.Create(110));
    }
    // The controls are locals of the test bodies and the host belongs to the fixture, so the
    // controls are destroyed before their parent.
    CDialog host{110};
};

TEST_F(ControlApiTest, SortedComboItemsDataSearchAndSelection) {
    CComboBox combo;
    ASSERT_TRUE(combo.Create("ComboBox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT,
                             CRect(1, 1, 90, 20), &host, 3001));
    EXPECT_EQ(host.GetDlgItem(3001), &combo);
    EXPECT_EQ(combo.AddString("Vote"), 0);
    EXPECT_EQ(combo.AddString("scan"), 0); // sorted without regard to case
    EXPECT_EQ(combo.AddString("Off"), 0);
    EXPECT_EQ(combo.InsertString(-1, "Alpha"), 3); // inserting never sorts: Off, scan, Vote, Alpha
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);          // adding selects nothing
    EXPECT_EQ(combo.SetItemData(2, 0xFFFE), TRUE);
    EXPECT_EQ(combo.GetItemData(2), 0xFFFEu);
    // An index past the end yields CB_ERR, which is -1; the cast gives it the unsigned form that
    // item data has.
    EXPECT_EQ(combo.GetItemData(7), static_cast<DWORD_PTR>(CB_ERR));
    EXPECT_EQ(combo.FindString(-1, "V"), 2);
    // The search starts after index 2: "Alpha" at 3 does not match, nor do "Off" and "scan" at 0
    // and 1, so it ends at "Vote" again.
    EXPECT_EQ(combo.FindString(2, "v"), 2); // wraps round to the start
    EXPECT_EQ(combo.FindStringExact(-1, "SCAN"), 1);
    EXPECT_EQ(combo.FindStringExact(-1, "Sca"), CB_ERR);
    EXPECT_EQ(combo.SelectString(-1, "o"), 0);
    EXPECT_EQ(combo.GetWindowText(), "Off");
    EXPECT_EQ(combo.GetLBText(3), "Alpha");
    EXPECT_EQ(combo.GetLBTextLen(9), CB_ERR);
    // Index -1 clears the selection and still answers CB_ERR, so this result does not mean
    // failure. The next two lines check that the selection and the text are gone.
    EXPECT_EQ(combo.SetCurSel(-1), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.GetWindowText(), "");
    EXPECT_EQ(combo.SetCurSel(9), CB_ERR);
    // The result is the number of items left, 4 - 1 = 3, not the deleted index.
    EXPECT_EQ(combo.DeleteString(0), 3);
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
}

TEST_F(ControlApiTest, MultipleSelectionListBox) {
    CListBox list;
    ASSERT_TRUE(list.Create("ListBox", "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_EXTENDEDSEL,
                            CRect(1, 1, 90, 90), &host, 3002));
    for (const char* text : {"CH 1", "CH 2", "CH 3", "CH 4"})
        list.InsertString(-1, text);
    EXPECT_EQ(list.SetCurSel(1), LB_ERR); // single selection only
    // Success is 0 here, not the index of the item.
    EXPECT_EQ(list.SetSel(1), 0);
    EXPECT_EQ(list.SetSel(3), 0);
    EXPECT_EQ(list.GetSelCount(), 2);
    EXPECT_EQ(list.GetSelItems(), (std::vector<int>{1, 3}));
    EXPECT_EQ(list.GetSel(2), 0);
    // Index -1 addresses every item, so one call clears the whole selection.
    EXPECT_EQ(list.SetSel(-1, FALSE), 0);
    EXPECT_EQ(list.GetSelCount(), 0);
    EXPECT_EQ(list.SetItemData(0, 42), TRUE);
    EXPECT_EQ(list.GetItemData(0), 42u);
    EXPECT_EQ(list.GetText(2), "CH 3");
}

TEST_F(ControlApiTest, ProgressRangeAndSteps) {
    CProgressCtrl bar;
    ASSERT_TRUE(bar.Create("msctls_progress32", "", WS_CHILD | WS_VISIBLE, CRect(1, 1, 90, 10), &host, 3003));
    int low = -1, high = -1;
    bar.GetRange(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);
    bar.SetRange32(0, 128000); // beyond 16 bits, as n x 10 ranges get
    // SetPos answers with the position before the call, so the clamping of 200000 shows up in
    // GetPos alone.
    EXPECT_EQ(bar.SetPos(200000), 0);
    EXPECT_EQ(bar.GetPos(), 128000); // kept in range
    bar.SetRange32(0, 100);
    bar.SetPos(95);
    EXPECT_EQ(bar.SetStep(10), 10);
    // StepIt also answers with the old position. 95 + 10 = 105 is 5 beyond the end of the range,
    // and the bar carries on from 0 with that remainder.
    EXPECT_EQ(bar.StepIt(), 95);
    EXPECT_EQ(bar.GetPos(), 5); // past the end it starts over
    EXPECT_EQ(bar.OffsetPos(20), 5);
    EXPECT_EQ(bar.GetPos(), 25);
}

TEST_F(ControlApiTest, SpinButtonRangePositionAndBuddy) {
    CEdit buddy;
    CSpinButtonCtrl spin;
    ASSERT_TRUE(
        buddy.Create("Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(1, 1, 60, 20), &host, 3004));
    ASSERT_TRUE(spin.Create("msctls_updown32", "", WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT,
                            CRect(60, 1, 72, 20), &host, 3005));
    // Attaching shrinks the buddy to make room: it was created 60 - 1 = 59 wide, and afterwards
    // edit and arrows together fill those 59 pixels.
    spin.SetBuddy(&buddy);
    EXPECT_EQ(spin.GetBuddy(), &buddy);
    EXPECT_EQ(buddy.GetWidget()->width() + spin.GetWidget()->width(),
              59); // the arrows sit inside the buddy's place
    // The range is given upside down on purpose: it is reported back in that order, and 5000 is
    // still clamped to 2000, the larger end.
    spin.SetRange32(2000, 0);
    int low = 0, high = 0;
    spin.GetRange32(low, high);
    EXPECT_EQ(low, 2000);
    EXPECT_EQ(high, 0);
    EXPECT_EQ(spin.SetPos(1500), 0);
    EXPECT_EQ(buddy.GetWindowText(), "1,500");
    spin.SetPos(5000);
    EXPECT_EQ(spin.GetPos(), 2000);
    buddy.SetWindowText("12");
    EXPECT_EQ(spin.GetPos(), 12); // read from the buddy
    // Text that is not a number leaves the last position, 12, in force.
    buddy.SetWindowText("x");
    EXPECT_EQ(spin.GetPos(), 12);
}

TEST_F(ControlApiTest, TabItemsWithDataAndDisplayArea) {
    CTabCtrl tabs;
    ASSERT_TRUE(
        tabs.Create("SysTabControl32", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &host, 3006));
    EXPECT_EQ(tabs.GetCurSel(), -1);
    EXPECT_EQ(tabs.InsertItem(TCIF_TEXT | TCIF_PARAM, 0, "Power ON", -1, 361), 0);
    // Index 5 lies past the end of a control with one tab, so the tab is appended and gets index
    // 1.
    EXPECT_EQ(tabs.InsertItem(TCIF_TEXT | TCIF_PARAM, 5, "Programming", -1, 362), 1);
    EXPECT_EQ(tabs.GetItemCount(), 2);
    EXPECT_EQ(tabs.GetItemData(1), 362);
    EXPECT_EQ(tabs.GetItemText(0), "Power ON");
    // The result is the tab selected before, 0: the first inserted tab had become current by
    // itself.
    EXPECT_EQ(tabs.SetCurSel(1), 0);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    CRect area(0, 0, 200, 100);
    // FALSE converts the window rectangle into the display area, so it shrinks on the sides
    // checked below, most at the top where the tabs are.
    tabs.AdjustRect(FALSE, &area);
    EXPECT_GT(area.top, 10);
    EXPECT_GT(area.left, 0);
    EXPECT_LT(area.right, 200);
    CRect item;
    EXPECT_TRUE(tabs.GetItemRect(1, &item));
    EXPECT_GT(item.left, 0);
    EXPECT_TRUE(tabs.DeleteItem(0));
    EXPECT_EQ(tabs.GetItemText(0), "Programming");
}

TEST_F(ControlApiTest, PasswordEditHidesItsText) {
    CEdit edit;
    ASSERT_TRUE(
        edit.Create("Edit", "secret", WS_CHILD | WS_VISIBLE | ES_PASSWORD, CRect(1, 1, 60, 20), &host, 3007));
    // Hiding concerns the display only: the widget masks the characters while GetWindowText still
    // returns the real text.
    EXPECT_EQ(static_cast<QLineEdit*>(edit.GetWidget())->echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit.GetWindowText(), "secret");
    EXPECT_EQ(edit.GetClassName(), "Edit");
}

} // namespace
