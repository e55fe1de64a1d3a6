#pragma once
// Colours as the screens give them (0x00BBGGRR), the system colours they
// ask for, and brushes: a solid colour, or the hollow brush that paints
// nothing.
#include "platform/sys/core/SystemColors.h"
#include "platform/win/messages/WinTypes.h"

using COLORREF = DWORD;
constexpr COLORREF RGB(unsigned r, unsigned g, unsigned b) {
    return (r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16;
}
constexpr BYTE GetRValue(COLORREF c) {
    return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
    return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
    return static_cast<BYTE>((c >> 16) & 0xFF);
}

// A system colour (COLOR_BTNTEXT, COLOR_GRAYTEXT, ...) from the application's palette.
COLORREF GetSysColor(int index);

struct HBRUSH__ {
    COLORREF color = 0;
    bool hollow = false;
};
using HBRUSH = HBRUSH__*;

constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
// A shared brush that is never deleted.
HBRUSH GetStockObject(int brush);
HBRUSH CreateSolidBrush(COLORREF color);
// Deletes a brush made by CreateSolidBrush; stock brushes stay.
BOOL DeleteObject(HBRUSH brush);

// A solid brush owned by the object.
class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    ~CBrush() { DeleteObject(); }
    CBrush(const CBrush&) = delete;
    CBrush& operator=(const CBrush&) = delete;
    BOOL CreateSolidBrush(COLORREF color);
    BOOL DeleteObject();
    HBRUSH GetSafeHandle() const { return m_brush; }
    operator HBRUSH() const { return m_brush; }

private:
    HBRUSH m_brush = nullptr;
};
