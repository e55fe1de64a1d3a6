/*
 * Opens a dialog from the sample script, fills its controls in code, and checks that each id
 * yields the expected control class and that the window can be saved as a picture. Two child
 * dialogs serve as tab pages: they are laid over the tab control's inner area, and the tab
 * notification decides which one shows. The test hands its checks to the modal helper before
 * DoModal, and the click on Cancel inside them is what lets DoModal return.
 */
#include "platform/win/controls/CComboBox.h"
#include "platform/win/controls/CListBox.h"
#include "platform/win/controls/CProgressCtrl.h"
#include "platform/win/controls/CSpinButtonCtrl.h"
#include "platform/win/controls/CTabCtrl.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"

#include <QImage>
#include <QWidget>

namespace {

// The sample dialog with every control kind, filled as a screen would.
class SampleDialog : public CDialog {
public:
    SampleDialog() : CDialog(100) { ON_NOTIFY(TCN_SELCHANGE, 1130, &SampleDialog::OnTabChange); }
    CDialog page1{101};
    CDialog page2{102};

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        auto* type = static_cast<CComboBox*>(GetDlgItem(2101));
        for (const char* item : {"Scan", "Vote"})
            type->AddString(item);
        type->SetCurSel(0);
        auto* list = static_cast<CListBox*>(GetDlgItem(1153));
        for (int ch = 1; ch <= 12; ++ch)
            list->AddString("CH " + std::to_string(ch));
        list->SetColumnWidth(54);
        static_cast<CSpinButtonCtrl*>(GetDlgItem(2701))->SetRange(0, 99);
        static_cast<CSpinButtonCtrl*>(GetDlgItem(2701))->SetPos(12);
        static_cast<CProgressCtrl*>(GetDlgItem(1095))->SetPos(40);
        SetDlgItemText(2301, "Base station");
        CheckDlgButton(2201, BST_CHECKED);
        CheckDlgButton(2202, BST_INDETERMINATE);
        CheckRadioButton(2203, 2204, 2203);
        auto* tabs = static_cast<CTabCtrl*>(GetDlgItem(1130));
        tabs->InsertItem(0, "Power ON");
        tabs->InsertItem(1, "Programming");
        page1.Create(101, this);
        page2.Create(102, this);
        CRect area;
        tabs->GetWindowRect(&area);
        // The tab control's rectangle is in screen coordinates, but a child is moved in its
        // parent's client coordinates. AdjustRect with FALSE then shrinks it to the area the tab
        // labels leave free.
        ScreenToClient(&area);
        tabs->AdjustRect(FALSE, &area);
        page1.MoveWindow(&area);
        page2.MoveWindow(&area);
        // Looked up in page1, not in the outer dialog, which has a combo box 2101 of its own.
        auto* onPage = static_cast<CComboBox*>(page1.GetDlgItem(2101));
        onPage->AddString("Disable");
        onPage->AddString("Enable");
        onPage->SetCurSel(1);
        // Called by hand so that only the first page shows from the start; the handler reads
        // neither argument, so null will do.
        OnTabChange(nullptr, nullptr);
        return TRUE;
    }

    void OnTabChange(NMHDR*, LRESULT*) {
        // With no tab selected neither comparison holds, and both pages are hidden.
        int tab = static_cast<CTabCtrl*>(GetDlgItem(1130))->GetCurSel();
        page1.ShowWindow(tab == 0 ? SW_SHOW : SW_HIDE);
        page2.ShowWindow(tab == 1 ? SW_SHOW : SW_HIDE);
    }
};

class SampleDialogTest : public WindowTest {
protected:
    void SetUp() override { ResourceLoader::Install(ResourceScript::Load(HS_WIN_TEST_DIR "/sample.rc")); }
};

TEST_F(SampleDialogTest, EveryControlKindIsFoundByIdAndTheDialogIsLaidOut) {
    SampleDialog dialog;
    std::string shot = ::testing::TempDir() + "sample_dialog.png";
    modal.Expect(100, [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Sample Settings");
        EXPECT_EQ(d.GetDlgItem(2301)->GetClassName(), "Edit");
        EXPECT_NE(dynamic_cast<CComboBox*>(d.GetDlgItem(2101)), nullptr);
        EXPECT_NE(dynamic_cast<CListBox*>(d.GetDlgItem(1153)), nullptr);
        EXPECT_NE(dynamic_cast<CTabCtrl*>(d.GetDlgItem(1130)), nullptr);
        EXPECT_NE(dynamic_cast<CProgressCtrl*>(d.GetDlgItem(1095)), nullptr);
        EXPECT_EQ(d.GetDlgItemText(2303), "12"); // the up-down's buddy shows its position
        EXPECT_EQ(d.GetDlgItem(9999), nullptr);
        // Lets pending layout and paint events run before the picture is taken.
        UserInput::ProcessEvents();
        ASSERT_TRUE(Screenshot::Save(&d, shot));
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    QImage image(QString::fromStdString(shot));
    ASSERT_FALSE(image.isNull());
    // The template is 280 dialog units wide, so a wider picture shows that units were scaled to
    // pixels.
    EXPECT_GT(image.width(), 280);
}

} // namespace
