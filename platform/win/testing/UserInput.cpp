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

namespace {

// The offscreen platform does not give the activation back to a window
// when a popup (a combo box's list, a menu) closes; a window system does.
void MakeActive(QWidget* widget) {
    QWidget* window = widget->window();
    if (QApplication::activePopupWidget() || QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    bool active = QTest::qWaitForWindowActive(window, 1000);
    (void)active; // a test that needs the focus checks for it itself
    // The closed list of a combo box can stay the active window of the
    // widgets while its dialog already has the platform's focus, and then
    // no click gives a control the focus.
    if (QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
}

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

QWidget* WidgetOf(CWnd* control) {
    QWidget* widget = control ? control->GetWidget() : nullptr;
    if (!widget)
        ADD_FAILURE() << "no window to act on";
    else
        MakeActive(widget);
    return widget;
}

} // namespace

void UserInput::Click(CWnd* control) {
    if (QWidget* widget = WidgetOf(control))
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, ClickPoint(widget));
    ProcessEvents();
}

void UserInput::DoubleClick(CWnd* control) {
    if (QWidget* widget = WidgetOf(control))
        QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    ProcessEvents();
}

void UserInput::Focus(CWnd* control) {
    QWidget* widget = WidgetOf(control);
    if (!widget)
        return;
    if (!widget->hasFocus())
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, widget->height() / 2));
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
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(item).center());
    WaitUntil([view] { return !view->isVisible(); }, 2000);
    ProcessEvents();
    MakeActive(combo);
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
    if (doubleClick)
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    else
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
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
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ProcessEvents();
}

void UserInput::ChooseTab(CWnd* control, int index) {
    QWidget* widget = WidgetOf(control);
    auto* bar = widget ? widget->findChild<QTabBar*>() : nullptr;
    if (!bar || index < 0 || index >= bar->count()) {
        ADD_FAILURE() << "no tab " << index;
        return;
    }
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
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
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    ProcessEvents();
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
