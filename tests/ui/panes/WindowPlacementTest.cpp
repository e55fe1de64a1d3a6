// Window placement, grid widths, splitter positions and the font size
// factor kept in the profile.
#include "ui/panes/WindowPlacement.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/WindowTest.h"
#include "platform/win/windows/WindowPlacement.h"
#include "share/program/XmlProfile.h"
#include "ui/grid/CVSFlexGrid.h"

#include "support/TempDir.h"

#include <vector>

namespace {

// Fixture that points the profile at a file in the test's own directory. googletest builds a new
// fixture object for each test, so what one test stores under "Screen", "Main" or "Floating" does
// not reach the next.
class WindowPlacementTest : public WindowTest {
protected:
    void SetUp() override { SetProfilePath(dir.File("HS730.xml")); }
    // Runs while dir still exists, since members are destroyed after TearDown. The profile path is
    // therefore changed before the directory behind it goes.
    void TearDown() override {
        SetProfilePath("");
        WindowTest::TearDown();
    }
    TempDir dir;
};

TEST_F(WindowPlacementTest, PositionMovesAndSizeResizesWithinTheMinimum) {
    WriteProfileString("Screen", "Position", "100,200");
    CRect rect(10, 20, 310, 420);
    // With no size stored, moving keeps the extent: left 10 and top 20 become 100 and 200, and 300
    // x 400 is added again to give 400 and 600.
    RestoreWindowPlacement(&rect, "Screen", kPlacementPosition | kPlacementSize, 0, 0);
    EXPECT_EQ(rect, CRect(100, 200, 400, 600)); // Size missing: 300 x 400 kept

    WriteProfileString("Screen", "Size", "50,60");
    // This time the position flag is left out, so the corner stays at 100,200. The stored 50 x 60
    // is raised to the minimum of 200 x 100, which puts right and bottom both at 300.
    RestoreWindowPlacement(&rect, "Screen", kPlacementSize, 200, 100);
    EXPECT_EQ(rect, CRect(100, 200, 300, 300));

    // Only the flagged keys count; a damaged or missing number leaves its coordinate.
    WriteProfileString("Screen", "Position", "x,7");
    WriteProfileString("Screen", "Size", "640");
    rect = CRect(10, 20, 310, 420);
    // "x" leaves left at 10 while the 7 still replaces top, so a bad first number does not spoil
    // the second. The height of 400 moves along: 7 + 400 = 407.
    RestoreWindowPlacement(&rect, "Screen", kPlacementPosition, 0, 0);
    EXPECT_EQ(rect, CRect(10, 7, 310, 407));
    // "640" has no second number, so the width changes (10 + 640 = 650) and the height of 400
    // stays.
    RestoreWindowPlacement(&rect, "Screen", kPlacementSize, 0, 0);
    EXPECT_EQ(rect, CRect(10, 7, 650, 407));
}

TEST_F(WindowPlacementTest, AWindowComesBackWhereItWasLeftOpenAfterOpen) {
    ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/helpers.rc"));
    CVSFlexGrid::RegisterControlClass();
    CRect first;
    // The first round finds nothing stored, then moves the window and saves it. The second must
    // restore that place, and the third shows that saving a restored window does not make it creep
    // by the size of its frame.
    for (int open = 0; open < 3; ++open) {
        CDialog dialog;
        ASSERT_TRUE(dialog.Create(400));
        PlaceWindowFromProfile(&dialog, "Floating", kPlacementPosition | kPlacementSize, CSize(500, 300),
                               CSize(200, 100));
        CRect placed;
        // The client rectangle is compared because that is what the profile holds. The window
        // rectangle is read separately below, since the default size of 500 x 300 counts the
        // frame.
        ASSERT_TRUE(GetWindowClientPlacement(dialog.m_hWnd, &placed));
        if (open == 0) {
            first = placed;
            // The first time: the default size (the window with its frame),
            // centred on the work area, as the dialog has no shown owner.
            CRect window;
            dialog.GetWindowRect(&window);
            const CRect area(GetWorkArea(dialog.m_hWnd));
            EXPECT_EQ(window.Size(), CSize(500, 300));
            EXPECT_EQ(window.CenterPoint().x, area.CenterPoint().x);
            // The numbers need only differ from the default place and size. The expected rectangle
            // is then read back from the window, so the test does not depend on how wide the frame
            // is.
            dialog.MoveWindow(first.left + 40, first.top + 30, 520, 310);
            ASSERT_TRUE(GetWindowClientPlacement(dialog.m_hWnd, &first));
        } else {
            EXPECT_EQ(placed, first) << "open " << open;
        }
        // Must come before DestroyWindow, as the placement is read from the live window.
        SaveWindowPlacement("Floating", &dialog, kPlacementPosition | kPlacementSize);
        dialog.DestroyWindow();
    }
    // The stored size is the client width and height, without the frame that is part of the 520 x
    // 310 given to MoveWindow.
    EXPECT_EQ(GetProfileString("Floating", "Size"),
              std::to_string(first.Width()) + "," + std::to_string(first.Height()));
}

TEST_F(WindowPlacementTest, AStoredPlaceOrSizeOffTheWorkAreaComesBackOnIt) {
    // A work area of 1600 x 1000 below a 30-pixel panel, and a frame of 1
    // pixel with a 24-pixel title bar.
    const RECT area{0, 30, 1600, 1030};
    // Left, top, right and bottom thickness of the frame. The client area may thus span 0 + 1 to
    // 1600 - 1 across and 30 + 24 to 1030 - 1 down, that is 1..1599 by 54..1029.
    const RECT frame{1, 24, 1, 1};
    const struct {
        const char* what;
        CRect client;
        CRect kept;
    } cases[] = {
        {"inside", CRect(101, 124, 901, 724), CRect(101, 124, 901, 724)},
        {"title bar above the area", CRect(400, -24, 1000, 576), CRect(400, 54, 1000, 654)},
        {"past the right and bottom", CRect(1500, 900, 1900, 1200), CRect(1199, 729, 1599, 1029)},
        {"left of the area", CRect(-300, 200, 300, 600), CRect(1, 200, 601, 600)},
        {"a grown size", CRect(-1, -48, 1605, 1027), CRect(1, 54, 1599, 1029)},
    };
    ASSERT_EQ(std::size(cases), 5u);
    // A client area that fits is shifted with its size kept: 400 x 300 at 1500,900 ends at
    // 1599,1029 and so starts at 1199,729. The grown one, 1606 x 1075, exceeds the room of 1598 x
    // 975 and is cut down to fill it.
    for (const auto& c : cases)
        EXPECT_EQ(KeepClientOnWorkArea(c.client, frame, area), c.kept) << c.what;
}

TEST_F(WindowPlacementTest, PositionsFallBackToTheDefaultsFromTheFirstBadValueOn) {
    const double barDefaults[3] = {0.1, 0.2, 0.3};
    double bars[3] = {};
    WriteProfileString("Main", "BarPosition", "0.2500,x,0.5000,");
    // "x" ends the reading. The 0.5000 behind it is a good number but is not used, so the second
    // and third positions are the defaults 0.2 and 0.3.
    LoadBarPositions(bars, 3, "Main", barDefaults);
    EXPECT_EQ(std::vector<double>(bars, bars + 3), (std::vector<double>{0.25, 0.2, 0.3}));

    const int splitDefaults[3] = {506, 275, 90};
    int splits[3] = {};
    WriteProfileString("Main", "SplitterPosition", "300,12px,40,");
    // "12px" counts as bad although it begins with digits, so its 12 is not taken and the good 40
    // after it is dropped as well.
    LoadSplitterPositions(splits, 3, "Main", splitDefaults);
    EXPECT_EQ(std::vector<int>(splits, splits + 3), (std::vector<int>{300, 275, 90}));

    const double saved[2] = {0.33333, 0.5};
    // Four decimals are written and each value is followed by a comma, so 0.33333 comes back as
    // 0.3333. Two values are saved but three are loaded, which leaves the third to its default of
    // 0.3.
    SaveBarPositions(2, saved, "Main");
    EXPECT_EQ(GetProfileString("Main", "BarPosition"), "0.3333,0.5000,");
    LoadBarPositions(bars, 3, "Main", barDefaults);
    EXPECT_EQ(std::vector<double>(bars, bars + 3), (std::vector<double>{0.3333, 0.5, 0.3}));
    const int savedSplits[2] = {410, 0};
    SaveSplitterPositions(2, savedSplits, "Main");
    EXPECT_EQ(GetProfileString("Main", "SplitterPosition"), "410,0,");
}

// A grid of 8 columns that releases 0, 1 and 2 brought.
std::vector<GridColumnWidth> EightColumns() {
    // Five columns of generation 0, two of generation 1 and one of generation 2, so a stored list
    // is complete for a release at 5, 7 or 8 widths.
    const int generations[8] = {0, 0, 0, 0, 0, 1, 1, 2};
    std::vector<GridColumnWidth> columns;
    for (int i = 0; i < 8; ++i)
        columns.push_back({generations[i], 1000 + i});
    // A width of -1 ends the table. The functions under test receive a bare pointer without a
    // length and need this entry to stop.
    columns.push_back({0, -1});
    return columns;
}

// Leaves out the -1 end entry so that results compare with plain lists of widths. A width of 0 is
// kept.
std::vector<int> Widths(const std::vector<GridColumnWidth>& columns) {
    std::vector<int> widths;
    for (const GridColumnWidth& c : columns)
        if (c.width != -1)
            widths.push_back(c.width);
    return widths;
}

TEST_F(WindowPlacementTest, StoredWidthsOfAnOlderReleaseFillOnlyItsGenerations) {
    const struct {
        const char* stored;
        std::vector<int> widths;
    } cases[] = {
        {"1,2,3,4,5,", {1, 2, 3, 4, 5, 1005, 1006, 1007}},
        {"1,2,3,4,5,6,", {1, 2, 3, 4, 5, 1005, 1006, 1007}}, // generation 1 only half there
        {"1,2,3,4,5,6,7,", {1, 2, 3, 4, 5, 6, 7, 1007}},
        {"1,2,3,4,5,6,7,8,", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"1,2,3,4,5,6,7,8,9,", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"", {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007}},
        {"1500", {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007}}, // no comma: defaults
    };
    for (const auto& c : cases) {
        // A fresh table for each case, because applying the widths overwrites the defaults of 1000
        // to 1007 that show which columns were left alone.
        std::vector<GridColumnWidth> columns = EightColumns();
        // Six widths complete generation 0 but not generation 1, so the sixth is dropped and
        // column 5 keeps 1005. A ninth width has no column and is ignored.
        ApplyStoredGridWidths(c.stored, columns.data());
        EXPECT_EQ(Widths(columns), c.widths) << c.stored;
    }
}

TEST_F(WindowPlacementTest, GridWidthsGoToTheGridAndBackToTheProfile) {
    CVSFlexGrid::RegisterControlClass();
    ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/helpers.rc"));
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(400));
    auto* grid = static_cast<CVSFlexGrid*>(dialog.GetDlgItem(1063));
    FlexGrid* control = grid->GetControl();
    ASSERT_EQ(control->Cols(), 4);
    // Remembered so that the last check of the load can show that 1200 came from the table and was
    // not the grid's width already.
    const int before3 = control->ColWidth(3);

