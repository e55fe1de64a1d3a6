// What the user typed into a window's edits is left as Tab leaves it before
// a command goes on: the focused edit first, then one whose text its screen
// kept as the user's when the focus went elsewhere; a text kept again stops
// the command.
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "ui/controls/OpenEdits.h"

#include <string>
#include <vector>

namespace {

// The page of edits 2301-2305; told an edit was left, it writes down its id
// and, while keeping, keeps the text as the user's, as a screen does that
// cannot store it yet.
class LeftEditsPage : public CDialog {
public:
    LeftEditsPage() : CDialog(613) {}
    std::vector<int> left;
    bool keeping = false;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND && HIWORD(wParam) == EN_KILLFOCUS) {
            left.push_back(LOWORD(wParam));
            if (keeping)
                GetDlgItem(LOWORD(wParam))->SendMessage(EM_SETMODIFY, TRUE);
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
};

class OpenEditsTest : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/edits.rc"));
        ASSERT_TRUE(page.Create(613));
        page.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        page.DestroyWindow();
        WindowTest::TearDown();
    }
    bool Changed(int id) { return page.GetDlgItem(id)->SendMessage(EM_GETMODIFY) != 0; }

    LeftEditsPage page;
};

TEST_F(OpenEditsTest, TheFocusedEditAndAKeptOneAreLeftOnceTheFocusStaying) {
    // 2301 typed into and kept as the focus moved on to 2302, typed into too.
    page.keeping = true;
    UserInput::Type(page.GetDlgItem(2301), "7");
    UserInput::Type(page.GetDlgItem(2302), "8");
    page.keeping = false;
    page.left.clear();
    ASSERT_TRUE(Changed(2301));

    EXPECT_TRUE(EndOpenEdits(&page));
    EXPECT_EQ(page.left, (std::vector<int>{2302, 2301}));
    EXPECT_FALSE(Changed(2301));
    EXPECT_FALSE(Changed(2302));
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), 2302) << "the focus stays";

    page.left.clear();
    EXPECT_TRUE(EndOpenEdits(&page));
    EXPECT_TRUE(page.left.empty()) << "nothing changed since";
}

TEST_F(OpenEditsTest, ATextKeptAgainStopsTheCommandAtIt) {
    page.keeping = true;
    UserInput::Type(page.GetDlgItem(2301), "7");
    UserInput::Type(page.GetDlgItem(2302), "8");
    page.left.clear();

    EXPECT_FALSE(EndOpenEdits(&page));
    EXPECT_EQ(page.left, (std::vector<int>{2302})) << "the edits after it are left as they are";
    EXPECT_TRUE(Changed(2301));
    EXPECT_TRUE(Changed(2302));
}

} // namespace
