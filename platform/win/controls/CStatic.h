#pragma once
// A static text, frame or rectangle; its text is set with SetWindowText. A
// picture static (SS_BITMAP) shows the bitmap given with SetBitmap.
#include "platform/win/graphics/Images.h"
#include "platform/win/windows/CWnd.h"

constexpr UINT STM_SETIMAGE = 0x0172;
constexpr UINT IMAGE_BITMAP = 0;

class CStatic : public CWnd {
public:
    // The picture is copied; the bitmap may go afterwards.
    void SetBitmap(HBITMAP bitmap) {
        SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    }
};
