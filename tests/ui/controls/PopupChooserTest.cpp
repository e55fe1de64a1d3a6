// The popup chooser: rows in table order with their keys, the preselected
// row, OK offered only with a selection, double click, Cancel, the size
// given at start, and F1.
#include "platform/win/controls/CListBox.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "ui/controls/CPopupDlg.h"
#include "ui/help/ContextHelp.h"

#include <vector>

namespace {

// Plays the user against a modal chooser and checks both what RunPopupDlg returns and the row
// index it writes to its out value. Each run first queues a function with modal.Expect, then calls
// RunPopupDlg, which comes back once that function has ended the dialog by a click, a double click
// or a key. The help provider knows a single topic and records what it is asked to show, so the F1
// test can tell an opened topic from an ignored key.
class PopupTopicHelp : public HelpProvider {
public:
    bool HasHelpTopic(int rid) const override { return rid == 230341063; }
    void ShowHelpContext(int rid, CWnd*) override { shown.push_back(rid); }
    std::vector<int> shown;
};

class PopupChooserTest : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/../../resources/hs730.rc"));
    }
    static CListBox* List(CDialog& d) { return static_cast<CListBox*>(d.GetDlgItem(CPopupDlg::kListId)); }
    // A user's double click: the first click selects the row.
    static void DoubleClick(CDialog& d, int row) {
        UserInput::ChooseListItem(List(d), row);
        UserInput::ChooseListItem(List(d), row, true);
    }
    static bool OkEnabled(CDialog& d) { return d.GetDlgItem(IDOK)->IsWindowEnabled() != FALSE; }
    // The place is given in the dialog's client coordinates, so layouts of two runs compare equal
    // wherever each dialog opens on the screen.
    static CRect Place(CDialog& d, int id) {
        CRect rect;
        d.GetDlgItem(id)->GetWindowRect(&rect);
        d.ScreenToClient(&rect);
        return rect;
    }
    struct Layout {
        CSize dialog;
        CRect list, ok, cancel;
    };
    static Layout LayoutOf(CDialog& d) {
        CRect window;
        d.GetWindowRect(&window);
        return {window.Size(), Place(d, CPopupDlg::kListId), Place(d, IDOK), Place(d, IDCANCEL)};
    }

    // Deliberately not in alphabetical order: the list keeps table order.
    OptionTable rows = MakeOptionTable({{7, "Zulu"}, {3, "Alpha"}, {9, "Mike"}});
    // Neither a row index nor the 0 that Cancel writes, so an out value left untouched shows up.
    int chosen = -1;
};

