// While no help is installed, F1 and Help > Help Topics say so in a message
// that Enter closes, instead of doing nothing.
#include "display/support/DisplayTest.h"

namespace {

constexpr int kHelpMenu = 8;
constexpr int kHelpTopicsItem = 0;

class HelpMessage : public DisplayTest {
protected:
    // The message shows, Enter closes it and the main window has the keys again.
    void ExpectNoHelpMessage(XWindowId main, const std::string& step) {
        const XWindowId message = WaitForWindowTitled("HS730");
        WaitUntilActive(message);
        Shot(step);
        Key("Return");
        WaitUntilGone(message);
        WaitUntilActive(main);
    }
};

TEST_F(HelpMessage, F1AndHelpTopicsSayThatNoHelpIsInstalled) {
    StartHs730();
    const XWindowId main = WaitForWindow(kMainTitle);
    WaitUntilActive(main);
    WaitUntilIdle();

    Key("F1");
    ExpectNoHelpMessage(main, "f1-in-the-grid");
    const XWindowId help = Menus().OpenByMouse(main, kHelpMenu);
    Menus().ClickItem(help, kHelpTopicsItem);
    ExpectNoHelpMessage(main, "help-topics");
}

} // namespace
