/*
 * Loads pictures by resource id and serves them as bitmaps, image lists and icons. LoadPicture
 * gives a null pixmap both when no file is found and when it cannot be read, and the callers test
 * for that. Bitmaps and lists hold their own pixmaps, while icons sit in one table shared by the
 * process.
 */
#include "platform/win/graphics/Images.h"

#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/windows/CWnd.h"

#include <QBitmap>
#include <QWidget>

#include <map>
#include <memory>
#include <mutex>

namespace {

QPixmap LoadPicture(UINT id) {
    const std::string file = ResourceLoader::Current().FindImageFile(id);
    return file.empty() ? QPixmap() : QPixmap(QString::fromStdString(file));
}

QColor ToQColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

void MakeTransparent(QPixmap& pixmap, COLORREF color) {
    // Only exact matches of the colour become transparent; near shades, as on smoothed edges, stay
    // opaque.
    if (!pixmap.isNull())
        pixmap.setMask(pixmap.createMaskFromColor(ToQColor(color), Qt::MaskInColor));
}

} // namespace

BOOL CBitmap::LoadBitmap(UINT id) {
    // The earlier picture is gone even when loading fails.
    m_bitmap.pixmap = LoadPicture(id);
    return m_bitmap.pixmap.isNull() ? FALSE : TRUE;
}

BOOL CBitmap::DeleteObject() {
    const bool had = !m_bitmap.pixmap.isNull();
    m_bitmap.pixmap = QPixmap();
    return had ? TRUE : FALSE;
}

void CBitmap::SetTransparentColor(COLORREF color) {
    MakeTransparent(m_bitmap.pixmap, color);
}

BOOL CImageList::Create(int cx, int cy, UINT, int, int) {
    if (cx <= 0 || cy <= 0)
        return FALSE;
    m_cx = cx;
    m_cy = cy;
    m_images.clear();
    return TRUE;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
    HBITMAP handle = bitmap ? bitmap->GetSafeHandle() : nullptr;
    // The width is 0 until Create succeeds, and the loop below would never advance with it.
    if (!handle || m_cx <= 0)
        return -1;
    const int first = GetImageCount();
    // A bitmap 70 wide cut at 16 gives images at 0, 16, 32 and 48; the last 6 pixels are left out.
    for (int x = 0; x + m_cx <= handle->pixmap.width(); x += m_cx) {
        QPixmap image = handle->pixmap.copy(x, 0, m_cx, m_cy);
        MakeTransparent(image, mask);
        m_images.push_back(image);
    }
    return GetImageCount() > first ? first : -1;
}

// The pointer leads into the vector, so a later Add or Create can make it invalid.
const QPixmap* CImageList::GetImage(int index) const {
    return index >= 0 && index < GetImageCount() ? &m_images[static_cast<std::size_t>(index)] : nullptr;
}

HICON LoadIcon(UINT id) {
    static std::mutex lock;
    static std::map<UINT, std::unique_ptr<HICON__>> icons;
    std::lock_guard<std::mutex> guard(lock);
    // A failed load leaves an empty entry, so the next call for that id tries again.
    auto& icon = icons[id];
    if (!icon) {
        const QPixmap picture = LoadPicture(id);
        if (picture.isNull())
            return nullptr;
        icon = std::make_unique<HICON__>(HICON__{QIcon(picture)});
    }
    // The table keeps ownership: callers must not delete the icon, and the same id gives the same
    // pointer.
    return icon.get();
}

HICON CWnd::SetIcon(HICON icon, BOOL) {
    QWidget* widget = GetWidget();
    // The icon goes to the top-level window, even when called on a child.
    if (widget && icon)
        widget->window()->setWindowIcon(icon->icon);
    return nullptr;
}
