// The option combo base on a real dialog: the list follows the table and
// the flags when the user opens it, the selection is read back by label,
// and the parent hears only what the hooks let through.
#include "ui/controls/DynamicItemChangeComboBox.h"

#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "ui/grid/CVSFlexGrid.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kComboId = 2101;

// A combo whose selection hook answers as the test says and whose
// drop-down records the items the list holds once it is rebuilt.
class HookedCombo : public DynamicItemChangeComboBox {
public:
    HookedCombo() { RouteSelChange(); }
    int OnSelChange() override {
        hookCalls.push_back(GetSelectedKey());
        return selChangeAnswer;
    }

    int selChangeAnswer = 1;
    std::vector<int> hookCalls;
};

class ParentDialog : public CDialog {
public:
    ParentDialog() {
        ON_CBN_DROPDOWN(kComboId, &ParentDialog::OnDropDown);
        ON_CBN_SELCHANGE(kComboId, &ParentDialog::OnSelChange);
    }
    void OnDropDown() { heard.push_back("dropdown"); }
    void OnSelChange() { heard.push_back("selchange"); }

    std::vector<std::string> heard;
};

class DynamicItemChangeComboBoxTest : public WindowTest {
protected:
    void SetUp() override {
        CVSFlexGrid::RegisterControlClass();
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/helpers.rc"));
        ASSERT_TRUE(dialog.Create(400));
        ASSERT_TRUE(combo.SubclassDlgItem(kComboId, &dialog));
        dialog.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        combo.UnsubclassWindow();
        dialog.DestroyWindow();
        WindowTest::TearDown();
    }
    std::vector<std::string> Items() {
        std::vector<std::string> items;
        for (int i = 0; i < combo.GetCount(); ++i)
            items.push_back(combo.GetLBText(i));
        return items;
    }
    // The user opens the list with F4 and closes it with Escape; the items
    // are noted while the list shows.
    std::vector<std::string> OpenAndCloseList() {
        auto* widget = static_cast<QComboBox*>(combo.GetWidget());
        widget->setFocus(Qt::TabFocusReason);
        UserInput::ProcessEvents();
        UserInput::Key(Qt::Key_F4);
        EXPECT_TRUE(UserInput::WaitUntil([widget] { return widget->view()->isVisible(); }));
        std::vector<std::string> shown = Items();
        widget->hidePopup();
        UserInput::ProcessEvents();
        return shown;
    }

    ParentDialog dialog;
    HookedCombo combo;
};

struct ComboCase {
    const char* name;
    OptionTable table;
    int selectKey;                 // selected before the step (-1: none)
    std::optional<int> disableKey; // cleared before the step
    bool openList;                 // the step: the user opens the list, or nothing
    std::vector<std::string> items;
    int key; // read back after the step
    std::string text;
};

TEST_F(DynamicItemChangeComboBoxTest, TheListFollowsTheTableAndTheFlags) {
    const OptionTable abc = MakeOptionTable({{0, "A"}, {1, "B"}, {2, "C"}});
    const ComboCase cases[] = {
        {"a table whose first key is -1", MakeOptionTable({}), -1, std::nullopt, false, {}, -1, ""},
        {"the selected key disabled, then the list opened", abc, 1, 1, true, {"A", "C"}, -1, ""},
        {"another key disabled: nothing until the next rebuild", abc, 1, 2, false, {"A", "B", "C"}, 1, "B"},
        {"another key disabled, then the list opened", abc, 1, 2, true, {"A", "B"}, 1, "B"},
        {"two rows with one label read back as the first",
         MakeOptionTable({{4, "Same"}, {5, "Same"}}),
         5,
         std::nullopt,
         true,
         {"Same", "Same"},
         4,
         "Same"},
        {"a row without a label is not offered",
         MakeOptionTable({{0, "A"}, {1, ""}, {2, "C"}}),
         2,
         std::nullopt,
         true,
         {"A", "C"},
         2,
         "C"},
    };
    for (const ComboCase& c : cases) {
        SCOPED_TRACE(c.name);
        combo.SetTable(c.table.data());
        combo.SelectKey(c.selectKey);
        if (c.disableKey)
            combo.DisableKey(*c.disableKey);
        const std::vector<std::string> shown = c.openList ? OpenAndCloseList() : Items();
        EXPECT_EQ(shown, c.items);
        EXPECT_EQ(combo.GetSelectedKey(), c.key);
        EXPECT_EQ(combo.GetWindowText(), c.text);
    }
    // Setting the table again enables every row; no table offers nothing.
    combo.SetTable(abc.data());
    EXPECT_EQ(Items(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(combo.SelectKey(2));
    EXPECT_EQ(combo.GetWindowText(), "C");
    EXPECT_FALSE(combo.SelectKey(7));
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    combo.SetTable(nullptr);
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetSelectedKey(), -1);
}

TEST_F(DynamicItemChangeComboBoxTest, TheParentHearsASelectionOnlyWhenTheHookLetsItThrough) {
    const OptionTable abc = MakeOptionTable({{0, "A"}, {1, "B"}, {2, "C"}});
    combo.SetTable(abc.data());
    for (const int answer : {1, 0}) {
        SCOPED_TRACE(answer);
        combo.selChangeAnswer = answer;
        dialog.heard.clear();
        combo.hookCalls.clear();
        UserInput::ChooseComboItem(&combo, 2 - answer);
        // The hook ran first and saw the new choice; CBN_DROPDOWN never got through.
        EXPECT_EQ(combo.hookCalls, std::vector<int>{2 - answer});
        EXPECT_EQ(dialog.heard,
                  answer == 0 ? std::vector<std::string>{"selchange"} : std::vector<std::string>{});
    }
}

} // namespace
