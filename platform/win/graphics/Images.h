#pragma once
// Pictures: the bitmaps and icons of the program's resource script (BITMAP
// and ICON statements naming picture files), image lists cut from a bitmap,
// and a window's icon.
#include "platform/win/graphics/Colors.h"
#include "platform/win/messages/WinTypes.h"

#include <QIcon>
#include <QPixmap>

#include <vector>

struct HBITMAP__ {
    QPixmap pixmap;
};
using HBITMAP = HBITMAP__*;
struct HICON__ {
    QIcon icon;
};
using HICON = HICON__*;

class CBitmap {
public:
    // FALSE when the script names no picture of that id or it cannot be read.
    BOOL LoadBitmap(UINT id);
    BOOL DeleteObject();
    // Every pixel of the colour becomes transparent (pictures are drawn on magenta).
    void SetTransparentColor(COLORREF color);
    HBITMAP GetSafeHandle() { return m_bitmap.pixmap.isNull() ? nullptr : &m_bitmap; }
    operator HBITMAP() { return GetSafeHandle(); }

private:
    HBITMAP__ m_bitmap;
};

constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR24 = 0x0018;

class CImageList {
public:
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // Adds the bitmap cut into images of the list's width, the mask colour
    // transparent; the index of the first image added, -1 when none.
    int Add(CBitmap* bitmap, COLORREF mask);
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    // The picture of an image, for the controls that show them; null outside the list.
    const QPixmap* GetImage(int index) const;

private:
    int m_cx = 0;
    int m_cy = 0;
    std::vector<QPixmap> m_images;
};

// The icon resource of the id; null when there is none. Icons live for the
// whole run, as the program's own resources do.
HICON LoadIcon(UINT id);
