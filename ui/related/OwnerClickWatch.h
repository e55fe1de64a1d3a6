#pragma once
// Calls back after every click in a window (in any of its controls) and
// whenever that window becomes the active one: the moments a window manager
// may raise it over the windows it owns.
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

class OwnerClickWatch : public QObject {
public:
    OwnerClickWatch(QWidget* owner, std::function<void()> afterRaise);
    ~OwnerClickWatch() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_owner;
    std::function<void()> m_afterRaise;
};
