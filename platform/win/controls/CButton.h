/*
 * Wraps button messages in typed calls, so the state is held by the window and not in this object.
 */
#pragma once
// A push button, check box, radio button or group box.
#include "platform/win/windows/CWnd.h"

class CButton : public CWnd {
public:
    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
    int GetCheck() const { return static_cast<int>(Self()->SendMessage(BM_GETCHECK)); }
    void SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
    UINT GetState() const { return static_cast<UINT>(Self()->SendMessage(BM_GETSTATE)); }
    void SetState(BOOL highlight) { SendMessage(BM_SETSTATE, static_cast<WPARAM>(highlight)); }
    // Keeps the low 16 bits of the window style, where the button's own styles lie.
    UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
    void SetButtonStyle(UINT style, BOOL redraw = TRUE) { SendMessage(BM_SETSTYLE, style, redraw); }

private:
    // Lets const getters call the non-const SendMessage.
    CWnd* Self() const { return const_cast<CButton*>(this); }
};
