// The registry of the screens: a registration that would replace or hide
// another, or name something that is no command, is refused with the id in
// its message and leaves the registry as it was; the menus read each slot in
// its order, and a screen taken out takes its print entries with it.
#include "ui/screens/ScreenRegistry.h"
#include "platform/win/resources/ResourceLoader.h"
#include "resources/ResourceIds.h"
#include "ui/print/PrintScreenRegistry.h"
#include "ui/screens/ScreenFaults.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

// Registers small made-up screens and checks what the registry then finds by command, by menu slot
// and by print entry. The registry is shared by the whole program, so the fixture takes out what a
// test put in and restores the fault handler and the resource script. Faults go to a list instead
// of the default handling, which lets a test compare the exact messages. The ids appear there as
// numbers: 32834 is kPowerSaving, 32835 kFrontPanel and 32867 kMarketingInfo.
constexpr UINT kPowerSaving = ID_COMMON_POWER_SAVING;
constexpr UINT kFrontPanel = ID_COMMON_FRONT_PANEL;
constexpr UINT kMarketing = ID_COMMON_MARKETING;
constexpr UINT kMarketingInfo = ID_COMMON_MARKETING_INFO;

// The registry does not open the screens it keeps; a maker that makes none will do.
SettingsDialogMaker NoDialog() {
    // The maker itself is set, though it returns null. That matters because a command whose maker
    // is empty is refused at registration.
    return [](const ScreenOpening&) { return std::unique_ptr<CDialog>(); };
}

PrintScreenMaker NoPrint() {
    // The return type is written out, since a lambda returning a bare nullptr would otherwise not
    // have a pointer to a screen as its type.
    return [](RadioDataImage*) -> PrintableScreen* { return nullptr; };
}

// Gives a descriptor that is valid for a free command and place; a test then spoils one part of
// it. Slot None goes with a null text, as such a screen has no menu item.
ScreenDescriptor Screen(UINT command, MenuSlot slot, int order, const char* text) {
    ScreenDescriptor screen;
    screen.command = command;
    screen.makeDialog = NoDialog();
    screen.menu = {slot, order, text};
    return screen;
}

class ScreenRegistryTest : public ::testing::Test {
protected:
    // Ids have no names unless a test gives them some.
    void SetUp() override {
        // The earlier handler is kept so that TearDown can put it back.
        kept = SetScreenFaultHandler([this](const std::string& message) { faults.push_back(message); });
        // With an empty script no id has a name, so messages carry bare numbers whatever script
        // was installed before.
        ResourceLoader::Install(ResourceScript::Parse("", "empty.rc"));
    }
    void TearDown() override {
        // The commands are copied out first and unregistered in a second loop, because taking a
        // screen out changes the list being walked here.
        for (const ScreenDescriptor* screen : RegisteredScreens())
            for (const UINT command : CommandsOf(*screen))
                registered.push_back(command);
        // A screen with further commands is in this list more than once; its first command already
        // takes it out, and the later calls find nothing.
        for (const UINT command : registered)
            UnregisterScreen(command);
        // Registering an empty maker clears an entry. Going through all of them also covers
        // entries that no screen's command would lead to.
        for (int entry = 0; entry < static_cast<int>(PrintListScreen::Count); ++entry)
            RegisterPrintScreen(static_cast<PrintListScreen>(entry), {});
        SetScreenFaultHandler(kept);
        ResourceLoader::Install(script);
    }

    std::vector<std::string> faults;
    ScreenFaultHandler kept;
    // Copied when the fixture is constructed, which comes before SetUp installs the empty script.
    // Taken later, it would restore the empty one.
    const ResourceScript script = ResourceLoader::Current();
    std::vector<UINT> registered;
};

