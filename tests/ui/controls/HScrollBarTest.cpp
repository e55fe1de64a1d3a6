// The program's scroll bar tells its dialog of the focus it gains; a plain
// scroll bar and an edit do not.
#include "ui/controls/HScrollBar.h"

#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"

#include <vector>

namespace {

class FocusRecordingDialog : public CDialog {
public:
    FocusRecordingDialog() : CDialog(401) { ON_WM_SETFOCUS(&FocusRecordingDialog::OnSetFocus); }
    void OnSetFocus(CWnd* oldWnd) {
        CWnd* focus = GetFocus();
        heard.push_back({oldWnd, focus ? focus->GetDlgCtrlID() : 0});
    }
    struct Heard {
        CWnd* oldWnd;
        int focusedId;
    };
    std::vector<Heard> heard;
};

class HScrollBarTest : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/scrollbars.rc"));
        ASSERT_TRUE(dialog.Create(401));
        ASSERT_TRUE(bar.SubclassDlgItem(1311, &dialog));
        dialog.ShowWindow(SW_SHOW);
        UserInput::Focus(dialog.GetDlgItem(2301));
        dialog.heard.clear();
    }
    void TearDown() override {
        dialog.DestroyWindow();
        WindowTest::TearDown();
    }

    FocusRecordingDialog dialog;
    HScrollBar bar;
};

TEST_F(HScrollBarTest, GainingTheFocusIsReportedToTheDialogAfterTheBarHasIt) {
    UserInput::Focus(&bar);
    ASSERT_EQ(dialog.heard.size(), 1u);
    EXPECT_EQ(dialog.heard[0].oldWnd, nullptr); // wParam 0
    EXPECT_EQ(dialog.heard[0].focusedId, 1311);

    // Focus moving on to a plain scroll bar or an edit is not reported.
    UserInput::Focus(dialog.GetDlgItem(1312));
    UserInput::Focus(dialog.GetDlgItem(2301));
    EXPECT_EQ(dialog.heard.size(), 1u);
    UserInput::Key(Qt::Key_Tab); // into the program's bar again
    ASSERT_EQ(dialog.heard.size(), 2u);
    EXPECT_EQ(dialog.heard[1].focusedId, 1311);
}

} // namespace
