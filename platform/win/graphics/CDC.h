#pragma once
// The drawing state a WM_CTLCOLOR handler sets for a control: text colour,
// background colour and whether the text background is painted at all.
#include "platform/win/graphics/Colors.h"

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Which kind of control asks for its colours (OnCtlColor's last argument).
constexpr UINT CTLCOLOR_MSGBOX = 0;
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_LISTBOX = 2;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_SCROLLBAR = 5;
constexpr UINT CTLCOLOR_STATIC = 6;

class CDC {
public:
    CDC(COLORREF text, COLORREF background) : m_text(text), m_background(background) {}
    // Each returns the previous value.
    COLORREF SetTextColor(COLORREF color) { return Swap(m_text, color); }
    COLORREF SetBkColor(COLORREF color) { return Swap(m_background, color); }
    int SetBkMode(int mode) { return Swap(m_mode, mode); }
    COLORREF GetTextColor() const { return m_text; }
    COLORREF GetBkColor() const { return m_background; }
    int GetBkMode() const { return m_mode; }

private:
    template <class T> static T Swap(T& member, T value) {
        T old = member;
        member = value;
        return old;
    }
    COLORREF m_text;
    COLORREF m_background;
    int m_mode = OPAQUE;
};
