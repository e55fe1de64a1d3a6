// The main view's settings that live in the profile: the font-size check
// marks, the help and related-items flags, and the main-item column flags.
#include "AppFixture.h"

#include "app/frame/MainItemColumnTable.h"
#include "platform/win/framework/CCmdUI.h"

namespace {

// Records the check mark an update handler sets.
class CheckRecorder : public CCmdUI {
public:
    void SetCheck(int check) override { checked = check; }
    int checked = -1;
};

using MainViewSettingsTest = AppFixture;

TEST_F(MainViewSettingsTest, TheStoredFontRateChecksItsMenuItem) {
    ASSERT_TRUE(Start());
    struct Case {
        const char* stored; // nullptr: no value
        int checkedCommand; // 0: none
    } cases[] = {{nullptr, 32952}, {"1.25", 32953}, {"0.85", 32951}, {"1.5", 32954}, {"3", 0}, {"1.3", 0}};
    for (const Case& c : cases) {
        if (c.stored)
            WriteProfileString("FontSize", "SizeRate", c.stored);
        for (UINT id = 32951; id <= 32954; ++id) {
            CheckRecorder item;
            item.m_nID = id;
            g_MainView->UpdateFontRateCommand(&item);
            EXPECT_EQ(item.checked, static_cast<int>(id) == c.checkedCommand ? 1 : 0)
                << (c.stored ? c.stored : "none") << " " << id;
        }
    }
}

TEST_F(MainViewSettingsTest, TheRelatedFlagDefaultsToTheHelpFlag) {
    WriteProfileInt("HelpScreen", "Visible", 0);
    ASSERT_TRUE(Start());
    EXPECT_FALSE(g_MainView->IsHelpPaneShown());
    EXPECT_FALSE(g_MainView->IsRelatedPaneShown());
    g_MainView->ToggleHelpPane();
    EXPECT_EQ(Profile("HelpScreen", "Visible"), "1");
}

TEST_F(MainViewSettingsTest, MainItemFlagsComeFromTheProfileAndGoBackAtExit) {
    const MainItemColumnTable before = ChannelListItemTable();
    WriteProfileInt("MainItem", "Item_CONV5", 0); // 33408: the colour code column
    ASSERT_TRUE(Start());
    EXPECT_EQ(FindMainItem(&ChannelListItemTable(), 33408)->shown, 0);
    FindMainItem(&ChannelListItemTable(), 33413)->shown = 0;
    Close();
    EXPECT_EQ(Profile("MainItem", "Item_CONV5"), "0");
    EXPECT_EQ(Profile("MainItem", "Item_CONV10"), "0");
    EXPECT_EQ(Profile("MainItem", "Item_CONV4"), "1");
    ChannelListItemTable() = before; // the flags are the program's state: the next test starts afresh
    ShareChannelListShownFlags();
}

TEST(MainItemColumnTableTest, TheTablesOfThePaneKinds) {
    ASSERT_NE(MainItemTableOfKind(1), nullptr);
    EXPECT_EQ(MainItemTableOfKind(1)->size(), 44u); // 43 rows and the end row
    EXPECT_EQ(MainItemTableOfKind(2)->size(), 11u);
    EXPECT_EQ(MainItemTableOfKind(3)->size(), 20u);
    EXPECT_EQ(MainItemTableOfKind(4), nullptr);
    EXPECT_EQ(MainItemTableOfKind(0), nullptr);
    const MainItemColumn* power = FindMainItem(MainItemTableOfKind(1), 33421);
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->columns, (std::array<int, 3>{30, 31, 32}));
    EXPECT_FALSE(HasGridColumn(*FindMainItem(MainItemTableOfKind(2), 33403)));
    EXPECT_EQ(FindMainItem(MainItemTableOfKind(3), 33408)->columns, (std::array<int, 3>{8, 9, 7}));
    EXPECT_EQ(FindMainItem(MainItemTableOfKind(2), 33413), nullptr);
}

} // namespace
