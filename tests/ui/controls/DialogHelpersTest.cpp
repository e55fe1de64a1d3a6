// Option tables into combo boxes and back, control texts as numbers, the
// kinds of controls and the plain-text clipboard, on a real dialog.
#include "ui/controls/DialogHelpers.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/dialogs/CFileDialog.h"
#include "platform/win/messages/Clipboard.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/WindowTest.h"
#include "ui/grid/CVSFlexGrid.h"

#include <vector>

namespace {

// Runs the dialog helpers against a real dialog, since they work on window classes, styles and
// texts. The combo tests go both ways: a table and a key fill the list, and the selected label is
// looked up in the table to give the key again. The number tests write a control's text with a
// format and parse it back. SetUp registers the grid class and installs the script before the
// dialog is created from it; the clipboard and folder tests lean on the platform's own objects.
class DialogHelpersTest : public WindowTest {
protected:
    void SetUp() override {
        CVSFlexGrid::RegisterControlClass();
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/helpers.rc"));
        ASSERT_TRUE(dialog.Create(400));
    }
    void TearDown() override {
        dialog.DestroyWindow();
        WindowTest::TearDown();
    }
    CComboBox* Combo() { return static_cast<CComboBox*>(dialog.GetDlgItem(2101)); }
    std::vector<std::string> Items() {
        std::vector<std::string> items;
        for (int i = 0; i < Combo()->GetCount(); ++i)
            items.push_back(Combo()->GetLBText(i));
        return items;
    }

