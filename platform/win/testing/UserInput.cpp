#include "platform/win/testing/UserInput.h"

#include "platform/win/testing/TestApplication.h"
#include "platform/win/windows/CWnd.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QTreeView>
#include <QWindow>

#include <string>

namespace {

// Where a user clicks a control: a check box or radio button on its box
// (it answers only there and on its text), anything else in the middle.
QPoint ClickPoint(QWidget* widget) {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    bool check = qobject_cast<QCheckBox*>(widget) != nullptr;
    if (!button || (!check && !qobject_cast<QRadioButton*>(widget)))
        return widget->rect().center();
    QStyleOptionButton option;
    option.initFrom(widget);
    return widget->style()
        ->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option,
                         widget)
        .center();
}

// A widget as a failure names it: its class, and its id and text where it
// is a window of the layer.
std::string Describe(const QWidget* widget) {
    if (!widget)
        return "nothing";
    std::string name = widget->metaObject()->className();
    if (const CWnd* window = CWnd::FromWidget(widget)) {
        name += " " + std::to_string(window->GetDlgCtrlID());
        if (const std::string text = window->GetWindowText(); !text.empty())
            name += " \"" + text + "\"";
    }
    return name;
}

// A press at the point of the widget (its own coordinates), as a mouse
// gives it: to the widget's window at that point, where whatever lies on
// top gets it. A press sent to the widget itself would reach a control
// that a user cannot click, covered by another widget or out of view.
void PressAt(QWidget* widget, QPoint at, QTest::MouseAction action = QTest::MouseClick) {
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, at);
    QWindow* handle = window->windowHandle();
    if (!handle || !window->isVisible()) {
        ADD_FAILURE() << Describe(widget) << ": its window does not show";
        return;
    }
    const std::string misses = UserInput::PressMisses(widget, at);
    if (!misses.empty())
        ADD_FAILURE() << misses;
    if (!window->rect().contains(inWindow))
        return;
    QTest::mouseEvent(action, handle, Qt::LeftButton, Qt::NoModifier, inWindow);
}

QWidget* WidgetOf(CWnd* control) {
    QWidget* widget = control ? control->GetWidget() : nullptr;
    if (!widget)
        ADD_FAILURE() << "no window to act on";
    else
        UserInput::Activate(widget);
    return widget;
}

} // namespace

// The offscreen platform does not give the activation back to a window
// when a popup (a menu, a combo box's list, a dialog) closes; a window
// system does, before the user's next input.
void UserInput::Activate(QWidget* widget) {
    QWidget* window = widget->window();
    if (!QApplication::activePopupWidget() && QApplication::activeWindow() != window) {
        window->activateWindow();
        bool active = QTest::qWaitForWindowActive(window, 1000);
        (void)active; // a test that needs the focus checks for it itself
        // The closed list of a combo box can stay the active window of the
        // widgets while its dialog already has the platform's focus, and
        // then no click gives a control the focus.
        if (QApplication::activeWindow() != window)
            QApplication::setActiveWindow(window);
    }
    // What the activation sets off (a control taking the keyboard back)
    // comes before the input that follows.
    QApplication::processEvents();
}

void UserInput::Click(CWnd* control) {
    if (QWidget* widget = WidgetOf(control))
        PressAt(widget, ClickPoint(widget));
    ProcessEvents();
}

void UserInput::ClickAt(QWidget* widget, QPoint at) {
    Activate(widget);
    PressAt(widget, at);
    ProcessEvents();
}

void UserInput::DoubleClick(CWnd* control) {
    if (QWidget* widget = WidgetOf(control))
        PressAt(widget, widget->rect().center(), QTest::MouseDClick);
    ProcessEvents();
}

void UserInput::Focus(CWnd* control) {
    QWidget* widget = WidgetOf(control);
    if (!widget)
        return;
    if (!widget->hasFocus())
        PressAt(widget, QPoint(2, widget->height() / 2));
    ProcessEvents();
    if (!widget->hasFocus() && !widget->isAncestorOf(QApplication::focusWidget()))
        ADD_FAILURE() << "the control did not take the focus";
}

void UserInput::Type(CWnd* control, const std::string& text) {
    Focus(control);
    Key(Qt::Key_A, Qt::ControlModifier);
    TypeAtCaret(text);
}

void UserInput::TypeAtCaret(const std::string& text) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        ADD_FAILURE() << "nothing has the focus to type into";
        return;
    }
    QTest::keyClicks(focus, QString::fromStdString(text));
    ProcessEvents();
}

