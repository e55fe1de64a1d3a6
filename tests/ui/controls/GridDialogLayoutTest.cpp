// A resizable grid dialog follows a change of its size: OK and Cancel keep
// their distance to the bottom right corner, Help and Relation to the
// bottom, and the grid takes the change, also one made while the window
// was smaller than its template.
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

TEST_F(GridDialogLayoutTest, AChangeOfSizeMovesTheButtonsAndSizesTheGrid) {
    const QSize changes[] = {{100, 50}, {-120, -60}};
    ASSERT_EQ(std::size(changes), 2u);
    for (const QSize change : changes) {
        GridDialogLayout layout;
        layout.Start(dialog);
        const int ids[] = {IDOK, 1096, 2450, 2455, 1013};
        CRect before[std::size(ids)];
        for (std::size_t i = 0; i < std::size(ids); ++i)
            before[i] = Place(ids[i]);
        CRect window;
        dialog.GetWindowRect(&window);
        dialog.MoveWindow(window.left, window.top, window.Width() + change.width(),
                          window.Height() + change.height());
        LayoutGridDialog(dialog, layout);
        const int dx = change.width();
        const int dy = change.height();
        const struct {
            const char* what;
            int dx, dy, grownX, grownY;
        } expected[] = {
            {"OK", dx, dy, 0, 0},      {"Cancel", dx, dy, 0, 0}, {"Help", 0, dy, 0, 0},
            {"Relation", 0, dy, 0, 0}, {"grid", 0, 0, dx, dy},
        };
        for (std::size_t i = 0; i < std::size(ids); ++i) {
            const CRect after = Place(ids[i]);
            EXPECT_EQ(after.left - before[i].left, expected[i].dx) << expected[i].what << " " << dx;
            EXPECT_EQ(after.top - before[i].top, expected[i].dy) << expected[i].what << " " << dx;
            EXPECT_EQ(after.Width() - before[i].Width(), expected[i].grownX) << expected[i].what << " " << dx;
            EXPECT_EQ(after.Height() - before[i].Height(), expected[i].grownY)
                << expected[i].what << " " << dx;
        }
    }
}

// A grid of its own window made after the window was made smaller, where
// the template puts it, takes that change at once.
TEST_F(GridDialogLayoutTest, AGridSetAfterAChangeTakesItAtOnce) {
    GridDialogLayout layout(0); // no grid control: the grid comes later
    layout.Start(dialog);
    const CRect templatePlace = Place(1013);
    CRect window;
    dialog.GetWindowRect(&window);
    dialog.MoveWindow(window.left, window.top, window.Width() - 80, window.Height() - 40);
    LayoutGridDialog(dialog, layout);
    EXPECT_EQ(Place(1013), templatePlace);
    layout.SetGrid(dialog, dialog.GetDlgItem(1013));
    const CRect set = Place(1013);
    EXPECT_EQ(set.TopLeft(), templatePlace.TopLeft());
    EXPECT_EQ(set.Width(), templatePlace.Width() - 80);
    EXPECT_EQ(set.Height(), templatePlace.Height() - 40);
}

} // namespace
