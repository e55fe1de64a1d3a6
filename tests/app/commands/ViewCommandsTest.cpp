// The View menu's commands on the main window with the real channel grid:
// Auto Grid Width fits the open grid's columns, the Visible dialog hides and
// shows column items from the menu, Setup Type commits its image change.
#include "AppFixture.h"

#include "app/commands/SettingsCommands.h"
#include "app/frame/MainPaneRegistry.h"
#include "channels/pane/ChannelList.h"
#include "data/channels/ChannelDATA.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "groups/CZoneInfoDlg.h"
#include "groups/CZoneList.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/windows/UiText.h"
#include "share/text/TextHelpers.h"
#include "tests/channels/pane/MixedChannelImage.h"
#include "ui/grid/AutoGridWidthScreens.h"
#include "ui/panes/CItemVisible.h"
#include "ui/panes/CViewSetup.h"
#include "ui/panes/HPainBaseView.h"
#include "ui/panes/ViewScreens.h"
#include "ui/panes/ViewSettings.h"
#include "ui/screens/ScreenRegistry.h"

#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

constexpr UINT kAutoGridWidth = 32955;
constexpr UINT kSetupType = 32925;
constexpr int kViewMenu = 2;
constexpr int kTagColumn = 4;

class ViewCommandsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
        // As the program registers them.
        RegisterMainPane(MainPaneRole::ChannelList, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<ChannelList>(arguments.image));
        });
        RegisterMainPane(MainPaneRole::ZoneInformation, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<CZoneInfoDlg>(arguments.image));
        });
        RegisterMainPane(MainPaneRole::ZoneList, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<CZoneList>(arguments.image));
        });
        RegisterGridFitScreen(GridFitScreen::ChannelList,
                              [](RadioDataImage* image) { return std::make_unique<ChannelList>(image); });
        RegisterGridFitScreen(GridFitScreen::ZoneList,
                              [](RadioDataImage* image) { return std::make_unique<CZoneList>(image); });
        RegisterScreen(SetupTypeScreen());
    }
    void TearDown() override {
        RegisterMainPane(MainPaneRole::ChannelList, {});
        RegisterMainPane(MainPaneRole::ZoneInformation, {});
        RegisterMainPane(MainPaneRole::ZoneList, {});
        RegisterGridFitScreen(GridFitScreen::ChannelList, {});
        RegisterGridFitScreen(GridFitScreen::ZoneList, {});
        UnregisterScreen(kSetupType);
        g_SkipChannelGridWidthSave = 0;
        g_SkipGroupListWidthSave = 0;
        AppFixture::TearDown();
    }
    void StartWide() {
        ASSERT_TRUE(Start());
        frame->MoveWindow(0, 0, 1200, 800);
        UserInput::ProcessEvents();
    }

    ChannelList* List() const { return dynamic_cast<ChannelList*>(frame->GetCell(kCellListLeft)->GetPane()); }
    CVSFlexGrid* Grid() const { return List()->Grid(); }
    long Width(int column) const {
        return Grid()->GetProperty(120, {GridVariant(static_cast<long>(column))}).ToLong();
    }
    void SetWidth(int column, long twips) {
        Grid()->SetProperty(120, {GridVariant(static_cast<long>(column))}, GridVariant(twips));
    }
    bool Hidden(int column) const {
        return Grid()->GetProperty(172, {GridVariant(static_cast<long>(column))}).ToBool();
    }
    // The profile value's comma-separated entries.
    std::vector<std::string> Entries(const char* key) const {
        std::vector<std::string> parts;
        SplitString(Profile(kChannelGridSection, key), ",", parts);
        return parts;
    }
    // The grid's column widths as the profile keeps them.
    static std::string GridWidths(CVSFlexGrid* grid) {
        std::string widths;
        for (long column = 0; column < grid->GetCols(); ++column)
            widths += std::to_string(grid->GetProperty(120, {GridVariant(column)}).ToLong()) + ",";
        return widths;
    }
    CVSFlexGrid* GroupListGrid() const {
        HPainBaseDlg* pane = g_MainView->GetPaneSlot(PaneSlot::ZoneSide);
        return pane ? dynamic_cast<CVSFlexGrid*>(pane->GetDlgItem(kZoneListGridId)) : nullptr;
    }
    void Command(UINT id) {
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        UserInput::ProcessEvents();
    }

    QMenuBar* Bar() const { return frame->GetWidget()->findChild<QMenuBar*>(); }
    // View > Main Items opened as a user opens it (a click on View, Right
    // on Main Items); the column menu stays open.
    QMenu* OpenColumnMenu() {
        List()->GoToFirstCell(); // the menus are the channel grid's
        UserInput::ProcessEvents();
        QAction* title = Bar()->actions().at(kViewMenu);
        Bar()->setActiveAction(title);
        QMenu* view = title->menu();
        EXPECT_TRUE(UserInput::WaitUntil([&] { return view->isVisible(); }));
        QAction* mainItems = view->actions().at(kViewColumnMenuPosition);
        view->setActiveAction(mainItems);
        QTest::keyClick(view, Qt::Key_Right);
        QMenu* columns = mainItems->menu();
        EXPECT_TRUE(UserInput::WaitUntil([&] { return columns->isVisible(); }));
        return columns;
    }
    static QAction* Item(QMenu* menu, const std::string& text) {
        for (QAction* action : menu->actions())
            if (UiText::FromQt(action->text()) == text)
                return action;
        ADD_FAILURE() << "no item " << text;
        return nullptr;
    }
    void CloseMenus() {
        for (QMenu* menu : Bar()->findChildren<QMenu*>())
            menu->hide();
        Bar()->setActiveAction(nullptr);
        UserInput::ProcessEvents();
    }
    // The check box of the dialog that shows the text.
    static CWnd* BoxOf(CDialog& d, const std::string& text) {
        for (int i = 0; i < CItemVisible::kCheckBoxes; ++i)
            if (d.GetDlgItemText(CItemVisible::kFirstCheckBox + i) == text)
                return d.GetDlgItem(CItemVisible::kFirstCheckBox + i);
        ADD_FAILURE() << "no check box " << text;
        return nullptr;
    }
};

