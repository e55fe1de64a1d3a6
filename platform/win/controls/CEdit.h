#pragma once
// An edit control. The program's own edits derive from it and filter typed
// characters in their WM_CHAR handler, calling Default() for the ones they
// accept (ON_WM_CHAR); a paste arrives as WM_PASTE.
#include "platform/win/windows/CWnd.h"

class CEdit : public CWnd {
public:
    // Limit on the text the user can enter, in bytes; 0 gives the largest.
    void LimitText(int chars = 0) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(chars)); }
    void SetLimitText(UINT chars) { SendMessage(EM_SETLIMITTEXT, chars); }
    UINT GetLimitText() const { return static_cast<UINT>(Self()->SendMessage(EM_GETLIMITTEXT)); }
    // Selects start to end (end -1: to the end; start -1: no selection).
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    void ReplaceSel(const std::string& text, BOOL canUndo = FALSE) {
        SendMessage(EM_REPLACESEL, static_cast<WPARAM>(canUndo), reinterpret_cast<LPARAM>(text.c_str()));
    }
    // Replaces the whole text on the user's behalf, as an edit does that
    // rewrites a keystroke or a paste: the text stays the user's change
    // (GetModify) until the screen takes it, and counts as unchanged only
    // where it comes back to the text shown. SetWindowText, by contrast,
    // shows a text of the program's.
    void ReplaceText(const std::string& text) {
        SetSel(0, -1);
        ReplaceSel(text);
    }
    BOOL SetReadOnly(BOOL readOnly = TRUE) {
        return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(readOnly)));
    }
    BOOL CanUndo() const { return static_cast<BOOL>(Self()->SendMessage(EM_CANUNDO)); }
    BOOL Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO)); }
    BOOL GetModify() const { return static_cast<BOOL>(Self()->SendMessage(EM_GETMODIFY)); }
    void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, static_cast<WPARAM>(modified)); }
    int GetLineCount() const { return static_cast<int>(Self()->SendMessage(EM_GETLINECOUNT)); }
    void Cut() { SendMessage(WM_CUT); }
    void Copy() { SendMessage(WM_COPY); }
    void Paste() { SendMessage(WM_PASTE); }
    void Clear() { SendMessage(WM_CLEAR); }

private:
    CWnd* Self() const { return const_cast<CEdit*>(this); }
};
