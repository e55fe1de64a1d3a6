#pragma once
// What a user does to a window's controls, sent as real Qt input events so
// that every message and notification takes the path it takes for a user.
// A click is a press at a point of the control's window, as a mouse gives
// it: whatever lies on top there gets it, and a control covered there (or
// out of view) fails the test.
#include "platform/win/testing/Patience.h"

#include <QPoint>
#include <QRect>
#include <Qt>

#include <functional>
#include <string>

class CWnd;
class QWidget;

class UserInput {
public:
    // A left click in the middle of the control.
    static void Click(CWnd* control);
    static void DoubleClick(CWnd* control);
    // A left click at a point of the widget (its own coordinates), such as
    // a cell of a grid's viewport.
    static void ClickAt(QWidget* widget, QPoint at);
    // Clicks into the control so that it has the focus.
    static void Focus(CWnd* control);
    // Makes the widget's window the active one, as a window system does as
    // a popup over it closes, and runs what that sets off. A click and the
    // focusing of a control do it first themselves.
    static void Activate(QWidget* widget);
    // Focuses the control, selects what it holds and types the text.
    static void Type(CWnd* control, const std::string& text);
    // Types the text at the caret of the focused control.
    static void TypeAtCaret(const std::string& text);
    // A key pressed and released on whatever has the focus.
    static void Key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Opens a combo box's list and clicks the item.
    static void ChooseComboItem(CWnd* combo, int index);
    // Clicks (or double-clicks) an item of a list box or list view.
    static void ChooseListItem(CWnd* list, int index, bool doubleClick = false);
    // Clicks a column's header in a list view.
    static void ClickColumnHeader(CWnd* list, int column);
    // Clicks a tab of a tab control.
    static void ChooseTab(CWnd* tabs, int index);
    // Clicks the up or down arrow of an up-down control.
    static void ClickSpin(CWnd* upDown, bool up);
    // The part of the widget that its window shows, in the window's
    // coordinates: a pane or a page shows only what lies inside it.
    static QRect ShownPart(const QWidget* widget);
    // Why a press at the point of the widget (its own coordinates) misses
    // it: the widget named, and what lies on top there in its window as the
    // window system finds it for a mouse, or that the point lies out of
    // view (outside the window, or outside the pane or page that shows the
    // widget); empty when the press reaches the widget or a part of it.
    static std::string PressMisses(QWidget* widget, QPoint at);
    // Runs events until the condition holds or the time is up; true when it
    // holds. A wait for what another thread or process does keeps the
    // default; a shorter time suits a wait that expects nothing to happen.
    static bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = PatienceMs());
    static void ProcessEvents();
};