TEST_F(ScreenRegistryTest, AWrongRegistrationIsRefusedNamingTheIdAndChangesNothing) {
    // This screen occupies two commands, a menu place and a print entry, so that the cases below
    // have something of each kind to collide with.
    ScreenDescriptor first = Screen(kPowerSaving, MenuSlot::Common, 20, "&Power Saving");
    first.moreCommands = {kMarketingInfo};
    first.prints = {{PrintListScreen::PowerSaving, NoPrint()}};
    ASSERT_TRUE(RegisterScreen(first));

    struct Case {
        const char* name;
        ScreenDescriptor screen;
        std::string fault;
    };
    std::vector<Case> cases;
    cases.push_back({"a dialog id for a command", Screen(354, MenuSlot::None, 0, nullptr),
                     "command 354 is not a command id"});
    cases.push_back({"the command of another screen", Screen(kPowerSaving, MenuSlot::None, 0, nullptr),
                     "command 32834 is registered twice"});
    // The main command is free and just the further one is taken, so a check of the main command
    // alone would let this screen in.
    ScreenDescriptor alias = Screen(kMarketing, MenuSlot::None, 0, nullptr);
    alias.moreCommands = {kMarketingInfo};
    cases.push_back({"a further command of another screen", alias, "command 32867 is registered twice"});
    // Here the clash lies within the descriptor itself, and no registered screen is involved.
    ScreenDescriptor repeated = Screen(kFrontPanel, MenuSlot::None, 0, nullptr);
    repeated.moreCommands = {kFrontPanel};
    cases.push_back({"one command twice in one screen", repeated, "command 32835 is registered twice"});
    ScreenDescriptor nothingToOpen = Screen(kFrontPanel, MenuSlot::None, 0, nullptr);
    nothingToOpen.makeDialog = {};
    cases.push_back({"a command without a screen", nothingToOpen, "command 32835 has no screen to open"});
    // The command is free, but slot Common already has an item of order 20.
    cases.push_back({"the menu place of another screen",
                     Screen(kFrontPanel, MenuSlot::Common, 20, "&Front Panel"),
                     "command 32835 takes the menu place of command 32834"});
    ScreenDescriptor printed = Screen(kFrontPanel, MenuSlot::None, 0, nullptr);
    // The free entry comes first on purpose: a registry that stored entries while checking them
    // would leave FrontPanel behind when PowerSaving is refused.
    printed.prints = {{PrintListScreen::FrontPanel, NoPrint()}, {PrintListScreen::PowerSaving, NoPrint()}};
    cases.push_back({"the print entry of another screen", printed, "print entry 1 is registered twice"});
    // There is no command to name in this fault, so the message gives the item's order instead.
    ScreenDescriptor menuOnly;
    menuOnly.menu = {MenuSlot::Common, 30, "&Front Panel"};
    menuOnly.prints = {{PrintListScreen::FrontPanel, NoPrint()}};
    cases.push_back(
        {"a menu item without a command", menuOnly, "a menu item of order 30 has no command or no text"});
    cases.push_back(
        {"nothing at all", ScreenDescriptor{}, "a screen has neither a command nor a print entry"});
    ASSERT_EQ(cases.size(), 9u);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the comparison below requires exactly one message per
        // refusal.
        faults.clear();
        EXPECT_FALSE(RegisterScreen(c.screen));
        EXPECT_EQ(faults, std::vector<std::string>{c.fault});
        // An ASSERT, because front() on an empty list below would be undefined.
        ASSERT_EQ(RegisteredScreens().size(), 1u);
        // Both commands must lead to the same descriptor, which shows that the first screen was
        // neither replaced nor copied.
        EXPECT_EQ(FindScreen(kPowerSaving), RegisteredScreens().front());
        EXPECT_EQ(FindScreen(kMarketingInfo), RegisteredScreens().front());
        EXPECT_EQ(FindScreen(kFrontPanel), nullptr);
        EXPECT_FALSE(HasPrintScreen(PrintListScreen::FrontPanel));
        EXPECT_EQ(ScreensInMenu(MenuSlot::Common).size(), 1u);
    }
}

// Registered as 90, 20, 30 and read back as 20, 30, 90. The View item of order 10 is registered in
// between and must not show up in Common.
TEST_F(ScreenRegistryTest, ASlotListsItsScreensInTheirOrderWhateverTheOrderRegistered) {
    ASSERT_TRUE(RegisterScreen(Screen(kMarketing, MenuSlot::Common, 90, "&Marketing")));
    ASSERT_TRUE(RegisterScreen(Screen(kPowerSaving, MenuSlot::Common, 20, "&Power Saving")));
    ASSERT_TRUE(RegisterScreen(Screen(ID_VIEW_SETUP_TYPE, MenuSlot::View, 10, "S&etup Type")));
    ASSERT_TRUE(RegisterScreen(Screen(kFrontPanel, MenuSlot::Common, 30, "&Front Panel")));
    ASSERT_TRUE(RegisterScreen(Screen(ID_COMMON_OPTION, MenuSlot::None, 0, nullptr)));
    std::vector<UINT> common;
    for (const ScreenDescriptor* screen : ScreensInMenu(MenuSlot::Common))
        common.push_back(screen->command);
    EXPECT_EQ(common, (std::vector<UINT>{kPowerSaving, kFrontPanel, kMarketing}));
    EXPECT_EQ(ScreensInMenu(MenuSlot::View).size(), 1u);
    EXPECT_TRUE(ScreensInMenu(MenuSlot::None).empty()) << "a screen without an item is in no menu";
    EXPECT_TRUE(faults.empty());
}

