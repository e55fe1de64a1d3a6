// The program's menus and its registered screens together: every command
// the main menu offers (as loaded, and as each run-time menu rebuilds it)
// has a handler, every registered screen is reached from a menu, and every
// entry of the printed document has its screen.
#include "AppFixture.h"

#include "platform/win/menus/CMenu.h"
#include "ui/menus/RuntimeMenus.h"
#include "ui/print/PrintScreenRegistry.h"
#include "ui/screens/ScreenRegistry.h"

#include "ProgramScreensFixture.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace {

constexpr UINT kMainMenu = 128;
// The main menu keeps File Convert in its resource and takes it out before
// it is shown: no handler answers it.
constexpr UINT kRemovedBeforeShown = 32893;

void CollectCommands(CMenu* menu, std::set<UINT>& commands) {
    for (UINT i = 0; i < menu->GetMenuItemCount(); ++i) {
        if (CMenu* submenu = menu->GetSubMenu(static_cast<int>(i)))
            CollectCommands(submenu, commands);
        else if (const UINT id = menu->GetMenuItemID(static_cast<int>(i)); id != 0)
            commands.insert(id);
    }
}

class ScreenMenusTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
        RegisterProgramScreensOnce();
        ASSERT_TRUE(Start());
    }
    // The commands of the main menu as loaded and of each of its run-time
    // menus built with every condition that adds an item.
    std::set<UINT> MainMenuCommands() {
        std::set<UINT> commands;
        CMenu loaded;
        EXPECT_TRUE(loaded.LoadMenu(kMainMenu));
        CollectCommands(&loaded, commands);
        MenuConditions all;
        all.gridRow = all.channelCommands = all.setPri1 = all.cancelPri1 = true;
        all.digital = all.fiveToneStatus = all.sdl1200System = true;
        all.image = Doc()->GetWorkingImage();
        const int kinds[] = {kMenuEdit,      kMenuView,  kMenuCommon,  kMenuDigital,
                             kMenuSignaling, kMenuRadio, kMenuChannel, kMenuHelp};
        EXPECT_EQ(std::size(kinds), 8u);
        for (const int kind : kinds) {
            CMenu built;
            EXPECT_TRUE(built.LoadMenu(kMainMenu));
            for (int position = 0; position < static_cast<int>(built.GetMenuItemCount()); ++position)
                BuildMenuByKind(kind, built.GetSubMenu(position), all);
            CollectCommands(&built, commands);
        }
        commands.erase(kRemovedBeforeShown);
        return commands;
    }
};

TEST_F(ScreenMenusTest, EveryMenuCommandHasAHandler) {
    const std::set<UINT> commands = MainMenuCommands();
    ASSERT_GE(commands.size(), 60u);
    for (const UINT command : commands)
        EXPECT_TRUE(frame->OnCmdMsg(command, CN_COMMAND_QUERY, nullptr)) << "command " << command;
}

TEST_F(ScreenMenusTest, EveryRegisteredScreenIsReachedFromAMenu) {
    const std::set<UINT> commands = MainMenuCommands();
    const std::vector<const ScreenDescriptor*> screens = RegisteredScreens();
    ASSERT_GE(screens.size(), 36u);
    for (const ScreenDescriptor* screen : screens) {
        const std::vector<UINT> own = CommandsOf(*screen);
        if (own.empty())
            continue; // printed only
        EXPECT_TRUE(
            std::any_of(own.begin(), own.end(), [&](UINT command) { return commands.count(command); }))
            << "command " << own.front();
    }
}

TEST_F(ScreenMenusTest, EveryEntryOfThePrintedDocumentHasItsScreen) {
    for (int entry = 0; entry < static_cast<int>(PrintListScreen::Count); ++entry)
        EXPECT_TRUE(HasPrintScreen(static_cast<PrintListScreen>(entry))) << "print entry " << entry;
}

} // namespace
