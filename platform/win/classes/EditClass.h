#pragma once
// The "Edit" class: single-line (or ES_MULTILINE) text fields. Typed
// characters come as WM_CHAR, whose default inserts them with the style's
// rules (ES_UPPERCASE, ES_LOWERCASE, ES_NUMBER, ES_READONLY) within the text
// limit, which binds typing and pasting but not WM_SETTEXT. Ctrl+V, Ctrl+C,
// Ctrl+X and Ctrl+Z become WM_PASTE, WM_COPY, WM_CUT and WM_UNDO, so an edit
// class can take them over. EN_CHANGE follows every change of the text
// (WM_SETTEXT included); EN_SETFOCUS follows the focus. The modify flag
// (EM_GETMODIFY) tells whether the text differs from the one WM_SETTEXT last
// showed; text put in by EM_REPLACESEL (typing, pasting, an edit rewriting a
// keystroke for the user) is the user's as typed text is. EN_KILLFOCUS comes
// only when the focus leaves a text so changed, and the text left then
// counts as shown, unless the parent kept it as the user's while it heard
// EN_KILLFOCUS (EM_SETMODIFY TRUE): a screen that cannot store it yet hears
// of it again at the next leave.
#include "platform/win/windows/WindowClass.h"

class QString;

class EditClass : public WindowClass {
public:
    EditClass() : WindowClass("Edit") {}
    QWidget* CreateWidget(QWidget* parent, const std::string& text, DWORD style) override;
    std::unique_ptr<CWnd> CreateWrapper() const override;
    void Connect(HWND hwnd) override;
    LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static void Leave(HWND hwnd);
    static LRESULT TypeChar(HWND hwnd, UINT ch);
    static LRESULT Paste(HWND hwnd);
    static bool InsertWithinLimit(HWND hwnd, QString text);
    static LRESULT KeyDown(HWND hwnd, UINT key);
    static void ShowContextMenu(HWND hwnd, LPARAM point);
};
