// The view settings in the profile and fitting a grid's widths.
#include "ui/panes/ViewSettings.h"

#include "data/image/RadioDataImage.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/WindowTest.h"
#include "share/program/DefaultSplit.h"
#include "share/program/XmlProfile.h"
#include "ui/grid/AutoGridWidth.h"
#include "ui/grid/AutoGridWidthScreens.h"
#include "ui/grid/CVSFlexGrid.h"

#include "support/TempDir.h"

#include <vector>

namespace {

class ViewSettingsTest : public WindowTest {
protected:
    // Each test has its own profile file in a temporary directory, so it starts with no stored
    // values and leaves the user's settings alone.
    void SetUp() override { SetProfilePath(dir.File("HS730.xml")); }
    void TearDown() override {
        SetProfilePath("");
        WindowTest::TearDown();
    }
    TempDir dir;
};

TEST_F(ViewSettingsTest, ScanSetupTypeIsBasicOrExpert) {
    // Nothing is stored yet, and a missing value counts as Basic.
    EXPECT_EQ(GetScanSetupType(), 0);
    // Only 1 means Expert. Any other number, and text that is no number, falls back to 0.
    const std::pair<const char*, int> cases[] = {{"1", 1}, {"0", 0}, {"2", 0}, {"-1", 0}, {"x", 0}};
    for (const auto& [stored, type] : cases) {
        WriteProfileString("SetupType", "Scan", stored);
        EXPECT_EQ(GetScanSetupType(), type) << stored;
    }
}

TEST_F(ViewSettingsTest, DefaultSplitInTenthsOfAMegahertz) {
    EXPECT_EQ(LoadDefaultSplit(), 0);
    // Values from -999 to 999 are kept. One step outside gives 0 and not the nearest limit, so
    // 1000 does not become 999. "12.7" is read up to the point and gives 12.
    const std::pair<const char*, int> cases[] = {{"50", 50},   {"-999", -999}, {"1000", 0},
                                                 {"-1000", 0}, {"12.7", 12},   {"abc", 0}};
    for (const auto& [stored, split] : cases) {
        WriteProfileString("Miscellaneous", "DefaultSplit", stored);
        EXPECT_EQ(LoadDefaultSplit(), split) << stored;
    }
    // The setter keeps to the same range as the loader: -1000 is stored as 0, while -6 is stored
    // as it is.
    SetDefaultSplit(-1000);
    EXPECT_EQ(GetProfileString("Miscellaneous", "DefaultSplit"), "0");
    SetDefaultSplit(-6);
    EXPECT_EQ(GetProfileString("Miscellaneous", "DefaultSplit"), "-6");
}

TEST_F(ViewSettingsTest, TheSkipFlagsStartClear) {
    // Both flags are global, so this holds only while tests that set them put them back, as the
    // last test in this file does.
    EXPECT_EQ(g_SkipChannelGridWidthSave, 0);
    EXPECT_EQ(g_SkipGroupListWidthSave, 0);
}

// A grid screen that fits its one grid.
class FittingScreen : public CDialog, public AutoGridWidth {
public:
    FittingScreen() : CDialog(400) {}
    void AutoFitColumns() override {
        // The second argument is the profile section that the widths are saved in.
        FitAndSaveColumnWidths(static_cast<CVSFlexGrid*>(GetDlgItem(1063)), "GridScreen");
    }
};

TEST_F(ViewSettingsTest, FittingAGridSavesItsWidths) {
    // The window class must be known before Create, because the dialog template makes the grid by
    // its class name.
    CVSFlexGrid::RegisterControlClass();
    ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/helpers.rc"));
    FittingScreen screen;
    ASSERT_TRUE(screen.Create(400));
    auto* grid = static_cast<CVSFlexGrid*>(screen.GetDlgItem(1063));
    grid->SetRows(2);
    grid->SetTextMatrix(1, 1, "A rather long channel name");
    FlexGrid* control = grid->GetControl();
    // Starts the column too narrow for the long text, so fitting has to widen it.
    control->SetColWidth(1, 100);
    // Called through the base class, the only type that the code fitting all grids knows.
    AutoGridWidth* fitter = &screen;
    fitter->AutoFitColumns();
    EXPECT_GT(control->ColWidth(1), 100);
    std::string expected;
    // Every width is followed by a comma, the last one too: widths of 100 and 180 are saved as
    // "100,180,".
    for (int col = 0; col < control->Cols(); ++col)
        expected += std::to_string(control->ColWidth(col)) + ",";
    EXPECT_EQ(GetProfileString("GridScreen", "Grid_Width"), expected);
    screen.DestroyWindow();
}

// A grid screen that only says what is done to it.
class LoggedScreen : public AutoGridWidth {
public:
    // The log is held by reference and has to outlive the screen.
    LoggedScreen(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {
        m_log.push_back("make " + m_name);
    }
    ~LoggedScreen() override { m_log.push_back("delete " + m_name); }
    void AutoFitColumns() override { m_log.push_back("fit " + m_name); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST_F(ViewSettingsTest, AutoGridWidthMakesFitsAndDeletesTheRegisteredScreensInTheirOrder) {
    std::vector<std::string> log;
    RadioDataImage* given = nullptr;
    std::uint8_t firstSeen = 0;
    auto maker = [&](const char* name) {
        return [&log, &given, &firstSeen, name](RadioDataImage* image) {
            // Only the first screen made records the byte. It must do so before the line below
            // overwrites it, or the test could not tell whether the copy began with the document's
            // data.
            if (!given)
                firstSeen = image->bytes[7];
            given = image;
            image->bytes[7] = 0x00; // as a screen filling in default tags does
            return std::make_unique<LoggedScreen>(log, name);
        };
    };
    // Registered in another order than the one they are fitted in; the
    // entries between them have no screen.
    RegisterGridFitScreen(GridFitScreen::ScanSetting, maker("scan"));
    RegisterGridFitScreen(GridFitScreen::ChannelList, maker("channels"));
    RegisterGridFitScreen(GridFitScreen::ZoneList, maker("group list"));
    auto image = std::make_unique<RadioDataImage>();
    image->bytes[7] = 0x5A;
    AutoSizeAllGrids(image.get());
    // The work goes in three full rounds: all screens are made, then all are fitted, then all are
    // deleted, each time in the same order.
    EXPECT_EQ(log, (std::vector<std::string>{"make channels", "make group list", "make scan", "fit channels",
                                             "fit group list", "fit scan", "delete channels",
                                             "delete group list", "delete scan"}));
    // The screens work on a copy: what they write as they load never
    // reaches the document.
    EXPECT_NE(given, image.get());
    // The copy started with the document's 0x5A, and the 0x00 the screens wrote is not in the
    // document.
    EXPECT_EQ(firstSeen, 0x5A);
    EXPECT_EQ(image->bytes[7], 0x5A);
    // AutoSizeAllGrids leaves both flags set when it returns.
    EXPECT_EQ(g_SkipChannelGridWidthSave, 1);
    EXPECT_EQ(g_SkipGroupListWidthSave, 1);
    // The makers refer to local variables of this test, so they have to be replaced by empty ones
    // before it ends; a later call would otherwise use dead references. The global flags are put
    // back for the same reason, to leave nothing for other tests.
    for (GridFitScreen screen :
         {GridFitScreen::ScanSetting, GridFitScreen::ChannelList, GridFitScreen::ZoneList})
        RegisterGridFitScreen(screen, {});
    g_SkipChannelGridWidthSave = 0;
    g_SkipGroupListWidthSave = 0;
}

} // namespace
