// Restriction tables on a dialog's controls, per radio variant, and the
// print decisions they make.
#include "ui/restriction/RestrictionEngine.h"

#include "platform/win/controls/CButton.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/WindowTest.h"
#include "ui/restriction/CRestraction.h"

#include <array>
#include <vector>

namespace {

// Applies small restriction tables to the controls of dialog 354 and checks what the codes 0 to 8
// do to visibility, enabling, content and print. A table row holds a control id, an input flag and
// a pointer to fifteen codes, of which the one at variant * 3 counts; a row with id -1 ends the
// table. ApplyRestrictionTable acts on the controls and IsControlPrintable decides about the
// print, and both consult the rules object for codes 5 and 7. Effects stay on the controls, so
// tests that try several cases reopen the dialog or undo the effect in between.
constexpr int kLabel = 2001;
constexpr int kEdit = 2301;
constexpr int kCombo = 2101;
constexpr int kCheck = 2201;
constexpr int kRadio = 2202;
constexpr int kPush = 2401;

// A screen's rules that record what the engine asked of them.
class RecordingRules : public CRestraction {
public:
    using CRestraction::CRestraction;
    // Recording is all it does, so a control with code 2 stays as the engine itself left it.
    void RestrictRule(int id) override { restricted.push_back(id); }
    int VisibleRule(int id) override {
        visibleAsked.push_back(id);
        return visibleAnswer;
    }
    // The printed column of the code cases counts on this 1; with 0, codes 5 and 7 would not
    // print.
    int visibleAnswer = 1;
    std::vector<int> restricted;
    std::vector<int> visibleAsked;
};

// Codes with the given code for one variant and 0 for the others; the
// second and third code of every triple are 9, which nothing may read.
std::array<std::uint8_t, 15> CodesFor(int variant, int code) {
    // Five variants times three codes. CodesFor(2, 6) gives index 6 the value 6, indexes 0, 3, 9
    // and 12 the value 0, and the remaining ten the value 9.
    std::array<std::uint8_t, 15> codes{};
    for (int v = 0; v < 5; ++v) {
        codes[v * 3] = 0;
        codes[v * 3 + 1] = 9;
        codes[v * 3 + 2] = 9;
    }
    codes[variant * 3] = static_cast<std::uint8_t>(code);
    return codes;
}

class RestrictionEngineTest : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/restriction.rc"));
        Open();
    }
    // A fresh dialog, shown, with a value in every control and no rule asked yet.
    void Open() {
        // SetUp comes here with no window yet, while the loop over the codes comes back with one
        // still open.
        if (dialog.GetSafeHwnd())
            dialog.DestroyWindow();
        rules.restricted.clear();
        rules.visibleAsked.clear();
        ASSERT_TRUE(dialog.Create(354));
        // A child of a hidden dialog counts as not visible, so without this Visible would be false
        // for every control.
        dialog.ShowWindow(SW_SHOW);
        // Each value set from here on differs from what Cleared looks for, so clearing by the
        // engine cannot go unnoticed.
        dialog.SetDlgItemText(kEdit, "1200");
        Combo()->AddString("Off");
        Combo()->AddString("1:2");
        Combo()->SetCurSel(1);
        Button(kCheck)->SetCheck(BST_CHECKED);
        Button(kRadio)->SetCheck(BST_CHECKED);
    }
    void TearDown() override {
        dialog.DestroyWindow();
        WindowTest::TearDown();
    }
    CComboBox* Combo() { return static_cast<CComboBox*>(dialog.GetDlgItem(kCombo)); }
    CButton* Button(int id) { return static_cast<CButton*>(dialog.GetDlgItem(id)); }
    bool Visible(int id) { return dialog.GetDlgItem(id)->IsWindowVisible(); }
    bool Enabled(int id) { return dialog.GetDlgItem(id)->IsWindowEnabled(); }
    // Ids other than the edit and the combo box are taken for buttons, so a label must not be
    // passed in.
    bool Cleared(int id) {
        switch (id) {
        case kEdit:
            return dialog.GetDlgItemText(kEdit).empty();
        case kCombo:
            return Combo()->GetCurSel() == -1;
        default:
            return Button(id)->GetCheck() == BST_UNCHECKED;
        }
    }

    CDialog dialog{354};
    RecordingRules rules{&dialog, nullptr};
};