TEST_F(ViewCommandsTest, AutoGridWidthFitsTheOpenChannelGridAndItsNextRebuildShowsIt) {
    StartWide();
    RadioDataImage* image = Doc()->GetWorkingImage();
    ChannelDATA(image, 0, nullptr).SetInUse(1);
    WriteChannelTag(image, 0, "ABCDEFGH");
    g_MainView->UpdateAllPanes();
    UserInput::ProcessEvents();
    ASSERT_EQ(Grid()->GetTextMatrix(kChannelGridFixedRows, kTagColumn), "ABCDEFGH");
    // The user made the TAG column and the group list's W/N column narrow,
    // and a rebuild kept them so.
    ASSERT_NE(GroupListGrid(), nullptr) << "the group list beside the channel grid";
    SetWidth(kTagColumn, 200);
    GroupListGrid()->SetProperty(120, {GridVariant(2L)}, GridVariant(100L));
    g_MainView->UpdateAllPanes();
    ASSERT_EQ(Width(kTagColumn), 200);
    ASSERT_EQ(GroupListGrid()->GetProperty(120, {GridVariant(2L)}).ToLong(), 100);

    Command(kAutoGridWidth);
    EXPECT_GT(Width(kTagColumn), 200) << "the open grid kept its narrow column";
    EXPECT_EQ(Profile(kChannelGridSection, "Grid_Width"), GridWidths(Grid()));
    EXPECT_EQ(g_SkipChannelGridWidthSave, 0) << "the rebuild did not spend the skip";
    // The group list, fitted second, likewise.
    EXPECT_EQ(Profile(kZoneListSection, "Grid_Width"), GridWidths(GroupListGrid()));
    EXPECT_GT(GroupListGrid()->GetProperty(120, {GridVariant(2L)}).ToLong(), 100);
    EXPECT_EQ(g_SkipGroupListWidthSave, 0);

    // Spent once: the next rebuild saves what the grid shows.
    SetWidth(kTagColumn, 2500);
    g_MainView->UpdateAllPanes();
    EXPECT_EQ(Width(kTagColumn), 2500);
    EXPECT_EQ(Entries("Grid_Width").at(kTagColumn), "2500");
}

// The widths Auto Grid Width fits on a full radio of mixed channels (texts,
// check pictures, greyed and unused rows), as a user gets them.
TEST_F(ViewCommandsTest, AutoGridWidthOfAFullRadioOfMixedChannels) {
    StartWide();
    RadioDataImage* image = Doc()->GetWorkingImage();
    MakeMixedChannels(image, 1024);
    WriteChannelTag(image, 100, "ABCDEFGHIJ");
    g_MainView->UpdateAllPanes();
    UserInput::ProcessEvents();
    Command(kAutoGridWidth);
    // The columns under a heading that spans them (20-21, 43-44, 53-54)
    // share the room the heading needs.
    EXPECT_EQ(Profile(kChannelGridSection, "Grid_Width"),
              "510,315,510,420,915,510,1005,1005,615,720,915,915,315,315,720,510,810,720,720,420,"
              "555,450,420,510,420,315,510,720,360,315,225,225,420,420,420,420,420,1305,510,510,"
              "360,510,510,705,600,510,420,315,315,720,720,1110,510,405,510,420,420,420,420,315,"
              "810,");
    EXPECT_EQ(Profile(kZoneListSection, "Grid_Width"), "510,510,420,915,510,1005,1005,315,315,");
    EXPECT_EQ(Profile(kChannelGridSection, "Grid_Width"), GridWidths(Grid()));
}

