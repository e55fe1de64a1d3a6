#pragma once
// A combo box: a drop-down list (CBS_DROPDOWNLIST) or a drop-down with an
// edit (CBS_DROPDOWN). Selecting by code (SetCurSel, SelectString) sends no
// CBN_SELCHANGE; only the user's choice does.
#include "platform/win/windows/CWnd.h"

class CComboBox : public CWnd {
public:
    int GetCount() const { return Int(CB_GETCOUNT); }
    // The selected index, or CB_ERR (-1) when nothing is selected.
    int GetCurSel() const { return Int(CB_GETCURSEL); }
    // Selects the index; -1 (or an index out of range) clears the selection and returns CB_ERR.
    int SetCurSel(int index) {
        return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index)));
    }
    // Appends (or, with CBS_SORT, inserts in order); returns the index.
    int AddString(const std::string& text) {
        return static_cast<int>(SendMessage(CB_ADDSTRING, 0, Text(text)));
    }
    // Inserts at index (-1: at the end), never sorted.
    int InsertString(int index, const std::string& text) {
        return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), Text(text)));
    }
    int DeleteString(UINT index) { return static_cast<int>(SendMessage(CB_DELETESTRING, index)); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    std::string GetLBText(int index) const;
    int GetLBTextLen(int index) const { return Int(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)); }
    DWORD_PTR GetItemData(int index) const {
        return static_cast<DWORD_PTR>(Self()->SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
    }
    int SetItemData(int index, DWORD_PTR data) {
        return static_cast<int>(
            SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
    }
    // Case-insensitive search after startAfter (-1: from the top): by prefix, or the whole text.
    int FindString(int startAfter, const std::string& text) const {
        return Int(CB_FINDSTRING, static_cast<WPARAM>(startAfter), Text(text));
    }
    int FindStringExact(int startAfter, const std::string& text) const {
        return Int(CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), Text(text));
    }
    // Selects the first item starting with the text after startAfter; CB_ERR when none.
    int SelectString(int startAfter, const std::string& text) {
        return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(startAfter), Text(text)));
    }
    void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, static_cast<WPARAM>(show)); }
    BOOL GetDroppedState() const { return Int(CB_GETDROPPEDSTATE); }
    BOOL LimitText(int chars) {
        return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(chars)));
    }

private:
    CWnd* Self() const { return const_cast<CComboBox*>(this); }
    int Int(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return static_cast<int>(Self()->SendMessage(message, wParam, lParam));
    }
    static LPARAM Text(const std::string& text) { return reinterpret_cast<LPARAM>(text.c_str()); }
};
