#pragma once
// Qt menus showing HMENU menus: popup menus run at a point, and a window's
// menu bar. A submenu is filled when it opens, after its owner had
// WM_INITMENUPOPUP (a menu bar's owner first WM_INITMENU), so the owner's
// changes show; a chosen item reaches the owner as WM_COMMAND.
#include "platform/win/menus/CMenu.h"

class QMenu;
class QMenuBar;
class QWidget;

class MenuView {
public:
    // Runs the popup and returns the chosen command (0 for none).
    static UINT Exec(const PopupMenuRequest& request);
    // Gives a window a menu bar for the menu (null removes it); the window's
    // client area starts below the bar.
    static void SetMenuBar(HWND window, HMENU menu);
    // Shows a window's menu bar as its menu now stands.
    static void RedrawMenuBar(HWND window);
    // A window's menu bar that SetMenuBar made.
    static bool IsMenuBar(const QWidget* widget);
    // While a menu bar has the keyboard (Alt, or after Escape closed one of
    // its menus), the widget that had the focus before and gets it back;
    // any other widget as it is.
    static QWidget* FocusBehindBar(QWidget* focus);

private:
    static void Fill(QMenu* qmenu, HMENU menu, HWND owner);
    // True when the bar has one entry of the same kind for each item of the menu.
    static bool BarMatches(QMenuBar* bar, HMENU menu);
    static void BuildBar(QMenuBar* bar, HWND window);
};
