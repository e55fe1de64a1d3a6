#pragma once
// A window class: how to build the Qt widget of a control from its style
// and text, which wrapper the layer hands out for it, and its window
// procedure (control messages and default processing). The standard
// classes are built in; other platform folders register theirs by name
// (the grid), and dialog templates then create them like any control.
#include "platform/win/messages/WinTypes.h"

#include <memory>
#include <string>
#include <string_view>

class CWnd;
class QWidget;

class WindowClass {
public:
    explicit WindowClass(std::string name) : m_name(std::move(name)) {}
    virtual ~WindowClass() = default;
    const std::string& Name() const { return m_name; }

    // Builds the widget as a child of parent, honouring the style bits.
    virtual QWidget* CreateWidget(QWidget* parent, const std::string& text, DWORD style) = 0;
    // The wrapper GetDlgItem returns before a screen subclasses the control.
    virtual std::unique_ptr<CWnd> CreateWrapper() const;
    // Connects the widget's signals to the notifications of the class.
    virtual void Connect(HWND hwnd) {}
    // Runs once every control of a dialog exists (an up-down finds its buddy here).
    virtual void AfterDialogCreated(HWND hwnd) {}
    // The class's window procedure; the base is what every window does.
    virtual LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    // Registers a class (its name is matched without regard to case).
    static void Register(std::unique_ptr<WindowClass> windowClass);
    static WindowClass* Find(std::string_view name);

    // Default processing shared by all windows.
    static LRESULT DefaultProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Sends WM_COMMAND with the control's id and the code to its parent.
    static void NotifyParent(HWND control, UINT code);
    // Sends WM_NOTIFY with the header (whose sender fields it fills) to the parent.
    static LRESULT NotifyParent(HWND control, NMHDR& header);
    // Copies text into a WM_GETTEXT buffer of the given size; returns the bytes copied.
    static LRESULT CopyText(const std::string& text, WPARAM bufferSize, LPARAM buffer);

private:
    std::string m_name;
};