// What one code does to a control on the screen and in the print.
struct CodeCase {
    int code;
    // Picks both the control and the row's input flag: a label case runs on kLabel with flag 0,
    // the others on edit, combo box and check box with flag 1.
    bool isLabel;
    bool visible;
    bool enabled;
    // Not looked at for labels, which have no value to clear.
    bool cleared;
    bool restrictRule;
    bool visibleRule;
    bool printed; // with a VisibleRule that answers 1
};

// Codes 3 and 4 expect the same. A label is never disabled, cleared or passed to RestrictRule:
// code 6 empties and disables an edit and keeps it out of the print, but for a label it changes
// the print alone.
const CodeCase kCodeCases[] = {
    // code, label, visible, enabled, cleared, RestrictRule, VisibleRule, printed
    {0, false, true, true, false, false, false, true},
    {1, false, true, false, false, false, false, true},
    {2, false, true, true, false, true, false, true},
    {3, false, false, false, false, false, false, false},
    {4, false, false, false, false, false, false, false},
    {5, false, true, true, false, false, true, true},
    {6, false, true, false, true, false, false, false},
    {7, false, true, false, false, false, true, true},
    {8, false, true, true, false, false, false, false},
    {0, true, true, true, false, false, false, true},
    {1, true, true, true, false, false, false, true},
    {2, true, true, true, false, false, false, true},
    {3, true, false, false, false, false, false, false},
    {4, true, false, false, false, false, false, false},
    {5, true, true, true, false, false, true, true},
    {6, true, true, true, false, false, false, false},
    {7, true, true, true, false, false, true, true},
    {8, true, true, true, false, false, false, false},
};

TEST_F(RestrictionEngineTest, EveryCodeOnEveryKindOfControl) {
    for (const CodeCase& c : kCodeCases) {
        // Nine codes on three inputs and nine on the label make 36 runs.
        for (int id : c.isLabel ? std::vector<int>{kLabel} : std::vector<int>{kEdit, kCombo, kCheck}) {
            SCOPED_TRACE(testing::Message() << "code " << c.code << " control " << id);
            Open();
            // The table row keeps only a pointer to the codes, so they need a variable that lives
            // as long as the table.
            const auto codes = CodesFor(2, c.code);
            const RestrictionEntry table[] = {{id, c.isLabel ? 0 : 1, codes.data()}, {-1, 0, nullptr}};
            ApplyRestrictionTable(2, table, &rules);
            EXPECT_EQ(Visible(id), c.visible);
            EXPECT_EQ(Enabled(id), c.enabled);
            if (!c.isLabel) {
                EXPECT_EQ(Cleared(id), c.cleared);
            }
            EXPECT_EQ(rules.restricted, c.restrictRule ? std::vector<int>{id} : std::vector<int>{});
            // Has to stand before the print check, which asks VisibleRule too for codes 5 and 7
            // and would add a second entry.
            EXPECT_EQ(rules.visibleAsked, c.visibleRule ? std::vector<int>{id} : std::vector<int>{});
            EXPECT_EQ(IsControlPrintable(2, table[0], &rules), c.printed);
        }
    }
}

TEST_F(RestrictionEngineTest, TheVisibleRuleDecidesThePrintOfCodesFiveAndSeven) {
    for (int code : {5, 7}) {
        const auto codes = CodesFor(0, code);
        // The input flag makes no difference here: label rows and input rows both follow the
        // rule's answer.
        for (int isInput : {0, 1}) {
            const RestrictionEntry row{kEdit, isInput, codes.data()};
            rules.visibleAnswer = 0;
            EXPECT_FALSE(IsControlPrintable(0, row, &rules));
            rules.visibleAnswer = 1;
            EXPECT_TRUE(IsControlPrintable(0, row, &rules));
        }
        // A screen without rules of its own: the base answers 0.
        CRestraction none(&dialog, nullptr);
        EXPECT_FALSE(IsControlPrintable(0, {kEdit, 1, codes.data()}, &none));
    }
}