TEST_F(ViewCommandsTest, VisibleFromTheMenuHidesTheUncheckedItemsColumnsAndTheirMenuChecks) {
    StartWide();
    ASSERT_TRUE(List()->IsColumnHidden(1) == false && List()->IsColumnHidden(6) == false);
    const std::string shot = ::testing::TempDir() + "hs730_visible_dialog.png";
    modal.Expect(CItemVisible::IDD, [&](CDialog& d) {
        // Every item after the menu's head, the labels of the table in place
        // of their menu texts.
        EXPECT_EQ(d.GetDlgItemText(CItemVisible::kFirstCheckBox), "&P2");
        EXPECT_NE(BoxOf(d, "CH Infomation"), nullptr);
        EXPECT_NE(BoxOf(d, "TX Power"), nullptr);
        UserInput::Click(BoxOf(d, "&P2"));
        UserInput::Click(BoxOf(d, "&Frequency"));
        UserInput::ProcessEvents();
        ASSERT_TRUE(Screenshot::Save(&d, shot));
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    QMenu* columns = OpenColumnMenu();
    QAction* visible = Item(columns, "&Visible");
    ASSERT_NE(visible, nullptr);
    columns->setActiveAction(visible);
    QTest::keyClick(columns, Qt::Key_Return);
    UserInput::ProcessEvents();
    EXPECT_EQ(modal.Handled(), 1);
    for (int column : {1, 6, 7})
        EXPECT_TRUE(Hidden(column)) << column;
    EXPECT_FALSE(Hidden(3));
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());

    columns = OpenColumnMenu();
    EXPECT_FALSE(Item(columns, "&P2")->isChecked());
    EXPECT_FALSE(Item(columns, "&Frequency")->isChecked());
    EXPECT_TRUE(Item(columns, "&W/N")->isChecked());
    CloseMenus();

    Close();
    const std::vector<std::string> shown = Entries("Grid_Visible");
    ASSERT_GT(shown.size(), 7u);
    EXPECT_EQ(shown[1], "0");
    EXPECT_EQ(shown[6], "0");
    EXPECT_EQ(shown[7], "0");
    EXPECT_EQ(shown[3], "1");
}

TEST_F(ViewCommandsTest, SetupTypeOkCommitsTheSignalingNumbersAndMarksTheDocumentModified) {
    StartWide();
    RadioDataImage* image = Doc()->GetWorkingImage();
    for (const auto& [channel, type, number] : {std::tuple{3, 4u, 2u}, {8, 4u, 5u}, {5, 2u, 3u}}) {
        WriteStoredField(kField_ChannelSignalingType, image->bytes, type,
                         static_cast<std::uint32_t>(channel));
        WriteStoredField(kField_ChannelSystemNo, image->bytes, number, static_cast<std::uint32_t>(channel));
    }
    Doc()->SetPathName(dir.File("radio.h730"), FALSE);
    ASSERT_TRUE(Doc()->SaveDocumentFile());
    ASSERT_FALSE(Doc()->IsModified());
    modal.Expect(CViewSetup::IDD, [&](CDialog& d) { UserInput::Click(d.GetDlgItem(IDOK)); });
    Command(kSetupType);
    auto number = [&](int channel) {
        return ReadStoredField(kField_ChannelSystemNo, Doc()->GetWorkingImage()->bytes,
                               static_cast<std::uint32_t>(channel));
    };
    EXPECT_EQ(number(3), 0u);
    EXPECT_EQ(number(8), 0u);
    EXPECT_EQ(number(5), 3u);
    EXPECT_TRUE(Doc()->IsModified());
}

// The channel grid is built anew after the fit, hidden at first: it takes
// back its scroll position and its current cell, and scrolls no further
// than that cell needs, so no column left of it is scrolled out of view.
TEST_F(ViewCommandsTest, AutoGridWidthKeepsTheChannelGridScrolledWhereItWas) {
    StartWide();
    struct Case {
        long col;
        long leftCol;
    };
    const Case cases[] = {{8, 8}, {12, 8}, {19, 14}, {30, 25}};
    ASSERT_EQ(std::size(cases), 4u);
    for (const Case& c : cases) {
        Grid()->SetCol(c.col);
        Grid()->SetLeftCol(c.leftCol);
        UserInput::ProcessEvents();
        const long before = Grid()->GetLeftCol();
        Command(kAutoGridWidth);
        EXPECT_EQ(Grid()->GetCol(), c.col);
        EXPECT_LE(Grid()->GetLeftCol(), before) << c.col;
    }
}

} // namespace