TEST_F(PopupChooserTest, AnInitialIndexBeyondTheRowsSelectsNothingUntilTheUserChooses) {
    modal.Expect(CPopupDlg::IDD, [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Pick");
        CListBox* list = List(d);
        ASSERT_EQ(list->GetCount(), 3);
        EXPECT_EQ(list->GetText(0), "Zulu");
        EXPECT_EQ(list->GetText(1), "Alpha");
        // The key travels as the row's item data: row 2 is {9, "Mike"}.
        EXPECT_EQ(list->GetItemData(2), 9u);
        EXPECT_EQ(list->GetCurSel(), LB_ERR);
        EXPECT_FALSE(OkEnabled(d));
        UserInput::Key(Qt::Key_Return);
        EXPECT_FALSE(d.HasEnded()) << "Enter finds OK disabled";
        UserInput::ChooseListItem(list, 2);
        EXPECT_TRUE(OkEnabled(d));
        UserInput::ProcessEvents();
        ASSERT_TRUE(Screenshot::Save(&d, ::testing::TempDir() + "popup_chooser.png"));
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    // Three rows have the indexes 0 to 2, so 3 is the first index past the end.
    EXPECT_EQ(RunPopupDlg(rows.data(), "Pick", &chosen, 3), IDOK);
    // The out value is the row's index, 2, and not its key, 9.
    EXPECT_EQ(chosen, 2);
}

TEST_F(PopupChooserTest, ADoubleClickActsAsOkAndTheInitialRowIsSelected) {
    modal.Expect(CPopupDlg::IDD, [&](CDialog& d) {
        EXPECT_EQ(List(d)->GetCurSel(), 1);
        EXPECT_TRUE(OkEnabled(d));
        // Row 2 differs from the preselected row 1, so the result proves that the double click
        // itself chose.
        DoubleClick(d, 2);
    });
    EXPECT_EQ(RunPopupDlg(rows.data(), "Pick", &chosen, 1), IDOK);
    EXPECT_EQ(chosen, 2);
}

TEST_F(PopupChooserTest, CancelAndEscapeReturnIdcancelWithTheOutValueZero) {
    modal.Expect(CPopupDlg::IDD, [&](CDialog& d) { UserInput::Click(d.GetDlgItem(IDCANCEL)); });
    // Row 2 is preselected here, so the 0 below cannot be the index of the selected row.
    EXPECT_EQ(RunPopupDlg(rows.data(), "Pick", &chosen, 2), IDCANCEL);
    EXPECT_EQ(chosen, 0);

    // The first run left 0 behind, which would let the check after Escape pass even if nothing
    // were written.
    chosen = -1;
    modal.Expect(CPopupDlg::IDD, [&](CDialog& d) {
        UserInput::Focus(List(d));
        UserInput::Key(Qt::Key_Escape);
    });
    EXPECT_EQ(RunPopupDlg(rows.data(), "Pick", &chosen, 2), IDCANCEL);
    EXPECT_EQ(chosen, 0);
}

TEST_F(PopupChooserTest, ATableWhoseFirstLabelIsEmptyShowsNoRows) {
    // The empty label ends the table rather than being skipped: the row after it has a label and
    // still must not appear.
    OptionTable none = MakeOptionTable({{1, ""}, {2, "Never"}});
    modal.Expect(CPopupDlg::IDD, [&](CDialog& d) {
        EXPECT_EQ(List(d)->GetCount(), 0);
        EXPECT_FALSE(OkEnabled(d));
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    });
    EXPECT_EQ(RunPopupDlg(none.data(), "Pick", &chosen, 0), IDCANCEL);
}

TEST_F(PopupChooserTest, ASmallerSizeShrinksTheListAndMovesTheButtonsUpAndLeft) {
    // Filled by the first run, which passes no size; the smaller size and the expected places are
    // worked out from it, so that run has to come first.
    Layout normal;
    modal.Expect(CPopupDlg::IDD, [&](CDialog& d) {
        normal = LayoutOf(d);
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    });
    RunPopupDlg(rows.data(), "Pick", &chosen, 0);

    const CSize smaller(normal.dialog.cx - 40, normal.dialog.cy - 30);
    modal.Expect(CPopupDlg::IDD, [&](CDialog& d) {
        const Layout shrunk = LayoutOf(d);
        EXPECT_EQ(shrunk.dialog, smaller);
        EXPECT_EQ(shrunk.list.TopLeft(), normal.list.TopLeft());
        // The list alone takes up the difference: with the dialog 40 narrower and 30 lower, it
        // loses exactly that and keeps its top left corner.
        EXPECT_EQ(shrunk.list.Size(), CSize(normal.list.Width() - 40, normal.list.Height() - 30));
        for (auto [before, after] :
             {std::pair{normal.ok, shrunk.ok}, std::pair{normal.cancel, shrunk.cancel}}) {
            // The buttons keep their distance to the lower right corner, so they move by the whole
            // difference and keep their size.
            EXPECT_EQ(after.TopLeft(), CPoint(before.left - 40, before.top - 30));
            EXPECT_EQ(after.Size(), before.Size());
        }
        UserInput::ProcessEvents();
        ASSERT_TRUE(Screenshot::Save(&d, ::testing::TempDir() + "popup_chooser_small.png"));
        DoubleClick(d, 0);
    });
    EXPECT_EQ(RunPopupDlg(rows.data(), "Pick", &chosen, 1, 0, &smaller, 60), IDOK);
    EXPECT_EQ(chosen, 0);
}

TEST_F(PopupChooserTest, F1OpensTheTopicOfTheHelpIdWhenTheMapHasOne) {
    PopupTopicHelp help;
    SetHelpProvider(&help);
    // The first id has a topic, the second is one the provider denies, and 0 gives no help id; F1
    // may open something in the first run only, hence the single entry expected at the end.
    for (int helpId : {230341063, 1341063, 0}) {
        modal.Expect(CPopupDlg::IDD, [&](CDialog& d) {
            UserInput::Focus(List(d));
            UserInput::Key(Qt::Key_F1);
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        RunPopupDlg(rows.data(), "PRXS", &chosen, 0, helpId);
    }
    // The provider is a local object, so it is taken out before the test returns and the pointer
    // to it goes stale.
    SetHelpProvider(nullptr);
    EXPECT_EQ(help.shown, std::vector<int>{230341063});
}

} // namespace
