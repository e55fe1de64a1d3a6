#include "platform/win/menus/MenuView.h"

#include "platform/win/menus/MenuHandle.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/UiText.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace {

const char* const kBarName = "hs.menubar";

bool Disabled(UINT flags) {
    return flags & (MF_GRAYED | MF_DISABLED);
}

void Notify(HWND owner, UINT message, WPARAM wParam, LPARAM lParam) {
    if (WindowRegistry::IsLive(owner))
        MessageDispatch::Send(owner, message, wParam, lParam);
}

void PostCommand(HWND owner, QAction* action) {
    if (action && action->data().isValid() && WindowRegistry::IsLive(owner))
        MessageDispatch::Post(owner, WM_COMMAND, MAKEWPARAM(action->data().toUInt(), 0), 0);
}

// Keeps a menu bar as wide as its window.
class BarWidth : public QObject {
public:
    explicit BarWidth(QMenuBar* bar) : QObject(bar), m_bar(bar) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            m_bar->resize(m_bar->parentWidget()->width(), m_bar->height());
        return false;
    }

private:
    QMenuBar* m_bar;
};

// Remembers the widget that had the focus when the bar took it for the
// keyboard: the bar hands the focus back to it when it lets go. A menu of
// the bar closed with Escape lets go at once: the toolkit would keep the
// keyboard on the bar, its title hardly marked, and the keys would act
// nowhere until a second Escape.
class BarFocus : public QObject {
public:
    explicit BarFocus(QMenuBar* bar) : QObject(bar), m_bar(bar) {
        connect(qApp, &QApplication::focusChanged, this, [this, bar](QWidget* old, QWidget* now) {
            if (now == bar && old != bar)
                m_behind = old;
        });
    }
    QWidget* Behind() const { return m_behind; }
    // The bar's own menu (not one of its submenus), watched for Escape.
    void Watch(QMenu* menu) { menu->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            // Once the menu has closed and given the bar the keyboard.
            QTimer::singleShot(0, this, [this] {
                if (m_bar->hasFocus() && m_behind)
                    m_behind->setFocus(Qt::MenuBarFocusReason);
            });
        return false;
    }

private:
    QMenuBar* m_bar;
    QPointer<QWidget> m_behind;
};

BarFocus* FocusOf(const QMenuBar* bar) {
    for (QObject* child : bar->children())
        if (auto* focus = dynamic_cast<BarFocus*>(child))
            return focus;
    return nullptr;
}

// The position in the window's menu of the item a bar entry shows.
const char* const kItemIndex = "hs.item";

HMENU PopupAt(HWND window, std::size_t index) {
    if (!WindowRegistry::IsLive(window) || !IsMenu(window->menu) || index >= window->menu->items.size())
        return nullptr;
    return window->menu->items[index].popup.get();
}

QMenuBar* BarOf(QWidget* widget) {
    return widget ? widget->findChild<QMenuBar*>(kBarName, Qt::FindDirectChildrenOnly) : nullptr;
}

// Moves the window's children and grows a top-level window so that its
// client area keeps its size below (or without) the bar.
void ShiftClient(HWND window, int newTop) {
    QWidget* widget = window->widget;
    int delta = newTop - window->clientTop;
    if (delta == 0)
        return;
    for (QObject* child : widget->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w->objectName() != kBarName && !w->isWindow())
            w->move(w->x(), w->y() + delta);
    if (widget->isWindow()) {
        QSize size(widget->width(), widget->height() + delta);
        if (widget->minimumSize() == widget->maximumSize())
            widget->setFixedSize(size);
        else
            widget->resize(size);
    }
    window->clientTop = newTop;
}

} // namespace

void MenuView::Fill(QMenu* qmenu, HMENU menu, HWND owner) {
    for (QMenu* old : qmenu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    qmenu->clear();
    if (!IsMenu(menu))
        return;
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const HMENU__::Item& item = menu->items[i];
        if (item.flags & MF_SEPARATOR) {
            qmenu->addSeparator();
        } else if (item.popup) {
            QMenu* sub = qmenu->addMenu(UiText::ToQt(item.text));
            sub->menuAction()->setEnabled(!Disabled(item.flags));
            std::shared_ptr<HMENU__> keep = item.popup;
            QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, keep, owner, i] {
                Notify(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(keep.get()), static_cast<LPARAM>(i));
                Fill(sub, keep.get(), owner);
            });
        } else {
            QAction* action = qmenu->addAction(UiText::ToQt(item.text));
            action->setData(item.id);
            action->setEnabled(!Disabled(item.flags));
            action->setCheckable(item.flags & MF_CHECKED);
            action->setChecked(item.flags & MF_CHECKED);
        }
    }
}