    // Three widths of an older release; a stored 0 is not applied to the grid.
    WriteProfileString("CHList", "Grid_Width", "600,0,1500,");
    std::vector<GridColumnWidth> columns = {{0, 500}, {0, 800}, {0, 900}, {1, 1200}, {0, -1}};
    // The three stored widths complete generation 0. Column 3 belongs to generation 1, so it keeps
    // its table default of 1200, and that default is set on the grid too.
    LoadGridWidths(grid, "CHList", columns.data());
    EXPECT_EQ(Widths(columns), (std::vector<int>{600, 0, 1500, 1200}));
    EXPECT_EQ(control->ColWidth(0), 600);
    EXPECT_NE(control->ColWidth(1), 0);
    EXPECT_EQ(control->ColWidth(2), 1500);
    EXPECT_EQ(control->ColWidth(3), 1200);
    EXPECT_NE(before3, 1200);

    control->SetColWidth(1, 750);
    // Saving reads the grid, not the table: column 1 is written as 750, although the table still
    // holds the stored 0.
    SaveGridWidths(grid, "CHList");
    EXPECT_EQ(GetProfileString("CHList", "Grid_Width"), "600,750,1500,1200,");
    dialog.DestroyWindow();
}

TEST_F(WindowPlacementTest, FontSizeRateStaysWithinZeroToThree) {
    // Nothing is stored yet, and the factor is then 1, which leaves sizes unscaled.
    EXPECT_FLOAT_EQ(GetFontSizeRate(), 1.0f);
    const struct {
        const char* stored;
        float rate;
    } cases[] = {{"5", 3.0f}, {"3", 3.0f}, {"-1", 0.0f}, {"0", 0.0f}, {"1.25", 1.25f}, {"", 1.0f}};
    for (const auto& c : cases) {
        WriteProfileString("FontSize", "SizeRate", c.stored);
        // Values outside the range are moved to its nearer end, so "5" gives 3 and "-1" gives 0,
        // while 1.25 passes unchanged.
        EXPECT_FLOAT_EQ(GetFontSizeRate(), c.rate) << c.stored;
    }
    SaveFontSizeRate(1.5f);
    // The factor is written with two decimals, so 1.5 becomes "1.50".
    EXPECT_EQ(GetProfileString("FontSize", "SizeRate"), "1.50");
}

} // namespace