TEST_F(RestrictionEngineTest, CodesFiveAndSevenWithTheBaseRules) {
    CRestraction none(&dialog, nullptr);
    const auto five = CodesFor(1, 5);
    const auto seven = CodesFor(1, 7);
    const RestrictionEntry table[] = {{kEdit, 1, five.data()}, {kCombo, 1, seven.data()}, {-1, 0, nullptr}};
    ApplyRestrictionTable(1, table, &none);
    EXPECT_TRUE(Enabled(kEdit));
    EXPECT_FALSE(Enabled(kCombo));
    // The base rule's answer of 0 keeps a control out of the print but does not hide it: with code
    // 7 the combo box is disabled and still shown.
    EXPECT_TRUE(Visible(kCombo));
}

TEST_F(RestrictionEngineTest, EachVariantReadsItsOwnCode) {
    // Variant v finds its code at index v * 3: here 1 (disable) only for variant 3.
    const auto codes = CodesFor(3, 1);
    const RestrictionEntry table[] = {{kEdit, 1, codes.data()}, {-1, 0, nullptr}};
    for (int variant = 0; variant < 5; ++variant) {
        // The dialog is shared by all five rounds. Without this the edit disabled for variant 3
        // could still be disabled when variant 4, whose code is 0, is checked.
        dialog.GetDlgItem(kEdit)->EnableWindow(TRUE);
        ApplyRestrictionTable(variant, table, &rules);
        EXPECT_EQ(Enabled(kEdit), variant != 3) << "variant " << variant;
    }
}

// Code 6 unchecks a check box, as the code cases show, but a radio button keeps its mark and a
// push button its caption; both are merely disabled.
TEST_F(RestrictionEngineTest, ClearingOnlyDisablesButtonsThatAreNoCheckBoxes) {
    const auto codes = CodesFor(0, 6);
    const RestrictionEntry table[] = {{kRadio, 1, codes.data()}, {kPush, 1, codes.data()}, {-1, 0, nullptr}};
    ApplyRestrictionTable(0, table, &rules);
    EXPECT_FALSE(Enabled(kRadio));
    EXPECT_FALSE(Enabled(kPush));
    EXPECT_EQ(Button(kRadio)->GetCheck(), BST_CHECKED);
    EXPECT_EQ(dialog.GetDlgItemText(kPush), "Test");
}

TEST_F(RestrictionEngineTest, EmptyTablesRowsWithoutCodesAndMissingControls) {
    // The end row has no codes, so the engine must stop at the id -1 before reading any.
    const RestrictionEntry endOnly[] = {{-1, 0, nullptr}};
    ApplyRestrictionTable(0, endOnly, &rules);
    for (int id : {kLabel, kEdit, kCombo, kCheck})
        EXPECT_TRUE(Visible(id) && Enabled(id));
    EXPECT_FALSE(Cleared(kEdit));
    EXPECT_FALSE(IsControlPrintable(0, endOnly[0], &rules));
    // A row with a real control but no codes does not print either, although code 0 would.
    EXPECT_FALSE(IsControlPrintable(0, {kEdit, 1, nullptr}, &rules));

    // A control the dialog lacks is passed over; the rows after it still apply.
    const auto hide = CodesFor(0, 3);
    // The second row proves that the walk goes on: were it to stop at the unknown id 9999, the
    // edit would stay visible.
    const RestrictionEntry table[] = {{9999, 1, hide.data()}, {kEdit, 1, hide.data()}, {-1, 0, nullptr}};
    ApplyRestrictionTable(0, table, &rules);
    EXPECT_FALSE(Visible(kEdit));
}

} // namespace
