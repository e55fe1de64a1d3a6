#pragma once
// Turns the user's keyboard and mouse input into the messages the screens
// expect, in the platform's order: each key or button goes through the
// PreTranslateMessage walk (the control, its dialog, up to the top-level
// window), then to the control as WM_KEYDOWN and WM_CHAR (or a mouse
// message); what no handler takes gets the window class's default, which
// for most input is the Qt widget's own handling. F1 becomes WM_HELP, the
// context-menu request WM_CONTEXTMENU, and a focus change WM_KILLFOCUS to
// the old control before WM_SETFOCUS to the new one, and the mouse coming
// over a window WM_SETCURSOR (Cursors.h). Input to a top-level
// window the layer did not build (a message box, a file dialog) is that
// window's own, even when one of the layer's dialogs owns it: Enter there
// presses the box's default button, not the owning dialog's.
#include <QObject>

class QContextMenuEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;
struct MSG;

class InputRouter : public QObject {
public:
    // Installs the router once on the application; the window layer calls it when it creates a window.
    static void Install();
    bool eventFilter(QObject* object, QEvent* event) override;
    // The PreTranslateMessage walk from msg.hwnd up to its top-level window; true when a window took it.
    static bool WalkPreTranslate(MSG& msg);

private:
    bool RouteKey(QWidget* target, QKeyEvent* event);
    bool RouteMouse(QWidget* target, QMouseEvent* event);
    bool RouteContextMenu(QWidget* target, QContextMenuEvent* event);
    bool RouteInputMethod(QWidget* target, QInputMethodEvent* event);
    bool FirstDelivery(const QEvent* event, ulong timestamp, int detail);
    static void OnFocusChanged(QWidget* old, QWidget* now);

    bool m_synthesizing = false;
    const QEvent* m_lastEvent = nullptr;
    int m_lastType = 0;
    ulong m_lastTimestamp = 0;
    int m_lastDetail = 0;
};
