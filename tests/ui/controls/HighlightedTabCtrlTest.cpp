// The pane selector's tabs: the selected label is drawn bold and italic.
#include "ui/controls/HighlightedTabCtrl.h"

#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace {

// Photographs the tabs of dialog 641 under two controls in turn: a plain tab control supplies the
// reference pictures, then the highlighted one takes over the same item 1130 and is filled alike.
// The selected tab has to come out different and the tab at index 2 identical. The plain control
// is emptied and detached before the second one is attached, so both start from the same window.
class HighlightedTabCtrlTest : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/panes.rc"));
        ASSERT_TRUE(selector.Create(641));
        selector.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        selector.DestroyWindow();
        WindowTest::TearDown();
    }
    void Fill(CTabCtrl& tabs) {
        tabs.InsertItem(0, "Conventional");
        tabs.InsertItem(1, "LTR");
        tabs.InsertItem(2, "Passport");
        tabs.SetCurSel(1);
        // Pending layout and paint events run here, before the tabs are measured and grabbed.
        UserInput::ProcessEvents();
    }
    // The selected tab as the control shows it.
    QImage SelectedTab(CTabCtrl& tabs) {
        CRect rect;
        EXPECT_TRUE(tabs.GetItemRect(tabs.GetCurSel(), &rect));
        QImage all = tabs.GetWidget()->grab().toImage();
        return all.copy(rect.left, rect.top, rect.Width(), rect.Height());
    }
    CDialog selector{641};
};

TEST_F(HighlightedTabCtrlTest, OnlyTheSelectedTabIsDrawnAnew) {
    // The same tabs first as a plain tab control, then highlighted.
    CTabCtrl plain;
    ASSERT_TRUE(plain.SubclassDlgItem(1130, &selector));
    Fill(plain);
    const QImage before = SelectedTab(plain);
    CRect other;
    plain.GetItemRect(2, &other);
    const QImage otherBefore =
        plain.GetWidget()->grab().toImage().copy(other.left, other.top, other.Width(), other.Height());
    // Tabs left behind would stay beside the three the second Fill inserts, and the pictures would
    // no longer match.
    plain.DeleteAllItems();
    plain.UnsubclassWindow();

    HighlightedTabCtrl tabs;
    ASSERT_TRUE(tabs.SubclassDlgItem(1130, &selector));
    Fill(tabs);
    EXPECT_NE(SelectedTab(tabs), before);
    // The rectangle measured on the plain control is used again on purpose: had the bold label
    // widened its own tab, the neighbour would have shifted and this crop would differ.
    EXPECT_EQ(tabs.GetWidget()->grab().toImage().copy(other.left, other.top, other.Width(), other.Height()),
              otherBefore);
    const std::string shot = ::testing::TempDir() + "pane_selector_tabs.png";
    ASSERT_TRUE(Screenshot::Save(&selector, shot));
    tabs.UnsubclassWindow();
}

} // namespace
