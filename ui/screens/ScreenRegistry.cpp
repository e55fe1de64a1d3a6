/*
 * Keeps the registered screens in one list and looks them up by command or menu slot.
 * RegisterScreen runs a descriptor through the command, menu and print checks, which compare it
 * with what is already registered. Only then does it hand the print entries and help topics to
 * their own registries and store the descriptor. UnregisterScreen takes back the print entries
 * before it drops the screen.
 */
#include "ui/screens/ScreenRegistry.h"

#include "ui/help/HelpTopicRegistry.h"
#include "ui/screens/ScreenFaults.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Menu and accelerator commands lie in this range; a number outside it is
// a dialog, control or string id given by mistake.
constexpr UINT kFirstCommandId = 0x8000;
constexpr UINT kLastCommandId = 0xDFFF;

// Each descriptor has its own allocation, so the pointers FindScreen, RegisteredScreens and
// ScreensInMenu return survive the growth of the vector; one is left dangling only when its screen
// is unregistered.
std::vector<std::unique_ptr<ScreenDescriptor>>& Screens() {
    static std::vector<std::unique_ptr<ScreenDescriptor>> screens;
    return screens;
}

void Fault(std::string_view folder, const std::string& message) {
    ReportScreenFault(folder.empty() ? message : std::string(folder) + ": " + message);
}

std::string CommandText(UINT command) {
    return "command " + ScreenIdText(command, "ID_");
}

// Asked for every command the main window routes (menu updates included),
// so it looks at the descriptor's own fields rather than building a list.
bool Opens(const ScreenDescriptor& screen, UINT command) {
    // 0 stands for no menu command, so it is kept from matching a screen without one.
    return (command != 0 && screen.command == command) ||
           std::find(screen.moreCommands.begin(), screen.moreCommands.end(), command) !=
               screen.moreCommands.end();
}

// What is wrong with the screen's commands; empty when nothing is.
std::string CommandFault(const ScreenDescriptor& screen) {
    const std::vector<UINT> commands = CommandsOf(screen);
    if (screen.command == 0 && !screen.moreCommands.empty())
        return "a screen with further commands has no menu command";
    for (const UINT command : commands) {
        if (command < kFirstCommandId || command > kLastCommandId)
            return CommandText(command) + " is not a command id";
        // The screen itself is not in the list yet, so a hit in FindScreen is another screen; the
        // count finds a number given twice within this one, such as a menu command repeated in
        // moreCommands.
        if (FindScreen(command) || std::count(commands.begin(), commands.end(), command) > 1)
            return CommandText(command) + " is registered twice";
    }
    if (!commands.empty() && !screen.makeDialog)
        return CommandText(commands.front()) + " has no screen to open";
    if (commands.empty() && screen.makeDialog)
        return "a screen to open has no command";
    return {};
}

std::string MenuFault(const ScreenDescriptor& screen) {
    const ScreenMenuItem& menu = screen.menu;
    if (menu.slot == MenuSlot::None)
        return {};
    if (screen.command == 0 || menu.text == nullptr)
        return "a menu item of order " + std::to_string(menu.order) + " has no command or no text";
    // The place is the pair of slot and order: order 20 may occur in two slots but not twice in
    // one. ScreensInMenu thus has no ties to settle.
    for (const auto& other : Screens())
        if (other->menu.slot == menu.slot && other->menu.order == menu.order)
            return CommandText(screen.command) + " takes the menu place of " + CommandText(other->command);
    return {};
}

// A print entry has one maker: a second one, from this screen or another,
// would silently replace the first.
std::string PrintFault(const ScreenDescriptor& screen) {
    for (auto print = screen.prints.begin(); print != screen.prints.end(); ++print) {
        const std::string name = "print entry " + std::to_string(static_cast<int>(print->entry));
        if (print->entry == PrintListScreen::Count || !print->maker)
            return name + " has no screen";
        const bool listedBefore =
            std::any_of(screen.prints.begin(), print,
                        [&](const ScreenPrintEntry& other) { return other.entry == print->entry; });
        // The range up to print leaves the current entry out of its own comparison, while
        // HasPrintScreen covers the entries of screens registered earlier.
        if (listedBefore || HasPrintScreen(print->entry))
            return name + " is registered twice";
    }
    return {};
}

} // namespace

std::vector<UINT> CommandsOf(const ScreenDescriptor& screen) {
    std::vector<UINT> commands;
    if (screen.command != 0)
        commands.push_back(screen.command);
    commands.insert(commands.end(), screen.moreCommands.begin(), screen.moreCommands.end());
    return commands;
}

bool RegisterScreen(ScreenDescriptor screen, std::string_view folder) {
    if (CommandsOf(screen).empty() && screen.prints.empty()) {
        Fault(folder, "a screen has neither a command nor a print entry");
        return false;
    }
    // All three checks run before the first result is looked at, and the first non-empty message
    // in this order is reported. Nothing has been registered by then, so a refused screen leaves
    // no print entry or help topic behind.
    for (const std::string& fault : {CommandFault(screen), MenuFault(screen), PrintFault(screen)})
        if (!fault.empty()) {
            Fault(folder, fault);
            return false;
        }
    for (const ScreenPrintEntry& print : screen.prints)
        RegisterPrintScreen(print.entry, print.maker);
    RegisterHelpTopics(screen.helpTopics);
    // The move comes last because the print entries and help topics above are read from the same
    // descriptor.
    Screens().push_back(std::make_unique<ScreenDescriptor>(std::move(screen)));
    return true;
}

void UnregisterScreen(UINT command) {
    auto& screens = Screens();
    const auto found = std::find_if(screens.begin(), screens.end(),
                                    [command](const auto& screen) { return Opens(*screen, command); });
    if (found == screens.end())
        return;
    // Registering an empty maker takes the entry back. The loop has to run before erase destroys
    // the descriptor that lists the entries.
    for (const ScreenPrintEntry& print : (*found)->prints)
        RegisterPrintScreen(print.entry, {});
    screens.erase(found);
}

const ScreenDescriptor* FindScreen(UINT command) {
    if (command == 0)
        return nullptr;
    for (const auto& screen : Screens())
        if (Opens(*screen, command))
            return screen.get();
    return nullptr;
}

std::vector<const ScreenDescriptor*> RegisteredScreens() {
    std::vector<const ScreenDescriptor*> screens;
    for (const auto& screen : Screens())
        screens.push_back(screen.get());
    return screens;
}

std::vector<const ScreenDescriptor*> ScreensInMenu(MenuSlot slot) {
    std::vector<const ScreenDescriptor*> screens;
    for (const auto& screen : Screens())
        if (slot != MenuSlot::None && screen->menu.slot == slot)
            screens.push_back(screen.get());
    std::stable_sort(
        screens.begin(), screens.end(),
        [](const ScreenDescriptor* a, const ScreenDescriptor* b) { return a->menu.order < b->menu.order; });
    return screens;
}
