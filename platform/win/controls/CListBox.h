/*
 * Gives a list box typed methods that each send one or more messages to its window. Items and
 * selection stay in the window, so nothing here can go stale. Most getters go through Int, which
 * narrows the result, and strings go through Text as bare pointers.
 */
#pragma once
// A list box. Selecting by code (SetCurSel, SetSel) sends no LBN_SELCHANGE.
#include "platform/win/windows/CWnd.h"

#include <vector>

class CListBox : public CWnd {
public:
    int GetCount() const { return Int(LB_GETCOUNT); }
    // The selected index of a single-selection list (LB_ERR when none).
    int GetCurSel() const { return Int(LB_GETCURSEL); }
    // An index of -1 clears the selection, and LB_ERR is then the normal answer.
    int SetCurSel(int index) {
        return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index)));
    }
    // Returns the index the item was given, which in a sorted list need not be the last.
    int AddString(const std::string& text) {
        return static_cast<int>(SendMessage(LB_ADDSTRING, 0, Text(text)));
    }
    // Inserts at index (-1: at the end), never sorted.
    int InsertString(int index, const std::string& text) {
        return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index), Text(text)));
    }
    // Later items move up by one, so delete several from the highest index down.
    int DeleteString(UINT index) { return static_cast<int>(SendMessage(LB_DELETESTRING, index)); }
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    std::string GetText(int index) const;
    int GetTextLen(int index) const { return Int(LB_GETTEXTLEN, static_cast<WPARAM>(index)); }
    DWORD_PTR GetItemData(int index) const {
        return static_cast<DWORD_PTR>(Self()->SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(index)));
    }
    // The value is stored as a plain number; if it is a pointer, the caller still owns what it
    // points to.
    int SetItemData(int index, DWORD_PTR data) {
        return static_cast<int>(
            SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
    }
    // Matches the start of an item, where FindStringExact wants the whole text.
    int FindString(int startAfter, const std::string& text) const {
        return Int(LB_FINDSTRING, static_cast<WPARAM>(startAfter), Text(text));
    }
    int FindStringExact(int startAfter, const std::string& text) const {
        return Int(LB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), Text(text));
    }
    int SelectString(int startAfter, const std::string& text) {
        return static_cast<int>(SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(startAfter), Text(text)));
    }
    // Multiple-selection lists.
    int GetSel(int index) const { return Int(LB_GETSEL, static_cast<WPARAM>(index)); }
    // The argument order differs from the other messages: the flag goes in wParam and the index in
    // lParam.
    int SetSel(int index, BOOL select = TRUE) {
        return static_cast<int>(SendMessage(LB_SETSEL, static_cast<WPARAM>(select), index));
    }
    int GetSelCount() const { return Int(LB_GETSELCOUNT); }
    std::vector<int> GetSelItems() const;
    int GetTopIndex() const { return Int(LB_GETTOPINDEX); }
    int SetTopIndex(int index) {
        return static_cast<int>(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(index)));
    }
    void SetColumnWidth(int width) { SendMessage(LB_SETCOLUMNWIDTH, static_cast<WPARAM>(width)); }

private:
    CWnd* Self() const { return const_cast<CListBox*>(this); }
    // Const path to SendMessage for the getters; errors such as LB_ERR stay negative after
    // narrowing.
    int Int(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return static_cast<int>(Self()->SendMessage(message, wParam, lParam));
    }
    // The pointer is good only while the string lives and is unchanged, which holds for a message
    // that is handled before SendMessage returns.
    static LPARAM Text(const std::string& text) { return reinterpret_cast<LPARAM>(text.c_str()); }
};
