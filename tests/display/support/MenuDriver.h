#pragma once
// Works menus as a person does: finds the titles of a window's menu bar and
// the rows of an open menu on the screen, clicks them, opens a menu by its
// Alt key and closes menus with Escape. Each step waits until the menu has
// opened or closed; a menu that does not open fails the step with a message.
#include "display/support/XDisplay.h"
#include "display/support/XInput.h"

#include <QImage>
#include <QRect>
#include <vector>

class MenuDriver {
public:
    MenuDriver(const XDisplay& display, const XInput& input);

    // The titles of the window's menu bar, left to right, in screen coordinates.
    std::vector<QRect> BarTitles(XWindowId window) const;
    // Clicks the index-th title of the window's menu bar; the menu that opened.
    XWindowId OpenByMouse(XWindowId window, int index) const;
    // Presses Alt with the letter; the menu that opened.
    XWindowId OpenByKey(char letter) const;
    // The rows of the open menu's items, top to bottom (separators left
    // out), read from a menu whose items are not highlighted: one opened by
    // the mouse.
    std::vector<QRect> ItemRows(XWindowId menu) const;
    // The same once the menu shows count rows (a menu can show some of its
    // items first on a busy machine); the rows it shows when the wait ends
    // without them.
    std::vector<QRect> WaitForItemRows(XWindowId menu, std::size_t count) const;
    // Clicks the row-th item of the open menu (counted from 0 as ItemRows).
    void ClickItem(XWindowId menu, int row) const;
    // Presses Escape until no menu is open.
    void CloseAll() const;
    // The menu as it shows once it has been drawn.
    QImage Shown(XWindowId menu) const;

private:
    XWindowId WaitForNewMenu(const std::vector<XWindowId>& before, const std::string& step) const;
    std::vector<QRect> ReadRows(XWindowId menu) const;
    void WaitUntilProgramIdle() const;

    const XDisplay& m_display;
    const XInput& m_input;
};