    CDialog dialog;
    // Keys and list positions differ on purpose: the empty label of key 1 is skipped, so key 2
    // lands at index 1. MakeOptionTable adds the end row, which is what back() reaches.
    OptionTable table = MakeOptionTable({{0, "A"}, {1, ""}, {2, "C"}});
};

TEST_F(DialogHelpersTest, ComboShowsTheLabelledRowsAndSelectsTheKeysRow) {
    table.back().label = "Off";
    // The result is false when the key's row was selected and true when no listed row has the key.
    // A null combo or table gives false as well, so false alone does not prove a selection.
    EXPECT_FALSE(FillComboFromTable(Combo(), table.data(), 2));
    EXPECT_EQ(Items(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Combo()->GetCurSel(), 1);
    EXPECT_EQ(GetComboSelText(Combo()), "C");
    EXPECT_EQ(GetComboSelKey(Combo(), table.data()), 2);

    // The row without a label is not offered, so its key selects nothing;
    // neither does a key the table lacks (the end row's label is never shown).
    for (int key : {1, 9}) {
        EXPECT_TRUE(FillComboFromTable(Combo(), table.data(), key)) << key;
        EXPECT_EQ(Items(), (std::vector<std::string>{"A", "C"}));
        EXPECT_EQ(Combo()->GetCurSel(), CB_ERR);
        EXPECT_EQ(GetComboSelText(Combo()), "");
        EXPECT_EQ(GetComboSelKey(Combo(), table.data()), -1);
    }
    // For an unknown key the search runs on to the end row and returns its label, here "Off"; the
    // OrEmpty form gives an empty text instead.
    EXPECT_EQ(GetOptionLabel(table.data(), 9), "Off");
    EXPECT_EQ(GetOptionLabelOrEmpty(table.data(), 9), "");

    // Key 0 is selected first, so the -1 that follows comes from the null table and not from an
    // empty selection.
    EXPECT_FALSE(FillComboFromTable(Combo(), table.data(), 0));
    EXPECT_EQ(GetComboSelKey(Combo(), nullptr), -1);
    EXPECT_FALSE(FillComboFromTable(nullptr, table.data(), 0));
    EXPECT_FALSE(FillComboFromTable(Combo(), nullptr, 0));
    EXPECT_EQ(Combo()->GetCount(), 2); // a missing table leaves the combo alone
    EXPECT_EQ(GetComboSelText(nullptr), "");
}

TEST_F(DialogHelpersTest, ALabelMatchesOnlyInItsOwnCase) {
    const OptionTable modes = MakeOptionTable({{4, "Off"}, {5, "OFF"}});
    CComboBox* combo = Combo();
    // Key 5 is the second row. A comparison that ignored case would stop at "Off" and give 4.
    FillComboFromTable(combo, modes.data(), 5);
    EXPECT_EQ(GetComboSelKey(combo, modes.data()), 5);
    EXPECT_EQ(FindOptionKeyByLabel(modes.data(), "off"), -1);
}

TEST_F(DialogHelpersTest, ControlTextsAsNumbers) {
    SetDlgItemTextFormat(&dialog, 2301, "%04X", 0x1F);
    EXPECT_EQ(dialog.GetDlgItemText(2301), "001F");
    EXPECT_EQ(GetDlgItemIntBase(&dialog, 2301, 16), 31);
    EXPECT_EQ(GetDlgItemIntBase(&dialog, 2301, 10), 1); // strtol stops at "F"

    SetDlgItemValueText(&dialog, 2302, 146.025, " MHz", "%.3f");
    EXPECT_EQ(dialog.GetDlgItemText(2302), "146.025 MHz");
    // Parsing ends at the blank before "MHz", so the unit need not be removed first.
    EXPECT_DOUBLE_EQ(GetDlgItemDouble(&dialog, 2302), 146.025);
    SetDlgItemValueText(&dialog, 2302, 250, " ms", "%d");
    EXPECT_EQ(dialog.GetDlgItemText(2302), "250 ms");

    SetDlgItemTextString(&dialog, 2302, "");
    // An empty text reads as 0, so the number alone cannot tell it from a typed "0".
    EXPECT_EQ(GetDlgItemIntBase(&dialog, 2302, 10), 0);
    SetWindowTextFormat(&dialog, "CH %d", 12);
    EXPECT_EQ(dialog.GetWindowText(), "CH 12");

    // A control the dialog lacks: nothing happens and the numbers are 0.
    SetDlgItemTextString(&dialog, 9999, "x");
    SetDlgItemTextFormat(&dialog, 9999, "%d", 1);
    SetWindowTextFormat(nullptr, "%d", 1);
    EXPECT_EQ(GetDlgItemIntBase(&dialog, 9999, 10), 0);
    EXPECT_EQ(GetDlgItemDouble(&dialog, 9999), 0.0);
}

TEST_F(DialogHelpersTest, ControlKindsByClassAndButtonType) {
    EXPECT_TRUE(IsComboBoxControl(Combo()));
    EXPECT_TRUE(IsComboBoxWindow(Combo()->GetSafeHwnd()));
    // Window class names are compared without regard to case.
    EXPECT_TRUE(IsWindowClass("combobox", Combo()->GetSafeHwnd()));
    EXPECT_TRUE(IsEditControl(dialog.GetDlgItem(2301)));
    EXPECT_FALSE(IsEditControl(Combo()));
    // Check boxes, radio buttons and push buttons share one window class, so only the button type
    // in the style tells them apart.
    EXPECT_TRUE(IsCheckBoxControl(dialog.GetDlgItem(2201)));  // automatic check box
    EXPECT_TRUE(IsCheckBoxControl(dialog.GetDlgItem(2202)));  // check box
    EXPECT_FALSE(IsCheckBoxControl(dialog.GetDlgItem(2203))); // three states
    EXPECT_FALSE(IsCheckBoxControl(dialog.GetDlgItem(2204))); // radio button
    EXPECT_FALSE(IsCheckBoxControl(dialog.GetDlgItem(IDOK)));
    EXPECT_FALSE(IsCheckBoxControl(dialog.GetDlgItem(2001)));
    EXPECT_FALSE(IsComboBoxControl(nullptr));
    EXPECT_FALSE(IsWindowClass("ComboBox", nullptr));
}

TEST_F(DialogHelpersTest, ClipboardTextRoundTripAndRefusals) {
    ASSERT_TRUE(CopyTextToClipboard(&dialog, "CH 1\tCH 2"));
    EXPECT_EQ(PasteTextFromClipboard(&dialog), "CH 1\tCH 2");

    // While another window holds the clipboard open nothing is placed or read.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(CopyTextToClipboard(&dialog, "other"));
    EXPECT_EQ(PasteTextFromClipboard(&dialog), "");
    CloseClipboard();
    // The first text is still there, so the refused copy did not empty the clipboard either.
    EXPECT_EQ(PasteTextFromClipboard(&dialog), "CH 1\tCH 2");
}

TEST(FileDialogFolder, TheFolderOfThePathOpensFirst) {
    CFileDialog open(TRUE);
    SetFileDialogFolder("/home/tech/radios/fleet.h730", &open);
    EXPECT_EQ(open.m_ofn.lpstrInitialDir, "/home/tech/radios/");
    SetFileDialogFolder("C:\\Data\\fleet.h730", &open);
    EXPECT_EQ(open.m_ofn.lpstrInitialDir, "C:\\Data\\");
    // The same dialog object is used again: a path without a separator replaces the earlier
    // "C:\Data\" with an empty folder rather than leaving it.
    SetFileDialogFolder("fleet.h730", &open);
    EXPECT_EQ(open.m_ofn.lpstrInitialDir, "");
    SetFileDialogFolder("/x/", nullptr);
}

} // namespace
