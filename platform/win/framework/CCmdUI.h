#pragma once
// The object an update handler works on: one menu item, tool-bar button or
// status-bar pane, given by its command id and index. The handler enables,
// checks or names it; DoUpdate asks the routing for a handler and disables
// a menu item nobody handles at all.
#include "platform/win/messages/WinTypes.h"

#include <string>

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
public:
    virtual ~CCmdUI() = default;

    UINT m_nID = 0;
    UINT m_nIndex = 0;        // position in the menu, tool bar or status bar
    UINT m_nIndexMax = 0;     // number of items of the menu
    CMenu* m_pMenu = nullptr; // the menu of a menu item
    CWnd* m_pOther = nullptr; // the tool bar or status bar of a button or pane
    BOOL m_bEnableChanged = FALSE;

    virtual void Enable(BOOL on = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int check = 1);
    virtual void SetRadio(BOOL on = TRUE) { SetCheck(on ? 1 : 0); }
    virtual void SetText(const std::string& text);

    // Runs the update handler the target's routing finds; TRUE when one ran.
    // Otherwise, with disableIfNoHandler, the item is enabled only when a
    // command handler exists.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);
};

// Records what an update handler decides without changing any item: a
// command from a menu or accelerator runs only when this stays enabled.
class CTestCmdUI : public CCmdUI {
public:
    void Enable(BOOL on = TRUE) override {
        m_bEnabled = on;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetText(const std::string&) override {}

    BOOL m_bEnabled = TRUE;
};