void UserInput::Key(int qtKey, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        focus = QApplication::activeWindow();
    if (!focus) {
        ADD_FAILURE() << "no window to send the key to";
        return;
    }
    QTest::keyClick(focus, static_cast<Qt::Key>(qtKey), modifiers);
    ProcessEvents();
}

void UserInput::ChooseComboItem(CWnd* control, int index) {
    auto* combo = qobject_cast<QComboBox*>(WidgetOf(control));
    if (!combo) {
        ADD_FAILURE() << "not a combo box";
        return;
    }
    // The user works a box that shows, uncovered.
    if (const std::string misses = PressMisses(combo, combo->rect().center()); !misses.empty())
        ADD_FAILURE() << misses;
    // Tab to it and open the list with F4: a list opened by a mouse press
    // ignores a release that follows too soon, as a double click would be.
    combo->setFocus(Qt::TabFocusReason);
    ProcessEvents();
    QTest::keyClick(combo, Qt::Key_F4);
    QAbstractItemView* view = combo->view();
    if (!WaitUntil([view] { return view->isVisible(); })) {
        ADD_FAILURE() << "the combo box's list did not open";
        return;
    }
    if (index < 0 || index >= combo->count()) {
        ADD_FAILURE() << "the combo box has no item " << index;
        return;
    }
    QModelIndex item = combo->model()->index(index, combo->modelColumn(), combo->rootModelIndex());
    view->scrollTo(item);
    PressAt(view->viewport(), view->visualRect(item).center());
    WaitUntil([view] { return !view->isVisible(); }, 2000);
    ProcessEvents();
    Activate(combo);
}

void UserInput::ChooseListItem(CWnd* control, int index, bool doubleClick) {
    QAbstractItemView* view = qobject_cast<QAbstractItemView*>(WidgetOf(control));
    const QModelIndex item = view ? view->model()->index(index, 0) : QModelIndex();
    if (!item.isValid()) {
        ADD_FAILURE() << "no list item " << index;
        return;
    }
    view->scrollTo(item);
    QPoint at = view->visualRect(item).center();
    PressAt(view->viewport(), at, doubleClick ? QTest::MouseDClick : QTest::MouseClick);
    ProcessEvents();
}

void UserInput::ClickColumnHeader(CWnd* control, int column) {
    auto* view = qobject_cast<QTreeView*>(WidgetOf(control));
    if (!view || column < 0 || column >= view->header()->count()) {
        ADD_FAILURE() << "no column header " << column;
        return;
    }
    QHeaderView* header = view->header();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    PressAt(header->viewport(), at);
    ProcessEvents();
}

void UserInput::ChooseTab(CWnd* control, int index) {
    QWidget* widget = WidgetOf(control);
    auto* bar = widget ? widget->findChild<QTabBar*>() : nullptr;
    if (!bar || index < 0 || index >= bar->count()) {
        ADD_FAILURE() << "no tab " << index;
        return;
    }
    PressAt(bar, bar->tabRect(index).center());
    ProcessEvents();
}

void UserInput::ClickSpin(CWnd* control, bool up) {
    QWidget* widget = WidgetOf(control);
    if (!widget)
        return;
    bool horizontal = widget->property("hs.horizontal").toBool();
    QPoint at = horizontal
                    ? QPoint(up ? widget->width() * 3 / 4 : widget->width() / 4, widget->height() / 2)
                    : QPoint(widget->width() / 2, up ? widget->height() / 4 : widget->height() * 3 / 4);
    PressAt(widget, at);
    ProcessEvents();
}

QRect UserInput::ShownPart(const QWidget* widget) {
    const QWidget* window = widget->window();
    QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* w = widget->parentWidget(); w != nullptr && w != window; w = w->parentWidget())
        shown &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    return shown & window->rect();
}

std::string UserInput::PressMisses(QWidget* widget, QPoint at) {
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, at);
    const std::string place = Describe(widget) + " at " + std::to_string(inWindow.x()) + "," +
                              std::to_string(inWindow.y()) + " of its window";
    if (!ShownPart(widget).contains(inWindow))
        return place + " lies out of view";
    // The child on top there, passing over those that let presses through.
    const QWidget* top = window->childAt(inWindow);
    if (!top)
        top = window;
    if (top == widget || widget->isAncestorOf(top))
        return {};
    return place + ": a press there reaches " + Describe(top);
}

bool UserInput::WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(1);
    }
    return true;
}

void UserInput::ProcessEvents() {
    TestApplication::ProcessEvents();
}
