/*
 * Ties a published entry to a window: an event filter on its widget makes the entry take the
 * window's current rectangle after each move, resize or show. The window is used again in the
 * destructor, so it must outlive this object.
 */
#include "platform/win/windows/WindowPublication.h"

#include "platform/win/windows/CWnd.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

ScreenRect RectOf(CWnd* window) {
    CRect rect;
    window->GetWindowRect(&rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

} // namespace

class WindowPublication::Tracker : public QObject {
public:
    explicit Tracker(WindowPublication& owner) : m_owner(owner) {}

    // The event is only watched and goes on to the widget. The rectangle is read afresh from the
    // window, not taken from the event.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)
            m_owner.Update();
        return QObject::eventFilter(watched, event);
    }

private:
    WindowPublication& m_owner;
};

WindowPublication::WindowPublication(CWnd* window, const std::string& name, const std::string& folder)
    : m_window(window), m_entry(std::make_unique<PublishedWindow>(name, RectOf(window), "", folder)),
      m_tracker(std::make_unique<Tracker>(*this)) {
    // A window without a widget is published too, but then only explicit calls of Update refresh
    // it.
    if (QWidget* widget = window->GetWidget())
        widget->installEventFilter(m_tracker.get());
}

WindowPublication::~WindowPublication() {
    if (QWidget* widget = m_window->GetWidget())
        widget->removeEventFilter(m_tracker.get());
}

void WindowPublication::Update() {
    m_entry->Move(RectOf(m_window));
}
