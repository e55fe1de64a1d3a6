#pragma once
// The grid as a window class of the window layer: dialog templates create it
// by its class name like any control, GetDlgItem hands out a CVSFlexGrid for
// it, and its events go to the grid event table of the window that holds it.
#include "platform/win/windows/WindowClass.h"

class FlexGrid;

class FlexGridWindowClass : public WindowClass {
public:
    using WindowClass::WindowClass;

    QWidget* CreateWidget(QWidget* parent, const std::string& text, DWORD style) override;
    std::unique_ptr<CWnd> CreateWrapper() const override;
    void Connect(HWND hwnd) override;
    // The grid wants arrows and characters, and every key while it is editable.
    LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

    // Puts the design-time cell texts into the grid: rows split at 0x0B,
    // cells at TAB; the rows given become the fixed rows.
    static void ApplyDesignText(FlexGrid& grid, const std::string& text);
    // The window of a grid's cell editor (registered with the layer on first
    // use, so screens can subclass it); null for no editor.
    static HWND EditorWindow(QWidget* editor);
};