TEST_F(ScreenRegistryTest, AScreenTakenOutByAnyOfItsCommandsTakesItsPrintEntriesAndFreesItsPlaces) {
    ScreenDescriptor marketing = Screen(kMarketing, MenuSlot::Common, 90, "&Marketing");
    marketing.moreCommands = {kMarketingInfo};
    marketing.prints = {{PrintListScreen::Marketing, NoPrint()}};
    ASSERT_TRUE(RegisterScreen(marketing));
    ASSERT_TRUE(HasPrintScreen(PrintListScreen::Marketing));

    // Named by its further command, yet the whole screen goes, along with its main command, menu
    // item and print entry.
    UnregisterScreen(kMarketingInfo);
    EXPECT_EQ(FindScreen(kMarketing), nullptr);
    EXPECT_FALSE(HasPrintScreen(PrintListScreen::Marketing));
    EXPECT_TRUE(ScreensInMenu(MenuSlot::Common).empty());
    // Its commands, place and entry are free again.
    EXPECT_TRUE(RegisterScreen(marketing));
    EXPECT_TRUE(faults.empty());
}

// The folder that registers and the names the resource script gives the
// ids are in the message.
TEST_F(ScreenRegistryTest, TheFaultNamesTheFolderAndTheIdsByTheirNames) {
    // Three names share the value 354. The message lists them all in alphabetical order, not in
    // the order defined here, as the number alone does not tell which was meant.
    ResourceLoader::Install(ResourceScript::Parse("#define ID_COMMON_POWER_SAVING 32834\n"
                                                  "#define ID_COMMON_FRONT_PANEL 32835\n"
                                                  "#define IDD_POWER_SAVING 354\n"
                                                  "#define IDS_POWER_SAVING 354\n"
                                                  "#define IDC_FIRST_EDIT 354\n",
                                                  "ids.rc"));
    ASSERT_TRUE(RegisterScreen(Screen(kPowerSaving, MenuSlot::Common, 20, "&Power Saving"), "settings"));
    // Same slot and order as the screen before, so the message names two commands, both by name
    // and number.
    EXPECT_FALSE(RegisterScreen(Screen(kFrontPanel, MenuSlot::Common, 20, "&Front Panel"), "settings"));
    EXPECT_FALSE(RegisterScreen(Screen(354, MenuSlot::None, 0, nullptr), "signalling"));
    // Registered without a folder, so this message has no prefix.
    EXPECT_FALSE(RegisterScreen(Screen(kPowerSaving, MenuSlot::None, 0, nullptr)));
    EXPECT_EQ(faults,
              (std::vector<std::string>{
                  "settings: command ID_COMMON_FRONT_PANEL (32835) takes the menu place of command "
                  "ID_COMMON_POWER_SAVING (32834)",
                  "signalling: command IDC_FIRST_EDIT or IDD_POWER_SAVING or IDS_POWER_SAVING (354) is "
                  "not a command id",
                  "command ID_COMMON_POWER_SAVING (32834) is registered twice",
              }));
}

TEST_F(ScreenRegistryTest, WithoutAHandlerAFaultStopsADebugBuildAndARegistrationKeepsTheFirstScreen) {
    // Takes away the fixture's handler to reach the default handling; TearDown still restores the
    // one kept from before.
    SetScreenFaultHandler({});
    ScreenDescriptor screen = Screen(kPowerSaving, MenuSlot::None, 0, nullptr);
    ASSERT_TRUE(RegisterScreen(screen));
#ifndef NDEBUG
    // The death test runs the call in a child process, so the registry of this process keeps its
    // one screen for TearDown.
    EXPECT_DEATH(RegisterScreen(screen), "command 32834 is registered twice");
#else
    ::testing::internal::CaptureStderr();
    // Without debug checks the call returns false, writes the fault to stderr under the prefix
    // "screens: " and leaves the first screen in place.
    EXPECT_FALSE(RegisterScreen(screen));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "screens: command 32834 is registered twice\n");
    EXPECT_EQ(RegisteredScreens().size(), 1u);
#endif
}

} // namespace
