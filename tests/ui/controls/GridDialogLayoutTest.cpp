// A resizable grid dialog follows a change of its size: OK and Cancel keep
// their distance to the bottom right corner, Help to the bottom, and the
// grid takes the change.
#include "ui/controls/GridDialogLayout.h"

#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/WindowTest.h"
#include "ui/grid/CVSFlexGrid.h"

namespace {

class GridDialogLayoutTest : public WindowTest {
protected:
    void SetUp() override {
        CVSFlexGrid::RegisterControlClass();
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/helpers.rc"));
        ASSERT_TRUE(dialog.Create(401));
        dialog.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        dialog.DestroyWindow();
        WindowTest::TearDown();
    }
    CRect Place(int id) {
        CRect rect;
        dialog.GetDlgItem(id)->GetWindowRect(&rect);
        dialog.ScreenToClient(&rect);
        return rect;
    }
    CDialog dialog;
};

TEST_F(GridDialogLayoutTest, EnlargingByOneHundredByFiftyMovesTheButtonsAndGrowsTheGrid) {
    GridDialogLayout layout;
    layout.Start(dialog);
    const int ids[] = {IDOK, 1096, 2450, 1013};
    CRect before[4];
    for (int i = 0; i < 4; ++i)
        before[i] = Place(ids[i]);
    CRect window;
    dialog.GetWindowRect(&window);
    dialog.MoveWindow(window.left, window.top, window.Width() + 100, window.Height() + 50);
    LayoutGridDialog(dialog, layout);
    const struct {
        const char* what;
        int dx, dy, grownX, grownY;
    } expected[] = {
        {"OK", 100, 50, 0, 0},
        {"Cancel", 100, 50, 0, 0},
        {"Help", 0, 50, 0, 0},
        {"grid", 0, 0, 100, 50},
    };
    for (int i = 0; i < 4; ++i) {
        const CRect after = Place(ids[i]);
        EXPECT_EQ(after.left - before[i].left, expected[i].dx) << expected[i].what;
        EXPECT_EQ(after.top - before[i].top, expected[i].dy) << expected[i].what;
        EXPECT_EQ(after.Width() - before[i].Width(), expected[i].grownX) << expected[i].what;
        EXPECT_EQ(after.Height() - before[i].Height(), expected[i].grownY) << expected[i].what;
    }
}

} // namespace
