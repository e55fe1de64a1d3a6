// The pane dialog keeps its design size.
#include "ui/panes/HPainBaseDlg.h"

#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/WindowTest.h"

namespace {

class PaneDialogTest : public WindowTest {
protected:
    void SetUp() override {
        // The templates have to be installed before the first Create, which looks them up by
        // number. The host comes next because the pane needs a parent.
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/panes.rc"));
        ASSERT_TRUE(host.Create(900));
    }
    void TearDown() override {
        host.DestroyWindow();
        WindowTest::TearDown();
    }
    CDialog host{900};
};

TEST_F(PaneDialogTest, TheInitialSizeIsTheSizeAfterInitialisation) {
    HPainBaseDlg pane(637, &host);
    ASSERT_TRUE(pane.Create(637, &host));
    CRect rect;
    pane.GetWindowRect(&rect);
    // Rules out a match between two empty sizes.
    EXPECT_GT(rect.Width(), 100);
    EXPECT_EQ(pane.GetInitialWidth(), rect.Width());
    EXPECT_EQ(pane.GetInitialHeight(), rect.Height());
    // Far below the design size, so an initial size read from the live window would show up here.
    pane.MoveWindow(0, 0, 20, 10);
    EXPECT_EQ(pane.GetInitialWidth(), rect.Width()) << "later sizes do not change it";
    EXPECT_EQ(pane.GetPaneKind(), kPaneKindOther);
    pane.DestroyWindow();
}

} // namespace
