#pragma once
// The "ComboBox" class: a drop-down list (CBS_DROPDOWNLIST) or a drop-down
// with an edit (CBS_DROPDOWN, CBS_SIMPLE), items with data, CBS_SORT.
// CBN_DROPDOWN comes before the list opens (a handler may refill it),
// CBN_CLOSEUP after it closes, CBN_SELCHANGE only when the user picks an
// item (never for CB_SETCURSEL or CB_SELECTSTRING), CBN_EDITCHANGE when the
// user edits the text, CBN_SETFOCUS and CBN_KILLFOCUS with the focus.
#include "platform/win/windows/WindowClass.h"

class QComboBox;
class QString;

class ComboBoxClass : public WindowClass {
public:
    ComboBoxClass() : WindowClass("ComboBox") {}
    QWidget* CreateWidget(QWidget* parent, const std::string& text, DWORD style) override;
    std::unique_ptr<CWnd> CreateWrapper() const override;
    void Connect(HWND hwnd) override;
    void AfterDialogCreated(HWND hwnd) override;
    LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

    // The index an item is added at: the end, or its sorted place with CBS_SORT.
    static int SortedIndex(const QComboBox& combo, const QString& text, bool sorted);
    // Case-insensitive search after startAfter (-1: from the top), wrapping; -1 when none.
    static int Find(const QComboBox& combo, int startAfter, const QString& text, bool exact);

private:
    static LRESULT ListMessage(HWND hwnd, QComboBox& combo, UINT message, WPARAM wParam, LPARAM lParam);
};
