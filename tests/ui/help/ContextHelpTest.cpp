// F1 and the Help button open the help at the focused control's topic or at
// the screen's, through the installed help provider.
#include "ui/help/ContextHelp.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/LanguageTable.h"
#include "ui/grid/CVSFlexGrid.h"

#include <set>
#include <utility>
#include <vector>

namespace {

// Replaces the help provider with one that logs each opened topic with its owner window, then
// calls the help functions with the focus on chosen controls of dialog 400. The screen number
// comes from the caller and not from the dialog, which is why topics of screen 602 are expected
// here. The provider is installed globally in SetUp and has to be taken out again before the
// fixture goes.
class RecordingHelp : public HelpProvider {
public:
    bool HasHelpTopic(int rid) const override { return topics.count(rid) > 0; }
    void ShowHelpContext(int rid, CWnd* owner) override { opened.emplace_back(rid, owner); }
    std::set<int> topics;
    std::vector<std::pair<int, CWnd*>> opened;
};

class ContextHelpTest : public WindowTest {
protected:
    void SetUp() override {
        CVSFlexGrid::RegisterControlClass();
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/helpers.rc"));
        SetHelpProvider(&help);
        ASSERT_TRUE(dialog.Create(400));
        dialog.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        SetHelpProvider(nullptr);
        dialog.DestroyWindow();
        WindowTest::TearDown();
    }
    // Checks that the focus really arrived, since the topic chosen depends on it.
    void Focus(int id) {
        UserInput::Focus(dialog.GetDlgItem(id));
        ASSERT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), id);
    }

    RecordingHelp help;
    CDialog dialog;
};

TEST_F(ContextHelpTest, ScreenHelpPrefersTheFocusedControlsTopic) {
    // Only control 2101 has a topic: 602 * 10000 + 2101 = 6022101. Control 2301 has none, so the
    // screen's 6020000 opens.
    help.topics = {MakeRid(0, 602, 2101)};
    Focus(2101);
    ShowScreenHelp(602, &dialog);
    Focus(2301);
    ShowScreenHelp(602, nullptr);
    ASSERT_EQ(help.opened.size(), 2u);
    EXPECT_EQ(help.opened[0], std::make_pair(6022101, static_cast<CWnd*>(&dialog)));
    EXPECT_EQ(help.opened[1], std::make_pair(6020000, static_cast<CWnd*>(nullptr)));
}

TEST_F(ContextHelpTest, ControlHelpOpensOnlyFromTheHelpButton) {
    Focus(2301);
    ShowControlHelp(&dialog, 602, 3);
    EXPECT_TRUE(help.opened.empty());
    Focus(kHelpButtonId);
    // Same arguments as before, only the focus has moved. The set of topics is empty, so this
    // opens without the provider knowing the topic.
    ShowControlHelp(&dialog, 602, 3);
    ASSERT_EQ(help.opened.size(), 1u);
    EXPECT_EQ(help.opened[0].first, MakeRid(3, 602, 0));
}

TEST_F(ContextHelpTest, WithoutAProviderHelpOpensNothing) {
    // The recorder stays alive, so its empty list shows that none of the three calls reached it.
    SetHelpProvider(nullptr);
    Focus(kHelpButtonId);
    ShowControlHelp(&dialog, 602, 0);
    ShowScreenHelp(602, &dialog);
    ShowHelpContents(&dialog);
    EXPECT_TRUE(help.opened.empty());
}

} // namespace