UINT MenuView::Exec(const PopupMenuRequest& request) {
    QWidget* parent =
        WindowRegistry::IsLive(request.owner) ? request.owner->widget.data() : QApplication::activeWindow();
    QMenu menu(parent);
    Fill(&menu, request.menu, request.owner);
    QAction* chosen = menu.exec(QPoint(request.point.x, request.point.y));
    return chosen && chosen->data().isValid() ? chosen->data().toUInt() : 0;
}

void MenuView::SetMenuBar(HWND window, HMENU menu) {
    QWidget* widget = window->widget;
    QMenuBar* bar = BarOf(widget);
    if (!IsMenu(menu)) {
        delete bar;
        ShiftClient(window, 0);
        window->menu = nullptr;
        window->menuKeep.reset();
        return;
    }
    window->menu = menu;
    window->menuKeep = menu->shared_from_this();
    if (!bar) {
        bar = new QMenuBar(widget);
        bar->setObjectName(kBarName);
        bar->setNativeMenuBar(false);
        widget->installEventFilter(new BarWidth(bar));
        new BarFocus(bar);
    }
    RedrawMenuBar(window);
    int height = bar->sizeHint().height();
    bar->setGeometry(0, 0, widget->width(), height);
    bar->show();
    ShiftClient(window, height);
}

// A redraw is asked for while one of the bar's menus is about to open (the
// owner's WM_INITMENU ends with DrawMenuBar): the bar's entries are then
// updated in place, so the menu being opened lives on. Only a bar whose
// top-level items changed in kind or number is built anew.
void MenuView::RedrawMenuBar(HWND window) {
    QMenuBar* bar = BarOf(window->widget);
    HMENU menu = window->menu;
    if (!bar || !IsMenu(menu))
        return;
    if (!BarMatches(bar, menu))
        BuildBar(bar, window);
    const QList<QAction*> entries = bar->actions();
    for (qsizetype index = 0; index < entries.size(); ++index) {
        QAction* entry = entries[index];
        const HMENU__::Item& item = menu->items[entry->property(kItemIndex).toUInt()];
        entry->setText(UiText::ToQt(item.text));
        entry->setEnabled(!Disabled(item.flags));
        if (!item.popup)
            entry->setData(item.id);
    }
}

bool MenuView::IsMenuBar(const QWidget* widget) {
    const auto* bar = qobject_cast<const QMenuBar*>(widget);
    return bar != nullptr && bar->objectName() == kBarName;
}

QWidget* MenuView::FocusBehindBar(QWidget* focus) {
    if (!IsMenuBar(focus))
        return focus;
    const BarFocus* remembered = FocusOf(static_cast<QMenuBar*>(focus));
    return remembered && remembered->Behind() ? remembered->Behind() : focus;
}

bool MenuView::BarMatches(QMenuBar* bar, HMENU menu) {
    const QList<QAction*> entries = bar->actions();
    qsizetype entry = 0;
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const HMENU__::Item& item = menu->items[i];
        if (item.flags & MF_SEPARATOR)
            continue;
        if (entry >= entries.size() || entries[entry]->property(kItemIndex).toUInt() != i ||
            (entries[entry]->menu() != nullptr) != (item.popup != nullptr))
            return false;
        ++entry;
    }
    return entry == entries.size();
}

void MenuView::BuildBar(QMenuBar* bar, HWND window) {
    HMENU menu = window->menu;
    for (QMenu* old : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    bar->clear();
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const HMENU__::Item& item = menu->items[i];
        if (item.flags & MF_SEPARATOR)
            continue;
        if (!item.popup) {
            QAction* action = bar->addAction(QString());
            action->setProperty(kItemIndex, static_cast<uint>(i));
            QObject::connect(action, &QAction::triggered, bar,
                             [window, action] { PostCommand(window, action); });
            continue;
        }
        QMenu* sub = bar->addMenu(QString());
        sub->menuAction()->setProperty(kItemIndex, static_cast<uint>(i));
        if (BarFocus* focus = FocusOf(bar))
            focus->Watch(sub);
        QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, window, i] {
            Notify(window, WM_INITMENU, reinterpret_cast<WPARAM>(window->menu), 0);
            // The owner may have rebuilt or replaced the submenu: show the one in place now.
            HMENU popup = PopupAt(window, i);
            Notify(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), static_cast<LPARAM>(i));
            Fill(sub, popup, window);
        });
        QObject::connect(sub, &QMenu::triggered, bar,
                         [window](QAction* action) { PostCommand(window, action); });
    }
}
